// Owned resource points: the conquest's groups and its transaction, and unsound rows of the save.
#include <gtest/gtest.h>

#include <algorithm>

#include "city/EconomyTestSupport.h"
#include "data/DataConfigMgr.h"
#include "resources/Kuangchang.h"
#include "resources/ZiyuanConquest.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "support/LogCommits.h"

namespace {

// Drives owned resource points through a seeded save and checks what is left in the rows, in the
// owned list and in the log. The class adds two readers to the economy fixture: one looks up a
// point's ownership flag by its seq, the other counts captured log lines holding a fragment. The
// tests change state through conquest, refresh, gathering or release calls, then compare the saved
// rows with getOwningKuang(), so both views of ownership must agree. Times are set relative to
// now(), which keeps the expected holds independent of the real clock.
class OwnedPointsTest : public economy_test::EconomyTest {
protected:
    int isOwning(int seq) {
        const DbRows rows = player_->getZiyuandianVector(seq);
        // A missing row gives -1, so it cannot pass for a released point (0) or an owned one (1).
        return rows.empty() ? -1 : rowInt(rows.front(), "isowning");
    }
    int warningsAbout(const std::string& fragment) {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }
};

TEST_F(OwnedPointsTest, ConquestGroupsFromASeed) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    for (int map : {1, 3, 5}) {
        const tagTMapCfg* record = tables->getMapCfg(static_cast<unsigned short>(map));
        ASSERT_NE(record, nullptr);
        const std::vector<int> pool = tables->getRandMonster(map);
        const int minimum = record->minMonsters;
        // Upper bound for the groups after the first, in integer division. A minimum of 6 gives 3
        // + (3 - 1) = 5, a minimum of 4 gives 2 + 1 = 3, and a minimum of 3 gives 1 + 0 = 1; the
        // max keeps a minimum of 1, which halves to 0, at one monster.
        const int smallMost = std::max(1, minimum / 2 + (minimum > 3 ? minimum / 2 - 1 : 0));
        engine::Random::seed(99);
        const std::vector<EnemyInfo> groups = conquestGroups(map);
        // Seeding again with the same number must replay the same draws, so the two results are
        // compared troop by troop and count by count. Any draw taken from another source would
        // show up here.
        engine::Random::seed(99);
        const std::vector<EnemyInfo> again = conquestGroups(map);
        ASSERT_EQ(groups.size(), again.size());
        for (size_t i = 0; i < groups.size(); ++i) {
            EXPECT_EQ(groups[i].troop, again[i].troop);
            EXPECT_EQ(groups[i].count, again[i].count);
        }
        ASSERT_GE(groups.size(), 2u) << map;
        ASSERT_LE(groups.size(), 7u) << map;
        // The first group alone is held to the record's own range; those after it follow the
        // smaller bound computed above.
        EXPECT_GE(groups[0].count, minimum);
        EXPECT_LE(groups[0].count, record->maxMonsters);
        for (size_t i = 0; i < groups.size(); ++i) {
            EXPECT_NE(std::find(pool.begin(), pool.end(), groups[i].troop), pool.end()) << map;
            EXPECT_EQ(groups[i].level, 1);
            if (i > 0) {
                EXPECT_GE(groups[i].count, 1);
                EXPECT_LE(groups[i].count, smallMost) << "map " << map << " minimum " << minimum;
            }
        }
    }
}

TEST_F(OwnedPointsTest, AWonConquestIsOneTransactionWithTheOwnershipAndTheCount) {
    player_->refreshZiyuandian(false);
    const DbRow first = player_->getZiyuandianVector(-1).front();
    const int seq = rowInt(first, "seq");
    const int kind = DataConfigMgr::GetInstance()->getResCfg(static_cast<unsigned short>(rowInt(first, "id")))->kind;
    // The checkpoint comes directly before the conquest so that the single commit counted
    // afterwards belongs to winConquest and not to the refresh that drew the offer.
    ASSERT_TRUE(DBUtil::getInstance()->checkpoint());
    ASSERT_TRUE(winConquest(seq));
    EXPECT_EQ(test_support::logCommits(DBUtil::getInstance()->path()), 1);
    EXPECT_EQ(isOwning(seq), 1);
    EXPECT_EQ(rowInt(player_->getZiyuandianVector(seq).front(), "owntime"), now());
    // Kinds count from 1 and the counters lie side by side, hence the - 1: kind 1 is counted at
    // kResourcePointsWon itself, kind 3 two places further on.
    EXPECT_EQ(player_->getMacrosCount(counter::kResourcePointsWon + kind - 1), 1);
    ASSERT_EQ(getOwningKuang().size(), 1u);

    loseTime();  // without the time nothing is recorded
    const int other = rowInt(player_->getZiyuandianVector(-1).back(), "seq");
    EXPECT_FALSE(winConquest(other));
    EXPECT_EQ(isOwning(other), 0);
}

TEST_F(OwnedPointsTest, UnsoundRowsAreLoggedOnceAndReadSoundly) {
    const int unknown = ownPoint(77, now());       // no record 77: ignored
    const int future = ownPoint(1, now() + 3600);  // conquered in the future: released
    const int before1970 = ownPoint(2, -5);        // before 1970: released
    const int sound = ownPoint(3, now() - 60);     // kept and paid
    player_->setItemCount(itemtype::kGoods, goods::kGold, 1234);
    player_->gatherKuangchang(true);
    // The refresh between the two payouts reads the bad rows a second time at the latest. The
    // warning counts below therefore prove that a row is not reported again, and the goods prove
    // that the sound point is still paid afterwards.
    player_->refreshKuangchang();
    player_->gatherKuangchang(true);

    ASSERT_EQ(getOwningKuang().size(), 1u);
    EXPECT_EQ(getOwningKuang()[0].seq, sound);
    EXPECT_EQ(goods(13), 2 * 15);     // point 3: kind 3, 15 a payout
    EXPECT_EQ(isOwning(unknown), 1);  // left as it is
    EXPECT_EQ(isOwning(future), 0);
    EXPECT_EQ(isOwning(before1970), 0);
    EXPECT_EQ(warningsAbout("Owned resource point 77 has no record"), 1);
    // One warning for the future time and one for the time before 1970.
    EXPECT_EQ(warningsAbout("was conquered at"), 2);
    EXPECT_EQ(goods(goods::kGold), 1234);  // nothing else touched
}

TEST_F(OwnedPointsTest, ReleasingByRecordLeavesOtherRecordsAndHoldsThatRunOn) {
    // Exactly two hours have passed, so this is the boundary: a hold counts as ended when its last
    // second is reached. The second point of record 1 has 7200 - 60 = 7140 seconds left and must
    // survive the release by record.
    const int ended = ownPoint(1, now() - 2 * 3600);  // record 1 holds 2 hours
    const int sameRecordHeld = ownPoint(1, now() - 60);
    const int otherRecord = ownPoint(2, now() - 4 * 3600);
    player_->chongzhiKuangChangItemData(1);
    EXPECT_EQ(isOwning(ended), 0);
    EXPECT_EQ(isOwning(sameRecordHeld), 1);
    EXPECT_EQ(isOwning(otherRecord), 1);
    // Without a record number the release takes in holds still running too, such as the one that
    // began a minute ago.
    player_->chongzhiKuangChangData();
    EXPECT_TRUE(getOwningKuang().empty());
    EXPECT_EQ(isOwning(otherRecord), 0);
}

}  // namespace
