/*
 * Decides, second by second, whether the city offers a random event, draws one from the eligible
 * ids and hands it to the installed presenter. The timing state lives in PlayData: the seconds on
 * the scene, the number of open layers and the time of the last offer. The presenter is kept in a
 * function-local static, so installing one replaces the previous one.
 */
#include "city/RandomEventOffer.h"

#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "save/GameSwitches.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"

namespace {

constexpr float kQuietSeconds = 80;
constexpr int kMinimumGap = 60;
constexpr int kChancePercent = 20;
constexpr int kGamble = 1;
constexpr int kGift = 5;

RandomEventPresenter& presenter() {
    static RandomEventPresenter installed;
    return installed;
}

}  // namespace

void setRandomEventPresenter(RandomEventPresenter installed) {
    presenter() = std::move(installed);
}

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
        if (event->kind == kGift && engine::Settings::instance().getInt(formatText("song%d", event->subject), 0) != 0) {
            continue;
        }
        if (event->kind == kGamble && reviewing) {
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
    // 0 means no offer yet. The gap is strict: after an offer at 1000, second 1060 is too early
    // and 1061 passes.
    const bool gapPassed = player->lastRandomEventTime == 0 || now - player->lastRandomEventTime > kMinimumGap;
    // The draw comes last, so it is made only when the other conditions hold; results 0 to 19 let
    // the offer through.
    if (!quiet || !gapPassed || engine::Random::below(100) >= kChancePercent) {
        return false;
    }
    const std::vector<int> events = eligibleRandomEvents();
    // Also keeps the modulo below from dividing by zero. The last-offer time stays as it was, so
    // the next second may try again.
    if (events.empty()) {
        return false;
    }
    // Set before the presenter is looked at, so an offer that is only logged starts the gap too.
    player->lastRandomEventTime = now;
    const int chosen = events[engine::Random::next() % events.size()];
    if (presenter()) {
        presenter()(chosen);
    } else {
        engine::log("Random event %d is due, but no RandomLayer is installed to show it", chosen);
    }
    return true;
}
