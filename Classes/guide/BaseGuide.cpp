/*
 * Runs the on-screen side of a tutorial step: a dimming mask with a hole, an arrow, a text bubble
 * or story dialogue, and the taps that end the step. A step is set up with highlightTarget or
 * setHighlightRange and then showDialogue, in that order, because the arrow is placed beside
 * hole_. Taps are judged against hole_ and the remembered target, and lead to finishCurrent.
 * finishStep saves the step, clears the screen and calls activeGuide to go on.
 */
#include "guide/BaseGuide.h"

#include "net/HostCalls.h"
#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "story/Dialogue.h"
#include "guide/GuideGeometry.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

constexpr const char* kRetryKey = "delayActive";
constexpr int kMaskDepth = 1;
constexpr int kBubbleDepth = 3;
constexpr int kDialogueDepth = 5;
constexpr int kArrowDepth = 99;
constexpr uint8_t kMaskAlpha = 127;
constexpr const char* kBubbleFont = "Helvetica";
constexpr float kBubbleFontSize = 26;
const engine::Size kBubbleTextBox(190, 100);
const engine::Vec2 kBubbleTextPlace(118, 103);
const engine::Color4B kStencilColor(0, 255, 0, 255);

// Retains the new object before releasing the old one, so storing the same object again cannot
// destroy it in between.
template <typename T>
void replaceRetained(T*& slot, T* value) {
    if (value != nullptr) {
        value->retain();
    }
    if (slot != nullptr) {
        slot->release();
    }
    slot = value;
}

}  // namespace

// The targets are the only objects the guide keeps a reference to; mask and bubble are child
// nodes.
BaseGuide::~BaseGuide() {
    forgetTarget();
}

bool BaseGuide::init() {
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool BaseGuide::isStepPassed(int step) {
    return PlayData::data()->isLeadFinish(step);
}

// Changes the saved data only; whatever the guide has on screen stays.
void BaseGuide::rollbackStep(int step) {
    PlayData::data()->setItemCount(itemtype::kTutorialStep, step, 0);
}

// The old step's mask, bubble and arrow go before activeGuide runs, so the clearing cannot take
// away what the next step puts up.
void BaseGuide::finishStep(int step) {
    PlayData::data()->finishLead(step);
    removeMask();
    hideDialogue();
    removeArrow();
    stepShown_ = false;
    hole_ = guide_geometry::wholeScreen();
    activeGuide();
}

// Tries activeGuide again after kRetrySeconds. The timer's key is also what isBetweenSteps looks
// for, so the two must use the same one.
void BaseGuide::delayActive() {
    removeArrow();
    scheduleOnce([this](float) { activeGuide(); }, kRetrySeconds, kRetryKey);
}

bool BaseGuide::isBetweenSteps() const {
    return isScheduled(kRetryKey);
}

engine::Rect BaseGuide::highlightTarget(engine::ui::Widget* widget, bool rectangular, int kind) {
    forgetTarget();
    // Stays null when the widget is not a Button. That changes how a tap is handled: onTouchBegan
    // then finishes the step and lets the tap through instead of pressing the target itself.
    replaceRetained(targetButton_, dynamic_cast<engine::ui::Button*>(widget));
    const engine::Size& size = widget->getContentSize();
    const engine::Vec2 centre = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    // hole_ is still the previous hole here; setHighlightRange replaces it on the next line.
    const engine::Rect rect = guide_geometry::holeAround(centre, size, rectangular, kind, isIpad(), hole_);
    setHighlightRange(rect, rectangular);
    return rect;
}

// The counterpart for menu items: the node's own box, from its origin to its content size, is
// converted to the screen.
engine::Rect BaseGuide::highlightTarget(engine::Node* node, bool rectangular) {
    forgetTarget();
    replaceRetained(targetItem_, dynamic_cast<engine::MenuItem*>(node));
    const engine::Rect rect = guide_geometry::onScreen(*node, engine::Rect(engine::Vec2(0, 0), node->getContentSize()));
    setHighlightRange(rect, rectangular);
    return rect;
}

// The clipping is inverted, so the dark layer is drawn everywhere but inside the stencil shape.
// Only the drawing can be round: touches are tested against the whole rect.
void BaseGuide::setHighlightRange(const engine::Rect& rect, bool rectangular) {
    hole_ = rect;
    if (mask_ == nullptr) {
        mask_ = engine::ClippingNode::create();
        mask_->setInverted(true);
        mask_->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kMaskAlpha), guide_geometry::kScreenWidth,
                                                   guide_geometry::kScreenHeight));
        addChild(mask_, kMaskDepth);
    }
    if (stencil_ == nullptr) {
        stencil_ = engine::DrawNode::create();
        mask_->setStencil(stencil_);
    }
    // Without this the former shape would stay as a second hole.
    stencil_->clear();
    if (rectangular) {
        stencil_->drawPolygon(
            {rect.origin, engine::Vec2(rect.getMaxX(), rect.getMinY()), engine::Vec2(rect.getMaxX(), rect.getMaxY()),
             engine::Vec2(rect.getMinX(), rect.getMaxY())},
            kStencilColor, 1, kStencilColor);
    } else {
        stencil_->drawPolygon(guide_geometry::circleCorners(rect), kStencilColor, 1, kStencilColor);
    }
}

