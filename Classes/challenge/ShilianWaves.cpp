/*
 * Plans a trial battle from the map tables: the difficulty selects a map, and that map's monster
 * pool and count limits shape the groups.
 */
#include "challenge/ShilianWaves.h"

#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "map/MonsterGroups.h"

namespace shilian {

namespace {

constexpr int kMaps[kDifficulties] = {2, 6, 10};
constexpr int kMaxExtraGroups = 4;

}  // namespace

int clampDifficulty(int difficulty) {
    if (difficulty < 0 || difficulty >= kDifficulties) {
        engine::logWarning("Trial ground: difficulty %d does not exist; 0 is used", difficulty);
        return 0;
    }
    return difficulty;
}

int mapOfDifficulty(int difficulty) {
    return kMaps[clampDifficulty(difficulty)];
}

std::vector<EnemyInfo> rollEnemies(int difficulty) {
    const int map = mapOfDifficulty(difficulty);
    DataConfigMgr* tables = DataConfigMgr::GetInstance();
    const std::vector<int> pool = tables->getRandMonster(map);
    const tagTMapCfg* record = tables->getMapCfg(static_cast<unsigned short>(map));
    std::vector<EnemyInfo> groups;
    // An empty pool has no index to draw, and the record is dereferenced below, so either gap ends
    // in an empty list.
    if (pool.empty() || record == nullptr) {
        engine::logWarning("Trial ground: map %d has no monster pool or no record", map);
        return groups;
    }
    // Each call draws from the whole pool again, so one troop can fill several groups.
    auto poolTroop = [&pool] { return pool[static_cast<size_t>(engine::Random::below(int(pool.size())))]; };
    const int first = poolTroop();
    groups.push_back({first, monster_groups::firstGroupCount(record->minMonsters, record->maxMonsters), 1});
    // The number of small groups is rolled once, when the loop starts: a roll of 3 gives 4 of
    // them, 5 groups in all.
    for (int more = 1 + engine::Random::below(kMaxExtraGroups); more > 0; --more) {
        const int troop = poolTroop();
        groups.push_back({troop, monster_groups::smallGroupCount(record->minMonsters), 1});
    }
    return groups;
}

}  // namespace shilian
