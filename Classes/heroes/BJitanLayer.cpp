/*
 * Runs a ring of tavern candidates that turns by button or swipe, with purchase, rebuild and
 * details for the one in front. Three tables carry the state: stations_ holds the fixed poses,
 * stationOf_ tells which pose each portrait has, and candidateOf_ which candidate it shows. A turn
 * changes only stationOf_ and animates the pictures; loading candidates changes only candidateOf_.
 * Price, purchase and details all find the front candidate through both tables. Changes to the
 * tavern go through the tavern rules first, and the page then reads the save again.
 */
#include "heroes/BJitanLayer.h"
#include "heroes/HeroReviveLayer.h"

#include <algorithm>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/JiuguanHeroInfo.h"
#include "heroes/TavernRules.h"
#include "net/HostCalls.h"
#include "net/NetTime.h"
#include "save/GameSwitches.h"
#include "save/HeroAttributes.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/GuideHooks.h"
#include "ui/Notices.h"
#include "ui/TimeText.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr const char* kLayout = "data/qelvo_jitan.ExportJson";
constexpr float kLayoutRaise = 160;
constexpr float kTabletScale = 0.7f;
constexpr float kTabletShift = 0.15f;  // of the design width
constexpr float kDesignWidth = 750;
constexpr int kTitleText = 1;
constexpr int kCountdownText = 2;
constexpr int kNoDeadHeroText = 3;
constexpr int kBoughtText = 4;
constexpr int kCaptionBuy = 318;
constexpr int kCaptionGemGrades = 216;
constexpr int kCaptionGoldGrades = 214;
constexpr int kFirstFightGuideStep = 8;
// Only the remaining count is filled in; the 20 is part of the text and does not follow the tavern
// rules.
constexpr const char* kReviewCountFormat = "今日剩余次数：%d/20";
constexpr const char* kGoldIcon = "ui/ziyuan/ziyuan-jinbi.png";
constexpr const char* kGemIcon = "ui/ziyuan/zuanshi.png";
constexpr engine::Color3B kGoldPriceColor{242, 217, 5};
constexpr engine::Color3B kGemPriceColor{12, 212, 254};
constexpr int kCaptionTag = 7;
constexpr float kCaptionSize = 34;
constexpr engine::Color3B kGradeColors[] = {{0, 255, 0}, {0, 125, 255}, {255, 0, 255}, {255, 127, 0}, {255, 0, 0}};

engine::Color3B gradeColor(int grade) {
    // Grades run from 1 to 5 and the table from 0: grade 3 takes entry 2. Clamping keeps other
    // values inside the table, so the grade 0 of an empty candidate takes the first colour and a 6
    // the last.
    return kGradeColors[std::clamp(grade, 1, 5) - 1];
}

const char* templateName(int templateId) {
    const tagTHeroCfg* hero = DataConfigMgr::GetInstance()->getHeroCfg(static_cast<unsigned short>(templateId));
    return hero != nullptr ? getHeroLocal(hero, DATA_CONFIG_TYPE_NAME) : "";
}

}  // namespace

BJitanLayer* BJitanLayer::create() {
    auto* page = new BJitanLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool BJitanLayer::init() {
    if (!LayerBg::init()) {
        return false;
    }
    initWithUI(kLayout);
    layout_->setPosition(0, visibleBottom() + kLayoutRaise);
    if (isIpad()) {
        layout_->setScale(kTabletScale);
        // At scale 0.7 a width of 750 shrinks to 525; the shift of 750 * 0.15 = 112.5 is half of
        // the 225 left over.
        layout_->setPositionX(kDesignWidth * kTabletShift);
    }
    setTitle(localLanguage(kTitleText));

    for (int slot = 1; slot <= kStations; ++slot) {
        auto* portrait =
            dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName(formatText("ImageView_hero%d", slot)));
        portraits_[slot - 1] = portrait;
        // Portrait n starts at station n, and the pose the layout gave it becomes that station's
        // pose. This must be recorded before the first turn, because turning moves the portraits
        // away from these places.
        stationOf_[slot - 1] = slot - 1;
        if (portrait != nullptr) {
            stations_[slot - 1] = {portrait->getPosition(), portrait->getScale(), portrait->getOpacity(),
                                   portrait->getLocalZOrder()};
        }
    }
    for (int button = 1; button <= 7; ++button) {
        bindTouch(formatText("Button_%d", button).c_str());
    }

    const bool review = isBanhaoReviewing();
    for (const char* name : {"Label_61", "Label_62", "ImageView_14_0", "ImageView_15_0"}) {
        if (engine::ui::Widget* widget = layout_->getWidgetByName(name)) {
            widget->setVisible(review);
        }
    }
    for (const auto& [name, text] : {std::pair{"Label_22", kCaptionBuy},
                                     {"Label_23", kCaptionBuy},
                                     {"Label_24", kCaptionGemGrades},
                                     {"Label_25", kCaptionGoldGrades}}) {
        setLabelText(layout_, name, localLanguage(text));
    }
    refreshRebuildLabels();
    loadCandidates();
    // Called directly so that the countdown is there at once and not only after the first
    // scheduled second.
    refreshTime();
    schedule([this](float) { refreshTime(); }, "countdown", 1.0f);
    return true;
}

