#include "battle/BattleHooks.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "events/HongbaoWindow.h"
#include "map/MapLayer.h"
#include "save/PlayData.h"

BattleHooks& battleHooks() {
    static BattleHooks hooks;
    return hooks;
}

namespace battle_hooks {

bool hasMapLayer() {
    return MapLayer::getMapLayer() != nullptr;
}

engine::Node* mapLayerParent() {
    MapLayer* map = MapLayer::getMapLayer();
    return map != nullptr ? map->getParent() : nullptr;
}

void removeTiled() {
    if (MapLayer* map = MapLayer::getMapLayer()) {
        map->removeTiled();
    }
}

void finishJudian() {
    if (MapLayer* map = MapLayer::getMapLayer()) {
        map->finishJudian();
    }
}

void delayshowJudianJuqing() {
    if (MapLayer* map = MapLayer::getMapLayer()) {
        map->delayshowJudianJuqing();
    }
}

void freeEnemyHero() {
    if (MapLayer* map = MapLayer::getMapLayer()) {
        map->reviveOnMap();
    }
}

void hidePartyMarker() {
    MapLayer* map = MapLayer::getMapLayer();
    if (map != nullptr && map->getSelfSprite() != nullptr) {
        map->getSelfSprite()->setPosition(-1, -1);
    }
}

int teamPower() {
    return hasMapLayer() ? PlayData::data()->getMaxTeamPower() : -1;
}

bool redEnvelopeWindow() {
    return isHongbaoAvaible();
}

int nextRewardWave() {
    if (battleHooks().nextRewardWave) {
        return battleHooks().nextRewardWave();
    }
    engine::log("YonhengshilianLayer::getNextRewardWave is not built yet");
    return 0;
}

void ownWaveReward(int floor) {
    if (battleHooks().ownWaveReward) {
        battleHooks().ownWaveReward(floor);
    } else {
        engine::log("YonhengshilianLayer::ownWaveReward is not built yet");
    }
}

void showHeroInfo(int heroSeq) {
    if (battleHooks().showHeroInfo) {
        battleHooks().showHeroInfo(heroSeq);
    } else {
        engine::log("BHeroInfoLayer is not built yet");
    }
}

}  // namespace battle_hooks
