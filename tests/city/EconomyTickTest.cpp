// The per-frame tick and its once-a-second pass: payout periods, clocks, the last-seen time,
// technology and training completion.
#include <gtest/gtest.h>

#include <algorithm>

#include "city/CastleLoop.h"
#include "city/XiulianEnd.h"
#include "resources/Kuangchang.h"
#include "resources/Workshops.h"
#include "EconomyTestSupport.h"
#include "save/SaveIds.h"
#include "ui/TipLayer.h"

namespace {

using economy_test::kStart;

class EconomyTickTest : public economy_test::EconomyTest {
protected:
    // Workshop 11 (goods 3, 2 per worker at level 1) with `workers`, and resource point 2
    // (kind 2: goods 10, 10 per payout, held 4 h) owned from now.
    void setUpProducers(int workers) {
        postponeDailyReset();
        player_->setItemCount(itemtype::kBuildingLevel, 11, 1);
        player_->setItemCount(itemtype::kWorkers, 11, workers);
        ownPoint(2, now());
    }

    // Counts exact matches over all tips since the test began, so the result is a running total
    // and a tip with another amount does not count.
    int tipCount(const std::string& text) const {
        const std::vector<std::string> shown = tips();
        return static_cast<int>(std::count(shown.begin(), shown.end(), text));
    }
};

TEST_F(EconomyTickTest, ProducersPayOnTheirOwnPeriodsFromTheFirstKnownSecond) {
    setUpProducers(3);
    // The index is the goods id minus 3 for workshops and minus 10 for resource points. The bonus
    // is added once per payout, not per worker: 2 x 3 + 1 = 7.
    player_->gongfangBonus[0] = 1;  // goods 3
    player_->kuangBonus[0] = 2;     // goods 10
    runSceneWithTick();
    const int gold0 = gold();
    const int wood0 = goods(3);
    const int crystal0 = goods(10);

    // The first pass, one second in, only starts the three timers.
    play(1);
    EXPECT_EQ(getLastAutoGatherTimeNeizhengting(), kStart + 1);
    EXPECT_EQ(getLastAutoGatherTime(), kStart + 1);
    EXPECT_EQ(getLastAutoGatherTimeKuangchang(), kStart + 1);
    EXPECT_EQ(gold(), gold0);

    // The hall's period is 15 s from its timer start at second 1, so second 15 is only 14 s in and
    // must not pay.
    play(14);  // t = 15
    EXPECT_EQ(gold(), gold0);
    play(1);  // t = 16: the hall (level 1: 10 gold)
    EXPECT_EQ(gold(), gold0 + 10);
    EXPECT_EQ(goods(3), wood0);
    play(5);  // t = 21: the workshop, 2 x 3 workers + 1
    EXPECT_EQ(goods(3), wood0 + 7);
    EXPECT_EQ(goods(10), crystal0);
    play(10);  // t = 31: the hall again and the resource point, 10 + 2
    EXPECT_EQ(gold(), gold0 + 20);
    EXPECT_EQ(goods(10), crystal0 + 12);
    // By second 61 the hall has paid at 16, 31, 46 and 61, the workshop at 21, 41 and 61, and the
    // point at 31 and 61.
    play(30);  // t = 61
    EXPECT_EQ(gold(), gold0 + 40);
    EXPECT_EQ(goods(3), wood0 + 21);
    EXPECT_EQ(goods(10), crystal0 + 24);

    EXPECT_EQ(tipCount("金币+10"), 4);
    EXPECT_EQ(tipCount("木材+7"), 3);
    EXPECT_EQ(tipCount("水晶+12"), 2);
}

// The pass writes what it changes (every producer due, the last-seen time) as one commit, and
// tells the screens afterwards.
TEST_F(EconomyTickTest, AFrameCommitsItsWritesOnce) {
    setUpProducers(3);
    runSceneWithTick();
    play(kFrame);  // the first frame settles the offline earnings, a rule of its own
    const int gold0 = gold();
    const int crystal0 = goods(10);
    const DBUtil* save = DBUtil::getInstance();
    long long commitsBefore = save->commitCount();
    int writingFrames = 0;
    for (int frame = 1; frame < static_cast<int>(61 / kFrame); ++frame) {
        play(kFrame);
        const long long commits = save->commitCount() - commitsBefore;
        ASSERT_LE(commits, 1) << "frame " << frame;
        writingFrames += static_cast<int>(commits);
        commitsBefore = save->commitCount();
    }
    EXPECT_EQ(gold(), gold0 + 40);
    EXPECT_EQ(goods(10), crystal0 + 20);
    EXPECT_EQ(player_->getMacrosCount(counter::kLastSeen), kStart + 60);
    EXPECT_GT(writingFrames, 0);
    EXPECT_EQ(tipCount("金币+10"), 4);
}

TEST_F(EconomyTickTest, PayoutsOffTheCityComeWithoutTips) {
    setUpProducers(1);
    runSceneWithTick(false);
    const int gold0 = gold();
    play(61);
    EXPECT_EQ(gold(), gold0 + 40);
    // The new save starts with 500 of goods 3, and one worker yields 2 in each of three payouts.
    EXPECT_EQ(goods(3), 500 + 6);
    EXPECT_EQ(tipCount("金币+10"), 0);
    EXPECT_EQ(tipCount("木材+2"), 0);
    // Main-scene steps do not run either.
    EXPECT_EQ(player_->mainSceneSeconds, 0);
}

TEST_F(EconomyTickTest, ALongFrameRunsOnePass) {
    runSceneWithTick();
    play(1);
    ASSERT_EQ(player_->mainSceneSeconds, 1);
    // The clock and the frame both jump by 3 s. The count still rises by one, and the surplus 2 s
    // are dropped: if they carried over, the 0.75 s below would already trigger a pass.
    clock_.advance(3);
    engine::Director::getInstance()->mainLoop(3.0f);
    EXPECT_EQ(player_->mainSceneSeconds, 2);
    // The next pass needs a whole second again.
    play(0.75);
    EXPECT_EQ(player_->mainSceneSeconds, 2);
    play(0.25);
    EXPECT_EQ(player_->mainSceneSeconds, 3);
}

TEST_F(EconomyTickTest, UnknownTimePausesEverythingAndResumesWithOnePeriodAtMost) {
    setUpProducers(1);
    runSceneWithTick();
    play(1);
    const int gold0 = gold();
    const int wood0 = goods(3);
    const int crystal0 = goods(10);

    loseTime();
    play(100);
    EXPECT_EQ(gold(), gold0);
    EXPECT_EQ(player_->mainSceneSeconds, 1);
    EXPECT_EQ(getLastAutoGatherTimeNeizhengting(), kStart + 1);

    // The first frame with a known time runs a pass at once: one period of each producer.
    regainTime();
    play(0.25);
    EXPECT_EQ(player_->mainSceneSeconds, 2);
    EXPECT_EQ(gold(), gold0 + 10);
    EXPECT_EQ(goods(3), wood0 + 2);
    EXPECT_EQ(goods(10), crystal0 + 10);
    // The late payout restarts the hall timer at the current second, 101. Had it advanced only one
    // period, to 16, the next pass would have paid again within these 14 s.
    play(14);
    EXPECT_EQ(gold(), gold0 + 10);
}

TEST_F(EconomyTickTest, LastSeenTimeIsWrittenInEveryTenthSecondOnly) {
    runSceneWithTick();
    play(9);  // settled in the first frame; written during the first second only
    EXPECT_EQ(player_->getMacrosCount(counter::kLastSeen), kStart);
    play(1.25);  // 10.25 s of running time
    EXPECT_EQ(player_->getMacrosCount(counter::kLastSeen), kStart + 10);
    play(9);
    EXPECT_EQ(player_->getMacrosCount(counter::kLastSeen), kStart + 10);
    play(1);
    EXPECT_EQ(player_->getMacrosCount(counter::kLastSeen), kStart + 20);
}

TEST_F(EconomyTickTest, LastSeenTimeIsWrittenOncePerTenthSecondThoughTheClockTicksWithinIt) {
    clock_.advance(0.5);  // the clock's seconds turn half way through each running second
    runSceneWithTick();
    play(10.25);  // in running second 10, the clock still reads kStart + 10
    EXPECT_EQ(player_->getMacrosCount(counter::kLastSeen), kStart + 10);
    play(0.5);  // the clock turns to kStart + 11 within the same running second: no second write
    EXPECT_EQ(now(), kStart + 11);
    EXPECT_EQ(player_->getMacrosCount(counter::kLastSeen), kStart + 10);
    play(9.5);
    EXPECT_EQ(player_->getMacrosCount(counter::kLastSeen), kStart + 20);
}

TEST_F(EconomyTickTest, AStudyEndsAtTheFirstPassAfterItsEndTime) {
    player_->setItemCount(itemtype::kTechState, 1, 2);
    player_->setItemCount(itemtype::kTechEnd, 1, kStart + 5);
    runSceneWithTick();
    play(4);
    EXPECT_EQ(player_->getItemCount(itemtype::kTechState, 1), 2);
    play(1);
    EXPECT_EQ(player_->getItemCount(itemtype::kTechState, 1), 3);
    EXPECT_EQ(player_->getStudingKejiId(), 0);
    // Technology 1 raises the hall's gold by 10 (counter 35, assistant bonus of position 1).
    EXPECT_EQ(player_->getMacrosCount(counter::kAssistantBase1), 10);
    EXPECT_EQ(player_->neizhengBonus, 10);
    const int gold0 = gold();
    play(15);
    EXPECT_EQ(gold(), gold0 + 20);
}

class XiulianEndTest : public EconomyTickTest {
protected:
    void SetUp() override {
        EconomyTickTest::SetUp();
        addShippedLayouts();  // the training message
    }

