// Background and foreground, the back key and its quit pop-up, and what launch configures.
#include <fstream>

#include "ScenarioSupport.h"
#include "net/CaptureServer.h"
#include "app/KeybackLayer.h"
#include "city/MainCityLayer.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/Widget.h"
#include "save/SaveIds.h"
#include "ui/WidgetLookup.h"

namespace scenario {
namespace {

// Runs the whole game on a simulated clock and checks what a change of state leaves behind in the
// player's counters, the scene's children, the log and the recorded audio calls. A test first
// brings the game to the notice or the city, then calls the application's entry points or delivers
// back keys. Driver time runs frames, while moving the driver's clock alone passes time without
// any, as when the game is suspended. Player, director and server addresses are shared instances,
// so tests that set a server address clear it again at the end.
int gold() {
    return PlayData::data()->getItemCountOnly(itemtype::kGoods, goods::kGold);
}

// Gold the domestic hall pays per period at its level.
int hallGold() {
    // A stored level of 0 is treated as level 1, so the record lookup is given a level of at least
    // 1.
    const int level = std::max(1, PlayData::data()->getItemCount(itemtype::kBuildingLevel, 1));
    const tagTBuildingLevelCfg* record =
        DataConfigMgr::GetInstance()->getBuildingLevelCfg(1, static_cast<unsigned short>(level));
    // A missing record counts as zero, but the bonus is still added because it is not part of the
    // level's record.
    return (record != nullptr ? record->amount : 0) + PlayData::data()->neizhengBonus;
}

// Counts matching lines, not matches: a line that holds the fragment twice adds one. The exact
// number matters where an event must be logged once, which a plain contains check cannot show.
int countLines(const std::vector<std::string>& lines, const std::string& fragment) {
    int count = 0;
    for (const std::string& line : lines) count += line.find(fragment) != std::string::npos;
    return count;
}

TEST_F(ScenarioTest, BackgroundThenForegroundSettlesTheTimeAwayOnce) {
    playFirstRunToCity();
    driver().advance(2);
    const int before = gold();
    // Read with no frame between it and the move to the background, so the stored time can be
    // compared for equality.
    const int leftAt = now();

    app_->applicationDidEnterBackground();
    EXPECT_EQ(player()->getMacrosCount(counter::kLastSeen), leftAt);
    EXPECT_FALSE(player()->offlineSettled);
    EXPECT_FALSE(NetTime::getIns()->valid);
    // The file alone holds the save: a phone may end the game in the background unasked.
    const std::string save = DBUtil::getInstance()->path();
    // An empty write-ahead log means that its changes have been moved into the main database file.
    // The size call throws if the log file does not exist, so that also fails the test.
    EXPECT_EQ(std::filesystem::file_size(save + "-wal"), 0u);
    // Two hours away with no frames; the cap of a new game is one hour.
    driver().clock().advance(2 * 3600);
    app_->applicationWillEnterForeground();

    ASSERT_EQ(player()->getMacrosCount(counter::kOfflineCapHours), 1);
    // The one-hour cap holds 240 periods of 15 seconds (3600 / 15). Without the cap, the two hours
    // away would pay 480.
    EXPECT_EQ(gold(), before + 240 * hallGold());
    EXPECT_TRUE(player()->offlineSettled);
    // The stamp moves to the real return time, not to the end of the paid hour, so the hour above
    // the cap is not kept for later.
    EXPECT_EQ(player()->getMacrosCount(counter::kLastSeen), leftAt + 2 * 3600);

    // The tick goes on with at most one hall period of its own; nothing is settled again.
    driver().advance(5);
    // Five seconds can cross at most one boundary of a 15-second period, hence the allowance of a
    // single payment.
    EXPECT_LE(gold() - (before + 240 * hallGold()), hallGold());
    const std::vector<std::string> lines = driver().logLines();
    EXPECT_EQ(countLines(lines, "analytics: background"), 1);
    EXPECT_EQ(countLines(lines, "analytics: foreground"), 1);
}

TEST_F(ScenarioTest, GoingToTheBackgroundBeforeTheGameStartsStoresNothing) {
    launch();
    driver().advance(1);
    app_->applicationDidEnterBackground();
    driver().clock().advance(3600);
    app_->applicationWillEnterForeground();
    EXPECT_EQ(player()->getMacrosCount(counter::kLastSeen), 0);
    EXPECT_FALSE(driver().logContains("analytics: background"));
    // The frames stopped and started again; the music was paused and resumed.
    const std::vector<std::string> audio = driver().audioCalls();
    EXPECT_NE(std::find(audio.begin(), audio.end(), "pauseMusic"), audio.end());
    EXPECT_NE(std::find(audio.begin(), audio.end(), "resumeMusic"), audio.end());
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());
}

TEST_F(ScenarioTest, TheGameLogsInWhenItStartsAndAgainWhenItComesBack) {
    net_test::CaptureServer server;
    // Set before the launch, because the login under test goes out a little over two seconds into
    // it.
    ServerConfig::instance().gameServer = server.base();
    auto logins = [&] {
        int count = 0;
        for (const net_test::CapturedRequest& request : server.requests()) {
            // The fragment leaves out the first letter to match both "Login" and "login", as in
            // /firstLogin.
            count += request.target.find("ogin") != std::string::npos;
        }
        return count;
    };
    launch();
    driver().advance(2.1);
    EXPECT_EQ(logins(), 0) << "not during the notice";
    // Together with the step before, this places the login between 2.1 and 2.3 seconds after
    // launch.
    driver().advance(0.2);
    EXPECT_EQ(logins(), 1);
    app_->applicationDidEnterBackground();
    EXPECT_EQ(logins(), 1);
    app_->applicationWillEnterForeground();
    // The count is taken after one frame has run since the return; going to the background must
    // not have added a login by itself.
    driver().step();
    EXPECT_EQ(logins(), 2);
    ServerConfig::instance().gameServer.clear();
}

TEST_F(ScenarioTest, EveryLaunchShowsTheAnnouncementButtonOnceTheLoginBringsTheText) {
    net_test::CaptureServer server;
    server.answer("/firstLogin", R"({"isban":0,"id":7,"gonggao":"公告&欢迎来到布伦马奇，祝您游戏愉快"})");
    ServerConfig::instance().gameServer = server.base();
    // Gives false while no city is running, so it can be polled through loading and scene changes.
    auto buttonShown = [] {
        MainCityLayer* city = MainCityLayer::getRunningCityLayer();
        return city != nullptr && city->getChildByTag(MainCityLayer::kGonggaoTag) != nullptr;
    };
    playFirstRunToCity();
    EXPECT_TRUE(stepUntil(buttonShown, 5)) << "first launch";
    for (int launch = 2; launch <= 3; ++launch) {
        SCOPED_TRACE(launch);
        // Launches 2 and 3 start 1200 and 1800 seconds after the base time, so the clock moves
        // forward from one to the next.
        relaunch(kStartTime + 600 * launch);
        // The answer and the city may come in either order; the button gets its two seconds only
        // once both are there.
        EXPECT_TRUE(stepUntil([&] { return player()->loginAnswered && cityShown(); }, 10));
        EXPECT_TRUE(stepUntil(buttonShown, 2));
    }
    ServerConfig::instance().gameServer.clear();
}

TEST_F(ScenarioTest, TwoBackKeysOpenThenCloseTheQuitPopup) {
    playFirstRunToCity();
    engine::Scene* city = engine::Director::getInstance()->getRunningScene();

    deliverKeyBack(true);
    auto* popup = dynamic_cast<KeybackLayer*>(city->getChildByTag(KeybackLayer::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), KeybackLayer::kDepth);
    // Opening the pop-up also stores the time last seen, before the player has chosen anything.
    EXPECT_EQ(player()->getMacrosCount(counter::kLastSeen), now());
    EXPECT_EQ(driver().text("Label_1"), "确定要离开游戏吗？");
    EXPECT_EQ(driver().text("Label_2"), "城池会在你离开时继续运转");

    deliverKeyBack(true);
    // Checked before the next frame: the second key removes the pop-up within the call itself.
    EXPECT_EQ(city->getChildByTag(KeybackLayer::kTag), nullptr);
    driver().step();
    deliverKeyBack(true);
    EXPECT_NE(city->getChildByTag(KeybackLayer::kTag), nullptr);
}

TEST_F(ScenarioTest, TheQuitPopupsButtonsCloseItOrEndTheGame) {
    playFirstRunToCity();
    engine::Scene* city = engine::Director::getInstance()->getRunningScene();
    auto tapButton = [&](const char* name) {
        // The search starts at the pop-up because names such as Button_1 are used by other screens
        // too.
        engine::ui::Widget* button = seekWidgetByName(city->getChildByTag(KeybackLayer::kTag), name);
        ASSERT_NE(button, nullptr) << name;
        driver().tap(button->getWorldPosition());
        driver().step();
    };

    deliverKeyBack(true);
    tapButton("Button_2");
    EXPECT_EQ(city->getChildByTag(KeybackLayer::kTag), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());

    deliverKeyBack(true);
    // Ending the game comes last, since the first half needs a director that is still running.
    tapButton("Button_1");
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
}

TEST_F(ScenarioTest, TheBackKeyDuringAFadeOpensThePopupOnTheIncomingScene) {
    launch();
    deliverKeyBack(true);
    // The notice is still fading in: the pop-up belongs to it, not to the passing transition.
    engine::Scene* notice = shownScene();
    ASSERT_NE(notice->getChildByTag(KeybackLayer::kTag), nullptr);
    driver().advance(1.5);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), notice);
    deliverKeyBack(true);
    EXPECT_EQ(notice->getChildByTag(KeybackLayer::kTag), nullptr);
}

