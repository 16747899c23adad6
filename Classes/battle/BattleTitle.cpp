#include "battle/BattleTitle.h"

#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Label.h"

namespace battle_title {

namespace {

constexpr float kCentreX = 375;
constexpr float kFontSize = 64;
constexpr int kDepth = 8;             // over the field, under the layout's buttons and portraits
constexpr float kFadeSeconds = 0.8f;  // gone before the first blow lands or the dragon arrives

}  // namespace

void show(engine::Node* fight, const char* mapName, float y) {
    fight->removeChildByTag(kTag);
    engine::Label* title =
        engine::Label::createWithSystemFont(std::string("战场·") + (mapName != nullptr ? mapName : ""), "", kFontSize);
    title->enableOutline(engine::Color4B(20, 20, 28, 255), 3);
    title->setPosition(kCentreX, y);
    fight->addChild(title, kDepth, kTag);
}

void giveWay(engine::Node* fight) {
    if (engine::Node* title = fight->getChildByTag(kTag)) {
        title->runAction(
            engine::Sequence::create({engine::FadeOut::create(kFadeSeconds), engine::RemoveSelf::create()}));
    }
}

}  // namespace battle_title
