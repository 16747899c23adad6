/*
 * Turns an achievement record into a progress number, taken from saved counters, item sums or a
 * count over the hero table. achieveProgress covers the types with a running count;
 * shownAchieveProgress puts the display rules in front of it and falls through to it for the rest.
 * Nothing is written here, so callers get the state of the save at the moment of the call.
 */
#include "rewards/AchieveProgress.h"

#include "data/TableRecords.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

constexpr int kResourceKinds = 5;
constexpr int kTechnologiesPerGoal = 5;
constexpr int kTechStudied = 3;

// Counts table rows instead of a running counter, so the number falls again when a hero dies.
int livingHeroes() {
    DbRows rows = DBUtil::getInstance()->searchData("select count(*) as total from hero where isdie = 0");
    return rows.empty() ? 0 : rowInt(rows.front(), "total");
}

}  // namespace

bool isTechnologyStudied(int id) {
    // The state has to equal 3 exactly; a technology in another state, higher or lower, does not
    // count.
    return PlayData::data()->getItemCountOnly(itemtype::kTechState, id) == kTechStudied;
}

int studiedTechnologies(int first) {
    int studied = 0;
    // Goals name the first id of a block of five: with first at 11 the loop reads ids 11 to 15.
    for (int id = first; id < first + kTechnologiesPerGoal; ++id) {
        studied += isTechnologyStudied(id) ? 1 : 0;
    }
    return studied;
}

long long achieveProgress(const tagTAchieveCfg& record) {
    PlayData& player = *PlayData::data();
    const int param = record.param;
    switch (record.type) {
        case achievekind::kTrialWins: return player.getMacrosCount(counter::kTrialWins + param - 1);  // kind param - 1
        case achievekind::kMapsExplored: return player.getSumCount(itemtype::kMapExplored);
        case achievekind::kGamblesWon: return player.getMacrosCount(counter::kGamblesWon);
        case achievekind::kLivingHeroes: return livingHeroes();
        case achievekind::kAltarRefreshes:
            return player.getMacrosCount(counter::kAltarGoldRefreshesAll + param - 1);  // 1 gold, 2 gems
        case achievekind::kEnemyStacksDestroyed: return player.getMacrosCount(counter::kEnemyStacksDestroyed);
        case achievekind::kResourcePointsWon: {
            // A param of 0 asks for the sum over the five kinds. Otherwise param is a 1-based
            // kind, so 3 reads the counter at kResourcePointsWon + 2.
            if (param != 0) {
                return player.getMacrosCount(counter::kResourcePointsWon + param - 1);
            }
            long long total = 0;
            for (int kind = 1; kind <= kResourceKinds; ++kind) {
                total += player.getMacrosCount(counter::kResourcePointsWon + kind - 1);
            }
            return total;
        }
        case achievekind::kPotionsUsed: return player.getMacrosCount(counter::kPotionsUsed);
        case achievekind::kMarketPurchases: return player.getMacrosCount(counter::kMarketPurchases);
        case achievekind::kShares: return player.getMacrosCount(counter::kShares);
        default: return 0;
    }
}

long long shownAchieveProgress(const tagTAchieveCfg& record) {
    if (record.target <= 1) {
        return 0;
    }
    switch (record.type) {
        case achievekind::kTechnologyStudied: return studiedTechnologies(record.param);
        case achievekind::kGemsAndVip: return PlayData::data()->getMacrosCount(counter::kGemsGained);
        case achievekind::kHeroBought:
        case achievekind::kHeroRevived: return 0;
        default: return achieveProgress(record);
    }
}
