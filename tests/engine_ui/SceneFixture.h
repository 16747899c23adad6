// A running scene on the director, and touches delivered the way the platform delivers them.
#pragma once

#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace engine_ui_test {

// SetUp starts from a reset director and runs one frame before the test body. A derived fixture
// with its own SetUp has to call this one first, or scene_ is still null.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::getInstance()->reset();
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        frame();
    }
    void TearDown() override { engine::Director::getInstance()->reset(); }

    void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60); }

    engine::TouchDispatcher& touches() { return *engine::Director::getInstance()->getTouchDispatcher(); }
    void down(float x, float y, int id = 1) { touches().touchBegan(id, {x, y}); }
    void move(float x, float y, int id = 1) { touches().touchMoved(id, {x, y}); }
    void up(float x, float y, int id = 1) { touches().touchEnded(id, {x, y}); }
    void tap(float x, float y, int id = 1) {
        down(x, y, id);
        up(x, y, id);
    }
    // A drag in steps of at most 5 units.
    void drag(engine::Vec2 from, engine::Vec2 to, int id = 1) {
        down(from.x, from.y, id);
        // steps stays fractional, so when the length is no multiple of 5 the last move stops short
        // of the end: (300, 500) to (260, 560) is 72.1 units, steps is 14.42, and the 14th move
        // lands near (261, 558). The release then comes at the exact end point.
        const float steps = std::max(1.0f, from.distance(to) / 5);
        for (int i = 1; i <= static_cast<int>(steps); ++i) {
            const float t = i / steps;
            move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, id);
        }
        up(to.x, to.y, id);
    }

    engine::Scene* scene_ = nullptr;
};

}  // namespace engine_ui_test
