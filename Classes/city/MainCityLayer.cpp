/*
 * Shows the main city and turns taps on its buttons into panels. init loads the layout, lets
 * findButtons wire the buttons and hide those of unbuilt buildings, then adds the activity icons.
 * touch handles the press highlight and hands a finished tap to openTarget, which opens the page,
 * clears the button's news and redraws its badge. Buttons, highlights and name plates are indexed
 * by button number, which two tables link to buildings, panel tags and news keys. Once the scene
 * transition ends, checkGuideOver starts a due guide or checks for an announcement.
 */
#include "city/MainCityLayer.h"

#include <cstdlib>
#include <iterator>
#include <string>

#include "academy/XueYuanLayer.h"
#include "city/BNeizhengLayer.h"
#include "challenge/BossLayer.h"
#include "challenge/ShilianchangLayer.h"
#include "challenge/YonhengshilianLayer.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/WidgetLayer.h"
#include "events/GonggaoLayer.h"
#include "events/Shangcheng.h"
#include "heroes/BJitanLayer.h"
#include "heroes/HeroListLayer.h"
#include "heroes/XiulianLayer.h"
#include "heroes/XiulianingLayer.h"
#include "map/BigMapLayer.h"
#include "net/BanCheck.h"
#include "net/HostCalls.h"
#include "resources/GongfangLayer.h"
#include "resources/ZiyuanLayer.h"
#include "net/HttpHandler.h"
#include "rewards/Chengjiu.h"
#include "save/BuildingIds.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "trade/CangkuLayer.h"
#include "trade/ShichangLayer.h"
#include "trade/XuyuanLayer.h"
#include "troops/BingyingLayer.h"
#include "ui/Badges.h"
#include "ui/GameSound.h"
#include "ui/GuideHooks.h"
#include "ui/LaterScreens.h"
#include "ui/LayoutLoader.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr const char* kLayoutFile = "data/qelvo_maincity.ExportJson";
constexpr const char* kTabletLayoutFile = "data/qelvo_maincity_ipad.ExportJson";
constexpr const char* kBackground = "data/dabeijing/ditu.jpg";
constexpr float kTabletBackgroundDrop = 40;
constexpr int kSettingMenuDepth = 10;

// Gem limit used by checkGuideOver when the system parameter gives no positive number.
constexpr int kDefaultGemCheck = 50000;
constexpr const char* kGemCheckBanText = "账号%d异常，请保持网络良好并重新进入游戏。";

// A city button standing for a building: its building (news key), the panel it opens and that
// panel's tag on the city layer.
struct BuildingButton {
    int number;
    int building;
    int panelTag;
    const char* page;
};

// A new row also needs a branch for its panel tag in openTarget, and an entry in kExclusivePanels
// if it must not open beside other panels. The page text is read just for the log when no branch
// matches.
constexpr BuildingButton kBuildingButtons[] = {
    {1, building::kHall, MainCityLayer::kHallTag, "BNeizhengLayer"},
    {2, building::kAchievements, MainCityLayer::kAchievementsTag, "Chengjiu"},
    {3, building::kAltar, MainCityLayer::kAltarTag, "BJitanLayer"},
    {4, building::kBarracks, MainCityLayer::kBarracksTag, "BingyingLayer"},
    {5, building::kMarket, MainCityLayer::kMarketTag, "ShichangLayer"},
    {6, building::kWorkshopHall, MainCityLayer::kWorkshopTag, "GongfangLayer"},
    {7, building::kAcademy, MainCityLayer::kAcademyTag, "XueYuanLayer"},
    {8, building::kResourceOffice, MainCityLayer::kResourceOfficeTag, "ZiyuanLayer"},
    {9, building::kEternalTower, MainCityLayer::kEternalTrialTag, "YonhengshilianLayer"},
    {14, building::kTrialGround, MainCityLayer::kTrialGroundTag, "ShilianchangLayer"},
    {15, building::kWishingWell, MainCityLayer::kWishingTag, "XuyuanLayer"},
    {16, building::kTrainingGround, MainCityLayer::kTrainingTag, "XiulianLayer"},
};

// The other targets: the news key each one clears and the page it opens.
struct OtherButton {
    int number;
    int newsKey;
    const char* page;
};

