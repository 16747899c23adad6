// Pieces in the store and on heroes.
#include <vector>

#include "HeroTestSupport.h"
#include "save/HeroAttributes.h"

namespace heroes_test {
namespace {

using EquipStoreTest = HeroTest;

// Four pieces are stored, but the one added with false is not listed until ownEquip() is called
// for it. The set weapon and the plain weapon share slot 1, so only the set number, the second
// argument of getEquipSeq(), tells them apart.
TEST_F(EquipStoreTest, StoredPiecesReadBackAndListBySlotAndSet) {
    EquipData rolled = player->createRandomEquip(200, 4);
    // A random piece has no heal, so a value is put in by hand to prove that this field survives
    // storing.
    rolled.heal = 3;
    const int setWeapon = player->addEquip(rolled, true);
    const int plainWeapon = addPiece(16);
    const int offered = player->addEquip(player->createRandomEquip(22, 1), false);
    const int helmet = addPiece(17);

    const EquipData back = player->getEquipData(setWeapon);
    EXPECT_EQ(back.seq, setWeapon);
    EXPECT_EQ(back.id, 200);
    EXPECT_EQ(back.level, 4);
    EXPECT_EQ(back.heal, 3);
    EXPECT_EQ(equipAttrValues(back), equipAttrValues(rolled));
    EXPECT_EQ(back.gem, rolled.gem);

    EXPECT_EQ(player->getOwnedEquips(1), (std::vector<int>{setWeapon, plainWeapon}));
    EXPECT_EQ(player->getOwnedEquips(2), (std::vector<int>{helmet}));
    EXPECT_EQ(player->getEquipSeq(1, 1), setWeapon);
    EXPECT_EQ(player->getEquipSeq(1, 0), plainWeapon);
    EXPECT_EQ(player->getEquipSeq(2, 1), 0);
    EXPECT_TRUE(player->hasEquip(2));
    EXPECT_FALSE(player->hasEquip(3));
    EXPECT_EQ(player->getAllEquips().size(), 3u);

    player->ownEquip(offered);
    EXPECT_EQ(player->getOwnedEquips(1).size(), 3u);
    player->removeEquip(offered);
    // The seq of a removed piece reads back as id 0.
    EXPECT_EQ(player->getEquipData(offered).id, 0);
}

TEST_F(EquipStoreTest, WearingSwapsThePieceInTheSlot) {
    const int hero = addHero(1, 1);
    const int first = addPiece(16);
    const int second = addPiece(22);
    player->heroEquip(hero, 1, first);
    EXPECT_EQ(player->getHeroEquipSeq(hero, 1), first);
    EXPECT_EQ(player->getOwnedEquips(1), (std::vector<int>{second}));

    // There is no heroUnequip() in between: the worn piece has to return to the store as part of
    // the swap, or it would be lost to both hero and list.
    player->heroEquip(hero, 1, second);
    EXPECT_EQ(player->getHeroEquipSeq(hero, 1), second);
    EXPECT_EQ(player->getOwnedEquips(1), (std::vector<int>{first}));

    EXPECT_EQ(player->heroUnequip(hero, 1), second);
    EXPECT_EQ(player->getHeroEquipSeq(hero, 1), 0);
    EXPECT_EQ(player->getOwnedEquips(1), (std::vector<int>{first, second}));
}

TEST_F(EquipStoreTest, WearingOnAMissingHeroOrSlotKeepsThePieceInTheStore) {
    strictLog_.expectError("function:heroEquip");
    strictLog_.expectError("function:heroUnequip");
    const int hero = addHero(1, 1);
    const int piece = addPiece(16);
    // Taken after the hero and the piece exist, so it covers just the four failing calls.
    const playdata_test::Snapshot before = playdata_test::snapshot();
    player->heroEquip(77, 1, piece);
    player->heroEquip(hero, 7, piece);
    // The hero exists but wears nothing, because both heroEquip() calls failed; 0 stands for no
    // piece.
    EXPECT_EQ(player->heroUnequip(hero, 1), 0);
    EXPECT_EQ(player->heroUnequip(77, 1), 0);
    EXPECT_EQ(playdata_test::snapshot(), before);
    EXPECT_TRUE(logged("function:heroEquip"));
    EXPECT_TRUE(logged("function:heroUnequip"));
}

TEST_F(EquipStoreTest, ANewPieceOnAFreedSeqStartsUnenhanced) {
    addPiece(16);
    const int last = addPiece(17);
    player->setItemCount(itemtype::kEnhanceLevel, last, 5);
    player->removeEquip(last);
    // The leftover level is what makes the next step matter: addEquip() has to reset it when a seq
    // is used again.
    EXPECT_EQ(player->getItemCount(itemtype::kEnhanceLevel, last), 5) << "deleting a piece leaves its level";
    const int again = addPiece(18);
    // Without the reuse of the seq the last check would pass for the wrong reason, so the test
    // stops here if it does not happen.
    ASSERT_EQ(again, last);
    EXPECT_EQ(player->getItemCount(itemtype::kEnhanceLevel, again), 0);
}

}  // namespace
}  // namespace heroes_test
