// The engine's log: one formatted line per call, at a level, echoed to stderr and handed to every
// sink. The line itself is the caller's text; the echo marks warnings and errors.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel {
    Info,     // what happened
    Warning,  // something outside was wrong or missing, and the code carried on without it
    Error,    // a failure: something the code was asked to do was not done
};

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    using Sink = std::function<void(const std::string& line)>;
    using LevelSink = std::function<void(LogLevel level, const std::string& line)>;

    // Returns a handle for removeSink.
    static int addSink(Sink sink);
    static int addLevelSink(LevelSink sink);
    static void removeSink(int handle);
    static void setEcho(bool echo);
    static void write(const std::string& line, LogLevel level = LogLevel::Info);
};

// "info", "warning", "error".
const char* logLevelName(LogLevel level);

}  // namespace engine
