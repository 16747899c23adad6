/*
 * Builds the list of enemy waves for the three kinds of map battle: strongholds, camps and chance
 * encounters. Each planner draws troops from the source's pool, sizes the main group in its own
 * way and appends extra groups through a shared helper. Counts come either from the map's minimum
 * and maximum or from the party's power. The planners only describe the battle and return the
 * plan.
 */
#include "map/MapBattlePlan.h"

#include "data/DataConfigMgr.h"
#include "engine/base/Random.h"
#include "heroes/HeroStrength.h"
#include "map/MonsterGroups.h"
#include "map/WorldMapRules.h"

namespace {

constexpr int kPowerMap = worldmap::kPowerScaledMap;
constexpr double kBossFactor = 1.3;
// Extra groups on map 17 hold this share of the party's power.
constexpr double kCampExtraShare = 0.6;
constexpr double kEncounterExtraShare = 0.7;

MapBattlePlan::Group poolGroup(const MonsterSource& source, int count) {
    return {source.randomTroop(), count, 1};
}

// An extra group: on map 17 sized from a share of the party's power, elsewhere a small group.
MapBattlePlan::Group extraGroup(const MonsterSource& source, double powerShare) {
    MapBattlePlan::Group group = poolGroup(source, 1);
    // A share of 0 selects the small group even on map 17, which is how stronghold battles opt out
    // of power scaling.
    group.count = source.mapId == kPowerMap && powerShare > 0
                      ? monster_groups::countFromPower(powerShare * source.powerRatio(group.troop))
                      : monster_groups::smallGroupCount(source.minimum);
    return group;
}

void addExtraGroups(const MonsterSource& source, std::vector<MapBattlePlan::Group>& wave, int k, double powerShare) {
    for (int i = 0; i < k; ++i) {
        wave.push_back(extraGroup(source, powerShare));
    }
}

}  // namespace

int MonsterSource::randomTroop() const {
    // An empty pool answers troop 0, which also avoids a modulo by zero.
    return pool.empty() ? 0 : pool[engine::Random::next() % pool.size()];
}

double MonsterSource::powerRatio(int troop) const {
    const tagTBingzhongCfg* record = DataConfigMgr::GetInstance()->getBingzhongCfg(static_cast<unsigned short>(troop));
    const float power = record != nullptr ? getFightPower(record) : 0;
    // Tells how many times the troop's power fits into the party's: 9000 against 45 gives 200, and
    // a share of 0.6 makes that 120. A missing record or zero power gives 0 instead of a division
    // by zero.
    return power > 0 ? static_cast<double>(static_cast<float>(teamPower) / power) : 0;
}

MapBattlePlan planJudianBattle(const MonsterSource& source, const tagTMapfactorCfg& judian) {
    MapBattlePlan plan;
    plan.removeObjectOnWin = true;
    // The plan keeps a pointer, not a copy, so the caller's record has to outlive it.
    plan.judian = &judian;
    plan.wall = source.mapId == worldmap::kWalledMap;
    const int waves = judian.waves;
    // Builds every wave but the last: with 3 waves this runs twice, and with 1 not at all. The
    // last wave follows separately because it may hold the boss.
    for (int w = 0; w + 1 < waves; ++w) {
        std::vector<MapBattlePlan::Group> wave;
        wave.push_back(poolGroup(source, monster_groups::firstGroupCount(source.minimum, source.maximum)));
        addExtraGroups(source, wave, monster_groups::extraGroups(source.mapId), 0);
        plan.waves.push_back(wave);
    }
    if (waves >= 1) {
        std::vector<MapBattlePlan::Group> last;
        // Boss id 0 means no boss, and the last wave then consists of extra groups alone. The boss
        // count is cut to a whole number, so a maximum of 25 gives 32.5 and then 32.
        if (judian.bossId != 0) {
            last.push_back({judian.bossId, static_cast<int>(source.maximum * kBossFactor), 1});
        }
        addExtraGroups(source, last, monster_groups::lastWaveExtraGroups(source.mapId), 0);
        plan.waves.push_back(last);
    }
    return plan;
}

MapBattlePlan planCampBattle(const MonsterSource& source, MapBattlePlan::Group stored, bool enemyHero) {
    MapBattlePlan plan;
    plan.removeObjectOnWin = true;
    plan.enemyHero = enemyHero;
    std::vector<MapBattlePlan::Group> wave;
    // A troop below 1 means no group was stored, so one is drawn here. Its count matches the
    // party's full power on any map, unlike an encounter, which does so on map 17 alone.
    if (stored.troop < 1) {
        stored = poolGroup(source, 1);
        stored.count = monster_groups::countFromPower(source.powerRatio(stored.troop));
    }
    wave.push_back(stored);
    addExtraGroups(source, wave, monster_groups::extraGroups(source.mapId), kCampExtraShare);
    plan.waves.push_back(wave);
    return plan;
}

MapBattlePlan planEncounter(const MonsterSource& source) {
    MapBattlePlan plan;
    std::vector<MapBattlePlan::Group> wave;
    MapBattlePlan::Group first = poolGroup(source, 1);
    // The troop has to be drawn before the count, since the power ratio depends on which troop it
    // is. Other maps size the group from their minimum and maximum.
    first.count = source.mapId == kPowerMap ? monster_groups::countFromPower(source.powerRatio(first.troop))
                                            : monster_groups::firstGroupCount(source.minimum, source.maximum);
    wave.push_back(first);
    addExtraGroups(source, wave, monster_groups::extraGroups(source.mapId), kEncounterExtraShare);
    plan.waves.push_back(wave);
    return plan;
}
