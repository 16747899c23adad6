// The story of the first battle: speech bubbles before (story 4) and after (story 5) the fight,
// a tap per line, the seal of the dragon and the way on to page 4 of the opening.
#include <string>

#include "battle/FirstFight.h"
#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/WidgetLayer.h"
#include "ui/Animations.h"
#include "ui/ShellHooks.h"

namespace {

constexpr const char* kBubbleFrame = "ui/kuangti/qipao.png";
constexpr int kBubbleTextTag = 1;
constexpr float kBubbleFontSize = 20;
constexpr int kSealFrames = 17;
constexpr float kSealSeconds = 1.7f;
constexpr float kSealScale = 3;
// Both stories have four lines.
constexpr int kLastLine = 4;

// The anchor sits at the bubble's tail, so setPosition puts the tail on the given point and the
// mirrored scale flips the body around it.
const engine::Vec2 kBubbleAnchor(0.84f, 0.053f);
const engine::Vec2 kBubbleTextPlace(116, 101);
const engine::Size kBubbleTextBox(190, 100);
const engine::Vec2 kAboveDragon(-60, 200);
// Beside a hero portrait's cooldown ring: the bubble's tail above the ring, its body toward the
// middle of the screen.
const engine::Vec2 kBesidePortrait(40, 80);
const engine::Vec2 kBesidePortraitMirrored(-20, 80);

}  // namespace

bool FirstFight::onTouchBegan(engine::Touch*) {
    // Claims the touch; without this onTouchEnded would not be called for it.
    return true;
}

void FirstFight::onTouchEnded(engine::Touch*) {
    if (story_ == kStoryBefore) {
        if (line_ <= kLastLine) {
            npcSpeak1();
            return;
        }
        removeBubble();
        setTouchEnabled(false);
        startFighting();
        return;
    }
    if (line_ < kLastLine) {
        npcSpeak2();
    } else if (line_ == kLastLine) {
        playSeal();
    } else {
        showFengyin();
    }
}

void FirstFight::npcSpeak1() {
    // Line 1 at the dragon; lines 2, 3 and 4 beside portraits 1, 2 and 3, mirrored for 2 and 4.
    if (line_ == 1) {
        speak(atDragon(), false);
    } else {
        const bool mirrored = line_ % 2 == 0;
        speak(besidePortrait(line_ - 1, mirrored), mirrored);
    }
}

void FirstFight::npcSpeak2() {
    // Lines 1, 2 and 3 beside portraits 1, 2 and 3, mirrored for 1 and 3; line 4 at the dragon.
    if (line_ == kLastLine) {
        speak(atDragon(), false);
    } else {
        const bool mirrored = line_ % 2 == 1;
        speak(besidePortrait(line_, mirrored), mirrored);
    }
}

// Shows line line_ of the current story, then advances line_ and turns touches on. Both npcSpeak
// methods end here, so they must pick the place from line_ before calling.
void FirstFight::speak(const engine::Vec2& point, bool mirrored) {
    const tagTJuqingCfg* record = DataConfigMgr::GetInstance()->getJuqing(static_cast<unsigned short>(story_),
                                                                          static_cast<unsigned short>(line_));
    // A missing record gives an empty bubble, and the story can still be tapped through.
    const std::string text = record != nullptr ? getJuqingShownText(record) : "";
    // The bubble hangs on the parent when there is one. removeBubble makes the same choice and
    // must keep doing so, or it would not find the bubble.
    engine::Node* parent = getParent() != nullptr ? getParent() : this;
    auto* bubble = dynamic_cast<engine::Sprite*>(parent->getChildByTag(kBubbleTag));
    engine::Label* label = nullptr;
    // Created for the first line and reused for later ones until removeBubble takes it away.
    if (bubble == nullptr) {
        bubble = engine::Sprite::createWithSpriteFrameName(kBubbleFrame);
        bubble->setAnchorPoint(kBubbleAnchor);
        label = engine::Label::create("", "Helvetica", kBubbleFontSize);
        label->setDimensions(kBubbleTextBox);
        label->setPosition(kBubbleTextPlace);
        bubble->addChild(label, 1, kBubbleTextTag);
        parent->addChild(bubble, kBubbleDepth, kBubbleTag);
    } else {
        label = dynamic_cast<engine::Label*>(bubble->getChildByTag(kBubbleTextTag));
    }
    bubble->setPosition(point);
    bubble->setScaleX(mirrored ? -1.0f : 1.0f);
    if (label != nullptr) {
        label->setString(text);
        // The text reads the right way round in a mirrored bubble.
        label->setScaleX(mirrored ? -1.0f : 1.0f);
    }
    // Touches may have been switched off for the seal or the dragon's entrance; the line on screen
    // now waits for a tap.
    setTouchEnabled(true);
    ++line_;
}

engine::Vec2 FirstFight::besidePortrait(int slot, bool mirrored) const {
    engine::ui::Widget* portrait = layout_->getWidgetByName(engine::formatString("ImageView_%d", slot));
    // The portrait's world position is brought into this layer's space. If the widget is missing,
    // the offset is applied to the origin.
    const engine::Vec2 ring = portrait != nullptr ? convertToNodeSpace(portrait->getWorldPosition()) : engine::Vec2();
    return ring + (mirrored ? kBesidePortraitMirrored : kBesidePortrait);
}

engine::Vec2 FirstFight::atDragon() const {
    const std::vector<CreatureInfo>& enemies = core_->getEnemyStacks();
    // Follows the first enemy stack, and falls back to the plain origin when the side is empty.
    return enemies.empty() ? engine::Vec2() : enemies.front().position + kAboveDragon;
}

void FirstFight::removeBubble() {
    engine::Node* parent = getParent() != nullptr ? getParent() : this;
    parent->removeChildByTag(kBubbleTag);
}

void FirstFight::playSeal() {
    // line_ stays at 4 while the seal plays, so a tap let through now would start a second seal.
    // Every way out of this method leads to npcSpeak2, which turns touches on again through speak;
    // a new early return has to do the same or the story stops.
    setTouchEnabled(false);
    CreatureInfo* found = dragon();
    if (found == nullptr) {
        npcSpeak2();
        return;
    }
    CreatureInfo& dragon = *found;
    if (dragon.sprite != nullptr) {
        dragon.sprite->stopAllActions();
    }
    auto* seal = engine::Sprite::create();
    seal->setPosition(dragon.position);
    seal->setScale(kSealScale);
    addChild(seal, kSealDepth, kSealTag);
    engine::Animate* animate = getAnimateWithPlist("texiao/BUFF-3/%d.png", 1, kSealFrames, kSealSeconds, false);
    if (animate == nullptr) {
        npcSpeak2();
        return;
    }
    seal->runAction(engine::Sequence::create({animate, engine::CallFunc::create([this] { npcSpeak2(); })}));
}

void FirstFight::showFengyin() {
    // Prevents a further tap from replacing the scene a second time.
    setTouchEnabled(false);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const std::string& sheet : loadedSheets_) {
        cache->removeSpriteFramesFromFile(sheet);
    }
    for (const std::string& sheet : effectSheets_) {
        cache->removeSpriteFramesFromFile(sheet);
    }
    // The frames are gone from the cache, so the lists are emptied to match.
    loadedSheets_.clear();
    effectSheets_.clear();
    engine::Director::getInstance()->replaceScene(shell::openingAfterFirstFight());
}
