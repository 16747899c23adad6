// scripts/first_expedition.txt played by the desktop frame loop from an empty save, rendering
// offscreen; the save is checked at the end.
#include <SDL_image.h>

#include <filesystem>

#include "ScenarioSupport.h"
#include "Script.h"
#include "city/BuildingIds.h"
#include "engine/platform/FrameLoop.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

class FirstExpeditionTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv(DBUtil::kKeyEnvironment);
        ServerConfig::instance().gameServer.clear();
        ServerConfig::instance().walletServer.clear();
        resetGameProcess(dir_.path());
        installHostBridge(&bridge_);
    }

    void TearDown() override {
        installHostBridge(nullptr);
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
        hostEvents() = HostEvents{};
    }

    test_support::TempDir dir_{"brenmarch-expedition"};
    DesktopHostBridge bridge_;
};

TEST_F(FirstExpeditionTest, FromAnEmptySaveToTheLineups) {
    const std::string path = std::string(BRENMARCH_SOURCE_DIR) + "/tests/scenario/scripts/first_expedition.txt";
    std::string error;
    auto script = loadScript(path, error);
    ASSERT_TRUE(script) << error;
    std::filesystem::create_directories("screenshots/first_expedition");

    AppDelegate app(AppDelegate::Config{dir_.path(), shippedResourceRoots()});
    ScriptRunner runner(std::move(*script), ScriptRunner::Host{
                                                [] { deliverKeyBack(false); },
                                                [&app] { app.applicationDidEnterBackground(); },
                                                [&app] { app.applicationWillEnterForeground(); },
                                            });
    engine::RunOptions options;
    options.display = engine::RunOptions::Display::Offscreen;
    options.fixedStep = true;
    options.startTime = 1700000000;
    options.beforeFrame = [&runner](uint64_t) { return runner.beforeFrame(); };
    EXPECT_EQ(engine::FrameLoop::run(app, options), 0);
    ASSERT_FALSE(runner.failed()) << runner.error();
    EXPECT_TRUE(runner.finished());

    PlayData* player = PlayData::data();
    EXPECT_TRUE(player->isBuildingBuilt(building::kAltar));
    EXPECT_TRUE(player->isBuildingBuilt(building::kBarracks));
    EXPECT_GT(player->getItemCount(itemtype::kSoldiersHome, 5001), 0);
    EXPECT_EQ(player->getMacrosCount(counter::kLastMap), 1);
    for (const char* shot : {"map_selection.png", "hero_lineup.png"}) {
        SDL_Surface* picture = IMG_Load((std::string("screenshots/first_expedition/") + shot).c_str());
        ASSERT_NE(picture, nullptr) << shot << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, 750) << shot;
        SDL_FreeSurface(picture);
    }
}

}  // namespace
}  // namespace scenario
