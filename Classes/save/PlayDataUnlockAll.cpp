// The redeem entry that opens the whole game at once.
#include "save/PlayData.h"
#include "save/RewardDraws.h"
#include "save/SaveHooks.h"
#include "save/SaveIds.h"

namespace {

constexpr int kGoodsAmount = 1000000;
constexpr int kReturnScrolls = 10000;
constexpr int kLastMap = 24;
constexpr int kFirstTroop = 5001;
constexpr int kLastTroop = 5017;
constexpr int kSoldiersPerTroop = 100000;
constexpr int kLastTech = 50;
constexpr int kTechStudied = 3;
constexpr int kBuildings[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 30, 31};
constexpr int kHeroTemplates[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 17, 18, 20,
                                  21, 22, 23, 24, 25, 26, 29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 40,
                                  41, 43, 44, 45, 46, 47, 48, 50, 51, 52, 53, 56, 57, 58, 59, 60};
// Adding or dropping an id without changing the 50 stops the build; the ids have gaps, such as 13,
// 16 and 19.
static_assert(sizeof kHeroTemplates / sizeof kHeroTemplates[0] == 50);
constexpr int kHeroGrade = 5;

}  // namespace

// Every grant runs in one transact, so a failed savepoint or commit, or a nested transact that
// fails, undoes them all. The rule itself returns true at its end and does not check the single
// grants.
void PlayData::specialUnlockAll() {
    transact([this] {
        // Ids 1 to 14 in one run: gold, gems, workshop goods and materials.
        for (int id = goods::kGold; id <= goods::kLastMaterial; ++id) {
            addItem(itemtype::kGoods, id, kGoodsAmount, "test");
        }
        addItem(itemtype::kGoods, goods::kReturnScroll, kReturnScrolls, "test");
        for (int map = 1; map <= kLastMap; ++map) {
            unlockMap(map);
        }
        for (int troop = kFirstTroop; troop <= kLastTroop; ++troop) {
            // Soldiers come only with a troop that was still locked, so running this again does
            // not add another 100000.
            if (getItemCountOnly(itemtype::kTroopUnlocked, troop) < 1) {
                setItemCount(itemtype::kTroopUnlocked, troop, 1);
                addItem(itemtype::kSoldiersHome, troop, kSoldiersPerTroop);
            }
        }
        for (int tech = 1; tech <= kLastTech; ++tech) {
            // Available (1) and studying (2) technologies are finished as well as untouched ones;
            // those at 3 are skipped.
            if (getItemCountOnly(itemtype::kTechState, tech) < kTechStudied) {
                finishStudyKeji(tech);
            }
        }
        for (int building : kBuildings) {
            if (!isBuildingBuilt(building)) {
                buildBuilding(building);
            }
        }
        DBUtil* db = DBUtil::getInstance();
        for (int hero : kHeroTemplates) {
            const int seq = grantHero(hero, kHeroGrade);
            if (seq > 0) {
                // grantHero takes a grade but no star, so the star is written to the new row by
                // its seq; 0 means no hero was created.
                db->updateData("update hero set star = ? where seq = ?", {HeroData::kTopStar, seq});
            }
        }
        return true;
    });
    // An empty std::function throws when called, so the hook is tested first.
    if (saveHooks().everythingUnlocked) {
        saveHooks().everythingUnlocked();
    }
}
