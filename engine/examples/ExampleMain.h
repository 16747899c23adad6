// The command line every example shares: without options a window in real time; with
// --screenshot FILE a fixed-step offscreen run of --frames N (default 90) that writes FILE.
#pragma once

#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <string>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/Director.h"

namespace examples {

inline int runExample(engine::Application& app, int argc, char** argv) {
    engine::RunOptions options;
    options.onBackKey = [] { engine::Director::getInstance()->end(); };
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            options.screenshotPath = argv[++i];
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            options.maxFrames = std::atoll(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--screenshot FILE] [--frames N]\n", argv[0]);
            return 2;
        }
    }
    if (!options.screenshotPath.empty()) {
        options.display = engine::RunOptions::Display::Offscreen;
        options.fixedStep = true;
        if (options.maxFrames < 0) options.maxFrames = 90;
    }
    return engine::FrameLoop::run(app, options);
}

// A plain application of a portrait frame: the scene is built at launch; background and
// foreground stop and start the frames.
class ExampleApp : public engine::Application {
public:
    static constexpr float kDesignWidth = 750;
    static constexpr float kDesignHeight = 1334;

    explicit ExampleApp(std::string title) : title_(std::move(title)) {}

    engine::Size designSize() const override { return engine::Size(kDesignWidth, kDesignHeight); }
    std::string title() const override { return title_; }
    void applicationDidEnterBackground() override { engine::Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::getInstance()->startAnimation(); }

private:
    std::string title_;
};

}  // namespace examples
