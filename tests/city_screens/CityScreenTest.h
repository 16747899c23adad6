// Shared fixture of the city-screen tests: the engine driven by the test driver (fixed frames, a
// manual clock, captured log lines and audio calls), the fixture tables, the placeholder art and
// layouts, a fresh save per test and a trusted game clock, offline.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "city/MainCityLayer.h"
#include "city/MainScene.h"
#include "engine/base/Random.h"
#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetLayer.h"
#include "fixtures/FixtureTables.h"
#include "net/NetTime.h"
#include "net/ServerConfig.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"

namespace city_test {

inline std::string builtResources() { return std::string(BRENMARCH_BINARY_DIR) + "/Resources/"; }
inline std::string sourceResources() { return std::string(BRENMARCH_SOURCE_DIR) + "/Resources/"; }

// The atlases the city draws from, loaded at launch by the game.
inline void loadCityAtlases() {
    auto* frames = engine::SpriteFrameCache::getInstance();
    for (const char* atlas : {"data/tex2.plist", "data/tex1.plist", "data/local_cn.plist", "data/tex3.plist",
                              "data/tex4.plist", "data/tex5.plist", "data/texiao/feiniao.plist",
                              "data/texiao/UI-8.plist", "data/texiao/UI-9.plist", "data/texiao/feilong.plist"}) {
        frames->addSpriteFramesWithFile(atlas);
    }
}

class CityScreenTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartTime = 1700000000;

    // The shipped tables instead of the fixtures (screenshots read the real texts).
    virtual bool useContentTables() const { return false; }
    virtual bool render() const { return false; }

    void SetUp() override {
        engine::testing::DriverOptions options;
        options.render = render();
        options.startTime = kStartTime;
        driver_ = std::make_unique<engine::testing::Driver>(options);
        engine::Director::getInstance()->setDesignResolutionSize(750, 1334, engine::ResolutionPolicy::NoBorder);

        std::vector<std::string> roots = {builtResources(), sourceResources()};
        if (!useContentTables()) {
            roots.insert(roots.begin(), fixtures::fixtureRoot());
        }
        engine::FileService::instance().setSearchPaths(roots);
        engine::ui::LayoutReader::getInstance()->clearCache();
        ASSERT_EQ(DataConfigMgr::GetInstance()->ReLoad(), 1);

        std::string pattern = (std::filesystem::temp_directory_path() / "brenmarch-city-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern + "/";
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
        engine::FileService::instance().setWritablePath(dir_);
        engine::Settings::instance().reload();
        engine::Random::seed(7);
        ServerConfig::instance().gameServer.clear();
        NetTime* time = NetTime::getIns();
        time->valid = false;
        time->delta = 0;
        time->pending = false;
        time->checkMachineTime();
        ASSERT_GT(time->getTime(), 0);

        loadCityAtlases();
        player_ = PlayData::data();
        ASSERT_TRUE(player_->saveOpenError().empty()) << player_->saveOpenError();
    }

    void TearDown() override {
        driver_.reset();
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
        NetTime::getIns()->valid = false;
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
    }

    // A new city scene, running from the next frame.
    MainScene* showCity() {
        MainScene* scene = MainScene::create();
        driver_->runScene(scene);
        return scene;
    }

    MainCityLayer* city() const { return MainCityLayer::getRunningCityLayer(); }
    engine::ui::Button* button(int number) const { return city()->getButton(number); }
    engine::ui::Widget* cityWidget(const std::string& name) const { return city()->getLayout()->getWidgetByName(name); }

    // Taps the centre of a widget through the touch dispatcher, as a finger does.
    void tapWidget(engine::Node* widget) {
        const engine::Size size = widget->getContentSize();
        driver_->tap(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
    }

    bool logged(const std::string& fragment) const { return driver_->logContains(fragment); }

    std::unique_ptr<engine::testing::Driver> driver_;
    PlayData* player_ = nullptr;
    std::string dir_;
};

}  // namespace city_test
