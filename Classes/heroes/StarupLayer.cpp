/*
 * Shows the hero to be raised and previews what the chosen heroes would give it. setSeq() builds
 * the list, whose callback runs selectionChanged(); that adds up the choice, asks previewStarup()
 * and moves the yellow bar, the text and the blinking stars. Button_2 runs confirm(), which hands
 * the choice to starupHero() and redraws from the save. setSeq() must come before any of this, as
 * list_ is null until then.
 */
#include "heroes/StarupLayer.h"

#include "data/LocalLanguage.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/BHeroInfoLayer.h"
#include "heroes/HeroChooseStarupList.h"
#include "heroes/HeroNames.h"
#include "heroes/StarupRules.h"
#include "net/HostCalls.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/Notices.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextTitle = 341;
constexpr int kTextMaterials = 342;
constexpr int kTextHint = 343;
constexpr int kTextHeroStars = 53;
constexpr int kTextExpNeeded = 54;
constexpr int kTextTopStar = 38;
constexpr int kTextNoMaterial = 55;
constexpr int kTextStarGained = 56;
constexpr int kTextNoStar = 57;
constexpr int kBlinkTag = 8101;
constexpr int kListDepth = 10;
constexpr float kTabletScale = 0.9f;
constexpr engine::Vec2 kTabletOffset{37.5f, 21.7f};
const engine::Color3B kGain{0, 255, 0};
const engine::Color3B kLoss{255, 60, 60};

engine::ui::LoadingBar* bar(engine::ui::WidgetLayer* layout, const char* name) {
    return dynamic_cast<engine::ui::LoadingBar*>(layout->getWidgetByName(name));
}

}  // namespace

