// Pictures of the battle, the victory and the defeat screens with the shipped content, written
// into the build tree (tests/battle/*.png) for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BattleRun.h"
#include "battle/FightLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

// Creates the directory when it is missing, so a fresh build tree needs no preparation.
std::string picture(const char* name) {
    const std::filesystem::path dir = std::filesystem::path(BRENMARCH_BINARY_DIR) / "tests" / "battle";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// The enemy wave is the same for every call and the seed is fixed; the size of the four party
// stacks decides the outcome. With 300 units each the party wins, with 2 it loses.
BattleSetup shownBattle(int partyUnits) {
    BattleSetup setup;
    setup.seed = 5;
    setup.map = 5;
    for (int k = 1; k <= 4; ++k) {
        setup.soldiers.push_back(EnemyInfo{5000 + k, partyUnits, 1});
    }
    setup.waves = {
        {EnemyInfo{1, 40, 1}, EnemyInfo{2, 40, 1}, EnemyInfo{3, 30, 1}, EnemyInfo{4, 30, 1}, EnemyInfo{5, 20, 1}}};
    for (int p = 1; p <= 3; ++p) {
        SetupHero hero;
        hero.position = p;
        hero.templateId = p * 5;
        hero.grade = 3;
        hero.star = 2;
        // Gives the three heroes the skill pairs 1 and 4, 2 and 5, 3 and 6.
        hero.skills = {p, p + 3, 0, 0, 0};
        setup.heroes.push_back(hero);
    }
    return setup;
}

void expectPicture(BattleSim& sim, const char* name) {
    std::string path = picture(name);
    ASSERT_TRUE(sim.screenshot(path));
    // The size is a low bar that catches an empty or nearly empty file; what the picture shows is
    // left to the viewer.
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

TEST(BattleScreenshotTest, BattleVictoryAndDefeat) {
    SimOptions options;
    options.draw = true;
    {
        BattleSetup setup = shownBattle(300);
        setup.enemyHeroes = true;
        BattleSim sim(setup, options);
        std::string error;
        ASSERT_TRUE(sim.start(error)) << error;
        // Runs 360 frames so that the first picture shows a fight under way.
        for (int frame = 0; frame < 60 * 6; ++frame) {
            sim.step();
        }
        expectPicture(sim, "battle.png");
        ASSERT_TRUE(sim.runToEnd(error)) << error;
        sim.step();
        expectPicture(sim, "victory.png");
    }
    {
        // The first battle has been destroyed with its block, so the two simulations do not
        // overlap.
        BattleSim sim(shownBattle(2), options);
        std::string error;
        ASSERT_TRUE(sim.start(error)) << error;
        ASSERT_TRUE(sim.runToEnd(error)) << error;
        sim.step();
        expectPicture(sim, "defeat.png");
    }
}

}  // namespace
