/*
 * Sets up a renderer, a clock and input for one run, launches the application and steps the
 * director frame by frame until a limit, a quit or a hook ends it. Each frame handles events,
 * settles on a time step, moves the virtual clock if there is one, and then runs the director with
 * that same step. Fixed-step runs also wait for pending work after each frame and deliver what is
 * left at the end. The director and the clock hold plain pointers to objects owned by the run, so
 * these are detached before they are destroyed.
 */
#include "engine/platform/FrameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/actions/Action.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/SdlInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

// Enough rounds for completions that send follow-up requests; a server that keeps answering with
// new requests forever must not hang the end of a run.
constexpr int kFinalDeliveryRounds = 50;
constexpr uint64_t kHeadlessEventPollFrames = 30;

// The frame of an offscreen or headless run: the one asked for, else the design size.
void offscreenFrameSize(const Application& app, const RunOptions& options, int& width, int& height) {
    const Size design = app.designSize();
    width = options.frameWidth > 0 ? options.frameWidth : static_cast<int>(design.width);
    height = options.frameHeight > 0 ? options.frameHeight : static_cast<int>(design.height);
}

// A window of the design's shape, 90 % of the desktop's usable height.
void desktopWindowSize(const Size& design, int& width, int& height) {
    const int designWidth = static_cast<int>(design.width);
    const int designHeight = static_cast<int>(design.height);
    SDL_Rect usable{0, 0, 0, 0};
    // Without usable desktop bounds the window takes half the design size.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) {
        width = designWidth / 2;
        height = designHeight / 2;
        return;
    }
    height = std::max(200, usable.h * 9 / 10);
    // The width follows from the height: a 1080x1920 design on 1040 usable pixels gives a height
    // of 936 and a width of 526.
    width = height * designWidth / designHeight;
    // Too wide for the desktop, so the width leads instead: a 1920x1080 design on 1000x1040 would
    // be 1664 wide, and becomes 900x506.
    if (width > usable.w) {
        width = usable.w * 9 / 10;
        height = width * designHeight / designWidth;
    }
}

// A null result means the run goes on without drawing: either headless was asked for or the
// offscreen renderer could not start. A window that cannot be opened falls through to offscreen
// drawing.
std::unique_ptr<Renderer> makeRenderer(const Application& app, const RunOptions& options) {
    if (options.display == RunOptions::Display::Headless) return nullptr;
    auto renderer = std::make_unique<Renderer>();
    if (options.display == RunOptions::Display::Window) {
        int width = options.frameWidth;
        int height = options.frameHeight;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            if (width <= 0 || height <= 0) desktopWindowSize(app.designSize(), width, height);
            if (renderer->initWindow(app.title(), width, height)) return renderer;
        }
        logWarning("FrameLoop: no window (%s); drawing offscreen", SDL_GetError());
    }
    int width = 0;
    int height = 0;
    offscreenFrameSize(app, options, width, height);
    if (!renderer->initOffscreen(width, height)) return nullptr;
    return renderer;
}

void deliverWorkInFlight() {
    for (int round = 0; round < kFinalDeliveryRounds; ++round) {
        PendingWork::waitAll();
        MainThreadQueue::drain();
        // Checked after draining, because a completion that just ran may have sent a new request
        // or posted another task; either one calls for another round.
        if (!PendingWork::busy() && MainThreadQueue::size() == 0) return;
    }
    logWarning("FrameLoop: work still in flight after %d rounds; left undelivered", kFinalDeliveryRounds);
}

}  // namespace

