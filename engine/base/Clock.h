// Device time and time since boot. The system clock by default; tests and fixed-step runs
// install a ManualClock that only moves when told to.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    // Unix seconds of the device clock.
    virtual int64_t deviceSeconds() const = 0;
    // Unix microseconds of the device clock.
    virtual int64_t deviceMicroseconds() const = 0;
    // Seconds since the device booted (not affected by clock changes).
    virtual int64_t secondsSinceBoot() const = 0;

    static Clock& current();
    // Installs `clock` (not owned); nullptr restores the system clock.
    static void install(Clock* clock);
};

class SystemClock : public Clock {
public:
    int64_t deviceSeconds() const override;
    int64_t deviceMicroseconds() const override;
    int64_t secondsSinceBoot() const override;
};

class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t startUnixSeconds, int64_t bootSeconds = 1000);

    int64_t deviceSeconds() const override;
    int64_t deviceMicroseconds() const override;
    int64_t secondsSinceBoot() const override;

    // Time passes: device and boot time both move.
    void advance(double seconds);
    // The user sets the device clock: only device time moves.
    void setDeviceSeconds(int64_t unixSeconds);
    // The device restarts: boot time starts again.
    void reboot(int64_t bootSeconds = 0);

private:
    int64_t deviceMicros_;
    int64_t bootMicros_;
};

}  // namespace engine
