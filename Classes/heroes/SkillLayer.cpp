/*
 * Drives a hero's skill page. setSeq() ties it to a hero and opens the learning tab, selectTag()
 * switches tabs, and refresh() redraws the open tab from the save. Button_3 runs confirm(), which
 * learns at once on the first tab, but on the other two opens a question whose answer calls
 * confirmRonghe() or confirmTupo(). cards_ serves both card tabs, and choices_ holds the ids
 * picked for a fusion, 0 marking a free slot.
 */
#include "heroes/SkillLayer.h"

#include <algorithm>
#include <string>

#include "data/LocalLanguage.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/SkillDes.h"
#include "heroes/SkillRules.h"
#include "heroes/SkillTexts.h"
#include "net/HostCalls.h"
#include "save/HeroData.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/HeroItem.h"
#include "ui/ItemItem.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"
#include "ui/TipLayer.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextUses = 405;
constexpr int kTextBooks = 407;
constexpr int kTextTitle = 408;
constexpr int kTextLearned = 409;
constexpr int kTextFused = 410;
constexpr int kTextBrokenThrough = 411;
// This array and the two picture and content arrays below are indexed by kTabLearn, kTabFusion and
// kTabBreakthrough, so their entries must keep that order.
constexpr int kTabCaptions[] = {412, 413, 414};
constexpr int kTextChooseTwo = 417;
constexpr int kTextFuseAsk = 418;
constexpr int kTextFusionResult = 419;
constexpr int kTextTooFewActive = 420;
constexpr int kTextBreakAsk = 421;
constexpr int kTextBreakResult = 422;
constexpr int kTextBreakTierResult = 423;
constexpr const char* kTabPictures[] = {"ui/anning/bnt-jinengxuexi", "ui/anning/bnt-jinengronghe",
                                        "ui/anning/bnt-jinengtupo"};
constexpr const char* kTabContent[] = {"Panel_1", "ScrollView_1", "ScrollView_2"};
constexpr int kTabletRaise = 100;
constexpr int kTipPriority = -5000;
constexpr int kTipDepth = 999;
constexpr float kCardX = 10;
constexpr float kCardTop = 106;
constexpr float kCardStep = 120;

}  // namespace

SkillLayer* SkillLayer::create() {
    auto* page = new SkillLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool SkillLayer::init() {
    if (!BNoticeLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    setPriority(kPriority + (isIpad() ? kTabletRaise : 0));
    for (const char* name : {"Button_0", "Button_1", "Button_2", "Button_3"}) {
        bindTouch(name);
    }
    bindCloseButton("Button_4");
    setLabelText(layout_, "Label_4", localLanguage(kTextUses));
    setLabelText(layout_, "Label_35", localLanguage(kTextTitle));
    return true;
}

void SkillLayer::cleanup() {
    callback_.reset();
    BNoticeLayer::cleanup();
}

// Needs the layout loaded by init() and is meant for one call per page, as each call adds another
// portrait and book item.
void SkillLayer::setSeq(int seq) {
    seq_ = seq;
    if (engine::ui::Widget* anchor = layout_->getWidgetByName("ImageView_1")) {
        anchor->setVisible(false);
        HeroItem* portrait = HeroItem::create();
        portrait->setHeroSeq(seq);
        // The portrait becomes a child of the page while the anchor belongs to the layout, so the
        // position is converted through world space.
        portrait->centreOn(convertToNodeSpace(anchor->getWorldPosition()));
        addChild(portrait, kLayoutDepth + 1);
    }
    if (engine::ui::Widget* holder = layout_->getWidgetByName("ImageView_2")) {
        book_ = ItemItem::create();
        book_->setId(false, goods::kSkillBook, true);
        const engine::Size size = holder->getContentSize();
        book_->setPosition(size.width / 2 - ItemItem::kSize / 2, size.height / 2 - ItemItem::kSize / 2);
        holder->addChild(book_);
    }
    // tab_ starts at -1, so this first selection is not taken for a repeat and reaches refresh().
    selectTag(kTabLearn);
}

// The tab must be 0 to 2, as it indexes the captions unchecked. Selecting the open tab does
// nothing, so a fusion choice survives a second tap on its button.
void SkillLayer::selectTag(int tab) {
    if (tab == tab_) {
        return;
    }
    tab_ = tab;
    for (int k = 0; k < 3; ++k) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(layout_->getWidgetByName(formatText("Button_%d", k)))) {
            // The open tab gets the plain frame name, the others the one ending in 2: with tab 1
            // open, Button_0 shows bnt-jinengxuexi2.png.
            button->loadTextureNormal(formatText(k == tab ? "%s.png" : "%s2.png", kTabPictures[k]),
                                      engine::PictureSource::Kind::Frame);
        }
        if (engine::ui::Widget* content = layout_->getWidgetByName(kTabContent[k])) {
            content->setVisible(k == tab);
        }
    }
    if (engine::ui::Widget* price = layout_->getWidgetByName("ImageView_3")) {
        price->setVisible(tab != kTabLearn);
    }
    setLabelText(layout_, "Label_2", localLanguage(kTabCaptions[tab]));
    refresh();
}

