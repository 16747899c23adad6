// Completing a technology: its effect, the successors it opens and the study lookup.
#include <gtest/gtest.h>

#include "AcademyTestSupport.h"
#include "save/SaveIds.h"

namespace academy_test {
namespace {

using KejiCompletionTest = AcademyTest;

TEST_F(KejiCompletionTest, EachEffectTypeSetsItsParameter) {
    struct Case {
        int keji;
        int counter;  // 0: a battle feature (item type 8) instead
        int value;
    };
    const Case cases[] = {
        {1, 35, 10},    // type 6: hall gold bonus
        {2, 36, 10},    // type 7: workshop bonus for goods 9, 6, 7
        {3, 31, 2},     // type 2: fog radius
        {4, 37, 10},    // type 8: workshop bonus for goods 5, 3, 4
        {5, 32, 90},    // type 3: 0.9 stamina per step, in hundredths
        {7, 33, 480},   // type 4: maximum stamina
        {13, 38, 10},   // type 9: resource-point bonus
        {26, 34, 150},  // type 5: 1.5 encounter factor, in hundredths
        {27, 0, 2},     // type 1: battle feature 2
    };
    for (const Case& c : cases) {
        player_->finishStudyKeji(c.keji);
        EXPECT_EQ(player_->getItemCount(itemtype::kTechState, c.keji), 3) << c.keji;
        if (c.counter > 0) {
            EXPECT_EQ(player_->getMacrosCount(c.counter), c.value) << c.keji;
        } else {
            EXPECT_EQ(player_->getItemCount(itemtype::kFightPosition, c.value), 1) << c.keji;
        }
    }
    // The bonuses reach the economy at once.
    EXPECT_EQ(player_->neizhengBonus, 10);
    EXPECT_EQ(player_->gongfangBonus[9 - 3], 10);
    EXPECT_EQ(player_->gongfangBonus[5 - 3], 10);
    EXPECT_EQ(player_->kuangBonus[0], 10);
    EXPECT_EQ(linesStartingWith("[tip] L162").size(), std::size(cases));
}

TEST_F(KejiCompletionTest, SuccessorsOpenWhenTheirPrerequisitesAreResearched) {
    EXPECT_EQ(player_->getItemCount(itemtype::kTechState, 2), 0);
    player_->finishStudyKeji(1);
    EXPECT_EQ(player_->getItemCount(itemtype::kTechState, 2), 1);
    // The last of a chain names no successor.
    player_->finishStudyKeji(25);
    EXPECT_EQ(player_->getItemCount(itemtype::kTechState, 26), 1);  // from the new game, unchanged
}

TEST_F(KejiCompletionTest, TheStudyIsTheTechnologyInState2) {
    EXPECT_EQ(player_->getStudingKejiId(), 0);
    player_->setItemCount(itemtype::kTechState, 31, 2);
    EXPECT_EQ(player_->getStudingKejiId(), 31);
}

TEST_F(KejiCompletionTest, AStudyWithoutARecordStillEnds) {
    player_->setItemCount(itemtype::kTechState, 60, 2);
    player_->finishStudyKeji(60);
    EXPECT_EQ(player_->getItemCount(itemtype::kTechState, 60), 3);
    EXPECT_EQ(player_->getStudingKejiId(), 0);
}

}  // namespace
}  // namespace academy_test