void BaseGuide::showArraw() {
    auto* arrow = static_cast<engine::Sprite*>(getChildByTag(kArrowTag));
    if (arrow != nullptr) {
        // The old bobbing must stop first, or it would run on alongside the one started below.
        arrow->stopAllActions();
    } else {
        arrow = engine::Sprite::createWithSpriteFrameName(kArrowFrame);
        if (arrow == nullptr) {
            return;
        }
        arrow->setAnchorPoint({0.5f, 0});
        addChild(arrow, kArrowDepth, kArrowTag);
    }
    const guide_geometry::ArrowPlace place = guide_geometry::arrowBeside(hole_);
    arrow->setPosition(place.position);
    arrow->setRotation(place.rotation);
    // The two moves cancel out, so the arrow returns to its place after each round and does not
    // drift.
    arrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::MoveBy::create(kBobSeconds, engine::Vec2(0, place.bobY)),
                                  engine::MoveBy::create(kBobSeconds, engine::Vec2(0, -place.bobY))})));
}

void BaseGuide::showDialogue(int step) {
    const tagTLeadCfg* record = DataConfigMgr::GetInstance()->getLeadCfg(static_cast<unsigned short>(step));
    step_ = step;
    stepShown_ = true;
    // A step with a story shows the dialogue in place of bubble and arrow; storyStep_ makes the
    // next tap that reaches the guide finish the step.
    if (record != nullptr && record->storyId != 0) {
        if (Dialogue* dialogue = Dialogue::create()) {
            dialogue->initWithJuqing(record->storyId, 1);
            addChild(dialogue, kDialogueDepth);
        }
        storyStep_ = true;
        hideDialogue();
        removeArrow();
        return;
    }
    const std::string text = record != nullptr ? getLeadDesLocal(record) : "";
    if (bubble_ != nullptr) {
        // The sprite is assigned inside the condition. If its frame is missing, bubble_ stays null
        // and the step goes on with the arrow alone.
        static_cast<engine::Label*>(bubble_->getChildByTag(kBubbleTextTag))->setString(text);
    } else if ((bubble_ = engine::Sprite::createWithSpriteFrameName(kBubbleFrame)) != nullptr) {
        bubble_->setPosition(guide_geometry::kScreenWidth / 2, guide_geometry::kScreenHeight / 2);
        addChild(bubble_, kBubbleDepth);
        engine::Label* label =
            engine::Label::createWithSystemFont(text, kBubbleFont, kBubbleFontSize, kBubbleTextBox,
                                                engine::TextHAlignment::Left, engine::TextVAlignment::Center);
        label->setPosition(kBubbleTextPlace);
        bubble_->addChild(label, 0, kBubbleTextTag);
    }
    showArraw();
    storyStep_ = false;
}

