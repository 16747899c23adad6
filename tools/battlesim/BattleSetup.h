// The battle setup file of battlesim (JSON; the format is in docs/BATTLE.md and --help).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/EnemyInfo.h"

// Hero and equipment attributes in the setup's order: hit, dodge, health, resistance, damage,
// leadership, luck, critical, heal, speed.
using SetupAttributes = std::array<int, 10>;

struct SetupEquipment {
    int slot = 0;     // 1..6
    int item = 0;     // equipment template item id
    int enhance = 0;  // 0..6
    SetupAttributes attributes{};
};

struct SetupHero {
    int position = 0;  // fight position 1..6
    int templateId = 1;
    int grade = 1;  // 1..5
    int star = 1;   // 1..6
    SetupAttributes attributes{};
    std::array<int, 5> skills{};
    std::vector<SetupEquipment> equipment;
};

struct SetupTouch {
    enum Button { kPotion, kSpeed };
    int frame = 0;  // after this many frames of the battle
    Button button = kPotion;
};

struct BattleSetup {
    uint32_t seed = 1;
    std::vector<SetupHero> heroes;
    std::vector<EnemyInfo> soldiers;            // troop and count of each party stack
    std::vector<std::vector<EnemyInfo>> waves;  // 1..5 waves of enemy groups
    bool wall = false;
    bool enemyHeroes = false;
    int eternalFloor = 0;
    int bossHealth = 0;
    int trialGround = -1;  // 0..2: a trial-ground battle of that difficulty (its wave is rolled)
    int map = 1;
    int potions = 3;  // battle potions held (item 106)
    std::vector<SetupTouch> touches;
};

// The setup, or nothing with `error` saying where and why.
std::optional<BattleSetup> parseBattleSetup(const std::string& json, std::string& error);
