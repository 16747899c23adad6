/*
 * Runs a chain of tips on one shared instance. The front of the queue stays queued while it is on
 * screen, and its label's action calls showNextTips, which pops it and starts the next. addOneTips
 * starts the chain only when nothing shows. With no running scene the text waits in the queue and
 * PlayData's flag is set, so that delayShow can start it later.
 */
#include "ui/TipsLabel.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "save/PlayData.h"
#include "ui/VisibleRect.h"

namespace {

constexpr const char* kFont = "Helvetica";
constexpr float kFontSize = 40;
constexpr float kBelowTop = 300;
constexpr size_t kFastQueue = 2;  // more queued than this plays faster
constexpr float kFastFactor = 1.5f;

int64_t now() {
    return engine::Clock::current().deviceSeconds();
}

}  // namespace

// Created on first use and not deleted here, so the `this` that the label actions capture stays
// valid.
TipsLabel* TipsLabel::getIns() {
    static TipsLabel* instance = [] {
        auto* tips = new TipsLabel();
        tips->init();
        return tips;
    }();
    return instance;
}

void TipsLabel::reset() {
    TipsLabel* tips = getIns();
    tips->queue_.clear();
    tips->showing_ = false;
    tips->startedAt_ = 0;
    tips->setCurrent(nullptr);
}

void TipsLabel::setCurrent(engine::Label* label) {
    // Retaining before releasing keeps the label alive when the same one is set again.
    if (label != nullptr) label->retain();
    if (current_ != nullptr) current_->release();
    current_ = label;
}

void TipsLabel::addOneTips(const char* text) {
    if (text == nullptr) {
        return;
    }
    engine::log("[tip] %s", text);
    // A live tip calls back about 0.8 s after it starts (0.3 + 0.3 + 0.2), so a wait above 5 s
    // means the chain broke with its scene. Without this, showing_ would stay set and block every
    // later tip.
    if (showing_ && !queue_.empty() && now() - startedAt_ > kStaleSeconds) {
        queue_.clear();
        showing_ = false;
    } else if (showing_ && queue_.empty()) {
        showing_ = false;
    }
    queue_.emplace_back(text);
    if (showing_) {
        return;
    }
    if (engine::Director::getInstance()->getRunningScene() != nullptr) {
        showNextTips();
    } else {
        PlayData::data()->tipsPending = true;
    }
}

void TipsLabel::showNextTips() {
    if (showing_) {
        // Clearing the flag first matters when the queue runs out: the method then returns idle,
        // though the old label is still fading.
        showing_ = false;
        if (!queue_.empty()) {
            queue_.pop_front();
        }
    }
    if (queue_.empty()) {
        return;
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        PlayData::data()->tipsPending = true;
        return;
    }
    startedAt_ = now();
    // The size includes the tip about to show: two queued play at normal speed, three at 1.5,
    // which cuts a 0.3 s step to 0.2 s.
    const float f = queue_.size() > kFastQueue ? kFastFactor : 1.0f;
    engine::Label* label = engine::Label::createWithSystemFont(queue_.front(), kFont, kFontSize);
    label->enableOutline(engine::Color4B::BLACK, 1);
    label->setPosition((visibleLeft() + visibleRight()) / 2, visibleTop() - kBelowTop);
    label->setScale(0.9f);
    scene->addChild(label, kDepth);
    label->runAction(
        engine::Sequence::create(
            {
                engine::ScaleTo::create(0.3f / f, 1.2f),
                engine::ScaleTo::create(0.3f / f, 1.0f),
                engine::Spawn::create({
                    engine::MoveBy::create(1.2f / f, {0, 120}),
                    engine::FadeOut::create(1.2f / f),
                    engine::Sequence::create({
                        engine::DelayTime::create(0.2f / f),
                        engine::CallFunc::create([this] { showNextTips(); }, this),
                    }),
                }),
                engine::CallFuncN::create(
                    [this](engine::Node* node) {
                        // The next tip starts 1 s before this label ends at normal speed, so
                        // current_ may already be the newer label, which must be kept.
                        if (current_ == node) setCurrent(nullptr);
                    },
                    this),
                engine::RemoveSelf::create(),
            }));
    setCurrent(label);
    showing_ = true;
}

void TipsLabel::delayShow() {
    // While a tip shows, showNextTips would drop it early, hence the guard.
    if (!showing_) {
        showNextTips();
    }
}