// Fills the ring by station, so the first candidate lands in front however far the ring has been
// turned. After one forward turn the front is held by the last portrait, and that one receives the
// first seq. Stations beyond the end of the list get seq 0.
void BJitanLayer::loadCandidates() {
    const std::vector<int> seqs = PlayData::data()->getAllJiuguanHero();
    for (int station = 1; station <= kStations; ++station) {
        const int seq = station <= static_cast<int>(seqs.size()) ? seqs[station - 1] : 0;
        initHero(portraitAtStation(station) + 1, seq);
    }
    refreshPrice();
}

void BJitanLayer::reloadTavern() {
    loadCandidates();
    refreshRebuildLabels();
}

void BJitanLayer::initHero(int slot, int seq) {
    // Stored ahead of the portrait test, so the front candidate can still be found when the layout
    // lacks the picture.
    candidateOf_[slot - 1] = seq;
    engine::ui::ImageView* portrait = portraits_[slot - 1];
    if (portrait == nullptr) {
        return;
    }
    const JiuguanHeroData candidate = getHeroData(seq);
    // A candidate with id 0 means an empty place: the picture is hidden and its old texture and
    // caption stay unused until the next candidate.
    portrait->setVisible(candidate.id != 0);
    if (candidate.id == 0) {
        return;
    }
    portrait->loadTexture(formatText("data/npc_quanshen/%d.png", candidate.id));
    // Every candidate's grade and price under its picture, turning with it.
    auto* caption = dynamic_cast<engine::Label*>(portrait->getChildByTag(kCaptionTag));
    // The caption is made once per portrait and found again by its tag, so reloading candidates
    // changes its text without adding another label.
    if (caption == nullptr) {
        caption = engine::Label::createWithSystemFont("", "微软雅黑", kCaptionSize);
        caption->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
        portrait->addChild(caption, 1, kCaptionTag);
    }
    caption->setPosition(portrait->getContentSize().width / 2, portrait->getContentSize().height - kCaptionSize);
    // A candidate costs either gems or gold: a gem price below 1 means gold. With gem 0 and gold
    // 500 the caption shows 500 in gold; with gem 30 it shows 30 gems and the gold field is
    // ignored.
    caption->setString(formatText(candidate.gem < 1 ? "%s %d金币" : "%s %d钻石", getHeroLevelDes(candidate.level),
                                  candidate.gem < 1 ? candidate.gold : candidate.gem));
    caption->setColor(gradeColor(candidate.level));
}

void BJitanLayer::refreshHero(int slot, int seq) {
    initHero(slot, seq);
    // The price line describes the front candidate only, so a change at another station leaves it
    // alone.
    if (stationOf_[slot - 1] == 0) {
        refreshPrice();
    }
}

