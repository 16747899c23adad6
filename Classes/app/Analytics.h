// The analytics service, kept locally: it is started with the application key and the channel
// and told when the game goes to the background and comes back. Each call is one line of
// "analytics.log" in the writable directory (and of the engine log). The key is recorded only
// by its first characters and length.
#pragma once

#include <string>

class Analytics {
public:
    static constexpr const char* kLogFile = "analytics.log";

    static void start(const std::string& appKey, const std::string& channel);
    // Ignored until started.
    static void enterBackground();
    static void enterForeground();

    // Forgets the start (tests, a new launch in the same process).
    static void reset();
    static bool started();
};