constexpr int kWorldMapButton = 13;
constexpr int kDragonLairButton = 17;
constexpr int kShopButton = 11;
constexpr int kHeroListButton = 12;
constexpr int kWarehouseButton = 10;
// These rows have no panel tag: openTarget picks the page by button number. The dragon lair is
// listed here although it is a building, so code that handles buildings treats it separately.
constexpr OtherButton kOtherButtons[] = {
    {kWarehouseButton, newskind::kWarehouse, "CangkuLayer"},
    {kShopButton, newskind::kShop, "Shangcheng"},
    {kHeroListButton, newskind::kHeroList, "HeroListLayer"},
    {kWorldMapButton, newskind::kWorldMap, "BigMapLayer"},
    {kDragonLairButton, building::kDragonLair, "BossLayer"},
};

// Building panels that exclude each other (the training page is not one of them).
constexpr int kExclusivePanels[] = {
    MainCityLayer::kAltarTag,    MainCityLayer::kResourceOfficeTag, MainCityLayer::kHallTag,
    MainCityLayer::kBarracksTag, MainCityLayer::kWorkshopTag,       MainCityLayer::kTrialGroundTag,
    MainCityLayer::kAcademyTag,  MainCityLayer::kAchievementsTag,   MainCityLayer::kEternalTrialTag,
    MainCityLayer::kWishingTag,
};

// Null for a building without a row in the table, which includes the dragon lair.
const BuildingButton* buttonOfBuilding(int id) {
    for (const BuildingButton& button : kBuildingButtons) {
        if (button.building == id) {
            return &button;
        }
    }
    return nullptr;
}

// Null tells openTarget that the number is not a building button of the table and that the other
// targets have to be tried.
const BuildingButton* buildingButton(int number) {
    for (const BuildingButton& button : kBuildingButtons) {
        if (button.number == number) {
            return &button;
        }
    }
    return nullptr;
}

// The background picture: 16 bits without alpha, not kept in the texture cache.
engine::Sprite* cityBackground() {
    // The default pixel format is shared by later texture loads, so it is saved here and put back
    // right after the sprite is created; otherwise later pictures would lose their alpha.
    const auto previous = engine::Texture2D::getDefaultPixelFormat();
    engine::Texture2D::setDefaultPixelFormat(engine::Texture2D::PixelFormat::RGB565);
    engine::Sprite* sprite = engine::Sprite::create(kBackground);
    engine::Texture2D::setDefaultPixelFormat(previous);
    engine::TextureCache::getInstance()->removeTextureForKey(kBackground);
    return sprite;
}

}  // namespace

// Two-step creation: a layer whose init fails is deleted and null is returned. On success the
// layer is autoreleased, so the caller has to add it to a parent or retain it to keep it alive.
MainCityLayer* MainCityLayer::create() {
    auto* layer = new MainCityLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

MainCityLayer* MainCityLayer::getRunningCityLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The result is null without a running scene, and also when the scene has no child under the
    // city's tag or that child is another type. Callers have to test it.
    return scene == nullptr ? nullptr : dynamic_cast<MainCityLayer*>(scene->getChildByTag(kTag));
}

void MainCityLayer::rebuildRunning() {
    MainCityLayer* city = getRunningCityLayer();
    if (city == nullptr || city->getParent() == nullptr) {
        return;
    }
    // Parent, tag and depth are read before the old layer is removed, since removal may destroy
    // it.
    engine::Node* parent = city->getParent();
    const int tag = city->getTag();
    const int depth = city->getLocalZOrder();
    // The new layer is created before the old one goes, so a failed creation leaves the present
    // city on screen.
    if (MainCityLayer* rebuilt = create()) {
        city->removeFromParent();
        parent->addChild(rebuilt, depth, tag);
    }
}

bool MainCityLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    birdsFromRight_ = engine::Random::below(2) == 0;
    keepPictureBelow(kSkyDepth);

    engine::Sprite* background = cityBackground();
    // Depth -1 puts the picture behind the layout at depth 0. On a tablet its centre is 667 - 40 =
    // 627 instead of 667.
    background->setPosition(375, isIpad() ? 667 - kTabletBackgroundDrop : 667);
    addChild(background, -1);

    layout_ = loadLayout(isIpad() ? kTabletLayoutFile : kLayoutFile);
    addChild(layout_, 0);
    if (engine::ui::Widget* panel = layout_->getWidgetByName("Panel_1")) {
        panel->setPositionY(visibleBottom());
    }
    // Has to come before refresh, which reads the buttons_ array filled here and skips buttons
    // hidden for unbuilt buildings.
    findButtons();

    showFeilong();
    refresh();
    setTouchEnabled(true);

    settingMenu_ = addActivityButton(engine::Node::kInvalidTag, kSettingMenuDepth,
                                     engine::Sprite::createWithSpriteFrameName("ui/anning/shezhianniu.png"),
                                     settingPosition(), &MainCityLayer::onTouchSetting);
    refreshActivity();
    refreshShouchong();
    refreshQiandao();
    refreshHongbao();
    checkCanMianfeiNazuan();
    showFeiNiao();
    showCloud();

    // The login reply may bring an announcement while the city is shown.
    HttpHandler::getIns()->onGonggaoChanged = [] {
        // The running layer is looked up when the reply arrives instead of being captured, because
        // the city that set this handler may have been removed or rebuilt by then.
        if (MainCityLayer* city = getRunningCityLayer()) {
            city->refreshActivity();
            city->refreshShouchong();
        }
    };
    return true;
}

