// Shared fixture of the screen-framework tests: a fresh game per test (see GameTest), a test
// driver (fixed frames on its manual clock, log and audio recorded) and the shipped layouts.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/FileService.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLayer.h"
#include "save/PlayData.h"
#include "support/GameTest.h"
#include "ui/PageHooks.h"
#include "ui/TipsLabel.h"

namespace ui_test {

// An atlas frame of a solid w x h picture: a widget showing it takes that size, which tells
// tests which frame it shows.
inline void addFrame(const std::string& name, int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 100, 50, 255));
    engine::Texture2D* texture = engine::Texture2D::createWithSurface(surface, name);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(engine::SpriteFrame::create(texture), name);
}

// A layer that counts the touches reaching it.
class TouchCounter : public engine::Layer {
public:
    static TouchCounter* create() {
        auto* layer = engine::createAutoreleased<TouchCounter>();
        layer->setTouchEnabled(true);
        return layer;
    }
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class UiTest : public test_support::GameTest {
protected:
    UiTest() : GameTest("brenmarch-ui", 7) {}

    void SetUp() override {
        GameTest::SetUp();
        driver_ = std::make_unique<engine::testing::Driver>();
        engine::FileService::instance().addSearchPath(std::string(BRENMARCH_SOURCE_DIR) + "/Resources");
        ASSERT_EQ(PlayData::data()->saveOpenError(), "");
        scene_ = engine::Scene::create();
        driver_->runScene(scene_);
    }

    // The driver goes first: its scenes may still reach the player state.
    void TearDown() override {
        driver_.reset();
        GameTest::TearDown();
    }

    engine::testing::Driver& driver() { return *driver_; }
    engine::Scene* scene() const { return scene_; }
    PlayData* data() const { return PlayData::data(); }

    // Adds `node` to the running scene and steps a frame so it is running (touch handlers on).
    template <typename T>
    T* show(T* node, int z = 0) {
        scene_->addChild(node, z);
        driver_->step();
        return node;
    }

    // Taps the centre of a widget.
    void tapWidget(engine::ui::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        driver_->tap(widget->getWorldPosition());
    }

    std::unique_ptr<engine::testing::Driver> driver_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace ui_test
