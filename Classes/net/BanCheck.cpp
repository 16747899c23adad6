#include "net/BanCheck.h"

#include <string>

#include "engine/base/Log.h"
#include "net/NetHooks.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

// `text` with its first "%d" replaced by `number`; the text is never used as a format.
std::string withNumber(const std::string& text, int number) {
    std::string result = text;
    const size_t at = result.find("%d");
    if (at != std::string::npos) {
        result.replace(at, 2, std::to_string(number));
    }
    return result;
}

bool banned() {
    return PlayData::data()->getMacrosCount(counter::kBanState) >= 1;
}

}  // namespace

void checkBan(const char* text) {
    if (!banned()) {
        if (isBanMessageShown()) {
            net_notice::removeStanding(kBanMessageTag);
            engine::log("ban message removed");
        }
        return;
    }
    if (isBanMessageShown()) {
        net_notice::refreshStanding();  // back on a scene that came without it
        return;
    }
    const std::string message =
        withNumber(text != nullptr ? text : kDefaultBanText, PlayData::data()->getMacrosCount(counter::kAccountId));
    // On the scene that will run, and on every later one while the ban holds.
    net_notice::standing(kBanMessageTag, message, banned);
}

bool isBanMessageShown() {
    return net_notice::isStandingShown(kBanMessageTag);
}
