// The game clock: trusted while device clock and time since boot agree with the last sync,
// otherwise unknown (0) until the server has answered.
#include <ctime>

#include "NetTestSupport.h"

namespace net_test {
namespace {

class NetTimeTest : public NetTest {
protected:
    NetTime* time() { return NetTime::getIns(); }
    engine::Settings& settings() { return engine::Settings::instance(); }

    void serverTimeIs(int64_t serverTime) {
        server_.answer("/st", "{\"serverTime\":" + std::to_string(serverTime) + "}");
    }

    // First launch, then `seconds` of play, then the game goes to the background.
    void playThenBackground(int seconds) {
        time()->checkMachineTime();
        clock_.advance(seconds);
        time()->valid = false;
    }

    // Counts since the start of the test, so a loop has to compare against an earlier count.
    size_t timeRequests() {
        size_t count = 0;
        for (const CapturedRequest& r : server_.requests()) {
            count += r.method == "GET" && r.target == "/st";
        }
        return count;
    }
};

TEST_F(NetTimeTest, FirstLaunchTrustsTheDeviceClockAtOnce) {
    time()->checkMachineTime();
    EXPECT_TRUE(time()->valid);
    EXPECT_EQ(time()->getTime(), kStartTime);
    // The clock starts 1000 seconds after boot, which puts the saved boot moment at kStartTime -
    // 1000.
    EXPECT_EQ(settings().getInt(NetTime::kOpenMachineTimeKey), kStartTime - 1000);
    EXPECT_EQ(settings().getInt(NetTime::kDeltaTimeKey), 0);
    pump();
    EXPECT_EQ(timeRequests(), 0u);

    // Stored for the next process.
    settings().reload();
    EXPECT_EQ(settings().getInt(NetTime::kOpenMachineTimeKey), kStartTime - 1000);
}

TEST_F(NetTimeTest, AReadingBeforeTheLaunchCheckIsTrustedOnTheFirstLaunchToo) {
    // The player state reads the time while it is created, before the launch check runs.
    useServers(refusingServer(), refusingServer());
    EXPECT_EQ(time()->getTime(), kStartTime);
    time()->checkMachineTime();
    pump();
    EXPECT_TRUE(time()->valid);
    EXPECT_EQ(time()->getTime(), kStartTime);
    EXPECT_EQ(settings().getInt(NetTime::kOpenMachineTimeKey), kStartTime - 1000);
}

TEST_F(NetTimeTest, AClockMovedTenMinutesReadsZeroUntilTheServerAnswers) {
    playThenBackground(60);
    // Only the device clock jumps; the time since boot stays at 1060, so the two disagree by 600
    // seconds.
    clock_.setDeviceSeconds(kStartTime + 60 + 600);
    serverTimeIs(kStartTime + 60);

    EXPECT_EQ(time()->getTime(), 0);
    EXPECT_EQ(time()->getTime(), 0);  // one request at a time
    EXPECT_TRUE(time()->pending);
    pump();
    EXPECT_EQ(timeRequests(), 1u);

    // From now on the time follows the server: nothing was gained by moving the clock.
    EXPECT_EQ(time()->getTime(), kStartTime + 60);
    clock_.advance(30);
    EXPECT_EQ(time()->getTime(), kStartTime + 90);
    // The device shows kStartTime + 660 and the server says kStartTime + 60, hence -600. The boot
    // moment is the server time minus the 1060 seconds since boot, again kStartTime - 1000.
    EXPECT_EQ(settings().getInt(NetTime::kDeltaTimeKey), -600);
    EXPECT_EQ(settings().getInt(NetTime::kOpenMachineTimeKey), kStartTime + 60 - 1060);

    // The next foreground period trusts the corrected offset without asking again.
    time()->valid = false;
    EXPECT_EQ(time()->getTime(), kStartTime + 90);
    pump();
    EXPECT_EQ(timeRequests(), 1u);
}

TEST_F(NetTimeTest, ShiftsBelowTheToleranceGoUnnoticed) {
    struct Case {
        int shift;
        bool asks;
    };
    // The limit is exclusive and holds in both directions: 159 seconds pass, 160 cause a request.
    for (const Case c : {Case{120, false}, Case{159, false}, Case{-159, false}, Case{160, true}, Case{-160, true}}) {
        SCOPED_TRACE(c.shift);
        // Without the saved keys the launch check in playThenBackground() behaves as on a first
        // launch, so each case gets a fresh sync.
        engine::Settings::instance().remove(NetTime::kOpenMachineTimeKey);
        engine::Settings::instance().remove(NetTime::kDeltaTimeKey);
        clock_.setDeviceSeconds(kStartTime);
        const size_t before = timeRequests();
        serverTimeIs(kStartTime);
        playThenBackground(0);
        clock_.setDeviceSeconds(kStartTime + c.shift);
        // A tolerated shift is passed on to the game: 120 seconds ahead reads as kStartTime + 120.
        EXPECT_EQ(time()->getTime(), c.asks ? 0 : kStartTime + c.shift);
        pump();
        EXPECT_EQ(timeRequests() - before, c.asks ? 1u : 0u);
        time()->valid = false;
    }
}

TEST_F(NetTimeTest, ARebootIsDetectedAtLaunchAndOnReading) {
    playThenBackground(3600);
    clock_.reboot(20);
    serverTimeIs(kStartTime + 3600);

    time()->checkMachineTime();
    EXPECT_FALSE(time()->valid);
    EXPECT_TRUE(time()->pending);
    // This reading finds the request of the launch check pending and sends no second one, so the
    // count below is 1.
    EXPECT_EQ(time()->getTime(), 0);
    pump();
    EXPECT_EQ(timeRequests(), 1u);
    EXPECT_EQ(time()->getTime(), kStartTime + 3600);
    EXPECT_EQ(settings().getInt(NetTime::kOpenMachineTimeKey), kStartTime + 3600 - 20);
}

TEST_F(NetTimeTest, AnUnusableAnswerLeavesTheTimeUnknownAndIsAskedAgain) {
    const char* const replies[] = {
        "{}",  // no "serverTime"
        "{\"serverTime\":\"1700000000\"}",
        "{\"serverTime\":0}",
        "{\"serverTime\":1.7e9}",
        "[1700000000]",
        "serverTime=1700000000",
    };
    playThenBackground(10);
    clock_.reboot(5);
    size_t sent = 0;
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        server_.answer("/st", reply);
        clock_.advance(NetTime::kMaxRetrySeconds);  // past any back-off
        EXPECT_EQ(time()->getTime(), 0);
        pump();
        EXPECT_EQ(timeRequests(), ++sent);
        EXPECT_FALSE(time()->valid);
        EXPECT_FALSE(time()->pending);
        EXPECT_EQ(time()->getTime(), 0);
    }
    EXPECT_TRUE(logged("server time: reply refused"));
    // The saved sync is untouched.
    EXPECT_EQ(settings().getInt(NetTime::kOpenMachineTimeKey), kStartTime - 1000);
}

TEST_F(NetTimeTest, WithoutAServerTheTimeStaysUnknown) {
    playThenBackground(10);
    clock_.reboot(5);
    // The second base is empty, so there is no address to ask at all; pending must not stay set
    // then either.
    for (const std::string& base : {refusingServer(), std::string()}) {
        SCOPED_TRACE(base);
        useServers(base, base);
        EXPECT_EQ(time()->getTime(), 0);
        pump();
        EXPECT_FALSE(time()->pending);
        EXPECT_EQ(time()->getTime(), 0);
        pump();
    }
    // A server error is no answer either.
    useServers(server_.base(), server_.base());
    server_.answer("/st", "{\"serverTime\":1700000000}", 500);
    EXPECT_EQ(time()->getTime(), 0);
    pump();
    EXPECT_EQ(time()->getTime(), 0);
    pump();
}

// Read every frame while untrusted: the requests back off to one a minute, a run of failures is
// logged once, and a trusted reply starts the back-off again from nothing.
TEST_F(NetTimeTest, ARequestThatFailsIsRetriedWithACappedBackOff) {
    playThenBackground(10);
    clock_.reboot(5);
    server_.answer("/st", "{\"serverTime\":1700000000}", 500);
    std::vector<double> sentAt;
    for (int frame = 0; frame < 200 * 60; ++frame) {
        const size_t before = timeRequests();
        EXPECT_EQ(time()->getTime(), 0);
        pump();
        if (timeRequests() > before) sentAt.push_back(frame / 60.0);
        clock_.advance(1.0 / 60);
    }
    const std::vector<double> expected = {0, 1, 3, 7, 15, 31, 63, 123, 183};
    ASSERT_EQ(sentAt.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(sentAt[i], expected[i], 0.1) << "request " << i;
    }
    size_t failureLines = 0;
    for (const std::string& line : lines_)
        failureLines += line.find("server time: request failed") != std::string::npos;
    EXPECT_EQ(failureLines, 1u);

    serverTimeIs(kStartTime);
    clock_.advance(NetTime::kMaxRetrySeconds);
    EXPECT_EQ(time()->getTime(), 0);
    pump();
    EXPECT_GT(time()->getTime(), 0);
    // Untrusted again later: asked at once.
    clock_.reboot(5);
    time()->valid = false;
    const size_t before = timeRequests();
    time()->getTime();
    pump();
    EXPECT_EQ(timeRequests(), before + 1);
}

TEST_F(NetTimeTest, WeekDayOfTheServerTimeInLocalTime) {
    // The weekday is computed in local time, so the zone is pinned to make the expected days hold
    // on any machine.
    setenv("TZ", "UTC", 1);
    tzset();
    struct Case {
        int64_t at;
        int weekday;
    };
    time()->checkMachineTime();
    // Days run from 1 for Monday to 7 for Sunday. 1700432000 is late on a Sunday and gives 7;
    // 1700438400 is the midnight that follows and gives 1.
    for (const Case c : {Case{1700000000, 2}, Case{1700432000, 7}, Case{1700438400, 1}, Case{1700265600, 6}}) {
        clock_.setDeviceSeconds(c.at);
        // Marking the time as valid skips the clock comparison, which these jumps of several days
        // would fail.
        time()->valid = true;
        EXPECT_EQ(time()->getWeekDayIndex(), c.weekday) << c.at;
    }
    time()->valid = false;
    clock_.reboot(1);
    useServers("", "");
    // An unknown time gives 0, not 4, the Thursday on which the epoch began.
    EXPECT_EQ(time()->getWeekDayIndex(), 0);
    unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace net_test
