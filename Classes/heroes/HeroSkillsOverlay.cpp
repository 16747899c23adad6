#include "heroes/HeroSkillsOverlay.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/NineSliceSprite.h"
#include "heroes/SkillDes.h"
#include "save/HeroData.h"
#include "save/PlayData.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kOverlayTag = 778;
constexpr int kOverlayDepth = 9998;
constexpr float kCardX = 75;
constexpr float kFirstCardBelowTop = 110;
constexpr float kCardStep = 106;
constexpr float kShownSeconds = 3;

}  // namespace

void showHeroSkills(int seq) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return;
    }
    scene->removeChildByTag(kOverlayTag);
    const HeroData hero = PlayData::data()->getHero(seq);
    engine::Node* overlay = engine::Node::create();
    int shown = 0;
    for (int skill : hero.skill) {
        if (skill <= 0) {
            continue;
        }
        const engine::Vec2 place(kCardX, visibleTop() - kFirstCardBelowTop - kCardStep * static_cast<float>(shown));
        engine::NineSliceSprite* frame = engine::NineSliceSprite::createWithSpriteFrameName("ui/kuangti/ditu03.png");
        frame->setAnchorPoint({0, 0});
        frame->setPosition(place);
        overlay->addChild(frame, 0);
        SkillDes* card = SkillDes::create();
        card->setSkill(skill, hero.level, hero.star);
        card->setPosition(place);
        overlay->addChild(card, 1);
        ++shown;
    }
    scene->addChild(overlay, kOverlayDepth, kOverlayTag);
    overlay->runAction(
        engine::Sequence::create({engine::DelayTime::create(kShownSeconds),
                                  engine::CallFuncN::create([](engine::Node* node) { node->removeFromParent(); })}));
}
