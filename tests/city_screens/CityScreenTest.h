// Shared fixture of the city-screen tests: a fresh game per test (see GameTest) driven by the test
// driver (fixed frames on its manual clock, captured log lines and audio calls), the placeholder
// art and layouts, and a trusted game clock, offline.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/AppDelegate.h"
#include "city/MainCityLayer.h"
#include "city/MainScene.h"
#include "engine/io/FileService.h"
#include "events/EventScreens.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetLayer.h"
#include "fixtures/FixtureTables.h"
#include "net/NetTime.h"
#include "net/ServerConfig.h"
#include "save/PlayData.h"
#include "support/GameTest.h"

namespace city_test {

inline std::string builtResources() {
    return std::string(BRENMARCH_BINARY_DIR) + "/Resources/";
}
inline std::string sourceResources() {
    return std::string(BRENMARCH_SOURCE_DIR) + "/Resources/";
}

// The atlases the game loads at launch.
inline void loadCityAtlases() {
    for (const char* atlas : AppDelegate::launchAtlases()) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
    }
}

class CityScreenTest : public test_support::GameTest {
protected:
    CityScreenTest() : GameTest("brenmarch-city", 7) {}

    // The shipped tables instead of the fixtures (screenshots read the real texts).
    virtual bool useContentTables() const { return false; }
    virtual bool render() const { return false; }

    void SetUp() override {
        GameTest::SetUp();
        engine::testing::DriverOptions options;
        options.render = render();
        options.startTime = kStartTime;
        driver_ = std::make_unique<engine::testing::Driver>(options);
        engine::Director::getInstance()->setDesignResolutionSize(750, 1334, engine::ResolutionPolicy::NoBorder);

        if (useContentTables()) {
            engine::FileService::instance().setSearchPaths({builtResources(), sourceResources()});
            ASSERT_EQ(DataConfigMgr::GetInstance()->ReLoad(), 1);
        } else {
            engine::FileService::instance().setSearchPaths(
                {fixtures::fixtureRoot(), builtResources(), sourceResources()});
        }
        engine::ui::LayoutReader::getInstance()->clearCache();

        ServerConfig::instance().gameServer.clear();
        NetTime::getIns()->checkMachineTime();
        ASSERT_GT(NetTime::getIns()->getTime(), 0);

        loadCityAtlases();
        installEventScreens();  // the gem page a shortage opens, as a launch installs it
        player_ = PlayData::data();
        ASSERT_TRUE(player_->saveOpenError().empty()) << player_->saveOpenError();
    }

    // The driver goes first: its scenes may still reach the player state.
    void TearDown() override {
        driver_.reset();
        GameTest::TearDown();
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

    // The driver's log lines (driver_->clearLog() forgets them).
    bool logged(const std::string& fragment) const { return driver_->logContains(fragment); }

    std::unique_ptr<engine::testing::Driver> driver_;
    PlayData* player_ = nullptr;
};

}  // namespace city_test
