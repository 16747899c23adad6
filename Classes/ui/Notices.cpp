/*
 * Shows short-lived toasts and modal tips, and passes redraw requests on to the title bar, map
 * toolbar and gem page. Calls that need the running scene look it up afresh from the director and
 * do nothing on it when there is none. Toasts carry an action chain that ends by removing them,
 * while blocking tips stay until something takes them away, which is why they are found again by
 * tag.
 */
#include "ui/Notices.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "ui/PageHooks.h"
#include "ui/TipLayer.h"
#include "ui/TipsLabel.h"
#include "ui/TitleLayer.h"
#include "ui/UiTags.h"
#include "ui/VisibleRect.h"

namespace {

constexpr const char* kToastFont = "Helvetica";
constexpr float kToastFontSize = 36;
constexpr const char* kToastStrip = "ui/kuangti/tuodongtiaoditu.png";
constexpr int kToastSlots = 6;
constexpr int kBlockingDepth = 99999;
constexpr int kBlockingPriority = -999999;

// The vertical slot of the next centred toast, 0..5.
int showCenterSeq = 0;

// Wider texts wrap: the strip grows to 1.2 times its size, and the screen is 750 wide.
constexpr float kToastTextWidth = 560;

engine::Label* toastLabel(const char* text) {
    engine::Label* label = engine::Label::createWithSystemFont(text, kToastFont, kToastFontSize);
    // The first label is built on one line to measure the text; only a text wider than 560 is
    // built again with that width as its limit. At the strip's peak scale of 1.2 this makes 672
    // units, still inside the screen.
    if (label->getContentSize().width > kToastTextWidth) {
        label = engine::Label::createWithSystemFont(text, kToastFont, kToastFontSize, engine::Size(kToastTextWidth, 0),
                                                    engine::TextHAlignment::Center);
    }
    label->enableOutline(engine::Color4B::BLACK, 1);
    return label;
}

}  // namespace

void showStringCenter(const char* text, engine::Node* parent) {
    if (text == nullptr) {
        return;
    }
    engine::log("[notice] %s", text);
    engine::Node* host = parent != nullptr ? parent : engine::Director::getInstance()->getRunningScene();
    if (host == nullptr) {
        return;
    }
    engine::Sprite* strip = engine::Sprite::createWithSpriteFrameName(kToastStrip);
    const engine::Vec2 centre = visibleCentre();
    // Slot 0 lies 100 above the centre and each later slot 50 lower, so slot 5 lies 150 below it.
    strip->setPosition(centre.x, centre.y + 100 - 50 * static_cast<float>(showCenterSeq));
    strip->setScale(0.9f);
    engine::Label* label = toastLabel(text);
    label->setPosition(strip->getContentSize().width / 2, strip->getContentSize().height / 2);
    strip->addChild(label);
    if (parent != nullptr) {
        host->addChild(strip, kTopDepth);
    } else {
        host->addChild(strip, kTopDepth, kCentreToastTag);
    }
    // The steps run one after another: the strip is at full size after 0.6 seconds, rises for 2
    // more and is removed at 2.6. The label is its child and goes with it.
    strip->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.3f, 1.2f),
        engine::ScaleTo::create(0.3f, 1.0f),
        engine::MoveBy::create(2.0f, {0, 150}),
        engine::RemoveSelf::create(),
    }));
    // Slots are handed out in turn, not by what is still showing: after 5 comes 0 again, even if
    // an older toast is there.
    showCenterSeq = (showCenterSeq + 1) % kToastSlots;
}

void showStringAtPos(const char* text, const engine::Vec2& point, const engine::Color3B& color) {
    if (text == nullptr) {
        return;
    }
    engine::log("[notice] %s", text);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return;
    }
    engine::Label* label = toastLabel(text);
    label->setPosition(point);
    label->setScale(0.9f);
    label->setColor(color);
    scene->addChild(label, kTopDepth);
    // Rise and fade run side by side for one second; the removal has to come last, after both have
    // ended.
    label->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.1f, 1.2f),
        engine::ScaleTo::create(0.1f, 1.0f),
        engine::Spawn::create({
            engine::MoveBy::create(1.0f, {0, 50}),
            engine::FadeOut::create(1.0f),
            engine::DelayTime::create(0.2f),
        }),
        engine::RemoveSelf::create(),
    }));
}

void addOneTips(const char* text) {
    TipsLabel::getIns()->addOneTips(text);
}

void showBlockingTip(const char* text, int tag) {
    engine::log("[blocking tip] %s", text != nullptr ? text : "");
    // Without a running scene only the log line above is left of the tip.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        addBlockingTip(scene, text, tag);
    }
}

// The parent must not be null, as it is used unchecked. With both buttons taken away the tip
// offers the player no way to close it, so the caller needs the tag to remove it later.
void addBlockingTip(engine::Node* parent, const char* text, int tag) {
    TipLayer* tip = TipLayer::create(text);
    tip->setNoCancel();
    tip->setNoYes();
    tip->setTouchPriority(kBlockingPriority);
    parent->addChild(tip, kBlockingDepth, tag);
}

bool removeBlockingTip(int tag) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The child is found by tag alone, without a check that it is a tip, so a tag shared with
    // another child could remove the wrong node.
    engine::Node* tip = scene != nullptr ? scene->getChildByTag(tag) : nullptr;
    if (tip == nullptr) {
        return false;
    }
    tip->removeFromParent();
    return true;
}

void refreshTitle(bool alsoMap) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return;
    }
    // The cast gives null both for a missing child and for one of another type, so a scene without
    // a title bar is passed over.
    if (auto* title = dynamic_cast<TitleLayer*>(scene->getChildByTag(kTitleLayerTag))) {
        title->refresh();
    }
    if (alsoMap && scene->getTag() != kMainSceneTag) {
        page_hooks::refreshMapToolbar();
    }
}

void refreshAllNoticeLayer() {
    refreshTitle(true);
}

void refreshDiamondLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene != nullptr) {
        // A closed page gives a null child here, which the hook function ignores.
        page_hooks::refreshGemPage(scene->getChildByTag(kGemPageTag));
    }
}
