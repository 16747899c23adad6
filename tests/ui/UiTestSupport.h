// Shared fixture of the screen-framework tests: a test driver (fixed frames, manual clock, log
// and audio recorded), the fixture tables, the shipped layouts, and a fresh save per test.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetLayer.h"
#include "fixtures/FixtureTables.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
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

class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv(DBUtil::kKeyEnvironment);
        driver_ = std::make_unique<engine::testing::Driver>();
        ASSERT_EQ(fixtures::useFixtureTables(), 1);
        engine::FileService::instance().addSearchPath(std::string(BRENMARCH_SOURCE_DIR) + "/Resources");
        std::string pattern = (std::filesystem::temp_directory_path() / "brenmarch-ui-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern + "/";
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
        engine::FileService::instance().setWritablePath(dir_);
        engine::Settings::instance().reload();
        ASSERT_EQ(PlayData::data()->saveOpenError(), "");
        TipsLabel::reset();
        page_hooks::reset();
        scene_ = engine::Scene::create();
        driver_->runScene(scene_);
    }

    void TearDown() override {
        driver_.reset();
        TipsLabel::reset();
        page_hooks::reset();
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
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
    std::string dir_;
};

}  // namespace ui_test
