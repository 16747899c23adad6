/*
 * Supplies time through one process-wide clock pointer: the real system clock while it is null,
 * otherwise the installed one. Both clocks work from microseconds for device time and divide down
 * to whole seconds, so fractions are dropped.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

SystemClock& systemClock() {
    static SystemClock clock;
    return clock;
}

Clock* installedClock = nullptr;

constexpr int64_t kMicrosPerSecond = 1000000;

}  // namespace

Clock& Clock::current() {
    return installedClock ? *installedClock : systemClock();
}

void Clock::install(Clock* clock) {
    installedClock = clock;
}

int64_t SystemClock::deviceSeconds() const {
    return deviceMicroseconds() / kMicrosPerSecond;
}

int64_t SystemClock::deviceMicroseconds() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::secondsSinceBoot() const {
    timespec ts{};
    // CLOCK_BOOTTIME also counts time spent suspended; CLOCK_MONOTONIC, which on Linux does not,
    // is only the fallback.
    if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) {
        clock_gettime(CLOCK_MONOTONIC, &ts);
    }
    return static_cast<int64_t>(ts.tv_sec);
}

ManualClock::ManualClock(int64_t startUnixSeconds, int64_t bootSeconds)
    : deviceMicros_(startUnixSeconds * kMicrosPerSecond), bootMicros_(bootSeconds * kMicrosPerSecond) {}

int64_t ManualClock::deviceSeconds() const {
    return deviceMicros_ / kMicrosPerSecond;
}

int64_t ManualClock::deviceMicroseconds() const {
    return deviceMicros_;
}

int64_t ManualClock::secondsSinceBoot() const {
    return bootMicros_ / kMicrosPerSecond;
}

void ManualClock::advance(double seconds) {
    // Rounded to the nearest microsecond once, then added to both counters so they stay in step:
    // advance(0.5) adds 500000 to each.
    const auto micros = static_cast<int64_t>(std::llround(seconds * kMicrosPerSecond));
    deviceMicros_ += micros;
    bootMicros_ += micros;
}

void ManualClock::setDeviceSeconds(int64_t unixSeconds) {
    // Boot time is left alone, so code comparing the two can notice the changed clock.
    deviceMicros_ = unixSeconds * kMicrosPerSecond;
}

void ManualClock::reboot(int64_t bootSeconds) {
    bootMicros_ = bootSeconds * kMicrosPerSecond;
}

}  // namespace engine
