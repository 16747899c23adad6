// Technology studies: item (12, id) is the state (0 locked, 1 available, 2 being studied,
// 3 researched), item (13, id) the end time of a study.
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"

namespace {

constexpr int kStudying = 2;
constexpr int kResearched = 3;
constexpr int kAvailable = 1;

// The ids of a "id#id" text; empty text, empty pieces and non-numbers are skipped.
std::vector<int> idList(const char* text) {
    std::vector<int> ids;
    std::stringstream pieces(text);
    std::string piece;
    while (std::getline(pieces, piece, '#')) {
        const int id = std::atoi(piece.c_str());
        // atoi gives 0 for an empty or non-numeric piece, so this one test drops those along with
        // negative numbers: "3##x#7" yields 3 and 7.
        if (id > 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Fixed-width record text, never read past its end.
std::string recordText(const char* field, size_t width) {
    // strnlen stops at the width, so a field filled to its last byte without a terminator still
    // gives a correct string.
    return std::string(field, strnlen(field, width));
}

// Stores a technology's effect in the save. The type picks the target; the value is cut to a whole
// number, or kept in hundredths for types 3 and 5. Unknown types change nothing.
void applyEffect(PlayData& player, int type, float value) {
    switch (type) {
        // Here the value selects which position item is written, and the stored count is a fixed
        // 1.
        case 1: player.setItemCount(itemtype::kFightPosition, static_cast<int>(value), 1); break;
        case 2: player.setMacros(counter::kSightRadius, static_cast<int>(value)); break;
        // The counter holds an integer, so the fraction is kept as hundredths: 0.75 is stored as
        // 75.
        case 3: player.setMacros(counter::kStepCost, static_cast<int>(value * 100.0f)); break;
        case 4: player.setMacros(counter::kMaxStamina, static_cast<int>(value)); break;
        case 5: player.setMacros(counter::kEncounterFactor, static_cast<int>(value * 100.0f)); break;
        // Types 6 to 9 write four consecutive counters starting at kAssistantBase1. The counter is
        // set first, then initZhushouData runs.
        case 6:
            player.setMacros(counter::kAssistantBase1, static_cast<int>(value));
            player.initZhushouData(1);
            break;
        case 7:
            player.setMacros(counter::kAssistantBase1 + 1, static_cast<int>(value));
            player.initZhushouData(2);
            break;
        case 8:
            player.setMacros(counter::kAssistantBase1 + 2, static_cast<int>(value));
            player.initZhushouData(2);
            break;
        case 9:
            player.setMacros(counter::kAssistantBase1 + 3, static_cast<int>(value));
            player.initZhushouData(5);
            break;
        case 10: player.setMacros(counter::kTechEffect10, static_cast<int>(value)); break;
        default: break;
    }
}

}  // namespace

int PlayData::getStudingKejiId() {
    // From the stock cache (the economy tick asks every second): the lowest id being studied.
    int studying = 0;
    for (const auto& [key, count] : itemCache) {
        // Cache keys pack both parts as type * 10000 + id: with type 12, key 120007 is technology
        // 7. Id 0 is excluded because a result of 0 means that nothing is being studied.
        if (count == kStudying && key / 10000 == itemtype::kTechState && key % 10000 > 0) {
            const int id = key % 10000;
            if (studying == 0 || id < studying) {
                studying = id;
            }
        }
    }
    return studying;
}

namespace {

// Researched, its effect applied, the achievements checked, the successors made available.
void completeKeji(PlayData* player, int id) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    // Written before the record lookup, so a technology without a record still leaves the studying
    // state. It must also precede the successor loop, whose prerequisite test has to find this
    // technology researched.
    player->setItemCount(itemtype::kTechState, id, kResearched);
    const tagTKejiCfg* keji = tables->getKejiCfg(static_cast<unsigned short>(id));
    if (keji == nullptr) {
        engine::logWarning("Technology %d has no record: researched without an effect", id);
        return;
    }
    addOneTips(formatText(localLanguage(162), getKejiLocal(keji, DATA_CONFIG_TYPE_NAME)).c_str());
    applyEffect(*player, keji->effectType, keji->effectValue);
    player->checkAchieve(achievekind::kTechnologyStudied, 0);

    for (int successor : idList(recordText(keji->successors, sizeof(keji->successors)).c_str())) {
        const tagTKejiCfg* next = tables->getKejiCfg(static_cast<unsigned short>(successor));
        if (next == nullptr) {
            engine::logWarning("Technology %d names a successor %d that has no record", id, successor);
            continue;
        }
        // Starting from true means that a successor with an empty prerequisite list becomes
        // available at once.
        bool ready = true;
        for (int prerequisite : idList(recordText(next->prerequisites, sizeof(next->prerequisites)).c_str())) {
            // One unfinished prerequisite is enough to hold a successor back: if it needs 4 and 7,
            // finishing 4 while 7 is still in state 2 changes nothing.
            ready = ready && player->getItemCountOnly(itemtype::kTechState, prerequisite) == kResearched;
        }
        if (ready) {
            player->setItemCount(itemtype::kTechState, successor, kAvailable);
        }
    }
}

}  // namespace

void PlayData::finishStudyKeji(int id) {
    // The state, the effect and the unlocked successors belong to one transaction. It returns true
    // even when the record is missing, so the researched state is kept in that case as well.
    transact([&] {
        completeKeji(this, id);
        return true;
    });
}
