// Studying: the academy level each row asks for, prerequisites, the study with its payment and
// end, the gem button, studies ending while the game is closed, refusals that change nothing, each
// rule one save transaction, and impossible study rows of a save.
#include <gtest/gtest.h>

#include "AcademyTestSupport.h"
#include "academy/KejiStudy.h"
#include "playdata/PlayDataTestSupport.h"
#include "support/FullDisk.h"
#include "support/LogCommits.h"

namespace academy_test {
namespace {

using KejiStudyTest = AcademyTest;

// The expected levels fit (id - 1) % 25 / 5 + 1: five technologies to a row and 25 to a tree, so
// the levels start again at 26. For id 45 that is 44 % 25 = 19, then 19 / 5 = 3, so level 4. The
// cases sit on both sides of row and tree borders.
TEST_F(KejiStudyTest, EachRowAsksTheAcademyForItsLevel) {
    const struct {
        int id;
        int level;
    } cases[] = {{1, 1}, {5, 1}, {6, 2}, {25, 5}, {26, 1}, {30, 1}, {31, 2}, {45, 4}, {46, 5}, {50, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(keji::academyLevelNeeded(c.id), c.level) << c.id;
        // The state is made available first, so that the academy's level is the one thing left
        // that can refuse the row.
        player_->setItemCount(itemtype::kTechState, c.id, keji::kAvailable);
        setAcademyLevel(c.level - 1);
        EXPECT_EQ(keji::openingOf(c.id), keji::Opening::AcademyTooLow) << c.id;
        setAcademyLevel(c.level);
        EXPECT_EQ(keji::openingOf(c.id), keji::Opening::Open) << c.id;
    }
    // The academy still stands at level 5 from the last case and id 2 needs level 1, so this
    // answer can come from the state alone.
    player_->setItemCount(itemtype::kTechState, 2, keji::kLocked);
    EXPECT_EQ(keji::openingOf(2), keji::Opening::Locked);
}

TEST_F(KejiStudyTest, ASuccessorWithTwoPrerequisitesStaysLockedUntilBothAreResearched) {
    // Technology 12 of the fixture tables follows 11 and 6.
    const tagTKejiCfg* record = DataConfigMgr::GetInstance()->getKejiCfg(12);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(keji::prerequisitesOf(*record), (std::vector<int>{11, 6}));
    // The two loops leave out 6, so 12 is tried with one of its two prerequisites met. Finishing
    // 11 must check both before it opens its successor.
    for (int id = 1; id <= 5; ++id) player_->finishStudyKeji(id);
    for (int id = 7; id <= 11; ++id) player_->finishStudyKeji(id);
    EXPECT_EQ(state(12), keji::kLocked) << "11 alone does not open 12";
    EXPECT_EQ(state(6), keji::kAvailable);
    // Finishing 6 visits its successors again, and 7 is already researched by now. Making
    // successors available without looking at their state would undo 7.
    player_->finishStudyKeji(6);
    EXPECT_EQ(state(12), keji::kAvailable);
    EXPECT_EQ(state(7), keji::kResearched) << "a researched successor stays researched";
}

TEST_F(KejiStudyTest, AStudyPaysItsGoldEndsOnTimeAndAppliesItsEffectOnce) {
    const int goldBefore = gold();
    ASSERT_EQ(keji::startStudy(1), keji::StudyResult::Started);
    EXPECT_EQ(gold(), goldBefore - 100);
    EXPECT_EQ(state(1), keji::kStudying);
    // The end is stored as a point in time, not as a remaining duration, so it still holds after
    // the game was closed. Ten minutes make now() + 600.
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kTechEnd, 1), now() + 10 * 60);
    EXPECT_EQ(player_->getStudingKejiId(), 1);

