// Runs an application: launch, then frames until the director ends or a limit is reached.
//
// Real time: frames follow the wall clock at the director's animation interval and the system
// clock is used. Fixed step: frames of the animation interval (1/60 s) are stepped as fast as the
// machine allows with a virtual clock that starts at `startTime` (default: now) and advances with
// the unscaled frame time; between frames the loop waits for work in flight (PendingWork), so an
// HTTP completion arrives in the next frame. When the run ends, work still in flight is waited
// for and delivered.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

class Application;

struct RunOptions {
    enum class Display {
        Window,     // a resizable window; offscreen when no display can be opened
        Offscreen,  // drawn into memory for screenshots only, no display needed
        Headless,   // nothing drawn
    };
    Display display = Display::Window;
    // Pixels; 0: the application's design size offscreen, fitted to the desktop for a window.
    int frameWidth = 0;
    int frameHeight = 0;

    bool fixedStep = false;
    // Stop after this many frames / seconds of unscaled frame time; negative: no limit.
    int64_t maxFrames = -1;
    double maxSeconds = -1;
    // Fixed step (or a virtual clock in real time): Unix seconds the virtual clock starts at.
    std::optional<int64_t> startTime;
    // And the seconds since the device booted at that start (default: the system's).
    std::optional<int64_t> bootSeconds;
    // Written from the last frame when the run ends.
    std::string screenshotPath;

    // Real time: the game's clock is virtual as well, advanced by each frame's measured time, so
    // that a run stepping the same frame times sees the same clock (recorded sessions).
    bool virtualClockInRealTime = false;

    // Escape (desktop) or the host's back key.
    std::function<void()> onBackKey;
    // The window is hidden / shown again; unset: the application is told directly.
    std::function<void()> onBackground;
    std::function<void()> onForeground;
    // The time frame `framesRun` steps, given the one the loop chose (fixed or measured).
    std::function<double(uint64_t framesRun, double dt)> frameTime;
    // After each frame, with the number of frames run before it.
    std::function<void(uint64_t framesRun)> afterFrame;
    // After the last frame and the delivery of work in flight, before the application terminates.
    std::function<void(uint64_t framesRun)> afterLastFrame;
    // Called before each frame with the number of frames run so far; false ends the run.
    std::function<bool(uint64_t framesRun)> beforeFrame;
};

class FrameLoop {
public:
    // 0 on success; 1 when launch fails, a screenshot cannot be written or the loop cannot start.
    static int run(Application& app, const RunOptions& options);
};

}  // namespace engine
