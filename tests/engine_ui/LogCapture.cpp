/*
 * Collects engine log lines through a sink that is registered on construction and removed by its
 * handle on destruction.
 */
#include "LogCapture.h"

#include "engine/base/Log.h"

namespace engine_ui_test {

LogCapture::LogCapture() {
    handle_ = engine::Log::addSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    // The sink writes through this object, so it has to go before lines_ does.
    engine::Log::removeSink(handle_);
}

size_t LogCapture::countContaining(const std::string& text) const {
    size_t n = 0;
    for (const std::string& line : lines_) {
        n += line.find(text) != std::string::npos;
    }
    return n;
}

}  // namespace engine_ui_test
