#include <gtest/gtest.h>

#include "EconomyTestSupport.h"
#include "net/NextDay.h"
#include "ui/TimeText.h"

namespace {

TEST(TimeTextTest, FormatsCountdowns) {
    struct Case {
        int seconds;
        bool withHours;
        const char* text;
    };
    const Case cases[] = {
        {3725, false, "02:05"},                             // whole hours are dropped
        {3725, true, "01:02:05"},  {-5, true, "00:00:00"},  // negative counts as 0
        {-5, false, "00:00"},      {59, false, "00:59"},
        {86399, true, "23:59:59"}, {90061, true, "25:01:01"},  // hours are not wrapped at a day
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getTimeString(c.seconds, c.withHours), c.text) << c.seconds << " " << c.withHours;
    }
}

using NextDayTest = economy_test::EconomyTest;

TEST_F(NextDayTest, IsTheNextLocalMidnight) {
    // kStart is 06:13:20 in UTC+8; the next local midnight is 17 h 46 min 40 s later.
    EXPECT_EQ(getNextDay(), economy_test::kStart + 63999 + 1);
    // One second before midnight, and at midnight itself (which is the start of the day).
    clock_.advance(63999);
    EXPECT_EQ(getNextDay(), economy_test::kStart + 64000);
    clock_.advance(1);
    EXPECT_EQ(getNextDay(), economy_test::kStart + 64000 + 86400);
}

TEST_F(NextDayTest, IsZeroWhileTheTimeIsUnknown) {
    loseTime();
    EXPECT_EQ(getNextDay(), 0);
}

}  // namespace
