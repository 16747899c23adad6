// The seven-day streak and the thirty-day tally: which day is paid when, what each day pays, and
// that nothing is paid twice or without a trusted clock.
#include <functional>

#include "RewardsTest.h"
#include "rewards/SignInRules.h"
#include "support/FullDisk.h"
#include "support/LogCommits.h"

namespace rewards_test {
namespace {

using SignInTest = RewardsTest;

// Puts both calendars into the same lateness and signs them one after the other. The week goes
// back to day 1 after day 7 or when a full day or more has passed since it became due, while the
// month ignores missed days and goes back to 1 only after day 30.
TEST_F(SignInTest, TheStreakStartsOverAfterAMissedDayAndTheTallyOnlyAfterDayThirty) {
    struct Case {
        const char* what;
        int weekDay, monthDay;  // signed so far
        int dueAgo;             // seconds since both became due; -1: never signed
        int week, month;        // the days paid now
    };
    // The limit lies at exactly 86400 seconds: one second less still takes day 6 to day 7, while
    // the full day takes day 2 back to day 1. Thirty hours are 108000 seconds, so that streak is
    // lost, yet the month moves on from 3 to 4.
    const Case cases[] = {
        {"day 3, back 30 hours after the due time", 3, 3, 30 * 3600, 1, 4},
        {"day 7, back on time", 7, 7, 3600, 1, 8},
        {"day 3, back on time", 3, 12, 3600, 4, 13},
        {"day 6, back one second short of a day late", 6, 29, kDay - 1, 7, 30},
        {"day 2, back exactly a day late", 2, 16, kDay, 1, 17},
        {"the tally at day 30", 2, 30, 3600, 3, 1},
        {"the first sign-in ever", 0, 0, -1, 1, 1},
    };
    for (const Case& c : cases) {
        // A due time of 0 stands for a calendar that was never signed.
        const int due = c.dueAgo < 0 ? 0 : now() - c.dueAgo;
        player_->setMacros(counter::kSignInDay, c.weekDay);
        player_->setMacros(counter::kNextSignIn, due);
        player_->setMacros(counter::kMonthlySignInDay, c.monthDay);
        player_->setMacros(counter::kNextMonthlySignIn, due);

        const signin::SignIn week = signin::signInWeek();
        const signin::SignIn month = signin::signInMonth();
        EXPECT_TRUE(week.paid && month.paid) << c.what;
        EXPECT_EQ(week.day, c.week) << c.what;
        EXPECT_EQ(month.day, c.month) << c.what;
        EXPECT_EQ(player_->getMacrosCount(counter::kSignInDay), c.week) << c.what;
        EXPECT_EQ(player_->getMacrosCount(counter::kMonthlySignInDay), c.month) << c.what;
        // The next due time is the midnight after the clock's now and does not depend on how late
        // the player came. At a clock of 100000 it would be (1 + 1) * 86400 = 172800.
        EXPECT_EQ(player_->getMacrosCount(counter::kNextSignIn), nextMidnight()) << c.what;
        EXPECT_EQ(player_->getMacrosCount(counter::kNextMonthlySignIn), nextMidnight()) << c.what;
    }
}

TEST_F(SignInTest, EachDayPaysItsRewardWithItsTip) {
    struct Case {
        bool month;
        int day;
        int goods, amount;  // goods 0: a hero
        int hero, grade;
        const char* tip;
    };
    // Rows with goods 0 expect a new hero instead, with the grade showing up as its level. The
    // tips of the week carry a prefix, while those of the month are the bare label of the day.
    const Case cases[] = {
        {false, 1, goods::kGold, 1000, 0, 0, "登录奖励:金币+1000"},
        {false, 2, 0, 0, 1, 1, "登录奖励:精英英雄1"},
        {false, 3, goods::kGems, 30, 0, 0, "登录奖励:钻石+30"},
        {false, 4, goods::kGems, 80, 0, 0, "登录奖励:钻石+80"},
        {false, 5, goods::kReviveToken, 1, 0, 0, "登录奖励:重生纹章+1"},
        {false, 6, goods::kGems, 100, 0, 0, "登录奖励:钻石+100"},
        {false, 7, 0, 0, 6, 4, "登录奖励:史诗英雄1"},
        {true, 1, goods::kReturnScroll, 2, 0, 0, "回城券2"},
        {true, 4, 0, 0, 4, 1, "精英英雄"},
        {true, 10, goods::kGems, 100, 0, 0, "钻石100"},
        {true, 19, goods::kSkillBook, 1, 0, 0, "技能书1"},
        {true, 23, goods::kGold, 20000, 0, 0, "金币20000"},
        {true, 30, 0, 0, 30, 5, "传说英雄"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.month ? "month" : "week") + " day " + std::to_string(c.day);
        // Setting the day before as signed and the due time a minute past makes the wanted day the
        // next one, without playing through the days before it.
        player_->setMacros(c.month ? counter::kMonthlySignInDay : counter::kSignInDay, c.day - 1);
        player_->setMacros(c.month ? counter::kNextMonthlySignIn : counter::kNextSignIn, now() - 60);
        const int before = c.goods > 0 ? stock(c.goods) : 0;
        const int heroesBefore = heroes();
        lines_.clear();

        const signin::SignIn paid = c.month ? signin::signInMonth() : signin::signInWeek();
        ASSERT_TRUE(paid.paid) << what;
        EXPECT_EQ(paid.day, c.day) << what;
        if (c.goods > 0) {
            EXPECT_EQ(stock(c.goods), before + c.amount) << what;
            // A day that pays goods must not bring a hero as well.
            EXPECT_EQ(heroes(), heroesBefore) << what;
        } else {
            ASSERT_EQ(heroes(), heroesBefore + 1) << what;
            // The highest seq is the newest hero, the one this day has just added.
            const DbRow hero =
                DBUtil::getInstance()->searchData("select id, level from hero order by seq desc").front();
            // The row holds its values as text, so the expected numbers are turned into text too.
            EXPECT_EQ(hero.at("id"), std::to_string(c.hero)) << what;
            EXPECT_EQ(hero.at("level"), std::to_string(c.grade)) << what;
        }
        EXPECT_EQ(linesStartingWith(std::string("[tip] ") + c.tip).size(), 1u) << what;
    }
}

TEST_F(SignInTest, NothingIsPaidWhileTheTimeIsUnknown) {
    player_->setMacros(counter::kSignInDay, 3);
    player_->setMacros(counter::kMonthlySignInDay, 9);
    // The device clock moved while the game was away and the server cannot be asked.
    NetTime::getIns()->valid = false;
    // The jump together with the invalid flag makes the game clock read 0, as the next line makes
    // sure.
    driver_->clock().setDeviceSeconds(kStartTime + 2 * kDay);
    ASSERT_EQ(NetTime::getIns()->getTime(), 0);
    const int gold = stock(goods::kGold);
    const int gems = stock(goods::kGems);
    lines_.clear();

    // The result gives day 0, not the stored 3 and 9, so a caller sees that no day is known.
    for (const signin::SignIn& nothing : {signin::signInWeek(), signin::signInMonth()}) {
        EXPECT_FALSE(nothing.paid);
        EXPECT_EQ(nothing.day, 0);
    }
    EXPECT_FALSE(signin::isWeekDue());
    EXPECT_FALSE(signin::isMonthDue());
    EXPECT_EQ(player_->getMacrosCount(counter::kSignInDay), 3);
    // The due time and the clock are both 0 here, so comparing the two would make the calendar
    // look due. The unknown time has to be ruled out on its own.
    EXPECT_EQ(player_->getMacrosCount(counter::kNextSignIn), 0);
    EXPECT_EQ(player_->getMacrosCount(counter::kMonthlySignInDay), 9);
    EXPECT_EQ(player_->getMacrosCount(counter::kNextMonthlySignIn), 0);
    EXPECT_EQ(stock(goods::kGold), gold);
    EXPECT_EQ(stock(goods::kGems), gems);
    EXPECT_TRUE(linesStartingWith("[tip]").empty());
}

TEST_F(SignInTest, AClockMovedForwardOrBackAcrossDaysNeverPaysADayTwice) {
    // Each step changes the clock, then both calendars are asked as the city would.
    struct Step {
        const char* what;
        std::function<void()> move;
        bool paid;
        int day;  // the day both calendars show afterwards
    };
    // Call the first midnight M. Day 1 is paid at M - 90 and falls due again at M. The jump to M +
    // 30 pays day 2 and moves the due time to M + 86400, so going back to M - 90 and on to M + 30
    // once more pays nothing. After the two journeys the true time is M + 30 again, and one more
    // day passes the due time for day 3.
    const Step steps[] = {
        {"a minute and a half before midnight", [this] { wait(nextMidnight() - now() - 90); }, true, 1},
        {"the device clock two minutes on, past midnight",
         [this] { driver_->clock().setDeviceSeconds(driver_->clock().deviceSeconds() + 120); }, true, 2},
        {"and back again, before midnight",
         [this] { driver_->clock().setDeviceSeconds(driver_->clock().deviceSeconds() - 120); }, false, 2},
        {"past midnight again", [this] { wait(120); }, false, 2},
        {"two days on while away: unknown until the server answers",
         [this] {
             // While the time is unknown both calendars show day 0, but the stored days are kept
             // and come back with the next step.
             NetTime::getIns()->valid = false;
             driver_->clock().setDeviceSeconds(driver_->clock().deviceSeconds() + 2 * kDay);
         },
         false, 0},
        {"the server gives the true time back",
         [this] {
             // The offset of minus two days cancels the two days the device is ahead, so the game
             // clock is back where it was before the journey.
             NetTime::getIns()->delta = -2 * kDay;
             NetTime::getIns()->valid = true;
         },
         false, 2},
        {"two days back while away, then the true time",
         [this] {
             // Four days back from two ahead leaves the device two days behind, which the new
             // offset of plus two days makes good.
             driver_->clock().setDeviceSeconds(driver_->clock().deviceSeconds() - 4 * kDay);
             NetTime::getIns()->delta = 2 * kDay;
         },
         false, 2},
        {"the next day comes", [this] { wait(kDay); }, true, 3},
    };
    int paidDays = 0;
    for (const Step& step : steps) {
        step.move();
        // Asked before signing in, because a paid day moves the due time and the answer would then
        // be no.
        const bool due = signin::isWeekDue();
        const signin::SignIn week = signin::signInWeek();
        const signin::SignIn month = signin::signInMonth();
        EXPECT_EQ(due, step.paid) << step.what;
        EXPECT_EQ(week.paid, step.paid) << step.what;
        EXPECT_EQ(month.paid, step.paid) << step.what;
        EXPECT_EQ(week.day, step.day) << step.what;
        EXPECT_EQ(month.day, step.day) << step.what;
        // Counts the payments themselves, so a day paid twice would show here even if the day
        // counter looked right.
        paidDays += week.paid ? 1 : 0;
    }
    EXPECT_EQ(paidDays, 3);
    EXPECT_EQ(player_->getMacrosCount(counter::kSignInDay), 3);
    EXPECT_EQ(player_->getMacrosCount(counter::kMonthlySignInDay), 3);
}

TEST_F(SignInTest, ADayAndItsBookkeepingAreOneTransaction) {
    // Day 2 of the week grants a hero (whose arrival is an achievement check of its own).
    player_->setMacros(counter::kSignInDay, 1);
    player_->setMacros(counter::kNextSignIn, now() - 60);
    player_->setMacros(counter::kMonthlySignInDay, 3);
    player_->setMacros(counter::kNextMonthlySignIn, now() - 60);
    // Empties the log, so the commits counted afterwards are those of the sign-in alone.
    DBUtil::getInstance()->checkpoint();
    ASSERT_TRUE(signin::signInWeek().paid);
    // The hero, the calendar's counters and the achievement check share one commit. With more than
    // one, a stop between them could keep the hero and leave the day still due.
    EXPECT_EQ(test_support::logCommits(DBUtil::getInstance()->path()), 1);
    DBUtil::getInstance()->checkpoint();
    ASSERT_TRUE(signin::signInMonth().paid);  // day 4: a hero
    EXPECT_EQ(test_support::logCommits(DBUtil::getInstance()->path()), 1);

    // A commit that fails leaves the calendar due and pays nothing.
    strictLog_.expectError("提交事务记录失败");
    // One day on, the week is due again and less than a day late, so day 3 is next.
    wait(kDay);
    const int heroesBefore = heroes();
    lines_.clear();
    {
        // The disk is full until the end of this block, which must close before the second attempt
        // below.
        test_support::FullDisk full;
        const signin::SignIn week = signin::signInWeek();
        EXPECT_FALSE(week.paid);
        // The failed sign-in still gives the last day signed, unlike an unknown time, which gives
        // day 0.
        EXPECT_EQ(week.day, 2);
    }
    EXPECT_EQ(player_->getMacrosCount(counter::kSignInDay), 2);
    EXPECT_TRUE(signin::isWeekDue());
    // A tip shown before the commit would announce a reward the player did not get.
    EXPECT_TRUE(linesStartingWith("[tip]").empty());
    EXPECT_EQ(heroes(), heroesBefore);
    const int gems = stock(goods::kGems);
    // The second attempt pays the day that failed, day 3 with 30 gems. Had the failure moved the
    // counter on, it would be day 4 with 80.
    EXPECT_TRUE(signin::signInWeek().paid);  // day 3: 30 gems
    EXPECT_EQ(stock(goods::kGems), gems + 30);
}

}  // namespace
}  // namespace rewards_test
