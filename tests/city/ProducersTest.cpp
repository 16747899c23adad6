// The producers' per-payout amounts: the workshop produce dictionary and the owned resource
// points with the end of their holds.
#include <gtest/gtest.h>

#include "resources/Kuangchang.h"
#include "resources/Workshops.h"
#include "EconomyTestSupport.h"
#include "save/SaveIds.h"

namespace {

class ProducersTest : public economy_test::EconomyTest {
protected:
    int owning(int seq) {
        DbRows rows = DBUtil::getInstance()->searchData("select isowning from ziyuandian where seq = ?", {seq});
        return rows.empty() ? -1 : rowInt(rows.front(), "isowning");
    }
};

TEST_F(ProducersTest, TheDictionaryHoldsBuiltWorkshopsAndFollowsOnlyRedrawnCards) {
    player_->setItemCount(itemtype::kBuildingLevel, 11, 1);  // goods 3, 2 per worker
    player_->setItemCount(itemtype::kWorkers, 11, 2);
    player_->setItemCount(itemtype::kBuildingLevel, 13, 2);  // goods 5, 4 per worker
    player_->setItemCount(itemtype::kWorkers, 13, 1);
    player_->setItemCount(itemtype::kBuildingLevel, 14, 9);  // no level record: left out
    player_->setItemCount(itemtype::kWorkers, 12, 4);        // workers but not built
    player_->gongfangBonus[5 - 3] = 3;
    EXPECT_EQ(getProduceDic(), (ProduceDic{{3, 4}, {5, 7}}));

    // Upgrades and bonuses reach the dictionary only through the card's redraw.
    player_->setItemCount(itemtype::kBuildingLevel, 11, 2);
    player_->gongfangBonus[0] = 1;
    EXPECT_EQ(getProduceDic().at(3), 4);
    refreshWorkshopProduce(11);
    EXPECT_EQ(getProduceDic().at(3), 2 * 4 + 1);
    refreshWorkshopProduce(14);
    EXPECT_EQ(getProduceDic().count(6), 0u);
}

TEST_F(ProducersTest, KindsProduceTheirGoods) {
    const std::pair<int, int> cases[] = {{1, 12}, {2, 10}, {3, 13}, {4, 14}, {5, 11}, {0, 0}, {6, 0}, {-1, 0}};
    for (const auto& [kind, goods] : cases) {
        EXPECT_EQ(getKuangId(kind), goods) << kind;
    }
}

TEST_F(ProducersTest, PointsPayOnlyWhenToldAndNothingWhileTheTimeIsUnknown) {
    ownPoint(1, now());  // kind 1: goods 12, 5 a payout
    ownPoint(5, now());  // kind 5: goods 11, 25 a payout
    player_->kuangBonus[11 - 10] = 2;
    player_->gatherKuangchang(false);
    EXPECT_EQ(goods(12), 0);
    player_->gatherKuangchang(true);
    EXPECT_EQ(goods(12), 5);
    EXPECT_EQ(goods(11), 27);
    loseTime();
    player_->gatherKuangchang(true);
    EXPECT_EQ(goods(12), 5);
}

TEST_F(ProducersTest, AnEndedHoldIsReleasedOnlyOnceOfflineEarningsAreSettled) {
    const int ended = ownPoint(1, now() - 2 * 3600);  // held 2 h: ended now
    const int held = ownPoint(2, now());
    const int later = ownPoint(1, now() - 2 * 3600 + 1);  // ends one second from now
    player_->offlineSettled = false;
    player_->gatherKuangchang(false);
    EXPECT_EQ(owning(ended), 1);
    EXPECT_EQ(getOwningKuang().size(), 3u);

    player_->offlineSettled = true;
    player_->gatherKuangchang(true);
    EXPECT_EQ(owning(ended), 0);
    EXPECT_EQ(owning(held), 1);
    EXPECT_EQ(owning(later), 1);
    // Every point was paid, the one that moved into the released row's place included.
    EXPECT_EQ(goods(12), 10);
    EXPECT_EQ(goods(10), 10);
    ASSERT_EQ(getOwningKuang().size(), 2u);
    EXPECT_EQ(getOwningKuang()[0].seq, held);

    clock_.advance(1);
    player_->gatherKuangchang(false);
    EXPECT_EQ(owning(later), 0);
    EXPECT_EQ(getOwningKuang().size(), 1u);
    const DbRows released = DBUtil::getInstance()->searchData("select owntime from ziyuandian where seq = ?", {ended});
    EXPECT_EQ(rowInt(released.front(), "owntime"), 0);
}

TEST_F(ProducersTest, APointWithoutARecordIsSkipped) {
    ownPoint(99, now());
    ownPoint(2, now());
    player_->offlineSettled = true;
    player_->gatherKuangchang(true);
    EXPECT_EQ(goods(10), 10);
    EXPECT_EQ(linesStartingWith("Owned resource point 99 has no record").size(), 1u);
}

}  // namespace
