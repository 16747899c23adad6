// The application: what launch, background and foreground do.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Application.h"

class AppDelegate : public engine::Application {
public:
    struct Config {
        // Where the save (gamedb) and the settings live.
        std::string writableDir;
        // Asset roots, searched in this order (the download directory goes before all of them).
        std::vector<std::string> resourceRoots;
    };

    explicit AppDelegate(Config config);

    // Configures the engine and creates the player state. False, with launchError() set, when the
    // save cannot be read: the game does not start over it.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    const std::string& launchError() const { return launchError_; }

private:
    Config config_;
    std::string launchError_;
};
