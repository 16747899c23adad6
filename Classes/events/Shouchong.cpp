/*
 * Shows the first-purchase gift and hands it out. init builds the pictures and binds the buttons,
 * and onEnter picks which of claim and gem page is visible from the purchase counter. touchTarget
 * routes the taps; claim tests the counters again itself, grants everything in one transaction and
 * then opens the new hero's page.
 */
#include "events/Shouchong.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/BHeroInfoLayer.h"
#include "save/HeroAttributes.h"
#include "save/PlayData.h"
#include "save/RewardDraws.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"
#include "ui/PageHooks.h"
#include "ui/ShellHooks.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextHeroJoined = 4;
constexpr float kLayoutBelowCentre = 425;
constexpr float kHeroScale = 0.8f;
constexpr float kBannerAbovePicture = 100;
constexpr int kBannerDepth = 999;
constexpr int kGiftGems = 100;
constexpr int kGiftGold = 3000;
constexpr int kGiftScrolls = 3;
constexpr int kHeroPageDepth = 99;

// Books one gift and announces it at once. Gems alone carry a text with the booking; the other
// goods pass null.
void addGift(PlayData* player, int id, int amount) {
    player->addItem(itemtype::kGoods, id, amount, id == goods::kGems ? "首充礼包" : nullptr);
    addOneTips(formatText("%s+%d", DataConfigMgr::GetInstance()->getItemName(id), amount).c_str());
}

}  // namespace

Shouchong* Shouchong::create() {
    auto* popup = new Shouchong();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool Shouchong::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayoutFile);
    // Placed relative to the visible centre: a centre at y 568 puts the layout at 143.
    layout_->setPositionY(visibleCentre().y - kLayoutBelowCentre);
    engine::ui::Widget* picture = setImagePicture(layout_, "ImageView_1", "data/dabeijing/shouchong.png");
    if (engine::ui::Widget* hero = setImagePicture(layout_, "ImageView_2", "data/npc_quanshen/37.png")) {
        hero->setScale(kHeroScale);
    }
    if (picture != nullptr) {
        engine::Sprite* banner = engine::Sprite::createWithSpriteFrameName("ui/kuangti/shouchonglibao1.png");
        banner->setAnchorPoint({0.5f, 0});
        // The banner is a child of the pop-up, not of the layout, so the picture's world position
        // has to be converted into the pop-up's own space.
        const engine::Vec2 at = convertToNodeSpace(picture->getWorldPosition());
        banner->setPosition(at.x, at.y + picture->getContentSize().height / 2 + kBannerAbovePicture);
        addChild(banner, kBannerDepth);
    }
    bindTouch("Button_1");
    bindTouch("Button_2");
    bindTouch("Button_3");
    return true;
}

// Decided on each entry rather than in init, so a purchase made before the pop-up enters again
// changes the button.
void Shouchong::onEnter() {
    BNoticeLayer::onEnter();
    const bool purchased = PlayData::data()->getMacrosCount(counter::kPurchases) >= 1;
    showWidget(layout_->getWidgetByName("Button_2"), purchased);
    showWidget(layout_->getWidgetByName("Button_3"), !purchased);
}

void Shouchong::claim() {
    PlayData* player = PlayData::data();
    if (player->getMacrosCount(counter::kPurchases) < 1 || player->getMacrosCount(counter::kFirstPurchaseClaimed) > 0) {
        return;
    }
    // close may drop the last reference to the pop-up, and the method still has work to do; the
    // release at the end pairs with this.
    retain();
    close();
    int hero = 0;
    const bool claimed = player->transact([&] {
        hero = grantHero(kGiftHero, kGiftHeroGrade);
        // Only the announcement depends on the hero's record and a positive id; the goods below
        // are granted either way.
        if (const tagTHeroCfg* gift = DataConfigMgr::GetInstance()->getHeroCfg(kGiftHero);
            gift != nullptr && hero > 0) {
            addOneTips(formatText(localLanguage(kTextHeroJoined), getHeroLevelDes(kGiftHeroGrade),
                                  getHeroLocal(gift, DATA_CONFIG_TYPE_NAME))
                           .c_str());
        }
        addGift(player, goods::kGems, kGiftGems);
        addGift(player, goods::kGold, kGiftGold);
        addGift(player, goods::kReturnScroll, kGiftScrolls);
        // Set in the same transaction as the gifts; from then on the test at the top turns further
        // claims away.
        player->setMacros(counter::kFirstPurchaseClaimed, 1);
        return true;
    });
    if (claimed) {
        showHeroInfo(hero, kHeroPageDepth);
        shell::refreshCityShouchong();
        refreshTitle(false);
    }
    release();
}

void Shouchong::touchTarget(engine::ui::Widget* sender) {
    const std::string& name = sender->getName();
    if (name == "Button_1") {
        close();
    } else if (name == "Button_2") {
        claim();
    } else if (name == "Button_3") {
        // The pop-up is not closed here.
        page_hooks::pushGemPage();
    }
}
