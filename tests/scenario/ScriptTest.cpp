// The desktop host's scripts: their language, and whole runs through the frame loop that reach
// the city, work its pop-ups and write the screenshots of the main screens.
#include "ScriptRunSupport.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/Layer.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

// One script text and the complete message the parser must give for it. The message is compared
// whole, so its "t.txt:N:" prefix and wording are part of the script language's contract.
struct BadLine {
    const char* text;
    const char* error;
};

TEST(ScriptLanguage, EveryBadLineIsReportedWithItsNumber) {
    const BadLine cases[] = {
        {"wait", "t.txt:1: wait needs a number of seconds (0 or more)"},
        {"# start\n\nwait -1", "t.txt:3: wait needs a number of seconds (0 or more)"},
        {"wait 2s", "t.txt:1: wait needs a number of seconds (0 or more)"},
        {"wait 1\ntap 1 2 3", "t.txt:2: tap needs a point (X Y) or a node"},
        {"tap", "t.txt:1: tap needs a point (X Y) or a node"},
        {"type", "t.txt:1: type needs a text"},
        {"back now", "t.txt:1: back takes nothing more"},
        {"screenshot", "t.txt:1: screenshot needs one file"},
        {"expect", "t.txt:1: expect needs a node and the text it shows"},
        {"jump 3", "t.txt:1: unknown command \"jump\""},
        {"tap-map 100", "t.txt:1: tap-map needs a map point (X Y, in map pixels)"},
        {"tap-map x 100", "t.txt:1: tap-map needs a map point (X Y, in map pixels)"},
        {"wait-idle 0", "t.txt:1: wait-idle takes at most a number of seconds (above 0)"},
        {"wait-idle 5 6", "t.txt:1: wait-idle takes at most a number of seconds (above 0)"},
        {"follow-guide now", "t.txt:1: follow-guide takes nothing more"},
        {"drag 375 300 375", "t.txt:1: drag needs two design points (X1 Y1 X2 Y2)"},
        {"expect-item 1 12", "t.txt:1: expect-item needs a stock (TYPE ID) and its count (N, or +N for its growth)"},
        {"expect-item 1 x 3", "t.txt:1: expect-item needs a stock (TYPE ID) and its count (N, or +N for its growth)"},
        {"expect-item 1 12 +", "t.txt:1: expect-item needs a stock (TYPE ID) and its count (N, or +N for its growth)"},
        {"expect-counter 60 1 2", "t.txt:1: expect-counter needs a counter ID and its count (N, or +N for its growth)"},
    };
    for (const BadLine& bad : cases) {
        // A fresh string for each case keeps the message of the previous one from passing for this
        // one.
        std::string error;
        EXPECT_FALSE(parseScript(bad.text, "t.txt", error)) << bad.text;
        EXPECT_EQ(error, bad.error) << bad.text;
    }
}

// The script mixes "\r\n" and "\n" endings and has blanks around its first command, so the parser
// must drop both without touching the spaces inside a text.
TEST(ScriptLanguage, CommandsKeepTheirArgumentsAndTexts) {
    std::string error;
    const auto script = parseScript(
        "  wait 0.5  \r\ntap 375 667\ntap #101/Button_1\ntype 你好 世界\r\n"
        "expect Label_1 确定 要离开\nexpect Label_2\nbackground\nforeground\nback\nscreenshot a.png\n",
        "t.txt", error);
    ASSERT_TRUE(script) << error;
    using Kind = ScriptCommand::Kind;
    const std::vector<ScriptCommand>& c = script->commands;
    // Ten lines give ten commands. This has to be an ASSERT, because the checks below index up to
    // c[9].
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[0].seconds, 0.5);
    EXPECT_EQ(c[1].kind, Kind::TapPoint);
    EXPECT_EQ(c[1].x, 375);
    EXPECT_EQ(c[1].y, 667);
    EXPECT_EQ(c[2].kind, Kind::TapNode);
    EXPECT_EQ(c[2].node, "#101/Button_1");
    // The inner space stays, and the "\r" of the line's "\r\n" ending must not become part of the
    // text.
    EXPECT_EQ(c[3].text, "你好 世界");
    EXPECT_EQ(c[4].node, "Label_1");
    EXPECT_EQ(c[4].text, "确定 要离开");
    // An expect with a node alone is valid and carries an empty text, while a bare "expect" is an
    // error in the table of bad lines.
    EXPECT_EQ(c[5].text, "");
    EXPECT_EQ(c[6].kind, Kind::Background);
    EXPECT_EQ(c[7].kind, Kind::Foreground);
    EXPECT_EQ(c[8].kind, Kind::Back);
    EXPECT_EQ(c[9].text, "a.png");
    // Each command remembers its source line, counted from 1, because the runner's errors name it
    // while the script plays.
    EXPECT_EQ(c[9].line, 10);
}

