// The enemy side of a battle started on the world map: waves of monster groups drawn from the
// map's monster pool, and what the battle does for the map (remove the object on a win, a wall,
// an enemy-hero battle, the stronghold it is for).
#pragma once

#include <vector>

struct tagTMapfactorCfg;

struct MapBattlePlan {
    struct Group {
        int troop = 0;
        int count = 0;
        int level = 1;
    };
    std::vector<std::vector<Group>> waves;
    bool removeObjectOnWin = false;
    bool wall = false;
    bool enemyHero = false;
    const tagTMapfactorCfg* judian = nullptr;
};

// What the group sizes depend on: the map, its monster counts and pool, and on map 17 the
// party's power.
struct MonsterSource {
    int mapId = 0;
    int minimum = 0;
    int maximum = 0;
    std::vector<int> pool;  // troop types; never empty where battles happen
    int teamPower = 0;

    // A random pool troop (0 for an empty pool).
    int randomTroop() const;
    // Team power / the troop's fight power.
    double powerRatio(int troop) const;
};

// A stronghold: waves − 1 ordinary waves and a last wave led by the boss (1.3 × maximum).
MapBattlePlan planJudianBattle(const MonsterSource& source, const tagTMapfactorCfg& judian);
// A monster camp (its stored first group, or a new one when `stored.troop` < 1) or the enemy hero.
MapBattlePlan planCampBattle(const MonsterSource& source, MapBattlePlan::Group stored, bool enemyHero);
// A random encounter between objects.
MapBattlePlan planEncounter(const MonsterSource& source);
