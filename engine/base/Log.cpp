/*
 * Formats a line, echoes it to stderr unless that is turned off, then passes it to the sinks in
 * the order they were added. The sinks and the echo flag live in one function-local state, created
 * on first use.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <map>

#include "engine/base/StringFormat.h"

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextHandle = 1;
    bool echo = true;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = formatStringV(format, args);
    va_end(args);
    Log::write(line);
}

int Log::addSink(Sink sink) {
    LogState& s = state();
    const int handle = s.nextHandle++;
    s.sinks.emplace(handle, std::move(sink));
    return handle;
}

void Log::removeSink(int handle) {
    state().sinks.erase(handle);
}

void Log::setEcho(bool echo) {
    state().echo = echo;
}

void Log::write(const std::string& line) {
    LogState& s = state();
    if (s.echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        // Only the echo gets the missing newline; sinks receive the line unchanged.
        if (line.empty() || line.back() != '\n') {
            std::fputc('\n', stderr);
        }
    }
    // Copy first: a sink may add or remove sinks.
    const auto sinks = s.sinks;
    // Because of the copy, a sink removed during this loop still gets the current line.
    for (const auto& [handle, sink] : sinks) {
        sink(line);
    }
}

}  // namespace engine
