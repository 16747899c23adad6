/*
 * Takes the process-wide singletons and hook tables back to their starting state without ending
 * the process. The order matters at the beginning: the player state goes before the save is
 * closed, and the writable path is set before the settings are read again.
 */
#include "app/ProcessReset.h"

#include "app/Analytics.h"
#include "app/HostEvents.h"
#include "app/SaveFailureNotice.h"
#include "battle/BattleHooks.h"
#include "city/CastleLoop.h"
#include "city/MainCityLayer.h"
#include "city/RandomEventOffer.h"
#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "engine/ui/LayoutReader.h"
#include "guide/FirstFightGuide.h"
#include "map/MapLayer.h"
#include "map/MapToolbarHooks.h"
#include "net/HttpHandler.h"
#include "net/NetHooks.h"
#include "net/NetTime.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/SaveHooks.h"
#include "ui/GuideHooks.h"
#include "ui/PageHooks.h"
#include "ui/ShellHooks.h"
#include "ui/StandingNotices.h"
#include "ui/TipsLabel.h"

void resetGameProcess(const std::string& writableDir) {
    PlayData::destroyInstance();
    DBUtil::getInstance()->closeDB();
    engine::FileService::instance().setWritablePath(writableDir);
    engine::Settings::instance().reload();
    engine::ui::LayoutReader::getInstance()->clearCache();
    NetTime::getIns()->reset();
    resetCastleLoop();
    Analytics::reset();
    // Assigning a fresh value empties all slots at once, so installGameHooks has to run again
    // before the next game.
    hostEvents() = HostEvents{};
    saveHooks() = SaveHooks{};
    netHooks() = NetHooks{};
    shellHooks() = ShellHooks{};
    battleHooks() = BattleHooks{};
    mapToolbarHooks() = MapToolbarHooks{};
    page_hooks::reset();
    guide_hooks::reset();
    FirstFightGuide::resetBattleStarted();
    setRandomEventPresenter(nullptr);
    MainCityLayer::setHongbaoTest(nullptr);
    HttpHandler* http = HttpHandler::getIns();
    http->onGonggaoChanged = nullptr;
    http->grantPurchase = nullptr;
    TipsLabel::reset();
    standing_notices::reset();
    resetSaveFailureNotice();
    // closeDB leaves the DBUtil object in place, so its failure handler is taken out separately.
    DBUtil::getInstance()->setWriteFailureHandler(nullptr);
}
