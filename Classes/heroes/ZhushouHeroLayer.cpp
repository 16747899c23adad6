/*
 * Draws the assistant panel for one building kind and opens the pages that change the assistant.
 * setHeroType stores the kind and redraws the assistant from the save; showTitle looks up that
 * kind's texts and picture in kLooks. The two buttons open star-up and the choice of assistant on
 * the running scene, and both pages call back refreshHero, which redraws the panel and then its
 * building page. setHeroType has to run first, since kind_ starts at 0, which matches no row of
 * kLooks.
 */
#include "heroes/ZhushouHeroLayer.h"

#include <algorithm>
#include <string>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/ChangeHeroLayer.h"
#include "heroes/HeroNames.h"
#include "heroes/SkillTexts.h"
#include "heroes/StarupLayer.h"
#include "save/BuildingIds.h"
#include "save/HeroData.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/HeroItem.h"
#include "ui/GuideHooks.h"
#include "ui/Notices.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextAssistant = 17;
constexpr int kTextNoAssistant = 18;
constexpr int kTextNobodyFree = 19;
constexpr int kBarracksKind = 6;
constexpr int kExpeditionGuideStep = 22;
constexpr float kTextMargin = 10;

// A plain pointer that owns nothing: init sets it on success and the destructor clears it.
ZhushouHeroLayer* lastCreated = nullptr;

// One row of kLooks. The text fields are language table entries, and the row at index k - 1
// belongs to kind k.
struct KindLook {
    int mainText;
    int building;   // its level joins the main title; 0 for none
    int rightText;  // 0 for none
    int leftText;   // 0 for none
    const char* picture;
};

constexpr KindLook kLooks[] = {
    {5, building::kHall, 6, 0, "data/dabeijing/jianzhu-neizhengting.png"},
    {8, 0, 9, 7, "data/dabeijing/jianzhu-gongfang.png"},
    {15, building::kAcademy, 16, 0, "data/dabeijing/jianzhu-xueyuan.png"},
    {10, 0, 11, 0, "data/dabeijing/jianzhu-shichang.png"},
    {13, 0, 14, 9, "data/dabeijing/jianzhu-yewaiziyuan.png"},
    {12, building::kBarracks, 0, 0, "data/dabeijing/jianzhu-bingying.png"},
};

}  // namespace