    // Skills fill the slots from the first one. Missing ones become 0, which marks a free slot,
    // and entries beyond five are cut off.
    void addHero(int seq, int id, int staypos, std::initializer_list<int> skills) {
        std::vector<int> slots(skills);
        slots.resize(5, 0);
        DBUtil::getInstance()->insertData(
            "insert into hero(seq, id, star, level, staypos, exp, isdie, skill1, skill2, skill3, skill4, skill5) "
            "values(?, ?, 1, 5, ?, 0, 0, ?, ?, ?, ?, ?)",
            {seq, id, staypos, slots[0], slots[1], slots[2], slots[3], slots[4]});
    }

    // The row must exist, since front() on an empty result is undefined. Returning by value keeps
    // the row valid after the query result is gone.
    DbRow hero(int seq) { return DBUtil::getInstance()->searchData("select * from hero where seq = ?", {seq}).front(); }

    // Looks at direct children only and requires z-order 999, so a tip layer added elsewhere or at
    // another depth is not counted.
    int tipLayersOn(engine::Node* scene) {
        int count = 0;
        for (engine::Node* child : scene->getChildren()) {
            if (dynamic_cast<TipLayer*>(child) != nullptr && child->getLocalZOrder() == 999) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(XiulianEndTest, TrainingEndsOnAnySceneWithANewSkillAndAMessage) {
    addHero(1, 5, -888, {3, 70});
    player_->setMacros(counter::kTrainingEnd, kStart + 10);
    player_->setMacros(counter::kHeroInTraining, 1);
    engine::Scene* map = runSceneWithTick(false);
    play(9);
    EXPECT_EQ(rowInt(hero(1), "staypos"), -888);
    play(1);
    EXPECT_EQ(player_->getMacrosCount(counter::kTrainingEnd), 0);
    EXPECT_EQ(player_->getMacrosCount(counter::kHeroInTraining), 0);
    const DbRow row = hero(1);
    EXPECT_EQ(rowInt(row, "staypos"), 0);
    EXPECT_EQ(rowInt(row, "skill1"), 3);
    EXPECT_EQ(rowInt(row, "skill2"), 70);
    const int learned = rowInt(row, "skill3");
    EXPECT_GE(learned, 1);
    EXPECT_LE(learned, 84);
    EXPECT_NE(learned, 3);
    EXPECT_NE(learned, 70);
    EXPECT_EQ(rowInt(row, "skill4"), 0);
    EXPECT_EQ(tipLayersOn(map), 1);
}

TEST_F(XiulianEndTest, TheSkillTableMatchesItsMessages) {
    int seen[3] = {};
    for (int draw = 0; draw < 3000; ++draw) {
        const XiulianSkill drawn = drawXiulianSkill();
        const std::string format = drawn.format;
        if (drawn.skill >= 1 && drawn.skill <= 69) {
            EXPECT_NE(format.find("初级"), std::string::npos) << drawn.skill;
            ++seen[0];
        } else if (drawn.skill >= 70 && drawn.skill <= 73) {
            EXPECT_NE(format.find("中阶"), std::string::npos) << drawn.skill;
            ++seen[1];
        } else {
            // Anything outside the two lower bands arrives here, so an id of 0 or below fails the
            // lower bound instead of passing unnoticed.
            EXPECT_GE(drawn.skill, 74);
            EXPECT_LE(drawn.skill, 84);
            EXPECT_NE(format.find("高阶"), std::string::npos) << drawn.skill;
            ++seen[2];
        }
    }
    // Half basic, 40 % middle, 10 % high.
    EXPECT_NEAR(seen[0], 1500, 150);
    EXPECT_NEAR(seen[1], 1200, 150);
    EXPECT_NEAR(seen[2], 300, 90);
}

TEST_F(XiulianEndTest, TheMessageNamesTheHeroByItsCustomNameFirst) {
    addHero(1, 5, 0, {});
    // The first placeholder takes the hero's name and the second the skill's. Without a heroname
    // row for this seq, the name belonging to hero id 5 is used.
    const XiulianSkill drawn{70, "%s|%s"};
    EXPECT_EQ(xiulianMessage(1, drawn), "英雄5|战斗技能70");
    DBUtil::getInstance()->insertData("insert into heroname(seq, name) values(?, ?)", {1, "阿青"});
    EXPECT_EQ(xiulianMessage(1, drawn), "阿青|战斗技能70");
}

}  // namespace
