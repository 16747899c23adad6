/*
 * Chooses the opening scene from two settings and the saved player data, hands it to the director,
 * then starts what runs beside it. The choice falls through a chain of tests, and the first that
 * fails to support resuming an expedition ends it in the city. Asking is not free of effects: it
 * consumes the crash flag, so a second call in the same start can answer differently. A map scene
 * that cannot be made also becomes the city.
 */
#include "app/StartGame.h"

#include "app/Kaichang.h"
#include "city/MainScene.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Transition.h"
#include "map/MapLayer.h"
#include "net/HttpHandler.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/GameSound.h"

namespace {

constexpr float kFadeSeconds = 0.8f;
constexpr float kGameLoopDelay = 1.0f;

// Counters of the saved expedition: the party's map point and the map last entered.
// Soldiers marching with the party.
// The power-scaled map is never resumed.
constexpr int kNoResumeMap = 17;

engine::Scene* makeFirstScene() {
    switch (pickFirstScene()) {
        case FirstScene::Opening: return Kaichang::scene(1);
        case FirstScene::WorldMap:
            if (engine::Scene* map = MapLayer::scene()) return map;
            break;
        case FirstScene::City: break;
    }
    return MainScene::create();
}

}  // namespace

FirstScene pickFirstScene() {
    engine::Settings& settings = engine::Settings::instance();
    if (settings.getInt(kShowKaichangKey) == 0) {
        return FirstScene::Opening;
    }
    PlayData* player = PlayData::data();
    const int x = player->getMacrosCount(counter::kPartyX);
    const int y = player->getMacrosCount(counter::kPartyY);
    if (y < 1 || x < 1) {
        return FirstScene::City;
    }
    // A saved point alone is not enough to resume: soldiers must still be marching with the party.
    if (player->getItemVector(itemtype::kSoldiersMarching).empty() ||
        player->getMacrosCount(counter::kLastMap) == kNoResumeMap) {
        return FirstScene::City;
    }
    if (settings.getInt(kCrashInMapKey) != 0) {
        // Cleared before leaving, so one crash diverts one start; the next start with the same
        // save resumes the map.
        settings.setInt(kCrashInMapKey, 0);
        settings.flush();
        return FirstScene::City;
    }
    return FirstScene::WorldMap;
}

void startGame(bool replace) {
    engine::Scene* scene = makeFirstScene();
    engine::Director* director = engine::Director::getInstance();
    if (replace) {
        director->replaceScene(engine::TransitionFade::create(kFadeSeconds, scene));
    } else {
        director->runWithScene(scene);
    }
    scene->scheduleOnce([](float) { PlayData::data()->startGameLoop(); }, kGameLoopDelay, "startGameLoop");
    HttpHandler::getIns()->login();
    director->setClickSoundHook(playGameSound);
    PlayData::data()->gameStarted = true;
}
