// Lines the engine logs while a test runs.
#pragma once

#include <string>
#include <vector>

namespace engine_ui_test {

// Lines written to the engine log while the object lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return lines_; }
    size_t countContaining(const std::string& text) const;

private:
    int handle_;
    std::vector<std::string> lines_;
};

}  // namespace engine_ui_test
