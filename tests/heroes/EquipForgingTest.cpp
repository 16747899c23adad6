// Taking pieces off, enhancing them and combining a set.
#include <vector>

#include "HeroTestSupport.h"
#include "equipment/EquipForging.h"

namespace heroes_test {
namespace {

// Forging is checked against a save that the test fills itself: pieces, enhance levels and
// material counts are written through the player object, one forging call is made, and its result
// is compared with what the save then holds. The helpers read the two currencies, stones for
// enhancing and gems for combining, and storeSetOne() supplies a complete set for the combining
// tests. An enhance level is not part of the piece; it is an item count keyed by the piece's seq,
// which is why a test can write one directly.
class EquipForgingTest : public HeroTest {
protected:
    int stones() { return player->getItemCount(itemtype::kGoods, goods::kEnhanceMaterial); }
    int gems() { return player->getItemCount(itemtype::kGoods, goods::kGems); }

    // Store pieces of set 1 (items 200..205), piece k with damage k and gold 10 x k.
    SetCells storeSetOne() {
        SetCells cells{};
        for (int slot = 1; slot <= 6; ++slot) {
            EquipData piece;
            piece.id = 199 + slot;
            piece.level = 4;
            piece.damage = slot;
            piece.luck = 1;
            piece.gold = 10 * slot;
            piece.gem = slot;
            // With true the piece counts as owned at once. The cell keeps its seq, which is what
            // the forging calls work with.
            cells[slot - 1] = player->addEquip(piece, true);
        }
        return cells;
    }
};

TEST_F(EquipForgingTest, EnhancingPaysEachLevelsStonesUpToSix) {
    const int piece = addPiece(16);
    // The six steps cost 198 stones together. The 5 extra show that the refused seventh call takes
    // nothing. For example, 203 - 2 = 201 after level 1, which is 196 + 5.
    player->setItemCount(itemtype::kGoods, goods::kEnhanceMaterial, 2 + 6 + 10 + 20 + 40 + 120 + 5);
    const std::vector<int> left = {196, 190, 180, 160, 120, 0};
    for (int level = 1; level <= 6; ++level) {
        EXPECT_EQ(enhanceEquip(piece), EnhanceResult::kDone) << level;
        EXPECT_EQ(getEquipEnhance(piece), level);
        EXPECT_EQ(stones(), left[level - 1] + 5) << level;
    }
    EXPECT_EQ(enhanceEquip(piece), EnhanceResult::kTopLevel);
    EXPECT_EQ(stones(), 5);

    const int other = addPiece(17);
    player->setItemCount(itemtype::kEnhanceLevel, other, 5);
    // The step from 5 to 6 costs 120, so 119 is the largest stock that must still be refused.
    player->setItemCount(itemtype::kGoods, goods::kEnhanceMaterial, 119);
    EXPECT_EQ(enhanceEquip(other), EnhanceResult::kNoStones);
    EXPECT_EQ(getEquipEnhance(other), 5);
    EXPECT_EQ(stones(), 119);
}

TEST_F(EquipForgingTest, TakingASetPieceOffALineupHeroDisbandsTheParty) {
    struct Case {
        int item;
        bool fighting;
        bool disbanded;
    };
    // Only the first case has both conditions, a set piece and a hero in the lineup; the other two
    // drop one condition each.
    for (const Case& c : std::vector<Case>{{200, true, true}, {16, true, false}, {200, false, false}}) {
        const int hero = addHero(1, 1);
        if (c.fighting) player->heroPlaceInFightPos(hero, 1);
        const int piece = addPiece(c.item);
        player->heroEquip(hero, 1, piece);
        // The rounds share one player and the first sends its 20 soldiers home, so both counts are
        // written again each time.
        player->setItemCount(itemtype::kSoldiersMarching, 5001, 20);
        player->setItemCount(itemtype::kSoldiersHome, 5001, 0);
        EXPECT_EQ(takeOffEquip(hero, 1), piece);
        EXPECT_EQ(player->getHeroEquipSeq(hero, 1), 0);
        EXPECT_EQ(player->getItemCount(itemtype::kSoldiersHome, 5001), c.disbanded ? 20 : 0)
            << "item " << c.item << " fighting " << c.fighting;
        EXPECT_EQ(player->getItemCount(itemtype::kSoldiersMarching, 5001), c.disbanded ? 0 : 20);
        player->heroPlaceInZhushouPos(hero, 0);
    }
}

TEST_F(EquipForgingTest, CombiningSumsThePiecesAndReturnsAQuarterOfTheStones) {
    const SetCells cells = storeSetOne();
    // Level 6 took 198 stones and level 1 took 2, so 200 were spent on the set and a quarter is
    // 50.
    const std::vector<int> levels = {6, 0, 0, 0, 0, 1};
    for (int k = 0; k < 6; ++k) player->setItemCount(itemtype::kEnhanceLevel, cells[k], levels[k]);
    EXPECT_EQ(defaultSetCells(DataConfigMgr::GetInstance()->getTaozhuangCfg(1), cells[2]), cells);
    EXPECT_EQ(combineRefund(cells), 50);

    player->setItemCount(itemtype::kGoods, goods::kGems, 250);
    player->setItemCount(itemtype::kGoods, goods::kEnhanceMaterial, 0);
    EXPECT_EQ(combinePrice(), 100);
    const int seq = combineSet(DataConfigMgr::GetInstance()->getTaozhuangCfg(1), cells);
    ASSERT_NE(seq, 0);
    const EquipData result = player->getEquipData(seq);
    EXPECT_EQ(result.id, 70);
    EXPECT_EQ(result.level, 5);
    EXPECT_EQ(result.damage, 1 + 2 + 3 + 4 + 5 + 6);
    EXPECT_EQ(result.luck, 6);
    EXPECT_EQ(result.gold, 210);
    EXPECT_EQ(result.gem, 21);
    // The first piece had level 6 under its seq. If the combined piece gets that seq, the old
    // level must not pass to it.
    EXPECT_EQ(player->getItemCount(itemtype::kEnhanceLevel, seq), 0) << "the new piece starts unenhanced";
    EXPECT_EQ(gems(), 150);
    EXPECT_EQ(stones(), 50);
    EXPECT_EQ(player->getMacrosCount(counter::kSyntheses), 1);
    EXPECT_EQ(player->getAllEquips().size(), 1u) << "the six pieces are gone (the new one may reuse a seq)";
    EXPECT_EQ(combinePrice(), 200);
}

TEST_F(EquipForgingTest, ASmallRefundIsNothingAndRefusalsChangeNothing) {
    const SetCells cells = storeSetOne();
    // A quarter of 2 is less than one stone and rounds down to 0.
    player->setItemCount(itemtype::kEnhanceLevel, cells[0], 1);  // 2 stones spent
    EXPECT_EQ(combineRefund(cells), 0);
    const tagTTaozhuangCfg* set = DataConfigMgr::GetInstance()->getTaozhuangCfg(1);
    SetCells missing = cells;
    missing[3] = 0;
    SetCells worn = cells;
    // This is another item 200, so the cell holds the right item and differs only in being worn.
    worn[0] = addPiece(200);
    player->heroEquip(addHero(1, 1), 1, worn[0]);

    struct Case {
        const char* why;
        int gems;
        const tagTTaozhuangCfg* set;
        SetCells cells;
    };
    for (const Case& c : std::vector<Case>{
             {"short of gems", 99, set, cells},
             {"an empty cell", 1000, set, missing},
             {"a worn piece", 1000, set, worn},
             {"a set without a combined item", 1000, DataConfigMgr::GetInstance()->getTaozhuangCfg(7), cells}}) {
        // The gems are set before the snapshot, so a difference can only come from combineSet().
        // The last three cases have 1000 gems to rule out the price as the cause.
        player->setItemCount(itemtype::kGoods, goods::kGems, c.gems);
        const playdata_test::Snapshot before = playdata_test::snapshot();
        EXPECT_EQ(combineSet(c.set, c.cells), 0) << c.why;
        EXPECT_EQ(playdata_test::snapshot(), before) << c.why;
    }
}

}  // namespace
}  // namespace heroes_test