int FrameLoop::run(Application& app, const RunOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        logError("FrameLoop: cannot start SDL: %s", SDL_GetError());
        return 1;
    }
    // Stops SDL from also reporting touches as mouse events, which would make one touch arrive
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    Director* director = Director::getInstance();
    std::unique_ptr<Renderer> renderer = makeRenderer(app, options);
    if (renderer) {
        // The frame size is set before launch, in the pixels the renderer really got, which may
        // differ from those asked for.
        director->setFrameSize(static_cast<float>(renderer->pixelWidth()), static_cast<float>(renderer->pixelHeight()));
    } else {
        int width = 0;
        int height = 0;
        offscreenFrameSize(app, options, width, height);
        director->setFrameSize(static_cast<float>(width), static_cast<float>(height));
    }
    director->setRenderer(renderer.get());
    // Without a renderer nothing is ever drawn: actions that only change the picture do no work.
    Action::setVisualWork(renderer != nullptr);
    // Offscreen output exists for screenshots only: frames need not be drawn.
    director->setDrawEveryFrame(renderer && renderer->isWindow());

    std::unique_ptr<ManualClock> virtualClock;
    // Each start value that is not given is read from the system clock, so a run repeats the same
    // times only when both are set.
    if (options.fixedStep || options.virtualClockInRealTime) {
        const SystemClock system;
        virtualClock = std::make_unique<ManualClock>(options.startTime.value_or(system.deviceSeconds()),
                                                     options.bootSeconds.value_or(system.secondsSinceBoot()));
        Clock::install(virtualClock.get());
    }

    bool quit = false;
    SdlInput input(SdlInput::Handlers{
        [&] {
            if (options.onBackKey) options.onBackKey();
        },
        [&] {
            if (options.onBackground) {
                options.onBackground();
            } else {
                app.applicationDidEnterBackground();
            }
        },
        [&] {
            if (options.onForeground) {
                options.onForeground();
            } else {
                app.applicationWillEnterForeground();
            }
        },
        [&] { quit = true; },
        [&](int, int) {
            if (!renderer) return;
            int w = 0, h = 0;
            // The size is read back from the renderer in output pixels; the handler's own
            // arguments are ignored.
            SDL_GetRendererOutputSize(renderer->sdlRenderer(), &w, &h);
            renderer->resize(w, h);
            director->setFrameSize(static_cast<float>(w), static_cast<float>(h));
        },
    });

    int status = 0;
    if (!app.applicationDidFinishLaunching()) {
        logError("FrameLoop: the application did not launch");
        status = 1;
    }

    using WallClock = std::chrono::steady_clock;
    auto lastFrame = WallClock::now();
    uint64_t framesRun = 0;
    double secondsRun = 0;
    while (status == 0 && !quit && !director->hasEnded()) {
        if (options.maxFrames >= 0 && framesRun >= static_cast<uint64_t>(options.maxFrames)) break;
        // The tolerance absorbs rounding in the summed steps: if sixty steps of 1/60 add up to
        // just under 1, a one-second limit still stops there instead of running a 61st frame.
        if (options.maxSeconds >= 0 && secondsRun >= options.maxSeconds - 1e-9) break;

        SDL_Event event;
        if (!options.fixedStep && !director->isAnimating()) {
            // In the background: sleep until something happens.
            if (SDL_WaitEventTimeout(&event, 100)) input.handle(event);
        }
        // Without a window the only events are quit requests (signals): looked for twice a
        // game second, since pumping SDL's queue costs more than a headless frame.
        if (options.display != RunOptions::Display::Headless || framesRun % kHeadlessEventPollFrames == 0) {
            while (SDL_PollEvent(&event)) input.handle(event);
        }
        if (quit || director->hasEnded()) break;
        if (options.beforeFrame && !options.beforeFrame(framesRun)) break;

        const double interval = director->getAnimationInterval();
        double dt = interval;
        if (!options.fixedStep) {
            const auto now = WallClock::now();
            dt = std::chrono::duration<double>(now - lastFrame).count();
            // Too early for the next frame, so sleep for the rest. With an interval of 1/60 s and
            // 10 ms gone, 6.67 ms remain and the delay is cut to 6. The step is measured again
            // afterwards because a sleep is never exact.
            if (dt < interval) {
                SDL_Delay(static_cast<Uint32>((interval - dt) * 1000));
                dt = std::chrono::duration<double>(WallClock::now() - lastFrame).count();
            }
            lastFrame = WallClock::now();
        }
        // The replacement comes before the clock, the director and the seconds limit use the step,
        // so all three agree on it.
        if (options.frameTime) dt = options.frameTime(framesRun, dt);
        // Advanced before the director runs, so game code in this frame already sees the new time.
        // It also advances while the director is not animating.
        if (virtualClock) virtualClock->advance(dt);
        if (director->isAnimating()) director->mainLoop(static_cast<float>(dt));
        // Completions posted during this wait stay queued until the director's next frame drains
        // them.
        if (options.fixedStep) PendingWork::waitAll();
        if (options.afterFrame) options.afterFrame(framesRun);
        ++framesRun;
        secondsRun += dt;
    }

    if (options.fixedStep) deliverWorkInFlight();
    if (options.afterLastFrame) options.afterLastFrame(framesRun);
    app.applicationWillTerminate();
    // Must come before the director is reset and the renderer freed. After a failed launch the
    // screenshot is skipped, but the clean-up below still runs.
    if (status == 0 && !options.screenshotPath.empty()) {
        if (!renderer) {
            logError("FrameLoop: no screenshot without rendering (%s)", options.screenshotPath.c_str());
            status = 1;
        } else if (!director->saveScreenshot(options.screenshotPath)) {
            status = 1;
        }
    }
    director->reset();
    // The director lets go of the renderer before it is destroyed. Visual work is switched back on
    // because the setting is global and would outlast a headless run.
    director->setRenderer(nullptr);
    Action::setVisualWork(true);
    renderer.reset();
    // Uninstalled while the virtual clock still exists; it is destroyed when this function
    // returns.
    if (virtualClock) Clock::install(nullptr);
    return status;
}

}  // namespace engine