void MainCityLayer::findButtons() {
    PlayData* player = PlayData::data();
    for (int number = 1; number <= kButtonCount; ++number) {
        auto* button = dynamic_cast<engine::ui::Button*>(layout_->getWidgetByName(formatText("Button_%d", number)));
        // Stored even when the cast gives null: a missing button is logged and the rest of the
        // city still works, but users of the array must test the entry.
        buttons_[number] = button;
        if (button == nullptr) {
            engine::logError("%s has no Button_%d", kLayoutFile, number);
            continue;
        }
        button->addTouchEventListener(
            [this](engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) { touch(sender, type); });
    }
    for (const BuildingButton& entry : kBuildingButtons) {
        // Highlights and name plates are looked up for the building table's rows alone. Either may
        // be missing from the layout, hence the null tests wherever they are used.
        highlights_[entry.number] = layout_->getWidgetByName(formatText("ImageView_%d", entry.number));
        namePlates_[entry.number] = layout_->getWidgetByName(formatText("ImageView_%d_1", entry.number));
        if (highlights_[entry.number] != nullptr) {
            highlights_[entry.number]->setVisible(false);
        }
        setBuildingShow(entry.building, player->isBuildingBuilt(entry.building));
    }
    setBuildingShow(building::kDragonLair, player->isBuildingBuilt(building::kDragonLair));
    showWidget(buttons_[kFreeGemButton], false);
}

engine::ui::Button* MainCityLayer::getButton(int number) const {
    // Button numbers start at 1, so 0 is rejected like a number above kButtonCount.
    return number >= 1 && number <= kButtonCount ? buttons_[number] : nullptr;
}

void MainCityLayer::setBuildingShow(int id, bool on) {
    // The lair has no row in the building table and no name plate, so it is handled before the
    // lookup, which would otherwise return null and leave its button unchanged.
    if (id == building::kDragonLair) {
        showWidget(buttons_[kDragonLairButton], on);
        return;
    }
    const BuildingButton* entry = buttonOfBuilding(id);
    if (entry == nullptr) {
        return;
    }
    showWidget(buttons_[entry->number], on);
    if (namePlates_[entry->number] != nullptr) {
        namePlates_[entry->number]->setVisible(on);
    }
}

// The position is an index into this list, not a button number: position 8 is the trial ground,
// whose button is number 14. Reordering the list changes the meaning of positions for callers.
// Positions outside it give 0.
int MainCityLayer::getBuildingId(int position) {
    static constexpr int kNewsKeys[] = {building::kHall,      building::kAchievements,   building::kAltar,
                                        building::kBarracks,  building::kMarket,         building::kWorkshopHall,
                                        building::kAcademy,   building::kResourceOffice, building::kTrialGround,
                                        newskind::kWarehouse, newskind::kShop,           newskind::kHeroList,
                                        newskind::kWorldMap,  building::kEternalTower,   building::kWishingWell};
    return position >= 0 && position < static_cast<int>(std::size(kNewsKeys)) ? kNewsKeys[position] : 0;
}

// Redraws the badges from the stored notices without clearing any. Hidden buttons are skipped, so
// a button shown later keeps its old badge until the next refresh.
void MainCityLayer::refresh() {
    PlayData* player = PlayData::data();
    for (const BuildingButton& entry : kBuildingButtons) {
        engine::ui::Button* button = buttons_[entry.number];
        if (button != nullptr && button->isVisible()) {
            // Notices are looked up by a signed char, so building ids and news keys have to stay
            // within 127 to survive the cast.
            refreshBuildingNotice(button, player->hasNewNotice(static_cast<signed char>(entry.building), 0),
                                  entry.building);
        }
    }
    for (const OtherButton& entry : kOtherButtons) {
        engine::ui::Button* button = buttons_[entry.number];
        if (button == nullptr || !button->isVisible()) {
            continue;
        }
        const bool on = player->hasNewNotice(static_cast<signed char>(entry.newsKey), 0);
        // Although it sits in the second table, the lair gets the badge of a building, which needs
        // its building id.
        if (entry.number == kDragonLairButton) {
            refreshBuildingNotice(button, on, building::kDragonLair);
        } else {
            refreshNotice(button, on, false);
        }
    }
}

