/*
 * Fills the hook tables of the save, network, shell and battle layers, and the host's payment
 * events, with functions from the layers above. Each table is a shared object reached by
 * reference, so installing again simply assigns the same handlers. The lambdas capture nothing and
 * look up the host bridge or the running city when they are called, so neither has to exist at
 * installation.
 */
#include "app/GameHooks.h"

#include "app/HostEvents.h"
#include "app/Kaichang.h"
#include "app/LoadingLayer.h"
#include "battle/BattleHooks.h"
#include "city/MainCityLayer.h"
#include "city/MainScene.h"
#include "events/HongbaoWindow.h"
#include "net/HostBridge.h"
#include "net/HostCalls.h"
#include "net/HttpHandler.h"
#include "net/NetHooks.h"
#include "net/Purchase.h"
#include "save/SaveHooks.h"
#include "ui/Notices.h"
#include "ui/ShellHooks.h"
#include "ui/StandingNotices.h"

void installGameHooks() {
    SaveHooks& save = saveHooks();
    save.gemsChanged = [](int delta, const char* reason) { HttpHandler::getIns()->reportGemChange(delta, reason); };
    save.bundleGoodsGranted = [](const std::string& text) { addOneTips(text.c_str()); };
    save.everythingUnlocked = MainCityLayer::rebuildRunning;

    NetHooks& net = netHooks();
    net.deviceId = getDeviceId;
    net.package = getPackage;
    net.systemUpTime = getSystemUpTime;
    // Does nothing when no host bridge is installed, as with the wallet payment below.
    net.startChannelPayment = [](int buyType, int price, const std::string& name) {
        if (HostBridge* host = installedHostBridge()) host->startChannelPayment(buyType, price, name);
    };
    net.canStartWalletPayment = [] {
        HostBridge* host = installedHostBridge();
        // The null test comes first, so a run without a host bridge answers false instead of
        // calling through a null pointer.
        return host != nullptr && host->canStartWalletPayment();
    };
    net.startWalletPayment = [](const std::string& orderId, int price, const std::string& name) {
        if (HostBridge* host = installedHostBridge()) host->startWalletPayment(orderId, price, name);
    };
    net.showNotice = [](const std::string& text) { showStringCenter(text.c_str()); };
    net.addTip = [](const std::string& text) { addOneTips(text.c_str()); };
    net.showStandingNotice = standing_notices::show;
    net.removeStandingNotice = standing_notices::remove;
    net.refreshStandingNotices = standing_notices::refresh;
    net.isStandingNoticeShown = standing_notices::isShown;
    net.refreshTitle = refreshTitle;
    net.refreshGemPage = refreshDiamondLayer;
    net.cardGranted = [] {
        // A card can be granted while another scene is running; there is then no city layer to
        // redraw.
        if (MainCityLayer* city = MainCityLayer::getRunningCityLayer()) city->refreshVIP();
    };

    ShellHooks& shell = shellHooks();
    shell.cityScene = [] { return MainScene::create(); };
    // Hands out the loading page, not the map: LoadingLayer goes on to the map by itself after its
    // short delay.
    shell.worldMapLoading = LoadingLayer::scene;
    // Page 4 picks the opening up again after the first battle, and its end leads to the city.
    shell.openingAfterFirstFight = [] { return Kaichang::scene(Kaichang::kLastOpeningPage); };
    shell.endingPage = [] { return Kaichang::scene(Kaichang::kEndingPage); };
    shell.refreshCityBadges = [] {
        if (MainCityLayer* city = MainCityLayer::getRunningCityLayer()) city->refresh();
    };
    shell.refreshCityShouchong = [] {
        if (MainCityLayer* city = MainCityLayer::getRunningCityLayer()) city->refreshShouchong();
    };

    battleHooks().redEnvelopeWindow = isHongbaoAvaible;

    // Only the two payment handlers are set here; the launch assigns keyBack itself, later on.
    hostEvents().buy = nativeBuy;
    hostEvents().buyConfirm = nativeBuyConfirm;
}
