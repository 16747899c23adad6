#include "app/AppDelegate.h"

#include <filesystem>

#include "BuildSettings.h"
#include "engine/io/FileService.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/NetTime.h"
#include "save/PlayData.h"

namespace {

constexpr float kDesignWidth = 750;
constexpr float kDesignHeight = 1334;

}  // namespace

AppDelegate::AppDelegate(Config config) : config_(std::move(config)) {}

bool AppDelegate::applicationDidFinishLaunching() {
    auto* director = engine::Director::getInstance();
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::NoBorder);

    auto& files = engine::FileService::instance();
    files.setAssetDecryption(build_settings::kAssetSignature, build_settings::kAssetKey);
    files.setWritablePath(config_.writableDir);
    files.setSearchPaths(config_.resourceRoots);
    const std::string downloads = files.writablePath() + "downres/res";
    std::error_code error;
    if (std::filesystem::is_directory(downloads, error)) {
        files.addSearchPath(downloads, true);
    }

    // The first game call: creating the player state opens the save and applies the new game or
    // the upgrade steps.
    PlayData* player = PlayData::data();
    if (!player->saveOpenError().empty()) {
        launchError_ = "the save cannot be read: " + player->saveOpenError();
        return false;
    }
    player->getSoundTag();

    NetTime::getIns()->checkMachineTime();
    director->setAnimationInterval(1.0 / 60);
    director->runWithScene(engine::Scene::create());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
}
