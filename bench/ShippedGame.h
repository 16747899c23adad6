// What the game benchmarks share: their scratch directory, and the engine started on the shipped
// content with a test driver, offline, on a trusted clock, with the launch atlases.
#pragma once

#include <memory>
#include <string>

#include "BenchDirectory.h"
#include "app/AppDelegate.h"
#include "data/DataConfigMgr.h"
#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Driver.h"
#include "net/NetTime.h"
#include "net/ServerConfig.h"

namespace bench_game {

inline std::unique_ptr<engine::testing::Driver> startShippedGame(const std::string& writableDir, bool render) {
    engine::testing::DriverOptions options;
    options.render = render;
    options.visualWork = render;  // as a headless run
    auto driver = std::make_unique<engine::testing::Driver>(options);
    engine::Director::getInstance()->setDesignResolutionSize(750, 1334, engine::ResolutionPolicy::NoBorder);
    engine::FileService::instance().setSearchPaths(
        {std::string(BRENMARCH_BINARY_DIR) + "/Resources/", std::string(BRENMARCH_SOURCE_DIR) + "/Resources/"});
    engine::FileService::instance().setWritablePath(writableDir);
    engine::Settings::instance().reload();
    DataConfigMgr::GetInstance()->ReLoad();
    ServerConfig::instance().gameServer.clear();
    NetTime::getIns()->checkMachineTime();
    for (const char* atlas : AppDelegate::launchAtlases()) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
    }
    return driver;
}

}  // namespace bench_game