// Looks for direct children of the city layer by tag. Pages added elsewhere, such as the dragon
// lair on the scene, do not count as open here.
bool MainCityLayer::isBuildingPanelOpen() const {
    for (int tag : kExclusivePanels) {
        if (getChildByTag(tag) != nullptr) {
            return true;
        }
    }
    return false;
}

void MainCityLayer::touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
    int number = 0;
    // The listener passes the widget alone, so its number is found by comparing pointers; a sender
    // that is not in the array leaves 0 and is ignored.
    for (int n = 1; n <= kButtonCount; ++n) {
        if (buttons_[n] == sender) {
            number = n;
        }
    }
    if (number == 0) {
        return;
    }
    using Type = engine::ui::Widget::TouchEventType;
    switch (type) {
        case Type::Began:
            pressedButton_ = sender;
            // The highlight is remembered for the whole press, so the end of the touch can hide
            // it. It is null for buttons without a highlight picture, such as the shop.
            pressedHighlight_ = highlights_[number];
            if (pressedHighlight_ != nullptr) {
                pressedHighlight_->setVisible(true);
            }
            break;
        case Type::Moved:
            // The button is highlighted while the finger is inside its rectangle.
            if (sender == pressedButton_ && pressedHighlight_ != nullptr) {
                pressedHighlight_->setVisible(sender->isHighlighted());
            }
            break;
        // Both endings hide the highlight and forget the press, but a canceled touch opens
        // nothing. The press state is cleared before openTarget runs, so none is left over while a
        // panel opens.
        case Type::Canceled:
        case Type::Ended:
            if (pressedHighlight_ != nullptr) {
                pressedHighlight_->setVisible(false);
            }
            pressedButton_ = nullptr;
            pressedHighlight_ = nullptr;
            if (type == Type::Ended) {
                openTarget(number);
            }
            break;
    }
}

// Both training pages share one tag, so whichever is open blocks the other. The counter decides
// between them: above 0 a hero is in training and the progress page is opened, otherwise the
// selection page.
void MainCityLayer::openTrainingPage() {
    if (getChildByTag(kTrainingTag) != nullptr) {
        return;
    }
    engine::Node* page = nullptr;
    if (PlayData::data()->getMacrosCount(counter::kHeroInTraining) > 0) {
        page = XiulianingLayer::create();
    } else {
        page = XiulianLayer::create();
    }
    if (page != nullptr) {
        addChild(page, kPanelDepth, kTrainingTag);
    }
}

void MainCityLayer::openDragonLair() {
    engine::Node* scene = getParent();
    // The page is attached to the scene rather than to the city, so the duplicate test looks at
    // the scene's children. It also stays in place when rebuildRunning swaps the city layer.
    if (scene == nullptr || scene->getChildByTag(kDragonPageTag) != nullptr ||
        !PlayData::data()->isBuildingBuilt(building::kDragonLair)) {
        return;
    }
    if (BossLayer* lair = BossLayer::create()) {
        scene->addChild(lair, kPanelDepth, kDragonPageTag);
    }
}

