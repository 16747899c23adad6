// scripts/first_expedition.txt played by the desktop frame loop from an empty save, rendering
// offscreen; the save is checked at the end.
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ScriptRunSupport.h"
#include "city/BuildingIds.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

class FirstExpeditionTest : public ScriptRunTest {};

TEST_F(FirstExpeditionTest, FromAnEmptySaveToTheMap) {
    std::ifstream file(std::string(BRENMARCH_SOURCE_DIR) + "/tests/scenario/scripts/first_expedition.txt");
    std::stringstream text;
    text << file.rdbuf();
    std::filesystem::create_directories("screenshots/first_expedition");
    EXPECT_EQ(run(text.str(), engine::RunOptions::Display::Offscreen), 0);
    ASSERT_FALSE(runner_->failed()) << runner_->error();
    EXPECT_TRUE(runner_->finished());

    PlayData* player = PlayData::data();
    EXPECT_TRUE(player->isBuildingBuilt(building::kAltar));
    EXPECT_TRUE(player->isBuildingBuilt(building::kBarracks));
    EXPECT_EQ(player->getAllHeroVector(-1).size(), 1u);
    EXPECT_GT(player->getSumCount(itemtype::kSoldiersMarching), 0);
    EXPECT_LE(player->getUsedTongshuai(), player->getTotalTongshuai());
    EXPECT_EQ(player->getMacrosCount(counter::kLastMap), 1);
    EXPECT_EQ(player->getMacrosCount(counter::kDepartures), 1);
    for (const char* shot : {"map_selection.png", "hero_lineup.png", "soldier_lineup.png", "map.png"}) {
        SDL_Surface* picture = IMG_Load((std::string("screenshots/first_expedition/") + shot).c_str());
        ASSERT_NE(picture, nullptr) << shot << ": " << IMG_GetError();
        EXPECT_EQ(picture->w, 750) << shot;
        SDL_FreeSurface(picture);
    }
}

}  // namespace
}  // namespace scenario