// Uses the same rule as the captions, gold when the gem price is below 1, so the two agree. With
// no candidate in front, the name and grade are blanked.
void BJitanLayer::refreshPrice() {
    const JiuguanHeroData front = getHeroData(frontCandidate());
    const bool gold = front.gem < 1;
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_12"))) {
        icon->loadTexture(gold ? kGoldIcon : kGemIcon, engine::PictureSource::Kind::Frame);
    }
    if (auto* price = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_13"))) {
        price->setString(std::to_string(gold ? front.gold : front.gem));
        price->setTextColor(gold ? kGoldPriceColor : kGemPriceColor);
    }
    if (auto* name = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_1"))) {
        name->setString(front.id != 0 ? templateName(front.id) : "");
        name->setTextColor(gradeColor(front.level));
    }
    if (auto* grade = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_2"))) {
        grade->setString(front.id != 0 ? getHeroLevelDes(front.level) : "");
        grade->setTextColor(gradeColor(front.level));
    }
}

void BJitanLayer::refreshTime() {
    const int now = NetTime::getIns()->getTime();
    // Without a valid time the remaining seconds would be meaningless, so the title is left as it
    // is and the next tick tries again.
    if (now < 1) {
        return;
    }
    const int left = PlayData::data()->getMacrosCount(counter::kNextDailyReset) - now;
    setTitle(nullptr, formatText(localLanguage(kCountdownText), getTimeString(left, true).c_str()).c_str());
}

// Prices and remaining counts are read together from the tavern rules, since a rebuild can change
// both; call this after each rebuild.
void BJitanLayer::refreshRebuildLabels() {
    setLabelText(layout_, "Label_3", std::to_string(tavernRebuildPrice(TavernPayment::kGold)));
    setLabelText(layout_, "Label_4", std::to_string(tavernRebuildPrice(TavernPayment::kGems)));
    setLabelText(layout_, "Label_61", formatText(kReviewCountFormat, tavernRebuildsLeft(TavernPayment::kGold)));
    setLabelText(layout_, "Label_62", formatText(kReviewCountFormat, tavernRebuildsLeft(TavernPayment::kGems)));
}

// Takes a station counted from 1 and returns a portrait index counted from 0, while stationOf_
// holds stations from 0. Callers add 1 to the result when initHero or refreshHero needs a slot.
// Each station belongs to exactly one portrait, so the final 0 is reached only for a station
// outside the ring.
int BJitanLayer::portraitAtStation(int station) const {
    for (int portrait = 0; portrait < kStations; ++portrait) {
        if (stationOf_[portrait] == station - 1) {
            return portrait;
        }
    }
    return 0;
}

int BJitanLayer::candidateAtStation(int station) const {
    return candidateOf_[portraitAtStation(station)];
}

int BJitanLayer::frontCandidate() const {
    return candidateAtStation(1);
}

void BJitanLayer::moveRight(bool forward) {
    for (int portrait = 0; portrait < kStations; ++portrait) {
        int& station = stationOf_[portrait];
        // Going back adds kStations - 1 instead of subtracting 1, because the remainder of a
        // negative number is negative in C++. In a ring of 5, station 0 goes back to (0 + 4) % 5 =
        // 4. The table is updated even for a missing picture, so no two portraits end up at the
        // same station.
        station = (station + (forward ? 1 : kStations - 1)) % kStations;
        engine::ui::ImageView* picture = portraits_[portrait];
        if (picture == nullptr) {
            continue;
        }
        const Station& to = stations_[station];
        // Ends any movement still running, which would otherwise pull the picture towards its old
        // station.
        picture->stopAllActions();
        picture->runAction(engine::Spawn::create({engine::MoveTo::create(kTurnSeconds, to.position),
                                                  engine::ScaleTo::create(kTurnSeconds, to.scale),
                                                  engine::FadeTo::create(kTurnSeconds, to.opacity)}));
        // The drawing order changes at once while position, scale and opacity glide.
        picture->setLocalZOrder(to.zOrder);
    }
    // The tables already describe the finished turn, so the new front candidate's price appears as
    // the movement starts.
    refreshPrice();
    // Blocks buttons and swipes for the length of the animation, so no one buys a candidate while
    // the pictures are still on their way.
    turning_ = true;
    scheduleOnce([this](float) { turning_ = false; }, kTurnSeconds, "turning");
}

void BJitanLayer::rebuild(bool withGems) {
    // A refused rebuild returns before anything on the page is touched.
    if (!rebuildTavern(withGems ? TavernPayment::kGems : TavernPayment::kGold)) {
        return;
    }
    loadCandidates();
    refreshTitle(false);
    refreshRebuildLabels();
    playSoundEffect(withGems ? "ms/zuanshishuaxin.mp3" : "ms/shuaxinyingxiong.mp3");
}

