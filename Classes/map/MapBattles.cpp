// Battles the map starts: monster camps, the roaming enemy hero, random encounters and
// strongholds, handed to the battle screen.
#include "battle/FightLayer.h"
#include "engine/base/Random.h"
#include "map/MapLayer.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"

namespace {
// The enemy hero's row key (it never has a stored row).
constexpr int kEnemyHeroKey = -10;
// The counter is raised before it is compared, so the first five steps after an encounter never
// start another one and the sixth is the first that rolls.
constexpr int kStepsBeforeEncounters = 5;
}  // namespace

MonsterSource MapLayer::monsterSource() const {
    MonsterSource source;
    source.mapId = mapId_;
    source.minimum = mapRecord_->minMonsters;
    source.maximum = mapRecord_->maxMonsters;
    source.pool = monsterPool_;
    source.teamPower = PlayData::data()->getMaxTeamPower();
    return source;
}

// The enemy hero is looked up under the key (-10, -10). As that finds no row, `stored` keeps troop
// 0 and planCampBattle draws a new group for it.
void MapLayer::attackMonster(bool enemyHero) {
    const int x = enemyHero ? kEnemyHeroKey : touchedObject_.first;
    const int y = enemyHero ? kEnemyHeroKey : touchedObject_.second;
    const DbRows rows = PlayData::data()->getJudianVector(mapId_, x, y);
    MapBattlePlan::Group stored{0, 0, 1};
    if (!rows.empty()) {
        stored = {rowInt(rows.front(), "mid"), rowInt(rows.front(), "mcount"), rowInt(rows.front(), "mlevel")};
    }
    // While this is set, enemyInReach returns false, so the hero cannot be met again until
    // reviveOnMap clears it. A camp battle sets it to false.
    enemyInFight_ = enemyHero;
    startBattle(planCampBattle(monsterSource(), stored, enemyHero));
}

void MapLayer::countEncounterStep() {
    ++encounterSteps_;
    // The roll is 0 to 99 and is drawn only after the quiet steps. With a chance of 30 the values
    // 0 to 29 start a battle; a chance of 0 never does.
    if (encounterSteps_ <= kStepsBeforeEncounters ||
        static_cast<int>(engine::Random::next() % 100) >= getEncounterChance()) {
        return;
    }
    encounterSteps_ = 0;
    moveFinish();
    startBattle(planEncounter(monsterSource()));
}

void MapLayer::reviveOnMap() {
    enemyInFight_ = false;
    objectJustHandled_ = true;
}

// Callers pass a temporary plan, so everything the fight needs from it is handed over before this
// returns. Waves are numbered from 0: three waves fill the indexes 0, 1 and 2.
void MapLayer::startBattle(const MapBattlePlan& plan) {
    FightLayer* fight = FightLayer::create();
    const int waves = static_cast<int>(plan.waves.size());
    fight->setFightLevel(waves, plan.removeObjectOnWin);
    if (plan.judian != nullptr) {
        fight->setJudian(plan.judian);
    }
    for (int w = 0; w < waves; ++w) {
        std::vector<EnemyInfo> list;
        for (const MapBattlePlan::Group& group : plan.waves[w]) {
            list.push_back({group.troop, group.count, group.level});
        }
        fight->setEnemyInfo(list, w);
    }
    if (plan.enemyHero) {
        fight->enableEnemyHero();
    }
    if (plan.wall) {
        fight->setWall(true);
    }
    FightLayer::pushFightScene(fight);
    fight->startFight();
}