// Reads the hero and the counts anew, so it also serves after a successful action. On the fusion
// tab it discards the player's choice.
void SkillLayer::refresh() {
    PlayData* player = PlayData::data();
    const HeroData hero = player->getHero(seq_);
    if (tab_ == kTabLearn) {
        const int books = player->getItemCount(itemtype::kGoods, goods::kSkillBook);
        setLabelText(layout_, "Label_3", formatText(localLanguage(kTextBooks), books));
        if (book_ != nullptr) {
            book_->initCount(books);
        }
        setLabelText(layout_, "Label_4",
                     formatText(localLanguage(kTextLearned), player->getItemCount(itemtype::kSkillsLearned, seq_)));
        return;
    }
    if (tab_ == kTabFusion) {
        const int done = player->getItemCount(itemtype::kSkillFusions, seq_);
        setLabelText(layout_, "Label_4", formatText(localLanguage(kTextFused), done));
        setLabelText(layout_, "Label_1", std::to_string(fusionPrice(done)));
        // Must come before the preselection below, since chooseSkill() fills only free slots and
        // would ignore the new ids while both were taken.
        choices_[0] = choices_[1] = 0;
        std::vector<int> skills;
        for (int skill : hero.skill) {
            if (skill != 0) skills.push_back(skill);
        }
        showCards("ScrollView_1", skills, true);
        // Preselects the first two cards, so a fusion can be confirmed without touching them. A
        // hero with one skill fills one slot, and confirm() then asks for two.
        for (size_t k = 0; k < cards_.size() && k < 2; ++k) {
            cards_[k]->setChoosed(true);
            chooseSkill(cards_[k]->getSkillId());
        }
        return;
    }
    const int done = player->getItemCount(itemtype::kSkillBreakthroughs, seq_);
    setLabelText(layout_, "Label_4", formatText(localLanguage(kTextBrokenThrough), done));
    setLabelText(layout_, "Label_1", std::to_string(breakthroughPrice(done)));
    std::vector<int> active;
    for (int skill : hero.skill) {
        if (isActiveBattleSkill(skill)) active.push_back(skill);
    }
    showCards("ScrollView_2", active, false);
    // A breakthrough replaces all active battle skills, so there is nothing to pick: each card is
    // marked and none takes touches.
    for (SkillDes* card : cards_) {
        card->setChoosed(true);
    }
}

// Replaces the cards of either card tab. cards_ holds plain pointers to children of a scroll view,
// so they are taken off their parent and forgotten together. If the scroll view is not found,
// cards_ stays empty.
void SkillLayer::showCards(const char* scrollName, const std::vector<int>& skills, bool touchable) {
    for (SkillDes* card : cards_) {
        card->removeFromParent();
    }
    cards_.clear();
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(layout_->getWidgetByName(scrollName));
    if (scroll == nullptr) {
        return;
    }
    const HeroData hero = PlayData::data()->getHero(seq_);
    const engine::Size view = scroll->getContentSize();
    // Top margin plus 120 per card, but at least the visible height. Four skills need 106 + 480 =
    // 586; in a shorter view the cards sit at y 480, 360, 240 and 120, the first skill on top.
    const float height = std::max(view.height, kCardTop + kCardStep * static_cast<float>(skills.size()));
    scroll->setInnerContainerSize({view.width, height});
    float y = height - kCardTop;
    for (int skillId : skills) {
        SkillDes* card = SkillDes::create();
        card->setSkill(skillId, hero.level, hero.star);
        card->setPosition(kCardX, y);
        if (touchable) {
            // Above the page's swallowing handler and its scroll view.
            card->setTouchPriority(getTouchPriority() - 2);
            card->enableTouch(true);
            card->setCallback(
                TargetAction(this, [this](engine::Ref* sender) { cardTouched(dynamic_cast<SkillDes*>(sender)); }));
        }
        scroll->getInnerContainer()->addChild(card);
        cards_.push_back(card);
        y -= kCardStep;
    }
    scroll->jumpToTop();
}

