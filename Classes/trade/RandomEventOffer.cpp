/*
 * Picks a random event and opens its pop-up on the running scene when the player is idle.
 * offerRandomEventIfDue tests the scene, the gap and the dice first, and only then has
 * eligibleRandomEvents filter the event table. The time of the last offer is shared through
 * PlayData: it is set here and set again by RandomLayer when the pop-up closes.
 */
#include "trade/RandomEventOffer.h"

#include "save/GameSwitches.h"
#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "save/GameSwitches.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "trade/RandomEventRules.h"
#include "trade/RandomLayer.h"

namespace {

constexpr float kQuietSeconds = 80;
constexpr int kMinimumGap = 60;
constexpr int kChancePercent = 20;

}  // namespace

std::vector<int> eligibleRandomEvents() {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    const int lastMap = PlayData::data()->getMacrosCount(counter::kLastMap);
    const bool reviewing = isBanhaoReviewing();
    std::vector<int> events;
    for (unsigned short id : tables->getRandomIds()) {
        const tagTRandomCfg* event = tables->getRandomCfg(id);
        if (event->lowestMap > lastMap) {
            continue;
        }
        if (event->kind == random_event::kGift && isRandomGiftTaken(event->subject)) {
            continue;
        }
        if (event->kind == random_event::kGamble && reviewing) {
            continue;
        }
        events.push_back(id);
    }
    return events;
}

bool offerRandomEventIfDue(int now) {
    PlayData* player = PlayData::data();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return false;
    }
    const bool quiet = player->mainSceneSeconds > kQuietSeconds && scene->getChildByTag(kRandomEventTag) == nullptr &&
                       player->openLayerCount < 1;
    // The gap must be exceeded: after an offer at 1000, 1060 is still too early and 1061 passes. A
    // last time of 0 counts as passed.
    const bool gapPassed = player->lastRandomEventTime == 0 || now - player->lastRandomEventTime > kMinimumGap;
    if (!quiet || !gapPassed || engine::Random::below(100) >= kChancePercent) {
        return false;
    }
    const std::vector<int> events = eligibleRandomEvents();
    if (events.empty()) {
        return false;
    }
    // Stamped before the pop-up is built, so the gap runs, and the result is true, even if show
    // returns nullptr.
    player->lastRandomEventTime = now;
    const int chosen = events[engine::Random::next() % events.size()];
    RandomLayer::show(scene, chosen);
    return true;
}
