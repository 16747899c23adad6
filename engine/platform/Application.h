// The application's life-cycle callbacks; the game's application class implements them.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;
    // Once, after the view (frame size) exists. false stops the run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // Once, when the run ends in order (the director ended, the window closed, SIGINT or
    // SIGTERM, a frame or time limit), after the last frame; also after a failed launch.
    virtual void applicationWillTerminate() {}
};

}  // namespace engine