TEST(ScriptLanguage, MapTapsIdleWaitsAndDragsKeepTheirArguments) {
    std::string error;
    const auto script =
        parseScript("tap-map 1200.5 640\nwait-idle\nwait-idle 12\ndrag 375 300 375 900.5\n", "t.txt", error);
    ASSERT_TRUE(script) << error;
    using Kind = ScriptCommand::Kind;
    const std::vector<ScriptCommand>& c = script->commands;
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[3].kind, Kind::Drag);
    EXPECT_FLOAT_EQ(c[3].y, 300);
    EXPECT_FLOAT_EQ(c[3].toY, 900.5f);
    EXPECT_EQ(c[0].kind, Kind::TapMap);
    EXPECT_FLOAT_EQ(c[0].x, 1200.5f);
    EXPECT_FLOAT_EQ(c[0].y, 640);
    EXPECT_EQ(c[1].kind, Kind::WaitIdle);
    // A wait-idle without a number takes the runner's default limit; "wait-idle 0" is refused by
    // the parser, so zero can't be used to mean "no limit".
    EXPECT_DOUBLE_EQ(c[1].seconds, ScriptRunner::kDefaultIdleSeconds);
    EXPECT_DOUBLE_EQ(c[2].seconds, 12);
}

// Runs the script to its end; the frames it took.
int framesOf(ScriptRunner& runner) {
    // Counts the calls that returned true; the last one, which ends or fails the script, is left
    // out. The cap of 100000 stops a script that would never end from hanging the test.
    int frames = 0;
    while (runner.beforeFrame() && frames < 100000) ++frames;
    return frames;
}