ZhushouHeroLayer* ZhushouHeroLayer::create() {
    auto* panel = new ZhushouHeroLayer();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

ZhushouHeroLayer* ZhushouHeroLayer::getZhushouHeroLayer() {
    return lastCreated;
}

ZhushouHeroLayer::~ZhushouHeroLayer() {
    // A newer panel may have taken the pointer over already; the test keeps that one from being
    // cleared.
    if (lastCreated == this) {
        lastCreated = nullptr;
    }
}

bool ZhushouHeroLayer::init() {
    if (!BLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    layout_->setPositionY(visibleTop() - kLayoutBelowTop);
    bindTouch("Button_1");
    bindTouch("Button_2");
    lastCreated = this;
    return true;
}

void ZhushouHeroLayer::showTitle() {
    if (kind_ < 1 || kind_ > static_cast<int>(std::size(kLooks))) {
        return;
    }
    const KindLook& look = kLooks[kind_ - 1];
    PlayData* player = PlayData::data();
    std::string main = localLanguage(look.mainText);
    if (look.building != 0) {
        // The lower bound keeps a building with no stored level from reading as level 0.
        main = formatText("%s 等级:%d", main.c_str(),
                          std::max(1, player->getItemCountOnly(itemtype::kBuildingLevel, look.building)));
    }
    std::string left;
    // Entry 7 is a format that takes the number of idle workers, unlike the other left text, which
    // is used as it is.
    if (look.leftText == 7) {
        left = formatText(localLanguage(look.leftText), player->getMacrosCount(counter::kIdleWorkers));
    } else if (look.leftText != 0) {
        left = localLanguage(look.leftText);
    }
    setTitle(main.c_str(), look.rightText != 0 ? localLanguage(look.rightText) : nullptr,
             look.leftText != 0 ? left.c_str() : nullptr);
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_1"))) {
        picture->loadTexture(look.picture);
    }
}

void ZhushouHeroLayer::setHeroType(int kind, bool titleDone) {
    kind_ = kind;
    if (!titleDone) {
        showTitle();
    }
    PlayData* player = PlayData::data();
    const int seq = player->getZhushouHero(kind);
    const HeroData hero = seq != 0 ? player->getHero(seq) : HeroData{};
    // With no assistant, kEmptySlotPortrait stands in for the template id, so the picture, and
    // further down the name and description, come from that template, with one star lit.
    const int templateId = seq != 0 ? hero.id : HeroItem::kEmptySlotPortrait;
    const int stars = seq != 0 ? hero.star : 1;
    if (auto* picture = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_hero"))) {
        picture->loadTexture(formatText("data/npc_quanshen/%d.png", templateId));
    }
    // With 3 stars, marks 1 to 3 get the star picture and the rest up to kTopStar the other one,
    // so a redraw also resets marks left by a previous hero.
    for (int star = 1; star <= HeroData::kTopStar; ++star) {
        if (auto* mark =
                dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName(formatText("ImageView_star%d", star)))) {
            mark->loadTexture(star <= stars ? "ui/kuangti/xingji.png" : "ui/kuangti/xingjiditu.png",
                              engine::PictureSource::Kind::Frame);
        }
    }
    const tagTHeroCfg* record = DataConfigMgr::GetInstance()->getHeroCfg(static_cast<unsigned short>(templateId));
    const std::string name =
        seq != 0 ? getHeroName(seq) : std::string(record != nullptr ? getHeroLocal(record, DATA_CONFIG_TYPE_NAME) : "");
    setLabelText(layout_, "Label_1", formatText(localLanguage(kTextAssistant), name.c_str()));
    // An assistant whose skills give no text for this kind falls back, like an empty seat, to the
    // description in the table record.
    std::string description = seq != 0 ? getSkillDes(hero, kind) : std::string();
    if (description.empty()) {
        description = record != nullptr ? getHeroLocal(record, DATA_CONFIG_TYPE_DES) : "";
    }
    auto* text = setLabelText(layout_, "Label_2", description);
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(layout_->getWidgetByName("ScrollView_8"));
    if (text != nullptr && scroll != nullptr) {
        const engine::Size view = scroll->getContentSize();
        // The inner height is at least that of the view. With a view 200 high, a text of 150 needs
        // 170 and gets 200; a text of 300 gets 320 and scrolls. Anchored at its top left corner,
        // that text starts 10 below the container's top, at 310.
        const float height = std::max(view.height, text->getContentSize().height + 2 * kTextMargin);
        scroll->setInnerContainerSize({view.width, height});
        text->setAnchorPoint({0, 1});
        text->setPosition({kTextMargin, height - kTextMargin});
        scroll->jumpToTop();
    }
}

void ZhushouHeroLayer::refreshHero() {
    // titleDone is true because a change of assistant leaves the building's title and picture as
    // they are.
    setHeroType(kind_, true);
    if (pageRefresh_) {
        pageRefresh_();
    }
}

void ZhushouHeroLayer::removeSelf() {
    // Leaving the barracks panel starts the Yuanzheng guide as long as step 22 is not finished.
    if (kind_ == kBarracksKind && !PlayData::data()->isLeadFinish(kExpeditionGuideStep)) {
        guide_hooks::startGuide(GuideName::Yuanzheng);
    }
    if (engine::Node* panel = getParent()) {
        // The parent takes this panel with it, so nothing of the panel is used after the call.
        panel->removeFromParent();
    } else {
        BLayer::removeSelf();
    }
}

void ZhushouHeroLayer::touchTarget(engine::ui::Widget* sender) {
    PlayData* player = PlayData::data();
    const int seq = player->getZhushouHero(kind_);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return;
    }
    if (sender->getName() == "Button_1") {
        if (seq == 0) {
            showStringCenter(localLanguage(kTextNoAssistant));
            return;
        }
        if (StarupLayer* page = StarupLayer::create()) {
            page->setCallback(TargetAction(this, &ZhushouHeroLayer::refreshHero));
            scene->addChild(page, kDialogDepth);
            page->setSeq(seq);
        }
    } else if (sender->getName() == "Button_2") {
        // Refused when the seat is empty and no hero is free; with an assistant seated the dialog
        // opens even if nobody could take over.
        if (seq == 0 && player->getCanZhushouHeroVector().empty()) {
            showStringCenter(localLanguage(kTextNobodyFree));
            return;
        }
        if (ChangeHeroLayer* dialog = ChangeHeroLayer::create()) {
            dialog->setSeq(seq, kind_);
            dialog->setCallback(TargetAction(this, &ZhushouHeroLayer::refreshHero));
            scene->addChild(dialog, kDialogDepth, kChangeTag);
        }
    }
}
