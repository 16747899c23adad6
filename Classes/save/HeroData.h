// The plain records of an owned hero, an equipment piece and a tavern candidate, field for field
// as in the save tables `hero`, `equip` and `jiuguanhero`. Zero-filled on construction, copied
// by value.
#pragma once

#include <array>

#include "save/DBUtil.h"

constexpr int kHeroEquipSlots = 6;
constexpr int kHeroSkillSlots = 5;
constexpr int kFightPositions = 6;

// staypos: below 0 hidden (kStayTraining while training), 0 idle, 1..99 an assistant
// position, kStayFightBase + p fight position p.
constexpr int kStayIdle = 0;
constexpr int kStayTraining = -888;
constexpr int kStayFightBase = 100;

// An owned hero (table `hero`).
struct HeroData {
    static constexpr int kTopStar = 6;  // stars run 1..6

    int seq = 0;
    int id = 0;     // hero template; -1 when the row was not found
    int star = 0;   // 1..6
    int level = 0;  // grade 1..5, fixed at recruitment
    int staypos = 0;
    int exp = 0;        // toward the next star
    int mingzhong = 0;  // hit
    int shanbi = 0;     // dodge
    int hp = 0;
    int resis = 0;
    int damage = 0;
    int tongshuai = 0;  // leadership
    int luck = 0;
    int baoji = 0;  // critical
    int heal = 0;
    int speed = 0;
    std::array<int, kHeroEquipSlots> equip{};  // piece seq worn in slot 1..6, 0 = empty
    std::array<int, kHeroSkillSlots> skill{};  // skill id per slot, 0 = empty
    bool isdie = false;

    // Experience needed for `stars` more stars from the current one (the target star's cost
    // only, not the ones between).
    int getStarupExp(int stars) const;
    // Experience the hero yields when consumed.
    int getTurnedExp() const;
};

// An equipment piece (table `equip`; where it is, isown, is not kept here).
struct EquipData {
    int seq = 0;
    int id = 0;  // equipment item
    int mingzhong = 0;
    int shanbi = 0;
    int hp = 0;
    int resis = 0;
    int damage = 0;
    int tongshuai = 0;
    int luck = 0;
    int baoji = 0;
    int gold = 0;   // sale price
    int gem = 0;    // gem price
    int level = 0;  // quality 1..5
    int heal = 0;
    int speed = 0;
};

// A tavern candidate (table `jiuguanhero`); exactly one of gold and gem is its price.
struct JiuguanHeroData {
    int seq = 0;
    int id = 0;
    int level = 0;  // grade 1..5
    int mingzhong = 0;
    int shanbi = 0;
    int hp = 0;
    int resis = 0;
    int damage = 0;
    int tongshuai = 0;
    int luck = 0;
    int baoji = 0;
    int gold = 0;
    int gem = 0;
    int heal = 0;
    int speed = 0;
    std::array<int, kHeroSkillSlots> skill{};
};

// The star multiplier 1 + 0.3 x (star - 1)^2 applied to stored hero attributes and skill values.
double starMultiplier(int star);
// int(value x starMultiplier(star)).
int starScaled(int value, int star);

// Records read from save rows (columns as named in the tables; missing columns read 0).
HeroData heroFromRow(const DbRow& row);
EquipData equipFromRow(const DbRow& row);
JiuguanHeroData jiuguanHeroFromRow(const DbRow& row);
