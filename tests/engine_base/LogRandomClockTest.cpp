/*
 * Checks the log sinks, the seeded random sequence and the replaceable clock. All three are
 * reached through static calls and keep their state between tests, so each log test removes its
 * sinks and turns the echo back on, and the clock test uninstalls its own clock at the end. Log
 * sinks run during the log call itself, which lets the tests compare the captured lines straight
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

TEST(Log, FormatsOneLinePerCallToEverySink) {
    std::vector<std::string> lines;
    engine::Log::setEcho(false);
    const int handle = engine::Log::addSink([&](const std::string& line) { lines.push_back(line); });
    engine::log("Load BinFile error: %s", "data/bin/item.bin");
    // Conversions are filled in between multi-byte characters, and the text around them must
    // arrive byte for byte.
    engine::log("重复索引,表格错误%s，第%d行,索引%d", "item.bin", 3, 7);
    engine::Log::removeSink(handle);
    // The sink is gone by now, so the expected count stays at two.
    engine::log("not captured");
    engine::Log::setEcho(true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Load BinFile error: data/bin/item.bin");
    EXPECT_EQ(lines[1], "重复索引,表格错误item.bin，第3行,索引7");
}

TEST(Log, LevelSinksSeeTheLevelAndPlainSinksTheSameText) {
    std::vector<std::pair<engine::LogLevel, std::string>> leveled;
    std::vector<std::string> plain;
    engine::Log::setEcho(false);
    // Both kinds of sink are registered at once and must see the same three calls in the same
    // order. The plain one gets the bare text, without a level in front.
    const int levelSink = engine::Log::addLevelSink(
        [&](engine::LogLevel level, const std::string& line) { leveled.emplace_back(level, line); });
    const int plainSink = engine::Log::addSink([&](const std::string& line) { plain.push_back(line); });
    engine::log("shown %d", 1);
    engine::logWarning("server reply to %s is not JSON", "firstLogin");
    engine::logError("Load BinFile error: %s", "data/bin/item.bin");
    engine::Log::removeSink(levelSink);
    engine::Log::removeSink(plainSink);
    engine::Log::setEcho(true);
    using engine::LogLevel;
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Info, "shown 1"},
        {LogLevel::Warning, "server reply to firstLogin is not JSON"},
        {LogLevel::Error, "Load BinFile error: data/bin/item.bin"},
    };
    EXPECT_EQ(leveled, expected);
    EXPECT_EQ(plain, (std::vector<std::string>{"shown 1", "server reply to firstLogin is not JSON",
                                               "Load BinFile error: data/bin/item.bin"}));
    EXPECT_STREQ(engine::logLevelName(LogLevel::Error), "error");
}

TEST(Random, SeedReproducesTheSequence) {
    engine::Random::seed(42);
    std::vector<uint32_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(engine::Random::next());
    // Seeding again with the same number restarts the sequence, so the five draws must repeat in
    // order.
    engine::Random::seed(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(engine::Random::next(), first[i]);
    for (int i = 0; i < 100; ++i) {
        // The bound itself is excluded: below(7) gives 0 to 6. An empty range answers 0, as the
        // last check shows.
        const int value = engine::Random::below(7);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 7);
    }
    EXPECT_EQ(engine::Random::below(0), 0);
}

TEST(ManualClock, AdvanceMovesBothClocksWhileSettingAndRebootMoveOne) {
    engine::ManualClock clock(1'700'000'000, 500);
    engine::Clock::install(&clock);
    // Starting from 1'700'000'000 and 500, 1.5 seconds give 1'700'000'001 and 501 in whole
    // seconds, with the half dropped, while the microsecond reading keeps it as 500'000.
    clock.advance(1.5);
    EXPECT_EQ(engine::Clock::current().deviceSeconds(), 1'700'000'001);
    EXPECT_EQ(engine::Clock::current().deviceMicroseconds(), 1'700'000'001'500'000);
    EXPECT_EQ(engine::Clock::current().secondsSinceBoot(), 501);

    // Setting the device time models a user changing the clock, so the time since boot stays at
    // 501.
    clock.setDeviceSeconds(1'700'000'600);
    EXPECT_EQ(clock.deviceSeconds(), 1'700'000'600);
    EXPECT_EQ(clock.secondsSinceBoot(), 501);

    clock.reboot(3);
    EXPECT_EQ(clock.secondsSinceBoot(), 3);
    EXPECT_EQ(clock.deviceSeconds(), 1'700'000'600);

    // Passing null brings back the default clock. It has to happen before the local clock is
    // destroyed, because install was given a pointer to it.
    engine::Clock::install(nullptr);
    EXPECT_GT(engine::Clock::current().deviceSeconds(), 1'600'000'000);
}

}  // namespace