// Buys the front candidate and refills its place. The candidate's data is copied before the
// purchase because the tavern entry is replaced by it, and the message and the information page
// still need the grade, name and id.
void BJitanLayer::buyHero() {
    const int seq = frontCandidate();
    const JiuguanHeroData candidate = getHeroData(seq);
    const TavernPurchase purchase = buyJiuguanHero(seq);
    // A heroSeq of 0 means the purchase did not happen; the page stays as it was and only the
    // sound answers.
    if (purchase.heroSeq == 0) {
        playSoundEffect("ms/anniubukeyong.mp3");
        return;
    }
    addOneTips(
        formatText(localLanguage(kBoughtText), getHeroLevelDes(candidate.level), templateName(candidate.id)).c_str());
    JiuguanHeroInfo* info = JiuguanHeroInfo::create();
    // Shows the copy, since the seq may no longer lead to the bought candidate; openFrontInfo can
    // look its candidate up by seq because that one is still in the tavern.
    info->showCandidate(candidate);
    addChild(info, kInfoDepth);
    // The replacement goes into the portrait now in front, without a turn; refreshHero also renews
    // the price line.
    refreshHero(portraitAtStation(1) + 1, purchase.replacementSeq);
    refreshTitle(false);
    playSoundEffect("ms/zhaomuyingxiong.mp3");
}

void BJitanLayer::openFrontInfo() {
    JiuguanHeroInfo* info = JiuguanHeroInfo::create();
    info->initHero(frontCandidate());
    addChild(info, kInfoDepth);
}

void BJitanLayer::touchTarget(engine::ui::Widget* sender) {
    if (turning_) {
        return;
    }
    const std::string& name = sender->getName();
    if (name == "Button_1") {
        rebuild(false);
    } else if (name == "Button_2") {
        rebuild(true);
    } else if (name == "Button_3") {
        buyHero();
    } else if (name == "Button_4") {
        openFrontInfo();
    } else if (name == "Button_5") {
        moveRight(false);
    } else if (name == "Button_6") {
        moveRight(true);
    } else if (name == "Button_7") {
        // An empty list ends in a message, so the revive page is not opened with nothing to show.
        if (PlayData::data()->getAllHeroVector(1).empty()) {
            showStringCenter(localLanguage(kNoDeadHeroText));
        } else if (HeroReviveLayer* page = HeroReviveLayer::create(); page != nullptr && getParent() != nullptr) {
            page->setPrevLayer(this);
            // The revive page is added beside the altar at the same depth and not inside it, as a
            // child would disappear with a hidden altar. It receives this page through
            // setPrevLayer before the altar hides itself.
            getParent()->addChild(page, getLocalZOrder());
            hideSelf();
        }
    }
}

JiuguanHeroData BJitanLayer::getHeroData(int seq) {
    return PlayData::data()->getJiuguanHero(seq);
}

void BJitanLayer::removeSelf() {
    // Until this step is finished, each time the altar closes the first fight guide is started.
    // The base call comes last because the page should not be used after it has been removed.
    if (!PlayData::data()->isLeadFinish(kFirstFightGuideStep)) {
        guide_hooks::startGuide(GuideName::FirstFight);
    }
    LayerBg::removeSelf();
}

bool BJitanLayer::onTouchBegan(engine::Touch* touch) {
    touchStart_ = touch->getLocation();
    // Returning true claims the touch; without that onTouchEnded would not be called and swipes
    // would be lost.
    return true;
}

void BJitanLayer::onTouchEnded(engine::Touch* touch) {
    const float dx = touch->getLocation().x - touchStart_.x;
    // Only the horizontal distance counts, and one no longer than kSwipeDistance is taken for a
    // tap and ignored.
    if (turning_ || std::abs(dx) <= kSwipeDistance) {
        return;
    }
    // A swipe to the left turns forward: from x 400 to x 100 dx is -300, and once that exceeds the
    // threshold moveRight(true) runs. A swipe to the right turns back.
    moveRight(dx < 0);
}
