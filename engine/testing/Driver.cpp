/*
 * Runs the engine under the control of test code, with its own clock, an audio backend that
 * records calls, and a log sink. Frames advance only when a method here steps them; the touch
 * helpers queue their event on the main thread queue and then step. The director, caches, clock,
 * audio and log are shared by the whole process and are set up and put back by each driver, so two
 * drivers must not be alive at the same time.
 */
#include "engine/testing/Driver.h"

#include <cmath>

#include "engine/audio/NullAudio.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/Director.h"
#include "engine/testing/ScreenCheck.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodePath.h"
#include "engine/actions/Action.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/EditBox.h"

namespace engine::testing {
namespace {

enum Phase { kDown, kMove, kUp, kCancel };

// Puts the shared state back to a known start, so a driver does not inherit scenes, frames, fonts
// or textures from the one before. The director's renderer is cleared too, because it may point to
// one that a driver owns.
void resetEngine() {
    Director* director = Director::getInstance();
    director->reset();
    director->setRenderer(nullptr);
    Action::setVisualWork(true);
    SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    BitmapFont::clearCache();
    TextureCache::getInstance()->removeAllTextures();
    Texture2D::setDefaultPixelFormat(Texture2D::PixelFormat::RGBA8888);
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(options), clock_(options.startTime, options.bootSeconds) {
    resetEngine();
    Clock::install(&clock_);
    auto audio = std::make_unique<NullAudio>();
    // Taken before ownership moves to Audio, so that audioCalls() can still read the recorded
    // calls.
    audio_ = audio.get();
    Audio::install(std::move(audio));
    Log::setEcho(options_.echoLog);
    logSink_ = Log::addSink([this](const std::string& line) { logLines_.push_back(line); });
    Director* director = Director::getInstance();
    director->setFrameSize(static_cast<float>(options_.frameWidth), static_cast<float>(options_.frameHeight));
    // Rendering turns visual work on even when the visualWork option is off.
    Action::setVisualWork(options_.render || options_.visualWork);
    if (options_.render) {
        renderer_ = std::make_unique<Renderer>();
        if (renderer_->initOffscreen(options_.frameWidth, options_.frameHeight)) {
            director->setRenderer(renderer_.get());
        } else {
            // When offscreen setup fails, the driver carries on without a renderer; the director's
            // is still null from resetEngine().
            renderer_.reset();
        }
    }
}

Driver::~Driver() {
    // Must come before the renderer is destroyed, since it detaches the renderer from the director
    // and empties the caches. The log sink captures `this` and the installed clock is a member, so
    // both are also taken out before the driver's members go.
    resetEngine();
    renderer_.reset();
    Log::removeSink(logSink_);
    Log::setEcho(true);
    Clock::install(nullptr);
    Audio::install(nullptr);
}

std::vector<std::string> Driver::audioCalls() const {
    std::vector<std::string> described;
    for (const NullAudio::Call& call : audio_->calls()) described.push_back(call.describe());
    return described;
}

void Driver::stepBy(float dt) {
    // Time moves first, so code run by the main loop reads the new frame's time. Pending work is
    // waited for before the step is counted.
    clock_.advance(dt);
    Director::getInstance()->mainLoop(dt);
    PendingWork::waitAll();
    ++framesRun_;
}

void Driver::step(int frames) {
    for (int i = 0; i < frames; ++i) stepBy(kFrameTime);
}

void Driver::advance(double seconds) {
    // Rounds up to whole frames, so 2.5 frames' worth of time runs 3. The small subtraction
    // absorbs rounding error: a quotient of 3.0000001 would otherwise run 4 frames instead of 3.
    const int frames = static_cast<int>(std::ceil(seconds / kFrameTime - 1e-6));
    step(frames);
}

void Driver::runScene(Scene* scene) {
    Director* director = Director::getInstance();
    // Only the first scene can be started with runWithScene; later ones replace the scene that is
    // running.
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    step();
}

void Driver::post(int phase, int id, const Vec2& point) {
    // The event runs later from the queue, so the closure copies its values instead of referring
    // to the arguments.
    MainThreadQueue::post([phase, id, point] {
        TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
        switch (phase) {
            case kDown: dispatcher->touchBegan(id, point); break;
            case kMove: dispatcher->touchMoved(id, point); break;
            case kUp: dispatcher->touchEnded(id, point); break;
            default: dispatcher->touchCancelled(id, point); break;
        }
    });
    step();
}

void Driver::touchDown(int id, const Vec2& point) {
    post(kDown, id, point);
}

void Driver::touchMove(int id, const Vec2& point) {
    post(kMove, id, point);
}

void Driver::touchUp(int id, const Vec2& point) {
    post(kUp, id, point);
}

void Driver::touchCancel(int id, const Vec2& point) {
    post(kCancel, id, point);
}

// Press and release are posted in separate steps, so frames run between them.
void Driver::tap(const Vec2& point) {
    touchDown(0, point);
    touchUp(0, point);
}

void Driver::drag(const Vec2& from, const Vec2& to, int moves) {
    touchDown(0, from);
    for (int i = 1; i <= moves; ++i) {
        // Counting from 1 skips the start point, where the finger already is. From x = 0 to 100
        // with 4 moves, the touches land at 25, 50, 75 and 100. With no moves the loop and its
        // division are skipped, and the finger lifts at `to`.
        touchMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    }
    touchUp(0, to);
}

void Driver::pinch(const Vec2& centre, float fromDistance, float toDistance, int moves) {
    // Places the fingers level with the centre, half the distance to each side. Going from 100 to
    // 200 in 2 moves gives distances of 150 and 200, so the fingers sit 75 and then 100 from the
    // centre.
    auto fingers = [&](float distance, Vec2& a, Vec2& b) {
        a = centre - Vec2(distance / 2, 0);
        b = centre + Vec2(distance / 2, 0);
    };
    Vec2 a, b;
    fingers(fromDistance, a, b);
    touchDown(0, a);
    touchDown(1, b);
    for (int i = 1; i <= moves; ++i) {
        fingers(fromDistance + (toDistance - fromDistance) * (static_cast<float>(i) / static_cast<float>(moves)), a, b);
        // Both moves arrive in the same frame, as from one touch event.
        MainThreadQueue::post([a] { Director::getInstance()->getTouchDispatcher()->touchMoved(0, a); });
        // post() also steps, so finger 0 has to be queued before this call.
        post(kMove, 1, b);
    }
    // Both fingers lift in the same way, finger 0 queued first. `a` still holds its last position.
    MainThreadQueue::post([a] { Director::getInstance()->getTouchDispatcher()->touchEnded(0, a); });
    post(kUp, 1, b);
}

// Needs a focused input; without one it returns false and runs no frame.
bool Driver::typeText(const std::string& utf8) {
    ui::TextInput& input = ui::TextInput::instance();
    if (input.focused() == nullptr) return false;
    input.insertText(utf8);
    step();
    return true;
}

Node* Driver::find(const std::string& path) const {
    return find(Director::getInstance()->getRunningScene(), path);
}

Node* Driver::find(Node* root, const std::string& path) {
    return findByPath(root, path);
}

// A missing node and a node without text both give an empty string; find() tells them apart.
std::string Driver::text(const std::string& path) const {
    Node* node = find(path);
    if (!node) return "";
    return node->getDisplayedText().value_or("");
}

// False means either that the picture could not be saved or that the screen check found faults. In
// the second case the file has been saved and the faults are logged.
bool Driver::screenshot(const std::string& path) {
    if (!Director::getInstance()->saveScreenshot(path)) return false;
    const std::string faults = screenFaults();
    if (!faults.empty()) logError("the screen check failed on %s:\n%s", path.c_str(), faults.c_str());
    return faults.empty();
}

std::string Driver::screenFaults() const {
    Director* director = Director::getInstance();
    return describeFaults(checkScreen(director->getRunningScene(), director->getWinSize(), *director->getTouchDispatcher()));
}

// Searches what was logged since this driver was built, one line at a time, so a fragment spread
// over two entries is not found.
bool Driver::logContains(const std::string& fragment) const {
    for (const std::string& line : logLines_) {
        if (line.find(fragment) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine::testing
