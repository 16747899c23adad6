// The director: design resolution, the scene stack, the frame, and the hooks the game installs.
//
// One frame (mainLoop):
//   1. main-thread tasks: host calls, touches and HTTP completions, in arrival order;
//   2. scheduler with dt x time scale: actions, per-frame updates, timers;
//   3. the frame hook with the unscaled dt (also while the director is paused);
//   4. the pending scene switch;
//   5. draw (only with a renderer);
//   6. the autorelease pool is drained.
// Scene requests change the stack at once; the running scene switches in step 4.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class ActionManager;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;
class TransitionScene;

enum class ResolutionPolicy {
    // Scale to cover the frame; the overflow is cropped.
    NoBorder,
    // Scale to fit inside the frame; the rest is letterboxed.
    ShowAll,
};

class Director {
public:
    static Director* getInstance();

    // --- resolution ------------------------------------------------------------------------
    // The host surface in pixels.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size the application set.
    const Size& getWinSize() const { return designSize_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Pixels per design unit.
    float getScaleFactor() const { return scale_; }
    // A surface point (pixels from the top-left corner) in design units, and back.
    Vec2 convertFrameToDesign(const Vec2& framePoint) const;
    Vec2 convertDesignToFrame(const Vec2& designPoint) const;

    // --- scenes ----------------------------------------------------------------------------
    // Every request changes the stack now; the running scene changes at the end of the frame.
    void runWithScene(Scene* scene);
    // Replaces the top of the stack.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Pops the top; popping the last scene ends the director.
    void popScene();
    // The scene being shown (a transition while one runs).
    Scene* getRunningScene() const { return runningScene_; }
    // The scene about to become current, or nullptr when no switch is pending. For a pending
    // or running transition: its incoming scene.
    Scene* getNextScene() const;
    size_t getSceneStackSize() const { return stack_.size(); }
    bool isInTransition() const;

    // --- time ------------------------------------------------------------------------------
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    // Stops / starts the frames (background / foreground). The first frame after a start
    // reports dt = 0.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    // While paused the scheduler does not advance; the frame hook still runs.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // The dt of the current frame (unscaled).
    float getDeltaTime() const { return deltaTime_; }
    uint64_t getTotalFrames() const { return totalFrames_; }

    // Ends the director: the scenes are exited and released at the end of the frame; the frame
    // loop then stops.
    void end();
    bool hasEnded() const { return ended_; }

    // --- hooks -----------------------------------------------------------------------------
    // Called once per frame with the unscaled frame time.
    void setFrameHook(std::function<void(float)> hook) { frameHook_ = std::move(hook); }
    // Called when a touched widget is released (before its listener sees "ended").
    void setClickSoundHook(std::function<void()> hook) { clickSoundHook_ = std::move(hook); }
    // Called after the running scene changed: a new scene, or a transition to one, began.
    void setSceneChangeHook(std::function<void()> hook) { sceneChangeHook_ = std::move(hook); }
    void playClickSound() const;

    // --- services --------------------------------------------------------------------------
    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const;
    TouchDispatcher* getTouchDispatcher() const { return touchDispatcher_; }
    // Optional; without one nothing is drawn. Not owned.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Whether each frame draws (default true). Offscreen runs turn it off and draw only for
    // screenshots; nothing else changes.
    void setDrawEveryFrame(bool draw) { drawEveryFrame_ = draw; }
    bool drawsEveryFrame() const { return drawEveryFrame_; }

    // One frame with the given dt in seconds.
    void mainLoop(float dt);
    // Draws the running scene (step 5 alone); false without a renderer.
    bool drawScene();
    // Draws the running scene and writes it as PNG; false without a renderer or on failure.
    bool saveScreenshot(const std::string& path);

    // Drops every scene (exit + cleanup), timers, actions, touch handlers, hooks and queued
    // main-thread tasks; restores the defaults. For tests and for shutdown.
    void reset();

    // Called by a transition when its incoming scene takes over.
    void transitionFinished(TransitionScene* transition);

private:
    Director();
    void applyPendingScene();
    void switchTo(Scene* next);
    void discard(Scene* scene);
    void purge();
    void updateViewport();
    bool render(const std::string* screenshotPath);

    Size frameSize_{750, 1334};
    Size designSize_{750, 1334};
    ResolutionPolicy policy_ = ResolutionPolicy::NoBorder;
    float scale_ = 1;
    Vec2 viewOffset_;

    std::vector<Scene*> stack_;      // retained
    std::vector<Scene*> discarded_;  // retained; popped or replaced since the last switch
    Scene* runningScene_ = nullptr;  // retained

    Scheduler* scheduler_;
    TouchDispatcher* touchDispatcher_;
    Renderer* renderer_ = nullptr;
    bool drawEveryFrame_ = true;

    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool nextDeltaZero_ = false;
    bool paused_ = false;
    bool ended_ = false;
    bool purgePending_ = false;
    float deltaTime_ = 0;
    uint64_t totalFrames_ = 0;

    std::function<void(float)> frameHook_;
    std::function<void()> clickSoundHook_;
    std::function<void()> sceneChangeHook_;
};

}  // namespace engine
