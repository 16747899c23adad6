// The leadership budget, what the party uses of it, team power and what a hero adds in battle.
#include <vector>

#include "HeroTestSupport.h"
#include "heroes/HeroStrength.h"

namespace heroes_test {
namespace {

class LeadershipTest : public HeroTest {
protected:
    // Pieces of set 6 (items 230..235, leadership pair 9) for slots 1..n, each with leadership 1.
    void wearSetSix(int seq, int pieces) {
        // Slot 1 takes item 230 and slot 6 item 235, so a count of 6 completes the set and 0
        // equips nothing.
        for (int slot = 1; slot <= pieces; ++slot) player->heroEquip(seq, slot, addPiece(229 + slot, 1));
    }
};

// Only the hero's own leadership is scaled by the star; pieces and the set bonus are added as they
// are. At star 3 that makes 22 + 6 + 9 = 37.
TEST_F(LeadershipTest, BudgetCountsUnlockedLivingFightersTheirPiecesAndFullSets) {
    struct Case {
        int star;
        int setPieces;
        int plainSixth;  // a plain piece in slot 6 instead of the set's
        int budget;
    };
    // Leadership 10 scaled by the star, +1 per piece, +9 for the whole set.
    for (const Case& c : std::vector<Case>{{1, 0, 0, 10},
                                           {2, 0, 0, 13},
                                           {1, 6, 0, 10 + 6 + 9},
                                           {1, 5, 0, 10 + 5},
                                           {1, 5, 1, 10 + 5 + 4},
                                           {3, 6, 0, 22 + 6 + 9}}) {
        // Each case needs its own save, or the fighter of the previous one would still stand in
        // position 1. The new launch also means fetching player again.
        launchOnNewSave();
        player = PlayData::data();
        unlockFightPositions({1});
        const int seq = addHero(1, c.star, 10);
        wearSetSix(seq, c.setPieces);
        // The sixth slot is filled but not with the set's piece, so its 4 counts while the bonus
        // of 9 does not.
        if (c.plainSixth != 0) player->heroEquip(seq, 6, addPiece(21, 4));
        player->heroPlaceInFightPos(seq, 1);
        EXPECT_EQ(player->getTotalTongshuai(), c.budget) << "star " << c.star << ", " << c.setPieces << " set pieces";
    }
}

// The amounts 10, 20, 40 and 80 have a different sum for every combination, so a wrong total shows
// which hero was counted by mistake.
TEST_F(LeadershipTest, BudgetSkipsLockedPositionsTheDeadAndTheIdle) {
    unlockFightPositions({1, 2});
    const int first = addHero(1, 1, 10);
    const int locked = addHero(1, 1, 20);
    const int dead = addHero(1, 1, 40);
    addHero(1, 1, 80);
    player->heroPlaceInFightPos(first, 1);
    player->heroPlaceInFightPos(locked, 3);
    player->heroPlaceInFightPos(dead, 2);
    // The flag is set directly because heroDie would also take the hero out of the lineup, and the
    // test would then not show that a dead fighter in an unlocked position is skipped.
    DBUtil::getInstance()->updateData("update hero set isdie = 1 where seq = ?", {dead});
    EXPECT_EQ(player->getTotalTongshuai(), 10);
}

TEST_F(LeadershipTest, UsedLeadershipIsThePartysUnitsTimesTheirCost) {
    // Troops 5001 cost 1, 5004 cost 2, 14 cost 1; home soldiers take nothing.
    player->setItemCount(itemtype::kSoldiersMarching, 5001, 30);
    player->setItemCount(itemtype::kSoldiersMarching, 5004, 7);
    player->setItemCount(itemtype::kSoldiersHome, 5001, 100);
    // 30 units at cost 1 and 7 at cost 2 make 44; the 100 at home add nothing.
    EXPECT_EQ(player->getUsedTongshuai(), 30 + 14);
}

// getMaxTeamPower multiplies the whole budget by the factor of its band and cuts the fraction: 99
// at 0.6 gives 59, 100 at 0.8 gives 80. It keeps the highest result so far, so the cases have to
// run upwards; a smaller budget after a larger one would return the older power.
TEST_F(LeadershipTest, TeamPowerFollowsTheBandsAndNeverFalls) {
    unlockFightPositions({1});
    const int seq = addHero(1, 1, 0);
    player->heroPlaceInFightPos(seq, 1);
    struct Case {
        int budget;
        int power;
    };
    for (const Case& c : std::vector<Case>{{99, 59},
                                           {100, 80},
                                           {299, 239},
                                           {300, 300},
                                           {799, 799},
                                           {800, 960},
                                           {999, 1198},
                                           {1000, 2000},
                                           {1199, 2398},
                                           {1200, 3600},
                                           {1299, 3897},
                                           {1300, 5200},
                                           {1499, 5996},
                                           {1500, 7500}}) {
        // The hero has star 1 and no pieces, so the stored leadership is the whole budget.
        DBUtil::getInstance()->updateData("update hero set tongshuai = ? where seq = ?", {c.budget, seq});
        EXPECT_EQ(player->getMaxTeamPower(), c.power) << c.budget;
    }
    // Without its only fighter the team has a budget of 0, but the record stays at 7500 and can be
    // read from the counter as well.
    player->loseHero(seq);
    EXPECT_EQ(player->getTotalTongshuai(), 0);
    EXPECT_EQ(player->getMaxTeamPower(), 7500);
    EXPECT_EQ(player->getMacrosCount(counter::kMaxTeamPower), 7500);
}

TEST_F(LeadershipTest, BattleAttributesAddScaledBaseEnhancedPiecesAndTheSetBonus) {
    const int seq = addHero(1, 2, 10);
    DBUtil::getInstance()->updateData("update hero set damage = 10, baoji = 4 where seq = ?", {seq});
    const int weapon = addPiece(230, 0, 10);
    // A piece's enhance level is stored as an item count under the piece's seq, not in the piece's
    // own row.
    player->setItemCount(itemtype::kEnhanceLevel, weapon, 6);
    player->heroEquip(seq, 1, weapon);
    for (int slot = 2; slot <= 5; ++slot) player->heroEquip(seq, slot, addPiece(229 + slot, 1));

    // At star 2 the base 10 becomes 13 and 4 becomes 5, and the weapon's 10 at level 6 becomes 34.
    // Five of six pieces give no bonus, so leadership gains just 1 from each of slots 2 to 5.
    AttrByType five = heroAttrTotals(player->getHero(seq));
    EXPECT_EQ(five[attrtype::kDamage], 13 + 34);
    EXPECT_EQ(five[attrtype::kCritical], 5);
    EXPECT_EQ(five[attrtype::kLeadership], 13 + 4);

    player->heroEquip(seq, 6, addPiece(235, 1));
    // getHero returns a copy, so the hero must be read again after equipping. The sixth piece adds
    // its own 1 and unlocks the set bonus, 6 critical and 9 leadership.
    AttrByType six = heroAttrTotals(player->getHero(seq));
    EXPECT_EQ(six[attrtype::kCritical], 5 + 6);
    EXPECT_EQ(six[attrtype::kLeadership], 13 + 5 + 9);
    // The bundle check takes the set's number and the item check the item's id; neither takes the
    // seq of a piece.
    EXPECT_TRUE(player->isHeroEquipBundle(seq, 6));
    EXPECT_FALSE(player->isHeroEquipBundle(seq, 1));
    EXPECT_TRUE(player->isHeroEquipItem(seq, 235));
    EXPECT_FALSE(player->isHeroEquipItem(seq, 200));
}

TEST_F(LeadershipTest, FightPowerOfOneUnit) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    EXPECT_FLOAT_EQ(getFightPower(tables->getBingzhongCfg(1)), 5.0f);
    EXPECT_FLOAT_EQ(getFightPower(tables->getBingzhongCfg(9)), 27.5f);
    // A null troop entry counts as power 0, so the result of a failed lookup can be passed
    // straight in.
    EXPECT_FLOAT_EQ(getFightPower(nullptr), 0.0f);
}

}  // namespace
}  // namespace heroes_test