TEST_F(ScenarioTest, LaunchLoadsTheAtlasesAndPreloadsTheClickWhileSoundIsOn) {
    launch();
    for (const char* atlas : AppDelegate::launchAtlases()) {
        EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->isPlistLoaded(atlas)) << atlas;
    }
    const std::vector<std::string> audio = driver().audioCalls();
    EXPECT_NE(std::find(audio.begin(), audio.end(), "preloadEffect ms/anniu.mp3"), audio.end());
    std::ifstream log(dir_ + Analytics::kLogFile);
    std::string line;
    // Fails for a missing file as well as an empty one, since reading from an unopened stream
    // gives false.
    ASSERT_TRUE(std::getline(log, line));
    EXPECT_NE(line.find("start " + loggedAnalyticsKey()), std::string::npos) << line;
    EXPECT_EQ(line.find(build_settings::kAnalyticsKey), std::string::npos) << "the key is never written out";
}

TEST_F(ScenarioTest, WithSoundAndMusicOffNothingIsPreloadedPlayedOrResumed) {
    launch();
    player()->setSoundTag(false);
    player()->setMusicTag(false);
    // The click is preloaded at launch, so the settings have to be stored in one run and found by
    // the next.
    relaunch(kStartTime + 60);
    driver().advance(8);
    app_->applicationDidEnterBackground();
    app_->applicationWillEnterForeground();
    for (const std::string& call : driver().audioCalls()) {
        // A pause is accepted but not required; any other call, such as preloadEffect or
        // resumeMusic, fails and is named.
        EXPECT_TRUE(call == "pauseMusic") << call;
    }
}

TEST_F(ScenarioTest, TheDownloadDirectoryGoesBeforeTheShippedAssets) {
    std::filesystem::create_directories(dir_ + "downres/res/data");
    std::ofstream(dir_ + "downres/res/data/qelvo_keyback.ExportJson")
        << R"({"root": {"kind": "Panel", "name": "Panel_override", "size": [750, 1334]}})";
    playFirstRunToCity();
    EXPECT_EQ(engine::FileService::instance().searchPaths().front(), dir_ + "downres/res/");
    deliverKeyBack(true);
    // This panel name comes from the file written above, so finding it shows that the pop-up was
    // built from the downloaded layout.
    EXPECT_NE(driver().find("Panel_override"), nullptr);
}

}  // namespace
}  // namespace scenario
