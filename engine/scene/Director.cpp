/*
 * Maps design coordinates to the frame, keeps a stack of retained scenes and runs the frame. Scene
 * requests only edit the stack and set removed scenes aside; later in the frame the stack's top is
 * compared with the running scene, and a difference triggers the exit, cleanup and enter calls.
 * This delay lets a scene ask for its own replacement from inside its callbacks. The stack, the
 * discard list and the running pointer each own a separate reference, so one scene may be held
 * several times. Ending is deferred in the same way, through a flag that the main loop checks.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Transition.h"

namespace engine {
namespace {

bool contains(const std::vector<Scene*>& scenes, const Scene* scene) {
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes may still reach it from static destructors.
    static Director* director = new Director();
    return director;
}

Director::Director() : scheduler_(new Scheduler()), touchDispatcher_(new TouchDispatcher()) {
    updateViewport();
}

ActionManager* Director::getActionManager() const {
    return &scheduler_->getActionManager();
}

// --- resolution ------------------------------------------------------------------------------

void Director::setFrameSize(float width, float height) {
    frameSize_ = Size(width, height);
    updateViewport();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    designSize_ = Size(width, height);
    policy_ = policy;
    updateViewport();
}

void Director::updateViewport() {
    // Guards the divisions below; with an empty size the mapping falls back to scale 1 and no
    // offset.
    if (designSize_.width <= 0 || designSize_.height <= 0 || frameSize_.width <= 0 || frameSize_.height <= 0) {
        scale_ = 1;
        viewOffset_ = Vec2::ZERO;
        return;
    }
    const float sx = frameSize_.width / designSize_.width;
    const float sy = frameSize_.height / designSize_.height;
    // For a 100x200 design in a 400x400 frame, sx is 4 and sy is 2. NoBorder takes 4, giving
    // offset (0, -200), so the top and bottom are cropped; ShowAll takes 2, giving offset (100,
    // 0), so bars appear at the sides.
    scale_ = policy_ == ResolutionPolicy::NoBorder ? std::max(sx, sy) : std::min(sx, sy);
    viewOffset_ = Vec2((frameSize_.width - designSize_.width * scale_) / 2,
                       (frameSize_.height - designSize_.height * scale_) / 2);
}

Size Director::getVisibleSize() const {
    if (policy_ == ResolutionPolicy::ShowAll) return designSize_;
    return Size(frameSize_.width / scale_, frameSize_.height / scale_);
}

Vec2 Director::getVisibleOrigin() const {
    if (policy_ == ResolutionPolicy::ShowAll) return Vec2::ZERO;
    const Size visible = getVisibleSize();
    // The cropped part is split evenly. In the 100x200 design shown at scale 4 in a 400x400 frame,
    // 100x100 units are visible and the origin is (0, 50).
    return Vec2((designSize_.width - visible.width) / 2, (designSize_.height - visible.height) / 2);
}

Vec2 Director::convertFrameToDesign(const Vec2& p) const {
    // Frame y runs down and design y runs up, hence the flip before removing the offset. With
    // scale 4, offset (0, -200) and a 400 high frame, the top-left corner maps to (0, 150).
    // convertDesignToFrame is the exact inverse, so change both together.
    return Vec2((p.x - viewOffset_.x) / scale_, (frameSize_.height - p.y - viewOffset_.y) / scale_);
}

Vec2 Director::convertDesignToFrame(const Vec2& p) const {
    return Vec2(viewOffset_.x + p.x * scale_, frameSize_.height - (viewOffset_.y + p.y * scale_));
}

// --- scenes ----------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        logWarning("Director::runWithScene: null scene ignored");
        return;
    }
    if (!stack_.empty() || runningScene_) {
        logWarning("Director::runWithScene: a scene already runs; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logWarning("Director::replaceScene: null scene ignored");
        return;
    }
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    // Retain first: replacing the top with itself then leaves one reference in the stack and one
    // in the discard list, and the latter is merely released later.
    scene->retain();
    discard(stack_.back());
    stack_.back() = scene;
}

// The scene below is not discarded, so it is exited but not cleaned up at the switch and can be
// entered again after a pop.
void Director::pushScene(Scene* scene) {
    if (!scene) {
        logWarning("Director::pushScene: null scene ignored");
        return;
    }
    scene->retain();
    stack_.push_back(scene);
}

void Director::popScene() {
    if (stack_.empty()) return;
    // The last scene stays in the stack here; purge() exits and releases it.
    if (stack_.size() == 1) {
        end();
        return;
    }
    discard(stack_.back());
    stack_.pop_back();
}

void Director::discard(Scene* scene) {
    // Keeps the stack's reference until the switch exits and cleans the scene up.
    discarded_.push_back(scene);
}

Scene* Director::getNextScene() const {
    Scene* top = stack_.empty() ? nullptr : stack_.back();
    Scene* candidate = top != runningScene_ ? top : nullptr;
    // A transition that is already running is also the stack's top, yet its incoming scene still
    // counts as the next one.
    if (!candidate && top && dynamic_cast<TransitionScene*>(top)) candidate = top;
    if (auto* transition = dynamic_cast<TransitionScene*>(candidate)) return transition->getInScene();
    return candidate;
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionScene*>(runningScene_) != nullptr;
}

// Puts the incoming scene in the transition's stack slot. If that slot is the top, it now differs
// from the running scene, so the next applyPendingScene reaches the first branch of switchTo.
void Director::transitionFinished(TransitionScene* transition) {
    auto it = std::find(stack_.begin(), stack_.end(), transition);
    if (it == stack_.end()) return;  // already replaced by a later request
    Scene* in = transition->getInScene();
    in->retain();
    *it = in;
    transition->release();  // the stack's reference; the running one stays until the switch
}

void Director::applyPendingScene() {
    Scene* top = stack_.empty() ? nullptr : stack_.back();
    if (top && top != runningScene_) {
        switchTo(top);
        if (sceneChangeHook_) sceneChangeHook_();
    } else if (!discarded_.empty()) {
        // e.g. push then pop within one frame: only the discarded scenes go.
        std::vector<Scene*> discarded;
        // Works on a local list, so a request made from onExit or cleanup appends to discarded_
        // without disturbing this loop.
        discarded.swap(discarded_);
        for (Scene* s : discarded) {
            // A scene still in the stack or on screen loses just the discard list's reference;
            // exiting or cleaning it up here would break a live scene.
            if (contains(stack_, s) || s == runningScene_) {
                s->release();
                continue;
            }
            if (s->isRunning()) s->onExit();
            s->cleanup();
            s->release();
        }
    }
}

// Handles three cases: a transition handing over to its incoming scene, a transition starting, and
// a plain change. Each moves the running reference from the old scene to the new one and settles
// the discard list.
void Director::switchTo(Scene* next) {
    Scene* old = runningScene_;
    auto* oldTransition = dynamic_cast<TransitionScene*>(old);
    auto* nextTransition = dynamic_cast<TransitionScene*>(next);
    std::vector<Scene*> discarded;
    discarded.swap(discarded_);

    auto dropDiscarded = [&](Scene* keep) {
        for (Scene* s : discarded) {
            if (s == keep || contains(stack_, s)) {
                s->release();
                continue;
            }
            if (s->isRunning()) s->onExit();
            s->cleanup();
            s->release();
        }
    };

    if (oldTransition && oldTransition->getInScene() == next) {
        // The transition's end: the incoming scene, already entered, takes over.
        runningScene_ = next;
        next->retain();
        oldTransition->finish();
        oldTransition->onExit();
        oldTransition->cleanup();
        dropDiscarded(nullptr);
        oldTransition->release();
        touchDispatcher_->setEnabled(true);
        next->onEnterTransitionDidFinish();
        return;
    }

    if (nextTransition) {
        // The outgoing scene stays entered until the transition ends.
        if (old) {
            // The flag is true when the old scene has left the stack and false when it was merely
            // pushed over. The running reference is released after the call, so the scene is alive
            // throughout it.
            nextTransition->takeOutScene(old, !contains(stack_, old));
            old->release();
        }
        runningScene_ = next;
        next->retain();
        // The old scene is passed as the one to keep because the transition still shows it: its
        // discard reference goes, but it is neither exited nor cleaned up.
        dropDiscarded(old);
        // Touches stay off until a later switch that does not start a transition turns them on
        // again, or until a purge.
        touchDispatcher_->setEnabled(false);
        next->onEnter();
        return;
    }

    runningScene_ = nullptr;
    if (old) {
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        // A scene that remains in the stack keeps its state for its return.
        if (!contains(stack_, old)) old->cleanup();
    }
    // The old scene was exited and, if needed, cleaned up above, so naming it here prevents a
    // second round. Its running reference goes last and keeps it alive until then.
    dropDiscarded(old);
    if (old) old->release();
    runningScene_ = next;
    next->retain();
    touchDispatcher_->setEnabled(true);
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

// --- time ------------------------------------------------------------------------------------

void Director::stopAnimation() {
    animating_ = false;
}

void Director::startAnimation() {
    animating_ = true;
    // The time spent stopped must not reach the scheduler as one large step.
    nextDeltaZero_ = true;
}

void Director::pause() {
    paused_ = true;
}

void Director::resume() {
    // Checked so that resuming a director that is not paused does not cost a frame its dt.
    if (paused_) nextDeltaZero_ = true;
    paused_ = false;
}

// Only sets flags, so it can be called from inside a scene's own callbacks. The purge clears its
// own flag, while ended_ stays set until reset().
void Director::end() {
    ended_ = true;
    purgePending_ = true;
}

void Director::playClickSound() const {
    if (clickSoundHook_) clickSoundHook_();
}

// --- the frame -------------------------------------------------------------------------------

void Director::mainLoop(float dt) {
    // Catches an end() requested between frames, or late in the previous one; nothing else of this
    // frame runs.
    if (purgePending_) {
        purge();
        return;
    }
    scheduler_->beginFrame();
    if (nextDeltaZero_ || dt < 0) {
        dt = 0;
        nextDeltaZero_ = false;
    }
    deltaTime_ = dt;
    ++totalFrames_;

    MainThreadQueue::drain();
    if (!paused_) scheduler_->update(dt);
    if (frameHook_) frameHook_(dt);
    // Tasks, the scheduler or the frame hook may have called end(); the purge then takes the place
    // of the scene switch and the draw.
    if (purgePending_) {
        purge();
    } else {
        applyPendingScene();
        if (drawEveryFrame_) drawScene();
    }
    // Comes last so that objects autoreleased during the frame survive the switch and the draw.
    AutoreleasePool::instance().clear();
}

bool Director::drawScene() {
    return render(nullptr);
}

bool Director::saveScreenshot(const std::string& path) {
    return render(&path);
}

bool Director::render(const std::string* screenshotPath) {
    if (!renderer_) return false;
    const float rx = static_cast<float>(renderer_->pixelWidth()) / frameSize_.width;
    const float ry = static_cast<float>(renderer_->pixelHeight()) / frameSize_.height;
    // The matrix form of convertDesignToFrame, including the y flip. The extra scaling covers a
    // renderer whose pixel size differs from the frame: 1500 pixels for a width of 750 gives rx =
    // 2.
    AffineTransform designToFrame{scale_, 0, 0, -scale_, viewOffset_.x, frameSize_.height - viewOffset_.y};
    renderer_->setViewTransform(AffineTransform::scaling(rx, ry) * designToFrame);
    renderer_->beginFrame(Color4B::BLACK);
    if (runningScene_) runningScene_->visit(*renderer_, AffineTransform::IDENTITY);
    // The picture is saved before endFrame; without a path there is nothing to save and the result
    // is true.
    const bool saved = !screenshotPath || renderer_->saveScreenshot(*screenshotPath);
    renderer_->endFrame();
    return saved;
}

void Director::purge() {
    purgePending_ = false;
    Scene* running = runningScene_;
    runningScene_ = nullptr;
    if (running) {
        if (running->isRunning()) running->onExit();
        running->cleanup();
    }
    std::vector<Scene*> scenes;
    scenes.swap(stack_);
    std::vector<Scene*> discarded;
    discarded.swap(discarded_);
    // Merges both lists but releases in a separate pass, so each scene stays alive until all of
    // them have been exited and cleaned up.
    scenes.insert(scenes.end(), discarded.begin(), discarded.end());
    for (Scene* s : scenes) {
        if (s != running) {
            if (s->isRunning()) s->onExit();
            s->cleanup();
        }
    }
    for (Scene* s : scenes) s->release();
    if (running) running->release();
    touchDispatcher_->setEnabled(true);
}

// Scenes go first, while the scheduler, actions and touch handlers they may use in cleanup still
// exist. The renderer stays set, and the second pool clear picks up whatever the steps in between
// autoreleased.
void Director::reset() {
    purge();
    AutoreleasePool::instance().clear();
    scheduler_->unscheduleAll();
    scheduler_->getActionManager().removeAllActions();
    scheduler_->setTimeScale(1);
    touchDispatcher_->removeAllHandlers();
    touchDispatcher_->setEnabled(false);  // cancels and forgets touches still down
    touchDispatcher_->setEnabled(true);
    MainThreadQueue::clear();
    frameHook_ = nullptr;
    clickSoundHook_ = nullptr;
    sceneChangeHook_ = nullptr;
    animationInterval_ = 1.0 / 60;
    drawEveryFrame_ = true;
    animating_ = true;
    nextDeltaZero_ = false;
    paused_ = false;
    ended_ = false;
    deltaTime_ = 0;
    totalFrames_ = 0;
    frameSize_ = Size(750, 1334);
    designSize_ = Size(750, 1334);
    policy_ = ResolutionPolicy::NoBorder;
    updateViewport();
    AutoreleasePool::instance().clear();
}

}  // namespace engine
