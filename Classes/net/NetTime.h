// The game clock: server-corrected Unix seconds. The offset to the device clock is trusted while
// the device clock and the seconds since boot still agree with the last synchronisation; when
// they disagree (clock moved, device restarted) the server is asked and getTime() answers 0
// until it replies. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

class NetTime : public engine::Ref {
public:
    // Settings keys: server time minus seconds since boot, and the offset, at the last sync.
    static constexpr const char* kOpenMachineTimeKey = "openMachineTime";
    static constexpr const char* kDeltaTimeKey = "deltaTime";
    // Difference between the boot estimates beyond which the clock is not trusted.
    static constexpr int kTolerance = 160;
    static constexpr int kMaxRetrySeconds = 60;

    static NetTime* getIns();

    // Server time in Unix seconds, or 0 while no trustworthy time is known. Before the first
    // synchronisation ever the device clock is trusted, as checkMachineTime() does.
    int getTime();
    // Validates the saved synchronisation (launch, or while the time is unknown).
    void checkMachineTime();
    // Asks the game server for its time (GET base + "st"); nothing is sent while offline. After
    // a failed or refused request the next one waits 1 s, then 2, 4 ... up to kMaxRetrySeconds,
    // until a reply is trusted; a run of failures is logged once.
    void refreshTime();
    // The server-time reply. One without a positive integer "serverTime" is not trusted: the
    // time stays unknown and the next reading asks again.
    void HttpRequestComplete(engine::HttpClient& client, const engine::HttpResponse& response);
    // 1 (Monday) .. 7 (Sunday) of the current time in local time; 0 while the time is unknown.
    int getWeekDayIndex();

    // The offset can be trusted for this foreground period. Cleared on going to the background.
    bool valid = false;
    // Server time minus device time, seconds.
    int delta = 0;
    // A server-time request is in flight.
    bool pending = false;

    // Untrusted, nothing in flight, no failures remembered (a new process).
    void reset();

private:
    NetTime() = default;
    void failed(const char* what, const std::string& why);
    int deviceSeconds() const;
    int bootSeconds() const;

    // Failed requests since the last trusted reply, and when (seconds since boot of the engine
    // clock) the next request may go.
    int failuresInARow_ = 0;
    int64_t nextRequestAt_ = 0;
};
