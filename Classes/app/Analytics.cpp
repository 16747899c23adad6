/*
 * Appends timestamped event lines to a local text file and echoes each event to the engine log.
 * Background and foreground events are written only between a start and the next reset, which
 * closes that gate without writing anything.
 */
#include "app/Analytics.h"

#include <fstream>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/FileService.h"

namespace {

constexpr size_t kKeyShown = 4;

bool startedFlag = false;

std::string maskedKey(const std::string& key) {
    // A key "abcdef" becomes "abcd...(6 characters)".
    return key.substr(0, kKeyShown) + "...(" + std::to_string(key.size()) + " characters)";
}

void record(const std::string& event) {
    const std::string line = std::to_string(engine::Clock::current().deviceSeconds()) + " " + event;
    engine::log("analytics: %s", event.c_str());
    // Opened for each event in append mode, so earlier lines stay and this one is flushed when the
    // stream closes on return.
    std::ofstream out(engine::FileService::instance().writablePath() + Analytics::kLogFile, std::ios::app);
    if (!out) {
        engine::logError("analytics: cannot write %s", Analytics::kLogFile);
        return;
    }
    out << line << '\n';
}

}  // namespace

void Analytics::start(const std::string& appKey, const std::string& channel) {
    startedFlag = true;
    record("start key=" + maskedKey(appKey) + " channel=" + channel);
}

void Analytics::enterBackground() {
    if (startedFlag) record("background");
}

void Analytics::enterForeground() {
    if (startedFlag) record("foreground");
}

void Analytics::reset() {
    startedFlag = false;
}

bool Analytics::started() {
    return startedFlag;
}
