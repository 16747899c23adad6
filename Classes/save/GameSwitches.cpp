/*
 * Answers yes/no questions from the player state and the build settings, looking the values up
 * afresh on each call.
 */
#include "save/GameSwitches.h"

#include <cstdlib>
#include <string>

#include "BuildSettings.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

bool isTesterAccount(int accountId, const std::string& ids) {
    if (accountId < 1) {
        return false;
    }
    size_t start = 0;
    while (start < ids.size()) {
        size_t end = ids.find(',', start);
        if (end == std::string::npos) {
            end = ids.size();
        }
        const std::string entry = ids.substr(start, end - start);
        char* stop = nullptr;
        // The whole entry has to parse: "12a" leaves `stop` on the "a" and is refused, and an
        // empty entry is passed over, so "7,,12" still matches 7 and 12.
        const long value = std::strtol(entry.c_str(), &stop, 10);
        if (!entry.empty() && *stop == '\0' && value == accountId) {
            return true;
        }
        // After the last entry this is ids.size() + 1, which ends the loop.
        start = end + 1;
    }
    return false;
}

bool isBanhaoReviewing() {
    return PlayData::data()->getSystemParam("banhaoReviewing") != "no";
}

bool isTestId() {
    return isTesterAccount(PlayData::data()->getMacrosCount(counter::kAccountId), build_settings::kTesterIds);
}