void BaseGuide::showDialogue(int step, const engine::Rect& rect) {
    showDialogue(step);
    if (bubble_ == nullptr) {
        return;
    }
    const guide_geometry::BubblePlace place =
        guide_geometry::bubbleBeside(rect, bubble_->getContentSize(), step, isIpad());
    bubble_->setPosition(place.position);
    // A bubble mirrored with -1 would mirror its text too; the same factor on the label cancels
    // that, as -1 times -1 is 1.
    bubble_->setScaleX(place.scaleX);
    if (engine::Node* label = bubble_->getChildByTag(kBubbleTextTag)) {
        label->setScaleX(place.scaleX);
    }
}

void BaseGuide::hideDialogue() {
    if (bubble_ != nullptr) {
        bubble_->removeFromParent();
        bubble_ = nullptr;
    }
}

// Returning true claims the tap. Outside the hole that blocks the screen beneath; inside it, with
// a target, the press waits for onTouchEnded. Inside the hole without a target the step finishes
// at once, and false lets the tap reach what lies under the hole.
bool BaseGuide::onTouchBegan(engine::Touch* touch) {
    if (storyStep_) {
        storyStep_ = false;
        finishCurrent();
        // A guide that ended with this story took its dialogue along: the tap that closed the
        // story is claimed, so it does not go on to the screen beneath.
        return getParent() == nullptr;
    }
    if (!hole_.containsPoint(touch->getLocation()) || targetButton_ != nullptr || targetItem_ != nullptr) {
        return true;
    }
    finishCurrent();
    return false;
}

void BaseGuide::onTouchEnded(engine::Touch* touch) {
    // Lifting the finger outside the hole presses nothing and keeps the target for another try.
    if (!hole_.containsPoint(touch->getLocation())) {
        return;
    }
    retain();  // pressing may close the screen holding the guide
    engine::ui::Button* button = targetButton_;
    engine::MenuItem* item = targetItem_;
    // forgetTarget gives up the guide's own reference, and the press may remove the target from
    // its screen, so it is held until the press returns.
    if (button != nullptr) button->retain();
    if (item != nullptr) item->retain();
    // Done before the press: if the press leads to a new highlight, forgetting afterwards would
    // wipe that new target.
    forgetTarget();
    if (button != nullptr) {
        button->simulateTap();
        button->release();
    } else if (item != nullptr) {
        item->activate();
        item->release();
    }
    finishCurrent();
    release();
}

// Returns false and leaves point untouched while no step is shown. A story step gives the screen
// centre, others the middle of the hole.
bool BaseGuide::followPoint(engine::Vec2& point) const {
    if (!stepShown_) {
        return false;
    }
    point = storyStep_ ? engine::Vec2(guide_geometry::kScreenWidth / 2, guide_geometry::kScreenHeight / 2)
                       : engine::Vec2(hole_.getMidX(), hole_.getMidY());
    return true;
}

BaseGuide* BaseGuide::running() {
    engine::Director* director = engine::Director::getInstance();
    // During a scene change the incoming scene is searched, not the one being left.
    engine::Scene* scene = director->getNextScene() != nullptr ? director->getNextScene() : director->getRunningScene();
    return scene == nullptr ? nullptr : dynamic_cast<BaseGuide*>(scene->getChildByTag(kSceneTag));
}

void BaseGuide::forgetTarget() {
    replaceRetained(targetButton_, static_cast<engine::ui::Button*>(nullptr));
    replaceRetained(targetItem_, static_cast<engine::MenuItem*>(nullptr));
}

void BaseGuide::removeArrow() {
    if (engine::Node* arrow = getChildByTag(kArrowTag)) {
        arrow->removeFromParent();
    }
}

// The stencil belongs to the mask, so both pointers are cleared together; setHighlightRange builds
// both anew when it finds them null.
void BaseGuide::removeMask() {
    if (mask_ != nullptr) {
        mask_->removeFromParent();
        mask_ = nullptr;
        stencil_ = nullptr;
    }
}
