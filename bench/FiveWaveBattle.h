// The benchmarks' battle: five waves of 8 enemy stacks against 10 party stacks, with six heroes
// casting, on the shipped content.
#pragma once

#include <vector>

#include "BattleSetup.h"

namespace bench_game {

// Builds the same setup on every call, with a fixed seed, so that benchmark runs work on equal
// input. The party is troops 5001 to 5010 with 400 each, and enemy stacks grow from 60 in the
// first wave to 100 in the last.
inline BattleSetup fiveWaveSetup() {
    BattleSetup setup;
    setup.seed = 17;
    setup.map = 18;
    for (int k = 1; k <= 10; ++k) {
        setup.soldiers.push_back(EnemyInfo{5000 + k, 400, 1});
    }
    for (int wave = 0; wave < 5; ++wave) {
        std::vector<EnemyInfo> groups;
        for (int g = 0; g < 8; ++g) {
            // Troop ids run through 1 to 20 across the waves and then wrap: wave 2, group 4 gives
            // index 20 and so troop 1 again.
            groups.push_back(EnemyInfo{1 + (wave * 8 + g) % 20, 60 + 10 * wave, 1});
        }
        setup.waves.push_back(groups);
    }
    const int skills[6][3] = {{1, 4, 0}, {2, 5, 0}, {3, 6, 0}, {9, 10, 0}, {11, 13, 0}, {14, 16, 17}};
    for (int p = 1; p <= 6; ++p) {
        SetupHero hero;
        hero.position = p;
        hero.templateId = p;
        hero.grade = 1 + p % 5;
        hero.star = 1 + p % 3;
        hero.attributes = {0, 20, 50, 20, 10, 0, 10, 10, 0, 5};
        hero.skills = {skills[p - 1][0], skills[p - 1][1], skills[p - 1][2], 0, 0};
        setup.heroes.push_back(hero);
    }
    return setup;
}

}  // namespace bench_game
