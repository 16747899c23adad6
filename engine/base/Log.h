// The engine's log: one formatted line per call, echoed to stderr and handed to every sink.
#pragma once

#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    using Sink = std::function<void(const std::string& line)>;

    // Returns a handle for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int handle);
    static void setEcho(bool echo);
    static void write(const std::string& line);
};

}  // namespace engine
