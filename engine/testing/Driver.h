// Drives the engine in tests: fixed-step frames, a manual clock, touches at design points, node
// lookup, screenshots, and recorded audio calls and log lines. One Driver at a time; it resets the director and
// the caches when made and when destroyed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"

namespace engine {

class Node;
class NullAudio;
class Renderer;
class Scene;

namespace testing {

struct DriverOptions {
    // Frame (surface) size in pixels.
    int frameWidth = 750;
    int frameHeight = 1334;
    // Draw each frame into an offscreen surface (needed for screenshots).
    bool render = false;
    int64_t startTime = 1700000000;
    int64_t bootSeconds = 1000;
    // Log lines are captured; echo them to stderr too.
    bool echoLog = false;
    // Without rendering, still run the actions that only change what is drawn (tests look at
    // them); false skips their work as a headless run does.
    bool visualWork = true;
};

class Driver {
public:
    static constexpr float kFrameTime = 1.0f / 60;

    explicit Driver(DriverOptions options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Frames of kFrameTime: the clock advances, one director frame, then work in flight is waited for.
    void step(int frames = 1);
    // Whole frames until at least `seconds` have passed.
    void advance(double seconds);
    // One frame of `dt` seconds.
    void stepBy(float dt);
    uint64_t framesRun() const { return framesRun_; }

    // Runs `scene` and steps one frame so that it is the running scene.
    void runScene(Scene* scene);

    // Touches at design points, delivered in the next frame like real input; each call steps
    // one frame.
    void touchDown(int id, const Vec2& point);
    void touchMove(int id, const Vec2& point);
    void touchUp(int id, const Vec2& point);
    void touchCancel(int id, const Vec2& point);
    // Down and up on the same point, one frame apart.
    void tap(const Vec2& point);
    // Finger 0 from `from` to `to` in `moves` moves, then up.
    void drag(const Vec2& from, const Vec2& to, int moves = 5);
    // Two fingers placed `fromDistance` apart horizontally around `centre`, spread to `toDistance`.
    void pinch(const Vec2& centre, float fromDistance, float toDistance, int moves = 5);

    // Types into the focused edit box (as the keyboard would), then steps one frame. False, and
    // nothing typed, when no box has the focus.
    bool typeText(const std::string& utf8);

    // A node under the running scene by path: segments separated by '/', each a name or "#tag";
    // a single name is searched depth first. nullptr when absent.
    Node* find(const std::string& path) const;
    static Node* find(Node* root, const std::string& path);
    // The text shown by the node at `path` ("" when absent or not text).
    std::string text(const std::string& path) const;

    // Draws the running scene and writes a PNG (needs options.render); false, with an error line
    // naming each fault, when the screen check finds the screen unsound.
    bool screenshot(const std::string& path);
    // The screen check of the running scene: one line per fault, "" when the screen is sound.
    std::string screenFaults() const;

    const std::vector<std::string>& logLines() const { return logLines_; }
    bool logContains(const std::string& fragment) const;
    void clearLog() { logLines_.clear(); }

    // The recording audio backend installed for the driver's lifetime.
    NullAudio& audio() const { return *audio_; }
    // Its calls described ("playEffect ms/anniu.mp3", ...).
    std::vector<std::string> audioCalls() const;

    ManualClock& clock() { return clock_; }
    Renderer* renderer() const { return renderer_.get(); }

private:
    void post(int phase, int id, const Vec2& point);

    DriverOptions options_;
    ManualClock clock_;
    std::unique_ptr<Renderer> renderer_;
    NullAudio* audio_ = nullptr;
    int logSink_ = 0;
    std::vector<std::string> logLines_;
    uint64_t framesRun_ = 0;
};

}  // namespace testing
}  // namespace engine
