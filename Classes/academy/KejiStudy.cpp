// Technology studies: item (12, id) is the state (0 locked, 1 available, 2 being studied,
// 3 researched), item (13, id) the end time of a study.
#include "academy/KejiStudy.h"

#include <algorithm>
#include <string>
#include <vector>

#include "academy/KejiEffects.h"
#include "academy/KejiRules.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"

namespace {

constexpr int kTextStudied = 162;
constexpr int kTextOtherStudying = 92;
constexpr int kTextNoTime = 93;
constexpr const char* kGemReason = "研究科技";

const tagTKejiCfg* recordOf(int id) {
    // Checked before the cast, which would otherwise wrap a large id onto a real one: 65537 would
    // become 1.
    if (id < 1 || id > 0xFFFF) {
        return nullptr;
    }
    return DataConfigMgr::GetInstance()->getKejiCfg(static_cast<unsigned short>(id));
}

// The floating tip of a researched technology.
void tellStudied(const tagTKejiCfg& keji) {
    addOneTips(formatText(localLanguage(kTextStudied), getKejiLocal(&keji, DATA_CONFIG_TYPE_NAME)).c_str());
}

// Researched, its effect applied, the achievements checked, the successors made available.
void completeKeji(PlayData& player, int id, const tagTKejiCfg* keji) {
    // Written before the successors are examined, because their prerequisite test reads this state
    // back from the save. Both callers run this inside a transaction, so the state, the effect and
    // the unlocks are kept or dropped together.
    player.setItemCount(itemtype::kTechState, id, keji::kResearched);
    if (keji == nullptr) {
        engine::logWarning("Technology %d has no record: researched without an effect", id);
        return;
    }
    keji::applyEffect(player, keji->effectType, keji->effectValue);
    player.checkAchieve(achievekind::kTechnologyStudied, 0);

    for (int successor : keji::successorsOf(*keji)) {
        const tagTKejiCfg* next = recordOf(successor);
        if (next == nullptr) {
            engine::logWarning("Technology %d names a successor %d that has no record", id, successor);
            continue;
        }
        // A successor opens only when its whole prerequisite list is researched; an empty list
        // counts as ready. If 8 needs "2#3", finishing 2 alone leaves it locked and finishing 3
        // afterwards opens it.
        bool ready = true;
        for (int prerequisite : keji::prerequisitesOf(*next)) {
            ready = ready && player.getItemCountOnly(itemtype::kTechState, prerequisite) == keji::kResearched;
        }
        // Only a locked successor is raised, so one that is already being studied or researched is
        // not set back to available.
        if (ready && player.getItemCountOnly(itemtype::kTechState, successor) == keji::kLocked) {
            player.setItemCount(itemtype::kTechState, successor, keji::kAvailable);
        }
    }
}

// The study rows of a save that no study can leave, put right with one log line each.
void repairStudyRows(PlayData& player, const std::vector<int>& studying, int now) {
    for (int id : studying) {
        const tagTKejiCfg* record = recordOf(id);
        if (record == nullptr) {
            engine::logWarning("Technology %d is marked as studied but has no record: the mark is cleared", id);
            player.setItemCount(itemtype::kTechState, id, keji::kLocked);
            continue;
        }
        const int full = keji::studySecondsOf(*record);
        const int end = player.getItemCountOnly(itemtype::kTechEnd, id);
        // The larger of scaled and unscaled time is used because the percent may have changed
        // since the study began. With 60 minutes at -50 percent, full is 1800 but the limit is now
        // + 2 × 3600 = now + 7200. The sum is done in long long so that it cannot overflow an int.
        const long long limit = now + 2LL * std::max(full, record->minutes * 60);
        if (end < 1 || end > limit) {
            engine::logWarning(
                "Technology %d: its study end %d cannot be (now %d, full time %d s): counted again from now", id, end,
                now, full);
            // The study starts over with its full scaled time, since the stored end tells nothing
            // about the time already served.
            player.setItemCount(itemtype::kTechEnd, id, now + full);
        }
    }
}

}  // namespace

std::vector<int> PlayData::getStudingKejiIds() const {
    // From the stock cache: the economy tick asks every second.
    std::vector<int> ids;
    for (const auto& [key, count] : itemCache) {
        // A cache key is the item type times 10000 plus the id: 120007 is type 12, id 7. Id 0 is
        // dropped because it means no technology.
        if (count == keji::kStudying && key / 10000 == itemtype::kTechState && key % 10000 > 0) {
            ids.push_back(key % 10000);
        }
    }
    // Sorted so that getStudingKejiId gives the lowest id whatever the order of the cache.
    std::sort(ids.begin(), ids.end());
    return ids;
}

