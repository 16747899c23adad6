// Strict logging for whole-game tests: every error line the game logs while a test runs fails
// the test, unless the test declared it beforehand with expectError(). Warnings and info lines
// pass. Declared errors that never came fail the test too, so a declaration cannot go stale.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace test_support {

class StrictLog {
public:
    StrictLog() = default;
    StrictLog(const StrictLog&) = delete;
    StrictLog& operator=(const StrictLog&) = delete;
    ~StrictLog() { stop(); }

    void start() {
        stop();
        unexpected_.clear();
        expected_.clear();
        sink_ = engine::Log::addLevelSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) record(line);
        });
    }

    // An error line containing `fragment` is part of what the test checks.
    void expectError(const std::string& fragment) { expected_.push_back({fragment, false}); }

    // Stops listening and reports (as test failures) what was unexpected or missing.
    void check() {
        stop();
        for (const std::string& line : unexpected_) {
            ADD_FAILURE() << "unexpected error line: " << line;
        }
        for (const Expected& expected : expected_) {
            if (!expected.seen) ADD_FAILURE() << "expected an error line with \"" << expected.fragment << "\"";
        }
        unexpected_.clear();
        expected_.clear();
    }

private:
    struct Expected {
        std::string fragment;
        bool seen;
    };

    void record(const std::string& line) {
        for (Expected& expected : expected_) {
            if (line.find(expected.fragment) != std::string::npos) {
                expected.seen = true;
                return;
            }
        }
        unexpected_.push_back(line);
    }

    void stop() {
        if (sink_ != 0) engine::Log::removeSink(sink_);
        sink_ = 0;
    }

    int sink_ = 0;
    std::vector<std::string> unexpected_;
    std::vector<Expected> expected_;
};

}  // namespace test_support
