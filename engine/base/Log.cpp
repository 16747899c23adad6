/*
 * Turns printf-style calls into single lines and delivers them to stderr and to registered
 * callbacks. The variadic functions differ only in level; each passes its arguments through one
 * formatter into Log::write, which echoes first and then calls the sinks. The sinks, the handle
 * counter and the echo switch share one process-wide state.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <map>

#include "engine/base/StringFormat.h"

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::LevelSink> sinks;
    int nextHandle = 1;
    bool echo = true;
};

// Built on first use, so logging also works from the static initialisers of other source files.
LogState& state() {
    static LogState s;
    return s;
}

void writeFormatted(LogLevel level, const char* format, va_list args) {
    Log::write(formatStringV(format, args), level);
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeFormatted(LogLevel::Info, format, args);
    va_end(args);
}

void logWarning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeFormatted(LogLevel::Warning, format, args);
    va_end(args);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeFormatted(LogLevel::Error, format, args);
    va_end(args);
}

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

int Log::addSink(Sink sink) {
    // The wrapper drops the level, so both kinds of sink fit in one map.
    return addLevelSink([sink = std::move(sink)](LogLevel, const std::string& line) { sink(line); });
}

int Log::addLevelSink(LevelSink sink) {
    LogState& s = state();
    // Handles count up from 1 and are not reused after removal, so removing a sink twice does
    // nothing the second time.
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

void Log::write(const std::string& line, LogLevel level) {
    LogState& s = state();
    if (s.echo) {
        if (level != LogLevel::Info) {
            std::fprintf(stderr, "%s: ", logLevelName(level));
        }
        std::fwrite(line.data(), 1, line.size(), stderr);
        // Text that already ends in a newline gets no second one. Sinks receive the line
        // unchanged, without the level prefix.
        if (line.empty() || line.back() != '\n') {
            std::fputc('\n', stderr);
        }
    }
    // Copy first: a sink may add or remove sinks.
    const auto sinks = s.sinks;
    // Because this walks the copy, a sink removed during the loop still gets this line, and one
    // added gets the next.
    for (const auto& [handle, sink] : sinks) {
        sink(level, line);
    }
}

}  // namespace engine