    // The clock stands still and the pass is handed its time instead. 599 is one second short and
    // 600 is the end itself: a study is due once the time equals its end.
    keji::finishStudyIfDue(now() + 599);
    EXPECT_EQ(state(1), keji::kStudying);
    keji::finishStudyIfDue(now() + 600);
    EXPECT_EQ(state(1), keji::kResearched);
    EXPECT_EQ(player_->neizhengBonus, 10);
    EXPECT_EQ(state(2), keji::kAvailable);
    EXPECT_EQ(player_->getStudingKejiId(), 0);
    EXPECT_TRUE(logged("[tip] L162"));
}

TEST_F(KejiStudyTest, TheAssistantsPercentsScaleGoldTimeAndGems) {
    player_->researchGoldPercent = -50;
    player_->researchTimePercent = 20;
    const tagTKejiCfg* record = DataConfigMgr::GetInstance()->getKejiCfg(1);
    ASSERT_NE(record, nullptr);
    // Gold follows its own percent, 100 × 0.5 = 50. The time percent drives the seconds, 600 × 1.2
    // = 720, and the gems as well.
    EXPECT_EQ(keji::goldCostOf(*record), 50);
    EXPECT_EQ(keji::studySecondsOf(*record), 720);
    EXPECT_EQ(keji::gemPriceOf(*record), 13);  // 11 × 1.2, truncated
}

TEST_F(KejiStudyTest, RefusalsChangeNothing) {
    // Another technology is studied.
    player_->setItemCount(itemtype::kTechState, 26, keji::kStudying);
    player_->setItemCount(itemtype::kTechEnd, 26, now() + 100);
    // Taken after the setup has written its rows, so any difference later comes from the refused
    // call.
    const playdata_test::Snapshot studying = playdata_test::snapshot();
    EXPECT_EQ(keji::startStudy(1), keji::StudyResult::OtherStudying);
    EXPECT_EQ(playdata_test::snapshot(), studying);
    // Technology 26 is put back, or the next attempts would be refused for the running study and
    // never reach the price.
    player_->setItemCount(itemtype::kTechState, 26, keji::kAvailable);
    player_->setItemCount(itemtype::kTechEnd, 26, 0);

    // Short of gold, short of gems (the gem shortage is counted, counter 81, by the stock check).
    player_->setItemCount(itemtype::kGoods, goods::kGold, 99);
    // Both stocks are one short: 99 of 100 gold and 10 of 11 gems.
    player_->setItemCount(itemtype::kGoods, goods::kGems, 10);
    const playdata_test::Snapshot poor = playdata_test::snapshot();
    EXPECT_EQ(keji::startStudy(1), keji::StudyResult::ShortOfGold);
    EXPECT_EQ(playdata_test::snapshot(), poor);
    EXPECT_FALSE(keji::finishAtOnce(1));
    EXPECT_EQ(playdata_test::snapshot().at("item"), poor.at("item"));

    // No known time.
    player_->setItemCount(itemtype::kGoods, goods::kGold, 1000);
    // Gold is ample again, so the missing time is what refuses the study. The assertion below
    // confirms that these two settings make getTime() return 0, the value for an unknown time.
    NetTime::getIns()->valid = false;
    engine::Settings::instance().setInt(NetTime::kOpenMachineTimeKey, 1);
    ASSERT_EQ(NetTime::getIns()->getTime(), 0);
    const playdata_test::Snapshot timeless = playdata_test::snapshot();
    EXPECT_EQ(keji::startStudy(1), keji::StudyResult::NoTime);
    EXPECT_EQ(playdata_test::snapshot(), timeless);
}

TEST_F(KejiStudyTest, TheGemButtonResearchesAnAvailableTechnologyAtOnce) {
    const int gemsBefore = gems();
    const int goldBefore = gold();
    // Technology 26 is available in a new game, so it needs no preparation. The gems replace both
    // the gold and the waiting: no end time is written, yet the effect and the successor follow as
    // after a normal study.
    ASSERT_TRUE(keji::finishAtOnce(26));
    EXPECT_EQ(gems(), gemsBefore - 36);
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(state(26), keji::kResearched);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kTechEnd, 26), 0) << "no study time";
    EXPECT_EQ(player_->getMacrosCount(counter::kEncounterFactor), 150);
    EXPECT_EQ(state(27), keji::kAvailable);
}

TEST_F(KejiStudyTest, PaymentAndStartAreOneCommitAndSoAreEndAndEffect) {
    const std::string save = DBUtil::getInstance()->path();
    // Each checkpoint starts the count of commits afresh, so the 1 expected below belongs to the
    // next step alone. With two commits, a crash between them could take the gold without starting
    // the study.
    ASSERT_TRUE(DBUtil::getInstance()->checkpoint());
    ASSERT_EQ(keji::startStudy(1), keji::StudyResult::Started);
    EXPECT_EQ(test_support::logCommits(save), 1) << "gold, state and end time";

    ASSERT_TRUE(DBUtil::getInstance()->checkpoint());
    keji::finishStudyIfDue(now() + 600);
    EXPECT_EQ(test_support::logCommits(save), 1) << "state, effect, achievement and successor";
    EXPECT_EQ(player_->getMacrosCount(counter::kAssistantBase1), 10);

    ASSERT_TRUE(DBUtil::getInstance()->checkpoint());
    // Technology 2 can be bought here because the end of 1 has just made it available; the order
    // of the steps matters.
    ASSERT_TRUE(keji::finishAtOnce(2));
    EXPECT_EQ(test_support::logCommits(save), 1) << "gems, state, effect and successor";
}