// The cases rest on about 60 frames to a second: 50 busy frames fit into a limit of 1 s and 70 do
// not; 200 fit into 4 s (240 frames) but not into 0.5 s (30 frames).
TEST(ScriptIdleWait, WaitIdleGoesOnOnceIdleAndFailsNamingItsLineWhenTheLimitPasses) {
    const struct {
        // How many times the host answers "busy" before it turns idle.
        int busyFrames;
        const char* limit;
        const char* error;
    } cases[] = {
        {0, "1", ""},
        {50, "1", ""},
        {70, "1", "t.txt:2: wait-idle: the game is still busy after 1 s"},
        {200, "4", ""},
        {200, "0.5", "t.txt:2: wait-idle: the game is still busy after 0.5 s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.busyFrames) + " busy frames, limit " + c.limit);
        std::string error;
        auto script = parseScript(std::string("wait 0\nwait-idle ") + c.limit + "\nwait 0\n", "t.txt", error);
        ASSERT_TRUE(script) << error;
        int asked = 0;
        ScriptRunner::Host host;
        // The answer depends on the number of questions, not on time: with busyFrames 0 the first
        // question already finds the game idle, with 50 the 51st does.
        host.idle = [&asked, &c] { return ++asked > c.busyFrames; };
        ScriptRunner runner(std::move(*script), host);
        const int frames = framesOf(runner);
        EXPECT_EQ(runner.error(), c.error);
        EXPECT_GE(frames, 3);  // the first frames always run
        // An empty error alone doesn't prove success, since a script cut off at the cap of
        // framesOf() has none either; finished() tells the two apart.
        if (*c.error == '\0') {
            EXPECT_TRUE(runner.finished());
        }
    }
}

TEST(ScriptIdleWait, FollowGuideFailsNamingItsLineWhenNoGuideShowsAStep) {
    std::string error;
    auto script = parseScript("wait 0\nfollow-guide\n", "t.txt", error);
    ASSERT_TRUE(script) << error;
    ScriptRunner::Host host;
    // A false return means that no guide shows a step; the two output coordinates are then left
    // unset.
    host.guidePoint = [](float&, float&) { return false; };
    ScriptRunner runner(std::move(*script), host);
    framesOf(runner);
    EXPECT_EQ(runner.error(), "t.txt:2: follow-guide: no tutorial guide shows a step");
}

TEST(ScriptSaveChecks, ACheckComparesTheStoredCountOrItsGrowthSinceTheLastCheck) {
    const struct {
        int stockAfterWait;
        const char* error;
    } cases[] = {
        {5, ""},
        {6, "t.txt:4: the save holds 6 of stock (1, 12), expected 5 (2 +3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stockAfterWait);
        std::string error;
        auto script = parseScript(
            "expect-item 1 12 +0\nexpect-counter 60 7\nwait 0.1\nexpect-item 1 12 +3\nexpect-item 1 12 +0\n"
            "expect-item 1 12 " +
                std::to_string(c.stockAfterWait) + "\nexpect-counter 60 +1\n",
            "t.txt", error);
        ASSERT_TRUE(script) << error;
        long long stock = 2;
        long long counter = 7;
        ScriptRunner::Host host;
        // Other stocks read as 0, so a runner that mixed up type and id would miss the expected
        // counts.
        host.savedItem = [&stock](int type, int id) { return type == 1 && id == 12 ? stock : 0; };
        host.savedCounter = [&counter](int id) { return id == 60 ? counter : 0; };
        ScriptRunner runner(std::move(*script), host);
        EXPECT_TRUE(runner.beforeFrame());  // the wait
        stock = c.stockAfterWait;
        ++counter;
        framesOf(runner);
        EXPECT_EQ(runner.error(), c.error);
    }
}

TEST(ScriptSaveChecks, ARunThatCannotReadTheSaveFailsAtItsFirstCheck) {
    std::string error;
    auto script = parseScript("wait 1\nexpect-counter 60 0\n", "t.txt", error);
    ASSERT_TRUE(script) << error;
    // This host supplies no way to read a counter, and the runner must turn that into an error
    // naming the line that needs it.
    ScriptRunner runner(std::move(*script), ScriptRunner::Host{});
    EXPECT_FALSE(runner.beforeFrame());
    EXPECT_EQ(runner.error(), "t.txt:2: expect-counter: this run cannot read the save");
}

TEST(ScriptIdleWait, TapMapNeedsAShownMap) {
    std::string error;
    auto script = parseScript("tap-map 10 10\n", "t.txt", error);
    ASSERT_TRUE(script) << error;
    ScriptRunner::Host host;
    // False stands for a screen without a world map, so the map point has no place to be tapped.
    host.mapPointToScreen = [](float, float, float&, float&) { return false; };
    ScriptRunner runner(std::move(*script), host);
    EXPECT_FALSE(runner.beforeFrame());
    EXPECT_EQ(runner.error(), "t.txt:1: tap-map: no world map is shown");
}

TEST_F(ScriptRunTest, AScriptPlaysTheGameAndStopsAtTheFirstFailedExpectation) {
    const int status =
        run("wait 23\n"
            "back\n"
            "expect #124/Label_1 确定要离开游戏吗？\n"
            "tap #124/Button_2\n"
            "wait 0.1\n"
            "expect #124/Label_1 确定要离开游戏吗？\n"
            "back\n");
    // The frame loop returns 0 even though the script failed, so a test has to ask the runner as
    // well as check the status.
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(runner_->failed());
    EXPECT_EQ(runner_->error(), "run.txt:6: no shown node \"#124/Label_1\"");
}

TEST_F(ScriptRunTest, ExpectationsCompareTheShownText) {
    run("wait 23\nback\nexpect #124/Label_2 城池会在你离开时继续运转\nexpect #124/Label_1 再见\n");
    EXPECT_EQ(runner_->error(), "run.txt:4: \"#124/Label_1\" shows \"确定要离开游戏吗？\", expected \"再见\"");
}

TEST_F(ScriptRunTest, ABackgroundStretchIsTimeAwayForTheCity) {
    run("wait 24\nbackground\nwait 600\nforeground\nwait 0.1\n");
    EXPECT_FALSE(runner_->failed()) << runner_->error();
    EXPECT_TRUE(runner_->finished());
    // Ten minutes away pay 40 hall periods on top of what the city earned while it ran.
    EXPECT_GE(PlayData::data()->getItemCountOnly(itemtype::kGoods, goods::kGold), 10000 + 40 * 10);
    // The clock starts at startTime_, so coming back after 24 s of play and 600 s away gives
    // exactly this second.
    EXPECT_EQ(PlayData::data()->getMacrosCount(counter::kLastSeen), 1700000000 + 24 + 600);
}

TEST_F(ScriptRunTest, TypingNeedsAFocusedField) {
    run("wait 1\ntype 你好\n");
    EXPECT_EQ(runner_->error(), "run.txt:2: no text field has the focus");
}

TEST_F(ScriptRunTest, ScreenshotsNeedRendering) {
    // run() is headless unless told otherwise, which is what makes the screenshot line fail here.
    run("wait 1\nscreenshot never.png\n");
    EXPECT_EQ(runner_->error(), "run.txt:2: screenshot needs rendering (run without --headless)");
}

// The first picture is taken at 1.8 s, while the notice still shows, and the second at 6.3 s, in
// the opening pages. The script of firstRunToCity() is pasted in between, so its text must end
// with a newline, or the next "screenshot" would join its last line.
TEST_F(ScriptRunTest, WritesScreenshotsOfTheMainScreens) {
    const std::string out = std::string(BRENMARCH_BINARY_DIR) + "/screenshots/";
    std::filesystem::create_directories(out);
    const int status =
        run("wait 1.8\n"
            "screenshot " +
                out +
                "notice.png\n"
                "wait 4.5\n"
                "screenshot " +
                out + "opening.png\n" + firstRunToCity() + "screenshot " + out +
                "city.png\n"
                "tap 42 1204\n"
                "wait 0.2\n"
                "screenshot " +
                out +
                "settings.png\n"
                "tap #119/Button_1\n"
                "wait 0.2\n"
                "tap #101/Button_1\n"
                "wait 1\n"
                "screenshot " +
                out +
                "hall.png\n"
                "back\n"
                "wait 0.1\n"
                "screenshot " +
                out + "quit.png\n",
            engine::RunOptions::Display::Offscreen);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(runner_->failed()) << runner_->error();
    expectScreenshots(out, {"notice.png", "opening.png", "city.png", "settings.png", "hall.png", "quit.png"});
}

// After an orderly end the save is the one file "gamedb": a copy of it alone is the whole game.
TEST_F(ScriptRunTest, EveryOrderlyEndLeavesTheSaveInOneFile) {
    struct End {
        const char* label;
        const char* script;
        uint64_t terminateAtFrame;  // 0: none
    };
    // The signal comes at frame 1440, which is 24 s at 60 frames a second, well before the 30 s
    // wait of its script could end the run by itself.
    const End ends[] = {
        {"the script ends", "wait 24\n", 0},
        {"the quit button", "wait 24\nback\ntap #124/Button_1\nwait 1\n", 0},
        {"SIGTERM", "wait 30\n", 24 * 60},
    };
    for (const End& end : ends) {
        SCOPED_TRACE(end.label);
        // Each way of ending gets its own empty directory, as the launch count below must start
        // from nothing. The process reset and writableDir_ have to name the same directory,
        // because run() hands writableDir_ to the app.
        test_support::TempDir runDir{"brenmarch-script"};
        resetGameProcess(runDir.path());
        writableDir_ = runDir.path();
        terminateAtFrame_ = end.terminateAtFrame;
        EXPECT_EQ(run(end.script), 0);
        terminateAtFrame_ = 0;
        const std::string save = runDir.path() + DBUtil::kFileName;
        // SQLite keeps "-wal" and "-shm" beside a database in write-ahead mode and removes them
        // when the last connection closes cleanly. A "-wal" left behind could hold changes that a
        // copy of the main file would lack.
        EXPECT_FALSE(std::filesystem::exists(save + "-wal"));
        EXPECT_FALSE(std::filesystem::exists(save + "-shm"));

        // The file alone holds the game: a copy of it starts no new game.
        test_support::TempDir copy{"brenmarch-script"};
        std::filesystem::copy_file(save, copy.path() + DBUtil::kFileName);
        resetGameProcess(copy.path());
        // The run was the first launch and opening the copy is the second; a save begun anew would
        // have no earlier launch to count.
        EXPECT_EQ(PlayData::data()->getMacrosCount(counter::kLaunchCount), 2);
        // The player state goes before the database closes, in the same order as in prepareSave(),
        // so that the next round can open another directory.
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
    }
}

// The city's timers stand still in the background; the time away is the offline earnings' alone.
TEST_F(ScriptRunTest, BackgroundTripsChangeNoPayout) {
    // Both runs spend 92 s in the foreground: 24 + 20 + 20 + 20 + 8. The second adds three trips
    // of 1 s, each far below the 15 s hall period (600 s pay 40 periods), so they earn nothing
    // offline.
    run("wait 24\nwait 20\nwait 20\nwait 20\nwait 8\n");
    const int stayed = PlayData::data()->getItemCountOnly(itemtype::kGoods, goods::kGold);
    // Without a payout above the starting 10000, the comparison at the end would hold for a city
    // that never paid.
    ASSERT_GT(stayed, 10000);

    test_support::TempDir second{"brenmarch-script"};
    resetGameProcess(second.path());
    writableDir_ = second.path();
    run("wait 24\nwait 20\nbackground\nwait 1\nforeground\nwait 20\nbackground\nwait 1\nforeground\n"
        "wait 20\nbackground\nwait 1\nforeground\nwait 8\n");
    EXPECT_FALSE(runner_->failed()) << runner_->error();
    EXPECT_EQ(PlayData::data()->getItemCountOnly(itemtype::kGoods, goods::kGold), stayed);
}

}  // namespace
}  // namespace scenario
