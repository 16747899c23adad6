/*
 * Keeps a server-corrected clock by storing one offset and one estimate of the boot moment, then
 * comparing both with the current device clock and uptime. While `valid` is set, getTime() is
 * plain addition. Otherwise it loads the saved pair, and either accepts it or sends a request and
 * answers 0. The reply handler writes a new pair to Settings, so a later process can validate it
 * without the network. `pending` stops the callers from sending a second request, and failed()
 * sets the earliest moment of the next one.
 */
#include "net/NetTime.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/Settings.h"
#include "engine/net/HttpClient.h"
#include "net/NetHooks.h"
#include "net/ServerConfig.h"

namespace {

constexpr double kTimeoutSeconds = 10;

// The "serverTime" of a reply, when it is a usable Unix time.
bool readServerTime(const std::string& body, int& serverTime, std::string& why) {
    rapidjson::Document doc;
    // The iterative parser keeps its state on the heap, so a deeply nested reply cannot exhaust
    // the call stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(body.c_str(), body.size());
    if (doc.HasParseError()) {
        why = "not JSON";
        return false;
    }
    if (!doc.IsObject() || !doc.HasMember("serverTime")) {
        why = "no \"serverTime\"";
        return false;
    }
    const rapidjson::Value& t = doc["serverTime"];
    // IsInt() also refuses fractions, strings and numbers beyond 32 bits, so GetInt() is reached
    // only when it is allowed.
    if (!t.IsInt() || t.GetInt() < 1) {
        why = "\"serverTime\" is not a positive integer";
        return false;
    }
    serverTime = t.GetInt();
    return true;
}

}  // namespace

NetTime* NetTime::getIns() {
    // Allocated once and not deleted here, so the `this` captured by a request callback outlives
    // the request.
    static NetTime* instance = new NetTime();
    return instance;
}

int NetTime::deviceSeconds() const {
    const int64_t now = engine::Clock::current().deviceSeconds();
    return static_cast<int>(now > INT_MAX ? INT_MAX : now);
}

int NetTime::bootSeconds() const {
    return net_host::systemUpTime();
}

int NetTime::getTime() {
    const int now = deviceSeconds();
    if (valid) {
        return now + delta;
    }
    engine::Settings& settings = engine::Settings::instance();
    if (settings.getInt(kOpenMachineTimeKey) < 1 && !pending) {
        // Never synchronised: the first launch trusts the device clock, even when something reads
        // the time before the launch check has run.
        checkMachineTime();
        return now + delta;
    }
    // Reached also while a request is in flight, so a clock that agrees with the saved pair again
    // becomes valid without waiting for the reply.
    delta = settings.getInt(kDeltaTimeKey);
    // Server time by uptime minus server time by device clock, in 64 bits so the sum cannot
    // overflow. Example: a sync at server 1000000, device 999900, uptime 5000 saves 995000 and
    // 100. After 600 s the drift is 995000 + 5600 - 1000500 - 100 = 0; with the device clock put
    // one hour ahead it is -3600, and the server is asked.
    const int64_t drift = int64_t{settings.getInt(kOpenMachineTimeKey)} + bootSeconds() - now - delta;
    if (std::llabs(drift) >= kTolerance) {
        if (!pending) {
            refreshTime();
        }
        return 0;
    }
    valid = true;
    return now + delta;
}

void NetTime::checkMachineTime() {
    if (pending) {
        return;
    }
    engine::Settings& settings = engine::Settings::instance();
    delta = settings.getInt(kDeltaTimeKey);
    // The boot moment in server time. Device clock and uptime grow together, so it stays the same
    // until one of them jumps.
    const int bootEstimate = deviceSeconds() + delta - bootSeconds();
    const int openMachineTime = settings.getInt(kOpenMachineTimeKey);
    if (openMachineTime < 1) {
        settings.setInt(kOpenMachineTimeKey, bootEstimate);
        settings.setInt(kDeltaTimeKey, 0);
        settings.flush();
        delta = 0;
        // The same limit as in getTime(): a difference of 159 s is accepted, 160 s is not.
        valid = true;
    } else if (std::llabs(int64_t{openMachineTime} - bootEstimate) > kTolerance - 1) {
        valid = false;
        refreshTime();
    } else {
        valid = true;
    }
}

// The saved Settings pair is left alone, so the next getTime() validates it again.
void NetTime::reset() {
    valid = false;
    delta = 0;
    pending = false;
    failuresInARow_ = 0;
    nextRequestAt_ = 0;
}

void NetTime::refreshTime() {
    const std::string base = ServerConfig::instance().gameBase();
    // Returning here leaves `pending` false, so a later reading of the time tries again.
    if (base.empty() || engine::Clock::current().secondsSinceBoot() < nextRequestAt_) {
        return;
    }
    pending = true;
    engine::HttpRequest request;
    request.url = base + "st";
    request.method = engine::HttpRequest::Method::Get;
    request.timeoutSeconds = kTimeoutSeconds;
    engine::HttpClient::instance().send(
        std::move(request),
        [this](engine::HttpClient& client, const engine::HttpResponse& response) {
            HttpRequestComplete(client, response);
        },
        this);
}

void NetTime::HttpRequestComplete(engine::HttpClient&, const engine::HttpResponse& response) {
    // Cleared before any early return; otherwise a failed request would block all later ones.
    pending = false;
    if (!response.succeeded) {
        failed("request failed", response.error);
        return;
    }
    // The saved pair was accepted while the request was in flight; the reply is then dropped and
    // the offset stays.
    if (valid) {
        return;
    }
    int serverTime = 0;
    std::string why;
    if (!readServerTime(response.body, serverTime, why)) {
        failed("reply refused", why);
        return;
    }
    failuresInARow_ = 0;
    nextRequestAt_ = 0;
    delta = serverTime - deviceSeconds();
    valid = true;
    engine::Settings& settings = engine::Settings::instance();
    // Both values come from this one reply and must be saved together, because the drift check
    // combines them.
    settings.setInt(kOpenMachineTimeKey, serverTime - bootSeconds());
    settings.setInt(kDeltaTimeKey, delta);
    settings.flush();
}

void NetTime::failed(const char* what, const std::string& why) {
    if (failuresInARow_ == 0) {
        engine::logWarning("server time: %s (%s); asking again after 1, 2, 4 ... up to %d s until it answers", what,
                           why.c_str(), kMaxRetrySeconds);
    }
    // Waits 1, 2, 4, 8, 16, 32, then 60 s. The test for 6 also keeps the shift small however long
    // the run of failures gets.
    const int wait = failuresInARow_ >= 6 ? kMaxRetrySeconds : std::min(kMaxRetrySeconds, 1 << failuresInARow_);
    ++failuresInARow_;
    nextRequestAt_ = engine::Clock::current().secondsSinceBoot() + wait;
}

int NetTime::getWeekDayIndex() {
    const time_t now = getTime();
    if (now < 1) {
        return 0;
    }
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return 0;
    }
    // tm_wday counts from Sunday = 0, so only Sunday needs mapping.
    return local.tm_wday == 0 ? 7 : local.tm_wday;
}
