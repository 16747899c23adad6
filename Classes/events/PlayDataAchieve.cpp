// Achievements: claimed state in item type 18 (count = the achievement's points), the points
// rewards paid in steps counted by counter 56.
#include <iterator>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"

namespace {

constexpr int kResourceKinds = 5;
// Indexed by the number of steps already paid, so the values must stay in ascending order.
constexpr int kPointThresholds[] = {5, 10, 20, 40, 60, 80, 100, 120, 140, 148};

int livingHeroes() {
    DbRows rows = DBUtil::getInstance()->searchData("select count(*) as total from hero where isdie = 0");
    return rows.empty() ? 0 : rowInt(rows.front(), "total");
}

// Whether the achievement's goal is met; `value` is what the caller reported.
bool goalMet(PlayData& player, const tagTAchieveCfg& record, int value) {
    // Most kinds fill progress and are compared with target at the end; the cases that return
    // directly have a rule of their own and skip that comparison.
    const long long target = record.target;
    const int param = record.param;
    long long progress = 0;
    switch (record.type) {
        case achievekind::kTrialWins:
            // Parameters count from 1: param 1 reads kTrialWins itself, param 2 the counter after
            // it.
            progress = player.getMacrosCount(counter::kTrialWins + param - 1);
            break;  // trial kind param - 1
        case achievekind::kMapsExplored: progress = player.getSumCount(itemtype::kMapExplored); break;
        case achievekind::kGamblesWon: progress = player.getMacrosCount(counter::kGamblesWon); break;
        // Param 1 looks at technology item 5. The state has to be exactly 3; target plays no part.
        case achievekind::kTechnologyStudied: return player.getItemCountOnly(itemtype::kTechState, param + 4) == 3;
        case achievekind::kLivingHeroes: progress = livingHeroes(); break;
        // Nothing stored is consulted: the goal is met only in the call that reports the matching
        // value.
        case achievekind::kHeroBought: return value == param;
        case achievekind::kAltarRefreshes:
            progress = player.getMacrosCount(counter::kAltarGoldRefreshesAll + param - 1);
            break;  // 1 gold, 2 gems
        case achievekind::kHeroRevived: return value == param;
        case achievekind::kEnemyStacksDestroyed:
            progress = player.getMacrosCount(counter::kEnemyStacksDestroyed);
            break;
        case achievekind::kResourcePointsWon:
            // Param 0 adds up the five resource kinds, while 1 to 5 picks the counter of a single
            // kind.
            if (param == 0) {
                for (int kind = 1; kind <= kResourceKinds; ++kind) {
                    progress += player.getMacrosCount(counter::kResourcePointsWon + kind - 1);
                }
            } else {
                progress = player.getMacrosCount(counter::kResourcePointsWon + param - 1);
            }
            break;
        case achievekind::kPotionsUsed: progress = player.getMacrosCount(counter::kPotionsUsed); break;
        case achievekind::kMarketPurchases: progress = player.getMacrosCount(counter::kMarketPurchases); break;
        case achievekind::kShares: progress = player.getMacrosCount(counter::kShares); break;
        case achievekind::kGemsAndVip:
            // The target also selects the rule: up to 4 it asks for a VIP level of at least 1,
            // above that for gems gained. That comparison is strict, so a target of 500 needs 501.
            if (target <= 4) {
                return player.getMacrosCount(counter::kVipLevel) >= 1;
            }
            return player.getMacrosCount(counter::kGemsGained) > target;
        default: return false;
    }
    return progress >= target;
}

}  // namespace

// Goes through every record of the given type, so one call can claim several achievements, each by
// its own getAchieve(). The value matters only to kinds that compare it with param; the others
// read their progress from the save.
void PlayData::checkAchieve(int type, int value) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    for (unsigned short id : tables->getAchieveIds()) {
        const tagTAchieveCfg& record = *tables->getAchieveCfg(id);
        // The stored count is the achievement's points, so this test relies on records being worth
        // at least 1 point.
        if (record.type != type || getItemCountOnly(itemtype::kAchievement, record.id) >= 1) {
            continue;
        }
        if (goalMet(*this, record, value)) {
            getAchieve(record.id);
        }
    }
}

// Does not test the goal or an earlier claim; checkAchieve() does both before calling.
void PlayData::getAchieve(int id) {
    const tagTAchieveCfg* record = DataConfigMgr::GetInstance()->getAchieveCfg(static_cast<unsigned short>(id));
    if (record == nullptr) {
        return;
    }
    int total = 0;
    int rewardGems = 0;
    // The claim and the points reward it reaches are saved together.
    const bool claimed = transact([&] {
        setItemCount(itemtype::kAchievement, id, record->points);
        // Summed after the count is set, so the total includes the achievement being claimed.
        total = getSumCount(itemtype::kAchievement);
        const int step = getMacrosCount(counter::kAchievePointsStep);
        // The bounds test stands first: after ten paid steps the index would lie past the table.
        // One claim pays at most one step: at step 0 with a total of 10 it pays 30 gems, and the
        // next claim finds step 1 reached and pays 40. The last step, 9, pays 120 at 148 points.
        if (step < static_cast<int>(std::size(kPointThresholds)) && total >= kPointThresholds[step]) {
            rewardGems = 10 * step + 30;
            setMacros(counter::kAchievePointsStep, step + 1);
            addItem(itemtype::kGoods, goods::kGems, rewardGems, "成就奖励");
        }
        return true;
    });
    if (!claimed) {
        return;
    }
    // Inside a rule's transaction (a check after its grant) the notices wait for its commit.
    afterCommit([record, total, rewardGems] {
        // This may run after getAchieve() has returned, hence the captures by value; a rewardGems
        // of 0 means that no step was paid.
        showStringCenter(formatText(localLanguage(289), getAchieveLocal(record, DATA_CONFIG_TYPE_NAME)).c_str());
        if (rewardGems > 0) {
            addOneTips(formatText(localLanguage(160), total, rewardGems).c_str());
            refreshTitle(true);
        }
    });
}
