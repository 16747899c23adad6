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

    // The fifteen sprite atlases loaded at launch, in loading order.
    static const std::vector<const char*>& launchAtlases();

    explicit AppDelegate(Config config);

    // Configures the engine, creates the player state and shows the health notice. False, with
    // launchError() set, when the save cannot be read: the game does not start over it.
    bool applicationDidFinishLaunching() override;
    // Stops the frames and the music; once the game has started, stores the last-seen time and
    // the party's map position and makes the clock and the offline earnings be checked again.
    // Then the save's log is written back into "gamedb": a phone may end the game there unasked.
    void applicationDidEnterBackground() override;
    // Restarts the frames and the music; once the game has started, logs in again and settles
    // the offline earnings for the time away.
    void applicationWillEnterForeground() override;
    // 750 x 1334, the phone's portrait frame.
    engine::Size designSize() const override;
    std::string title() const override { return "Brenmarch"; }

    // Stores the party's map position, then closes the save: its write-ahead log goes back into
    // "gamedb", which then holds everything.
    void applicationWillTerminate() override;

    const std::string& launchError() const { return launchError_; }

private:
    Config config_;
    std::string launchError_;
};
