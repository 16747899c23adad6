/*
 * Fills the battle's hook table with small functions that act on the world map and the save data.
 * Each hook looks up the current map or player data when it is called, not at installation, so the
 * table holds no pointer to a map that may be gone by then.
 */
#include "map/WorldMapInstall.h"

#include "battle/BattleHooks.h"
#include "map/MapLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

// Runs a MapLayer member function on the current map, and does nothing when there is none, so the
// battle can call these hooks without checking first.
void onMap(void (MapLayer::*operation)()) {
    if (MapLayer* map = MapLayer::getMapLayer()) {
        (map->*operation)();
    }
}

}  // namespace

void installWorldMap() {
    // What the battle's result screens do to the map below them.
    BattleHooks& battle = battleHooks();
    battle.hasMapLayer = [] { return MapLayer::getMapLayer() != nullptr; };
    battle.mapLayerParent = []() -> engine::Node* {
        MapLayer* map = MapLayer::getMapLayer();
        return map != nullptr ? map->getParent() : nullptr;
    };
    battle.removeTiled = [] { onMap(&MapLayer::removeTiled); };
    battle.finishJudian = [] { onMap(&MapLayer::finishJudian); };
    battle.delayshowJudianJuqing = [] { onMap(&MapLayer::delayshowJudianJuqing); };
    battle.freeEnemyHero = [] { onMap(&MapLayer::reviveOnMap); };
    // Works on the saved counters alone and so needs no map layer; both coordinates become -1.
    battle.hidePartyMarker = [] {
        PlayData* player = PlayData::data();
        player->setMacros(counter::kPartyX, -1);
        player->setMacros(counter::kPartyY, -1);
    };
    battle.teamPower = [] { return PlayData::data()->getMaxTeamPower(); };
}
