/*
 * Leads from a challenge screen to its battle, either at once through a confirm box or by way of
 * the hero and soldier pages. The start action travels with the chosen path: the confirm box holds
 * it directly, while the lineup path stores it as the soldier page's static callback, which
 * depart() there runs.
 */
#include "troops/LineupStart.h"

#include <utility>

#include "data/LocalLanguage.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "troops/HeroChooseLayerFight.h"
#include "troops/SoliderChooseLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/LayerBg.h"
#include "ui/Notices.h"
#include "ui/TipLayer.h"

namespace {

constexpr int kTextNoPartyNorSoldiers = 58;
constexpr int kTextFightWithLineup = 80;
constexpr int kConfirmDepth = 999;

}  // namespace

void startWithLineup(engine::Node* owner, TargetAction startAction) {
    PlayData* player = PlayData::data();
    // Both are required: soldiers marching without any leadership do not count as a party ready to
    // fight.
    if (player->getSumCount(itemtype::kSoldiersMarching) >= 1 && player->getTotalTongshuai() >= 1) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (scene == nullptr) {
            return;
        }
        TipLayer* confirm = TipLayer::create(localLanguage(kTextFightWithLineup), startAction);
        // Cancelling opens the lineup instead of dropping the fight, so startAction is copied into
        // this callback while the box keeps its own copy.
        confirm->setCancelCallback(
            TargetAction(owner, [owner, startAction](engine::Ref*) { openLineupSelection(owner, startAction); }));
        scene->addChild(confirm, kConfirmDepth);
        return;
    }
    if (player->getSumCount(itemtype::kSoldiersHome) < 1) {
        showStringCenter(localLanguage(kTextNoPartyNorSoldiers));
        return;
    }
    openLineupSelection(owner, std::move(startAction));
}

void openLineupSelection(engine::Node* owner, TargetAction startAction) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The page is created before anything else changes, so on failure the owner stays visible and
    // the stored callback is untouched.
    HeroChooseLayerFight* lineup = scene == nullptr ? nullptr : HeroChooseLayerFight::create();
    if (lineup == nullptr) {
        return;
    }
    // Departing starts the battle once; the callback is then dropped so that it no longer keeps
    // the screen that started it alive.
    engine::Ref* target = startAction.target();
    // The wrapper is bound to the same target as startAction. It clears the stored callback before
    // starting the battle, so a callback set during the start is not wiped afterwards.
    SoliderChooseLayer::setCallback(TargetAction(target, [startAction](engine::Ref* sender) {
        SoliderChooseLayer::clearCallback();
        startAction(sender);
    }));
    if (owner != nullptr) {
        lineup->setPrevLayer(owner);
        // A LayerBg has its own way of hiding; other nodes are just made invisible.
        if (auto* page = dynamic_cast<LayerBg*>(owner)) {
            page->hideSelf();
        } else {
            owner->setVisible(false);
        }
    }
    scene->addChild(lineup, SoliderChooseLayer::kDepth);
}
