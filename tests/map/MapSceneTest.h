// Shared fixture of the map-scene tests: a fresh game per test (see GameTest) driven by the test
// driver, the fixture tables, small world maps written by the test itself (so that every object
// stands where the test wants it), the shipped fog map and placeholder art, and a trusted clock.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "engine/io/FileService.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Driver.h"
#include "fixtures/FixtureTables.h"
#include "battle/FightLayer.h"
#include "events/EventScreens.h"
#include "map/MapLayer.h"
#include "map/MapUiLayer.h"
#include "map/WorldMapInstall.h"
#include "map/WorldMapRules.h"
#include "net/NetTime.h"
#include "net/ServerConfig.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "support/GameTest.h"

namespace map_test {

// One object of a test map, at its game position (the y the game stores, after any shift).
struct Placed {
    int kind = 0;
    int x = 0;
    int y = 0;
    std::string name;  // stronghold id of an entrance
};

class MapSceneTest : public test_support::GameTest {
protected:
    static constexpr int kTile = worldmap::kTileSize;

    MapSceneTest() : GameTest("brenmarch-map", 21) {}

    // The shipped tables and maps instead of the fixtures and the test's own maps (screenshots).
    virtual bool useContent() const { return false; }

    void SetUp() override {
        GameTest::SetUp();
        engine::testing::DriverOptions options;
        options.render = useContent();
        options.startTime = kStartTime;
        driver_ = std::make_unique<engine::testing::Driver>(options);
        engine::Director::getInstance()->setDesignResolutionSize(750, 1334, engine::ResolutionPolicy::NoBorder);
        maps_ = dir_ + "maps/";
        const std::string built = std::string(BRENMARCH_BINARY_DIR) + "/Resources/";
        const std::string source = std::string(BRENMARCH_SOURCE_DIR) + "/Resources/";
        if (useContent()) {
            engine::FileService::instance().setSearchPaths({built, source});
            ASSERT_EQ(DataConfigMgr::GetInstance()->ReLoad(), 1);
        } else {
            engine::FileService::instance().setSearchPaths({maps_, fixtures::fixtureRoot(), built, source});
        }
        ServerConfig::instance().gameServer.clear();
        NetTime::getIns()->checkMachineTime();
        ASSERT_GT(NetTime::getIns()->getTime(), 0);
        for (const char* atlas : AppDelegate::launchAtlases()) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
        }
        // The map and the pages it opens, as a launch installs them.
        installWorldMap();
        MapUiLayer::install();
        installEventScreens();
        player_ = PlayData::data();
        ASSERT_TRUE(player_->saveOpenError().empty()) << player_->saveOpenError();
        // As departing on an expedition leaves it: full stamina, no saved position.
        player_->setMacros(counter::kStamina, player_->getMacrosCount(counter::kMaxStamina));
        player_->setMacros(counter::kPartyX, -1);
        player_->setMacros(counter::kPartyY, -1);
    }

    void TearDown() override {
        driver_.reset();
        GameTest::TearDown();
    }

    // Writes map `id` (width × height tiles) holding the objects; y is written so that the game
    // reads it back at the given position.
    void writeMap(int id, int width, int height, const std::vector<Placed>& objects) {
        const std::string path = maps_ + worldmap::mapFile(id);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ostringstream tmx;
        tmx << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << width
            << "\" height=\"" << height << "\" tilewidth=\"128\" tileheight=\"128\" infinite=\"0\">\n"
            << " <tileset firstgid=\"1\" name=\"markers\" tilewidth=\"128\" tileheight=\"128\" tilecount=\"16\" columns=\"4\">\n"
            << "  <image source=\"markers.png\" width=\"512\" height=\"512\"/>\n </tileset>\n"
            << " <layer id=\"1\" name=\"ground\" width=\"" << width << "\" height=\"" << height
            << "\">\n  <data encoding=\"csv\">\n";
        for (int row = 0; row < height; ++row) {
            for (int column = 0; column < width; ++column)
                tmx << "0" << (row == height - 1 && column == width - 1 ? "" : ",");
            tmx << "\n";
        }
        tmx << "</data>\n </layer>\n <objectgroup id=\"2\" name=\"object\">\n";
        int objectId = 1;
        for (const Placed& o : objects) {
            const int readY = o.y - worldmap::objectYShift(id);
            const int fileY = height * kTile - readY - kTile;
            tmx << "  <object id=\"" << objectId++ << "\"" << (o.name.empty() ? "" : " name=\"" + o.name + "\"")
                << " gid=\"" << o.kind << "\" x=\"" << o.x << "\" y=\"" << fileY
                << "\" width=\"128\" height=\"128\"/>\n";
        }
        tmx << " </objectgroup>\n</map>\n";
        std::ofstream(path) << tmx.str();
    }

    // Opens map `id` as the expedition's map (counter 9) and runs it; the map layer.
    MapLayer* openMap(int id) {
        player_->setMacros(counter::kLastMap, id);
        engine::Scene* scene = MapLayer::scene();
        if (scene == nullptr) return nullptr;
        driver_->runScene(scene);
        driver_->step();
        return MapLayer::getMapLayer();
    }

    // Leaves the map for an empty scene (as returning to the city does).
    void leaveMap() {
        driver_->runScene(engine::Scene::create());
        driver_->step(2);
    }

    // Taps the screen point where a map point is shown now.
    void tapMap(MapLayer* map, const engine::Vec2& mapPoint) { driver_->tap(map->mapPointToScreen(mapPoint)); }

    // Lets the party walk until it stands still (at most `seconds`).
    void walkUntilStill(MapLayer* map, double seconds = 10) {
        for (int frame = 0; frame < seconds * 60 && (frame < 2 || map->isWalking()); ++frame) driver_->step();
    }

    // The party's start point for a portal at (x, y).
    static engine::Vec2 startFor(int x, int y) {
        return engine::Vec2(static_cast<float>(x + 70), static_cast<float>(y + 60));
    }

    // The battle scene pushed over the map, or nullptr.
    FightLayer* shownBattle() const {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (scene == nullptr) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* fight = dynamic_cast<FightLayer*>(child)) return fight;
        return nullptr;
    }

    int goods(int id) const { return player_->getItemCountOnly(itemtype::kGoods, id); }

    std::unique_ptr<engine::testing::Driver> driver_;
    PlayData* player_ = nullptr;
    std::string maps_;
};

}  // namespace map_test