int PlayData::getStudingKejiId() {
    // Marks without a record are passed over, so they neither block a new study nor appear as the
    // one in progress.
    for (int id : getStudingKejiIds()) {
        if (recordOf(id) != nullptr) {
            return id;
        }
    }
    return 0;
}

void PlayData::finishStudyKeji(int id) {
    const tagTKejiCfg* keji = recordOf(id);
    // The tip waits for the commit, so a player is not told of a result that was rolled back. A
    // missing record still ends the study, but without a tip.
    const bool committed = transact([&] {
        completeKeji(*this, id, keji);
        return true;
    });
    if (!committed) {
        initZhushouData(0);  // the bonuses rebuilt inside follow the counters the rollback restored
    } else if (keji != nullptr) {
        tellStudied(*keji);
    }
}

namespace keji {

// All checks come before the first write, so a refusal leaves the save as it was. The id's own
// state is not among them: callers offer this only for an available technology, as KejiDetail does
// by showing its button in that state alone.
StudyResult startStudy(int id) {
    PlayData* player = PlayData::data();
    const tagTKejiCfg* record = recordOf(id);
    if (record == nullptr) {
        engine::logWarning("Technology %d has no record: it cannot be studied", id);
        return StudyResult::NoRecord;
    }
    // The running study may also be this id itself, which is refused in the same way.
    if (const int other = player->getStudingKejiId(); other > 0) {
        showStringCenter(
            formatText(localLanguage(kTextOtherStudying), getKejiLocal(recordOf(other), DATA_CONFIG_TYPE_NAME))
                .c_str());
        return StudyResult::OtherStudying;
    }
    const int gold = goldCostOf(*record);
    if (!itemCountCheck(goods::kGold, gold)) {
        return StudyResult::ShortOfGold;
    }
    const int now = NetTime::getIns()->getTime();
    // An end counted from an unknown time would lie in the distant past and be due as soon as the
    // real time arrived.
    if (now < 1) {
        showStringCenter(localLanguage(kTextNoTime));
        return StudyResult::NoTime;
    }
    // The end is fixed here, so a percent that changes later does not move a running study.
    const int end = now + studySecondsOf(*record);
    // State and end must be saved together: a study row without an end would be taken for a
    // damaged one by repairStudyRows.
    const bool committed = player->transact([&] {
        player->addItem(itemtype::kGoods, goods::kGold, -gold);
        player->setItemCount(itemtype::kTechState, id, kStudying);
        player->setItemCount(itemtype::kTechEnd, id, end);
        return true;
    });
    if (!committed) {
        return StudyResult::NotSaved;
    }
    refreshTitle(false);
    return StudyResult::Started;
}

// Charges the full scaled gem price and completes the technology without going through the
// studying state. The stored study end is left untouched, as it is read only while the state is
// kStudying.
bool finishAtOnce(int id) {
    PlayData* player = PlayData::data();
    const tagTKejiCfg* record = recordOf(id);
    if (record == nullptr) {
        engine::logWarning("Technology %d has no record: it cannot be finished", id);
        return false;
    }
    const int gems = gemPriceOf(*record);
    if (!itemCountCheck(goods::kGems, gems)) {
        return false;
    }
    // The payment and the end in one transaction: finishStudyKeji's joins this one.
    const bool committed = player->transact([&] {
        player->addItem(itemtype::kGoods, goods::kGems, -gems, kGemReason);
        completeKeji(*player, id, record);
        return true;
    });
    if (!committed) {
        player->initZhushouData(0);
        return false;
    }
    tellStudied(*record);
    refreshTitle(false);
    return true;
}

void finishStudyIfDue(int now) {
    PlayData* player = PlayData::data();
    // Repair has to come first: a missing end of 0 would pass the test below and finish the study
    // at once. The caller must pass a known time, because against a now of 0 a genuine end lies
    // past the limit and would be rewritten.
    repairStudyRows(*player, player->getStudingKejiIds(), now);
    const int id = player->getStudingKejiId();
    // At most one study is finished per call; the lowest id with a record is looked at.
    if (id > 0 && now >= player->getItemCountOnly(itemtype::kTechEnd, id)) {
        player->finishStudyKeji(id);
    }
}

}  // namespace keji
