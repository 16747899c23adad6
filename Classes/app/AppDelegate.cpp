/*
 * Runs the application through launch, background, foreground and termination. Launch wires the
 * hooks, prepares file access, loads the atlases and opens the save, and only then installs the
 * screens and shows the first scene. Going to the background stores what a sudden end would lose
 * and marks clock and offline earnings as unsettled; coming back logs in and settles them. The
 * player's gameStarted flag decides in both directions whether there is a game to store or settle.
 */
#include "app/AppDelegate.h"

#include <filesystem>

#include "BuildSettings.h"
#include "app/Analytics.h"
#include "app/GameHooks.h"
#include "app/GameNoticeLayer.h"
#include "app/HostEvents.h"
#include "app/KeybackLayer.h"
#include "app/SaveFailureNotice.h"
#include "city/CastleLoop.h"
#include "city/MainScene.h"
#include "events/EventScreens.h"
#include "trade/TradeScreens.h"
#include "resources/ResourceScreens.h"
#include "guide/GuideStarter.h"
#include "engine/audio/Audio.h"
#include "engine/io/FileService.h"
#include "engine/scene/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "events/EventScreens.h"
#include "map/MapLayer.h"
#include "map/MapUiLayer.h"
#include "map/WorldMapInstall.h"
#include "net/HostCalls.h"
#include "net/HttpHandler.h"
#include "net/NetTime.h"
#include "net/Purchase.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/Notices.h"
#include "ui/StandingNotices.h"

namespace {

constexpr float kDesignWidth = 750;
constexpr float kDesignHeight = 1334;

}  // namespace

const std::vector<const char*>& AppDelegate::launchAtlases() {
    static const std::vector<const char*> atlases = {
        "data/tex2.plist",
        "data/tex1.plist",
        "data/local_cn.plist",
        "data/tex3.plist",
        "data/tex4.plist",
        "data/tex5.plist",
        "data/texiao/feiniao.plist",
        "data/texiao/UI-8.plist",
        "data/texiao/chuansongmen.plist",
        "data/texiao/chuansong2.plist",
        "data/texiao/gongji.plist",
        "data/texiao/UI-2.plist",
        "data/texiao/jizhong.plist",
        "data/texiao/UI-9.plist",
        "data/texiao/feilong.plist",
    };
    return atlases;
}

AppDelegate::AppDelegate(Config config) : config_(std::move(config)) {}

engine::Size AppDelegate::designSize() const {
    return engine::Size(kDesignWidth, kDesignHeight);
}

bool AppDelegate::applicationDidFinishLaunching() {
    // Installed before the save is opened, so anything the save layer announces while opening
    // already finds its handlers.
    installGameHooks();
    auto* director = engine::Director::getInstance();
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::NoBorder);

    auto& files = engine::FileService::instance();
    // Decryption, like the search paths below, has to be set before the atlas loop starts loading
    // assets.
    files.setAssetDecryption(build_settings::kAssetSignature, build_settings::kAssetKey);
    files.setWritablePath(config_.writableDir);
    // The save's key is derived beside the rest of the launch.
    DBUtil::getInstance()->deriveKeyAhead(DBUtil::kFileName);
    files.setSearchPaths(config_.resourceRoots);
    // Joined without a separator, so writablePath() has to end in one: "/data/" gives
    // "/data/downres/res".
    const std::string downloads = files.writablePath() + "downres/res";
    std::error_code error;
    // The error_code overload returns false for a missing directory instead of throwing, so an
    // installation without downloads goes on with the configured roots alone.
    if (std::filesystem::is_directory(downloads, error)) {
        files.addSearchPath(downloads, true);
    }

    for (const char* atlas : launchAtlases()) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
    }

    // The first game call: creating the player state opens the save and applies the new game or
    // the upgrade steps.
    PlayData* player = PlayData::data();
    // Leaving here skips every later install and the first scene; the caller finds the reason in
    // launchError().
    if (!player->saveOpenError().empty()) {
        launchError_ = "the save cannot be read: " + player->saveOpenError();
        return false;
    }
    if (player->getSoundTag()) {
        engine::Audio::current().preloadEffect("ms/anniu.mp3");
    }

    NetTime::getIns()->checkMachineTime();
    director->setAnimationInterval(1.0 / 60);
    hostEvents().keyBack = quitGame;
    director->setSceneChangeHook(standing_notices::refresh);
    installSaveFailureNotice();
    installWorldMap();
    MapUiLayer::install();
    installPurchaseFlow();
    installEventScreens();
    installTradeScreens();
    installResourceScreens();
    installGuides();
    // Passing false runs the notice as the first scene, as there is none to replace yet. It
    // follows the installs so that the screens reached from it find their handlers.
    GameNoticeLayer::show(false);
    Analytics::start(build_settings::kAnalyticsKey, getQudao());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::Audio::current().pauseBackgroundMusic();
    PlayData* player = PlayData::data();
    if (player->gameStarted) {
        NetTime* time = NetTime::getIns();
        const int now = time->getTime();
        // Without a positive time the last-seen value stored earlier is kept rather than
        // overwritten.
        if (now > 0) {
            player->setMacros(counter::kLastSeen, now);
        }
        time->valid = false;
        player->offlineSettled = false;
        holdCastleTimers();
        MapLayer::saveOpenMapPosition();
        Analytics::enterBackground();
    }
    // Outside the gameStarted check, so it runs before play has begun too, and last, so that the
    // values stored above are in the save by then.
    DBUtil::getInstance()->checkpoint();
}

void AppDelegate::applicationWillTerminate() {
    // Every orderly end keeps the party's place, as going to the background does.
    MapLayer::saveOpenMapPosition();
    // Closed only after the map position is stored, because that write needs the open save.
    DBUtil::getInstance()->closeDB();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    PlayData* player = PlayData::data();
    // The pause on leaving is unconditional, but the resume respects the player's music setting.
    if (player->getMusicTag()) {
        engine::Audio::current().resumeBackgroundMusic();
    }
    if (!player->gameStarted) {
        return;
    }
    HttpHandler::getIns()->login();
    MainScene::getLixianThins();
    Analytics::enterForeground();
    refreshDiamondLayer();
}