// Tries the building table first, then the free-gem button, then the other targets. With another
// exclusive panel open, a building tap opens nothing, yet the code below still clears its news,
// redraws the badge and plays the sound.
void MainCityLayer::openTarget(int number) {
    PlayData* player = PlayData::data();
    if (const BuildingButton* entry = buildingButton(number)) {
        const bool training = entry->panelTag == kTrainingTag;
        // Training bypasses the exclusive-panel test and relies on openTrainingPage, which refuses
        // a second page by its own tag.
        if (training || !isBuildingPanelOpen()) {
            if (entry->panelTag == kHallTag) {
                addChild(BNeizhengLayer::create(), kPanelDepth, kHallTag);
            } else if (entry->panelTag == kAltarTag) {
                addChild(BJitanLayer::create(), kPanelDepth, kAltarTag);
            } else if (entry->panelTag == kBarracksTag) {
                addChild(BingyingLayer::create(), kPanelDepth, kBarracksTag);
            } else if (entry->panelTag == kAchievementsTag) {
                addChild(Chengjiu::create(), kPanelDepth, kAchievementsTag);
            } else if (entry->panelTag == kMarketTag) {
                addChild(ShichangLayer::create(), kPanelDepth, kMarketTag);
            } else if (entry->panelTag == kWishingTag) {
                addChild(XuyuanLayer::create(), kPanelDepth, kWishingTag);
            } else if (entry->panelTag == kAcademyTag) {
                addChild(XueYuanLayer::create(), kPanelDepth, kAcademyTag);
            } else if (entry->panelTag == kWorkshopTag) {
                GongfangLayer* workshops = GongfangLayer::create();
                // The callback holds a plain pointer to this layer, so the workshop panel must not
                // call it once the city is gone. It lets the panel have the city's badges redrawn.
                workshops->setCityRefresh([this] { refresh(); });
                addChild(workshops, kPanelDepth, kWorkshopTag);
            } else if (entry->panelTag == kResourceOfficeTag) {
                addChild(ZiyuanLayer::create(), kPanelDepth, kResourceOfficeTag);
            } else if (training) {
                openTrainingPage();
            } else if (entry->panelTag == kTrialGroundTag) {
                addChild(ShilianchangLayer::create(), kPanelDepth, kTrialGroundTag);
            } else if (entry->panelTag == kEternalTrialTag) {
                addChild(YonhengshilianLayer::create(), kPanelDepth, kEternalTrialTag);
            } else {
                logScreenNotBuilt(entry->page);
            }
        }
        player->removeNewNotice(static_cast<signed char>(entry->building), 0);
        // The notice is asked for again after the removal instead of being assumed off, so the
        // badge follows what is stored.
        refreshBuildingNotice(buttons_[number], player->hasNewNotice(static_cast<signed char>(entry->building), 0),
                              entry->building);
        playSoundEffect("ms/jianzhudakai.mp3");
        return;
    }
    if (number == kFreeGemButton) {
        logScreenNotBuilt("the free-gem offer");
        return;
    }
    for (const OtherButton& entry : kOtherButtons) {
        if (entry.number != number) {
            continue;
        }
        if (number == kShopButton) {
            if (Shangcheng* shop = Shangcheng::create()) {
                addChild(shop, kPanelDepth);
            }
        } else if (number == kHeroListButton) {
            // The tag test keeps a second tap from stacking another copy of the page; the
            // warehouse and the world map do the same with their own tags.
            if (getChildByTag(kHeroListTag) == nullptr) {
                addChild(HeroListLayer::create(), kPanelDepth, kHeroListTag);
            }
        } else if (number == kWarehouseButton) {
            if (getChildByTag(kWarehouseTag) == nullptr) {
                addChild(CangkuLayer::create(), kPanelDepth, kWarehouseTag);
            }
        } else if (number == kWorldMapButton) {
            if (getChildByTag(kBigMapTag) == nullptr) {
                addChild(BigMapLayer::create(), kPanelDepth, kBigMapTag);
            }
        } else if (number == kDragonLairButton) {
            openDragonLair();
        } else {
            logScreenNotBuilt(entry.page);
        }
        player->removeNewNotice(static_cast<signed char>(entry.newsKey), 0);
        const bool on = player->hasNewNotice(static_cast<signed char>(entry.newsKey), 0);
        if (number == kDragonLairButton) {
            refreshBuildingNotice(buttons_[number], on, building::kDragonLair);
        } else {
            refreshNotice(buttons_[number], on, false);
        }
    }
}

void MainCityLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // A login reply that came during the fade found no running city to tell.
    refreshActivity();
    refreshShouchong();
    // The delay moves the check to a later update, outside the transition callback, so guides and
    // announcements are not started while the scene is still finishing its entry.
    scheduleOnce([this](float) { checkGuideOver(); }, 0.01f, "checkGuideOver");
}

void MainCityLayer::checkGuideOver() {
    // A guide takes precedence: announcements are checked when no city guide was started.
    if (!guide_hooks::startDueCityGuide()) {
        GonggaoLayer::check();
    }
    refreshVIP();

    PlayData* player = PlayData::data();
    int gemCheck = std::atoi(player->getSystemParam("checkGem").c_str());
    // atoi gives 0 for an empty or non-numeric parameter, so those cases fall back to the default
    // together with zero and negative limits.
    if (gemCheck <= 0) {
        gemCheck = kDefaultGemCheck;
    }
    // Applies while the login has not been answered, and the limit itself still passes: with the
    // default, 50000 gems do nothing and 50001 trigger a new login followed by the ban check.
    if (!player->loginAnswered && player->getItemCount(itemtype::kGoods, goods::kGems) > gemCheck) {
        HttpHandler::getIns()->login();
        checkBan(kGemCheckBanText);
    }
}