StarupLayer* StarupLayer::create() {
    auto* page = new StarupLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool StarupLayer::init() {
    if (!BNoticeLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    // One more than the list's priority, so that the list, with the smaller value, gets touches
    // before the page.
    setPriority(kWidgetPriority + 1);
    if (isIpad()) {
        layout_->setScale(kTabletScale);
        layout_->setPosition(kTabletOffset);
    }
    bindCloseButton("Button_1");
    bindTouch("Button_2");
    setLabelText(layout_, "Label_35", localLanguage(kTextTitle));
    setLabelText(layout_, "Label_16", localLanguage(kTextMaterials));
    setLabelText(layout_, "Label_17", localLanguage(kTextHint));
    return true;
}

void StarupLayer::cleanup() {
    callback_.reset();
    BNoticeLayer::cleanup();
}

// The list must exist before showStoredExp(), which tells it whether the hero is already at the
// top star.
void StarupLayer::setSeq(int seq) {
    seq_ = seq;
    showHero();
    list_ = HeroChooseStarupList::create();
    list_->setTarget(seq);
    list_->setCallback([this] { selectionChanged(); });
    if (isIpad()) {
        list_->initListWithPriority({690, 279}, {30, 360}, kWidgetPriority);
    } else {
        list_->initListWithPriority({690, 310}, {10, 375}, kWidgetPriority);
    }
    addChild(list_, kListDepth);
    showStoredExp();
}

void StarupLayer::showHero() {
    const HeroData hero = PlayData::data()->getHero(seq_);
    if (auto* grade = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_herobg_xingji"))) {
        grade->loadTexture(formatText("ui/kuangti/yingxiong_dabeijing_%d.png", hero.level),
                           engine::PictureSource::Kind::Frame);
    }
    if (auto* circle = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_herobg"))) {
        circle->loadTexture("data/dabeijing/mofazhen.png");
    }
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_hero"))) {
        picture->loadTexture(formatText("data/npc_quanshen/%d.png", hero.id));
    }
    for (int star = 1; star <= HeroData::kTopStar; ++star) {
        if (engine::ui::Widget* mark = layout_->getWidgetByName(formatText("ImageView_star8%d", star))) {
            // Blinking toggles visibility, so it is stopped before the mark is set; otherwise the
            // old action could undo the next line.
            mark->stopActionByTag(kBlinkTag);
            mark->setVisible(star <= hero.star);
        }
    }
    if (auto* lock = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_25"))) {
        const bool locked = PlayData::data()->getItemCountOnly(itemtype::kHeroLocked, seq_) >= 1;
        lock->loadTexture(locked ? "ui/anning/bnt-suoding.png" : "ui/anning/bne-jiesuo.png",
                          engine::PictureSource::Kind::Frame);
    }
    const std::string name = getHeroName(seq_);
    setLabelText(layout_, "Label_1", name);
    setLabelText(layout_, "Label_2", formatText(localLanguage(kTextHeroStars), name.c_str()));
}

// The bars and the text from the stored hero, as on opening.
void StarupLayer::showStoredExp() {
    const HeroData hero = PlayData::data()->getHero(seq_);
    const bool top = hero.star >= HeroData::kTopStar;
    // At the top star there is no next cost to divide by, so the bar is simply full. Otherwise 30
    // exp towards a cost of 120 gives 25; fractions are cut off.
    const int percent = top ? 100 : hero.exp * 100 / hero.getStarupExp(1);
    if (auto* green = bar(layout_, "LoadingBar_green")) green->setPercent(static_cast<float>(percent));
    if (auto* yellow = bar(layout_, "LoadingBar_yellow")) {
        yellow->setPercent(static_cast<float>(percent));
        // Behind the green bar, which shows the stored exp, so that only what the choice adds
        // sticks out.
        yellow->setLocalZOrder(-1);
    }
    setLabelText(layout_, "Label_3",
                 top ? std::string(localLanguage(kTextTopStar))
                     : formatText(localLanguage(kTextExpNeeded), hero.getStarupExp(1) - hero.exp, hero.exp));
    list_->setFull(top);
    // The next change of the choice is then measured from zero.
    lastShownExp_ = 0;
}

// Works from the whole choice each time, not from the hero just touched, so adding and removing
// take the same path.
void StarupLayer::selectionChanged() {
    const int total = turnedExpOf(list_->getSelection());
    engine::ui::LoadingBar* yellow = bar(layout_, "LoadingBar_yellow");
    // The floating text shows the change, not the sum: going from 50 to 80 shows +30, and clearing
    // the choice then shows -80.
    if (total != lastShownExp_ && yellow != nullptr) {
        const engine::Vec2 at = yellow->getWorldPosition();
        if (total > lastShownExp_) {
            showStringAtPos(formatText("+%d", total - lastShownExp_).c_str(), at, kGain);
        } else {
            showStringAtPos(formatText("-%d", lastShownExp_ - total).c_str(), at, kLoss);
        }
    }
    lastShownExp_ = total;

    const StarupPreview preview = previewStarup(PlayData::data()->getHero(seq_), total);
    list_->setFull(preview.full);
    setBlinkStar(preview.stars);
    if (yellow != nullptr) {
        // Once a star is gained the yellow bar shows the remainder towards the following star,
        // which may be shorter than the green bar, so it moves in front. From 80 percent stored to
        // 30 percent left, it would otherwise be hidden.
        yellow->setLocalZOrder(preview.stars > 0 ? 1 : -1);
        // nextCost is 0 when the choice reaches the top star; the test avoids dividing by it and
        // fills the bar.
        yellow->setPercent(preview.nextCost > 0 ? static_cast<float>(preview.expLeft * 100 / preview.nextCost)
                                                : 100.0f);
    }
    setLabelText(layout_, "Label_3",
                 preview.nextCost > 0
                     ? formatText(localLanguage(kTextExpNeeded), preview.nextCost - preview.expLeft, preview.expLeft)
                     : std::string(localLanguage(kTextTopStar)));
}

// Stars the hero has are steady, previewed ones blink and the rest are hidden. With star 2 and 1
// previewed, marks 1 and 2 stay lit, 3 blinks and 4 upwards are off. Passing 0 ends the preview.
void StarupLayer::setBlinkStar(int stars) {
    blinkStars_ = stars;
    const int star = PlayData::data()->getHeroStar(seq_);
    for (int k = 1; k <= HeroData::kTopStar; ++k) {
        engine::ui::Widget* mark = layout_->getWidgetByName(formatText("ImageView_star8%d", k));
        if (mark == nullptr) {
            continue;
        }
        // Without this, each change of the choice would put another blink on top of the running
        // one.
        mark->stopActionByTag(kBlinkTag);
        mark->setVisible(k <= star + stars);
        if (k > star && k <= star + stars) {
            engine::Action* blink = engine::RepeatForever::create(engine::Blink::create(1.0f, 2));
            blink->setTag(kBlinkTag);
            mark->runAction(blink);
        }
    }
}

void StarupLayer::confirm() {
    // A copy, so clearing the list's selection below does not touch it.
    const std::vector<int> materials = list_->getSelection();
    const StarupOutcome outcome = starupHero(seq_, materials);
    if (outcome == StarupOutcome::kNoMaterial) {
        showStringCenter(localLanguage(kTextNoMaterial));
        return;
    }
    if (outcome == StarupOutcome::kFailed) {
        return;
    }
    list_->clearSelection();
    showHero();
    // Follows the clearing of the selection, so that bars, text and lastShownExp_ end in the state
    // without a choice.
    showStoredExp();
    BHeroInfoLayer::refreshHeroList();
    // showHero() has already stopped the blinking; this also resets the count that getBlinkStars()
    // reports.
    setBlinkStar(0);
    if (outcome == StarupOutcome::kStarGained) {
        // The page's owner is told only when a star was gained, not when the exp merely grew.
        callback_();
        showStringCenter(localLanguage(kTextStarGained));
        playSoundEffect("ms/shengxingchenggong.mp3");
    } else {
        showStringCenter(localLanguage(kTextNoStar));
    }
}

void StarupLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_2") {
        confirm();
    }
}
