/*
 * Builds a clipping panel on the running scene and lets an action sequence remove it.
 */
#include "ui/UnderTitleBar.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "ui/TitleLayer.h"
#include "ui/VisibleRect.h"

engine::Node* addUnderTitleBar(int depth, int tag, float seconds) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    // Removing the earlier holder first keeps two notices from overlapping under one tag.
    scene->removeChildByTag(tag);
    engine::ui::Panel* holder = engine::ui::Panel::create();
    holder->setTouchEnabled(false);
    holder->setClippingEnabled(true);
    holder->setPosition(0, 0);  // children are placed in the scene's space
    // With a visible top of 1334 and the bar's height of 80, children are cut off above y = 1254.
    holder->setContentSize({visibleRight(), visibleTop() - TitleLayer::kHeight});
    scene->addChild(holder, depth, tag);
    holder->runAction(engine::Sequence::create({engine::DelayTime::create(seconds), engine::RemoveSelf::create()}));
    return holder;
}