TEST_F(KejiStudyTest, OnAFullDiskNeitherAStudyNorItsEndIsHalfDone) {
    strictLog_.expectError("提交事务记录失败");
    const int goldBefore = gold();
    {
        // The disk is full for this block only and takes writes again when the object is
        // destroyed. Both the gold and the state must then read as before the attempt.
        test_support::FullDisk full;
        EXPECT_EQ(keji::startStudy(1), keji::StudyResult::NotSaved);
    }
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(state(1), keji::kAvailable);

    ASSERT_EQ(keji::startStudy(1), keji::StudyResult::Started);
    {
        test_support::FullDisk full;
        keji::finishStudyIfDue(now() + 600);
    }
    // The failed end leaves the row studying with its end time, so a later pass can try again, as
    // the last two lines do.
    EXPECT_EQ(state(1), keji::kStudying) << "the study is still due";
    EXPECT_EQ(player_->getMacrosCount(counter::kAssistantBase1), 0);
    EXPECT_EQ(player_->neizhengBonus, 0) << "the bonuses follow the saved counters";
    EXPECT_FALSE(logged("[tip] L162"));
    keji::finishStudyIfDue(now() + 600);
    EXPECT_EQ(state(1), keji::kResearched);
}

TEST_F(KejiStudyTest, AStudyThatEndedWhileTheGameWasClosedEndsAtTheFirstPassAfterTheNextStart) {
    ASSERT_EQ(keji::startStudy(1), keji::StudyResult::Started);
    // Read before the restart, while player_ still refers to the first process's data. The pointer
    // is fetched again below.
    const int end = player_->getItemCountOnly(itemtype::kTechEnd, 1);
    // The process ends and starts again an hour later.
    resetGameProcess(dir_);
    installGameHooks();
    player_ = PlayData::data();
    driver_->clock().advance(3600);
    // Without a host there is no time since boot: the clock is trusted afresh, as a server reply does.
    engine::Settings::instance().setInt(NetTime::kOpenMachineTimeKey, 0);
    NetTime::getIns()->checkMachineTime();
    ASSERT_GT(now(), end);
    EXPECT_EQ(state(1), keji::kStudying) << "nothing ends before the economy tick runs";
    driver_->runScene(engine::Scene::create());
    player_->startGameLoop();
    // Half a second is too short for a per-second pass. The next 0.55 brings the total to 1.05
    // seconds, just past the first one.
    driver_->advance(0.5);
    EXPECT_EQ(state(1), keji::kStudying);
    driver_->advance(0.55);  // the first per-second pass
    EXPECT_EQ(state(1), keji::kResearched);
    EXPECT_EQ(player_->neizhengBonus, 10);
}

TEST_F(KejiStudyTest, ImpossibleStudyRowsOfASaveArePutRightWithOneLineEach) {
    const struct {
        int id;
        int end;          // written into the save; 0: the row has no end
        int expectedEnd;  // after the pass; -1: the row is no longer studied
        int state;
    } cases[] = {
        {77, 1, -1, keji::kLocked},                   // no such technology
        {1, 0, 600, keji::kStudying},                 // no end
        {1, -5, 600, keji::kStudying},                // before any start
        {1, 10 * 365 * 86400, 600, keji::kStudying},  // years ahead
        {1, 1199, 1199, keji::kStudying},             // within twice the full time: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        lines_.clear();
        player_->setItemCount(itemtype::kTechState, c.id, keji::kStudying);
        const int start = now();
        // Values below 2 are written as they are, because 1, 0 and -5 stand for broken entries.
        // Larger ones count from the start: 1199 becomes start + 1199, just under the limit of 2 ×
        // 600.
        player_->setItemCount(itemtype::kTechEnd, c.id, c.end < 2 ? c.end : start + c.end);
        const playdata_test::Snapshot before = playdata_test::snapshot();
        keji::finishStudyIfDue(start);
        // A line is due exactly when the pass had to correct something. Only the last case has
        // equal values, 1199 and 1199, and stays silent.
        EXPECT_EQ(linesStartingWith("Technology").size(), c.expectedEnd == c.end ? 0u : 1u);
        EXPECT_EQ(state(c.id), c.state);
        if (c.expectedEnd >= 0) {
            EXPECT_EQ(player_->getItemCountOnly(itemtype::kTechEnd, c.id), start + c.expectedEnd);
        }
        EXPECT_EQ(player_->getStudingKejiId(), c.state == keji::kStudying ? c.id : 0);
        // Nothing else changed: the rest of the save is as it was.
        const playdata_test::Snapshot after = playdata_test::snapshot();
        EXPECT_EQ(after.at("hero"), before.at("hero"));
        EXPECT_EQ(after.at("macros"), before.at("macros"));
        // A second pass finds nothing more to say.
        lines_.clear();
        keji::finishStudyIfDue(start);
        EXPECT_TRUE(linesStartingWith("Technology").empty());
        // Technology 1 is used by several cases, so its row is reset, and no study may be left
        // running for the next one.
        player_->setItemCount(itemtype::kTechState, c.id, c.id == 1 ? keji::kAvailable : keji::kLocked);
    }
}

}  // namespace
}  // namespace academy_test