// The card's callback casts its sender, so a sender of another type arrives here as null.
// Unchoosing is possible at any time, while choosing needs a free slot; the card's mark and
// choices_ must change together.
void SkillLayer::cardTouched(SkillDes* card) {
    if (card == nullptr) {
        return;
    }
    if (card->isChoosed()) {
        card->setChoosed(false);
        choosedCallback(-card->getSkillId());
        return;
    }
    if (choices_[0] != 0 && choices_[1] != 0) {
        showStringCenter(kTwoChosen);
        return;
    }
    card->setChoosed(true);
    choosedCallback(card->getSkillId());
}

// Takes the first free slot and ignores the id when both are taken. From {5, 9}, unchoosing 5
// leaves {0, 9}, and choosing 12 then gives {12, 9}.
void SkillLayer::chooseSkill(int id) {
    int& slot = choices_[0] == 0 ? choices_[0] : choices_[1];
    if (slot == 0) {
        slot = id;
    }
}

void SkillLayer::unchooseSkill(int id) {
    for (int& choice : choices_) {
        if (choice == id) {
            choice = 0;
            return;
        }
    }
}

void SkillLayer::choosedCallback(int signedId) {
    if (signedId > 0) {
        chooseSkill(signedId);
    } else {
        unchooseSkill(-signedId);
    }
}

// The checks here decide whether to go on to the action or the question. The price is tested again
// inside the transaction, because the save may have changed while a question was open.
void SkillLayer::confirm() {
    PlayData* player = PlayData::data();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (tab_ == kTabLearn) {
        if (!itemCountCheck(goods::kSkillBook, 1) || !learnSkillFromBook(seq_)) {
            return;
        }
        refresh();
        callback_();
        return;
    }
    if (tab_ == kTabFusion) {
        if (choices_[0] == 0 || choices_[1] == 0) {
            showStringCenter(localLanguage(kTextChooseTwo));
            return;
        }
        if (!itemCountCheck(goods::kGems, fusionPrice(player->getItemCount(itemtype::kSkillFusions, seq_)))) {
            return;
        }
        TipLayer* ask = TipLayer::create(
            formatText(localLanguage(kTextFuseAsk), getSkillName(choices_[0]), getSkillName(choices_[1])).c_str(),
            TargetAction(this, &SkillLayer::confirmRonghe));
        if (ask != nullptr && scene != nullptr) {
            ask->setTouchPriority(kTipPriority);
            scene->addChild(ask, kTipDepth);
        }
        return;
    }
    if (activeSkillCount(seq_) < 2) {
        showStringCenter(localLanguage(kTextTooFewActive));
        return;
    }
    if (!itemCountCheck(goods::kGems, breakthroughPrice(player->getItemCount(itemtype::kSkillBreakthroughs, seq_)))) {
        return;
    }
    TipLayer* ask = TipLayer::create(localLanguage(kTextBreakAsk), TargetAction(this, &SkillLayer::confirmTupo));
    if (ask != nullptr && scene != nullptr) {
        ask->setTouchPriority(kTipPriority);
        scene->addChild(ask, kTipDepth);
    }
}

void SkillLayer::confirmRonghe() {
    const int drawn = fuseSkills(seq_, choices_[0], choices_[1]);
    // The ids were passed by value above, so the slots can be emptied here; refresh() fills them
    // again from the hero's new skills.
    choices_[0] = choices_[1] = 0;
    if (drawn == 0) {
        return;
    }
    showStringCenter(formatText(localLanguage(kTextFusionResult), getSkillName(drawn)).c_str());
    refresh();
    refreshTitle(true);
    callback_();
}

void SkillLayer::confirmTupo() {
    const BreakthroughResult result = breakThroughSkills(seq_, engine::Random::below(100));
    if (result.skill == 0) {
        return;
    }
    refresh();
    refreshTitle(true);
    // Tier 1 means that no tiered skill was hit and a random active one was learned; higher tiers
    // are named in the message.
    if (result.tier > 1) {
        showStringCenter(
            formatText(localLanguage(kTextBreakTierResult), result.tier, getSkillName(result.skill)).c_str());
    } else {
        showStringCenter(formatText(localLanguage(kTextBreakResult), getSkillName(result.skill)).c_str());
    }
    callback_();
}

void SkillLayer::touchTarget(engine::ui::Widget* sender) {
    const std::string& name = sender->getName();
    if (name == "Button_0") {
        selectTag(kTabLearn);
    } else if (name == "Button_1") {
        selectTag(kTabFusion);
    } else if (name == "Button_2") {
        selectTag(kTabBreakthrough);
    } else if (name == "Button_3") {
        confirm();
    }
}
