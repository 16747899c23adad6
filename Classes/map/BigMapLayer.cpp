/*
 * Shows the scrolling world map and leads from a chosen map to the party's lineup page. init
 * places buttons for the open maps at the points given by the tile map's object group, and
 * addMapButton adds the exploration text and, where one is due, a reward button. A touch travels
 * as the button's tag: onTouchMenu keeps it in chosenMap_ for doEnter, and onRewardTouch uses it
 * to find the entry in maps_. That table holds plain pointers to nodes kept by the scene tree.
 */
#include "map/BigMapLayer.h"

#include <cstdlib>

#include "data/LocalLanguage.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/tilemap/TileMap.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/ScrollLayer.h"
#include "map/ExplorationRewards.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "troops/HeroChooseLayerFight.h"
#include "troops/SoliderChooseLayer.h"
#include "ui/GameSound.h"
#include "ui/Notices.h"
#include "ui/TipLayer.h"
#include "ui/VisibleRect.h"

namespace {

// The scroll window lies 3 inside the frame on each side: the frame, centred at x 373, reaches
// from 35 to 711 and the window from 38 to 708. The two height margins differ by the same 6.
constexpr float kFrameWidth = 676;
constexpr float kFrameHeightMargin = 314;
constexpr float kScrollWidth = 670;
constexpr float kScrollHeightMargin = 320;
constexpr float kScrollX = 38;
constexpr float kScrollBottom = 160;
constexpr float kContentWidth = 2000;
constexpr float kContentHeight = 1671;
const engine::Vec2 kInitialOffset(-110, -100);
constexpr int kScrollPriority = -1000;
constexpr int kRewardPriority = -2000;
constexpr int kBackMenuPriority = -500;
constexpr int kScrollDepth = 1;
constexpr int kFrameDepth = 0;

constexpr float kPlateScale = 0.6f;
constexpr float kPlateDx = 20;
constexpr float kPlateDy = 10;
constexpr float kRewardDy = -35;
constexpr int kLabelSize = 18;

constexpr int kTextNoParty = 58;
constexpr int kTextWalledMap = 404;
constexpr int kTextPercent = 441;
constexpr int kTextSunday = 443;
constexpr int kTextMonday = 444;

// Map 17 opens with map 5, map 24 with map 2.
constexpr int kPowerMapAfter = 5;
constexpr int kDailyMapAfter = 2;

// Wednesday, day 3, gives entry 444 + 3 - 1 = 446. Sunday's entry stands before Monday's and needs
// its own case; an unknown day gives an empty text.
const char* weekdayText() {
    const int day = NetTime::getIns()->getWeekDayIndex();  // 1 Monday .. 7 Sunday, 0 unknown
    if (day == 7) {
        return localLanguage(kTextSunday);
    }
    return day >= 1 ? localLanguage(kTextMonday + day - 1) : "";
}

}  // namespace

BigMapLayer* BigMapLayer::create() {
    auto* page = new BigMapLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool BigMapLayer::init() {
    if (!LayerBg::init()) {
        return false;
    }
    backMenu_->setTouchPriority(kBackMenuPriority);
    const float visibleHeight = visibleTop() - visibleBottom();

    engine::NineSliceSprite* frame =
        engine::NineSliceSprite::createWithSpriteFrameName("ui/kuangti/liebiaokuang.png", {10, 10, 15, 15});
    frame->setNineSliceEnabled(true);
    frame->setPreferredSize({kFrameWidth, visibleHeight - kFrameHeightMargin});
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(373, 667);
    addChild(frame, kFrameDepth);

    engine::TileMap* overview = engine::TileMap::create(kOverviewFile);
    // A tile map that does not load still counts as success, so the page opens with its frame and
    // back button; the scroll window and both menus are then not created.
    if (overview == nullptr) {
        engine::log("BigMapLayer: %s does not load; no map can be chosen", kOverviewFile);
        return true;
    }
    scroll_ = engine::ScrollLayer::create({kScrollWidth, visibleHeight - kScrollHeightMargin});
    scroll_->setDirection(engine::ScrollDirection::Both);
    scroll_->setContainerSize({kContentWidth, kContentHeight});
    scroll_->getContainer()->addChild(overview);
    scroll_->setPosition(kScrollX, visibleBottom() + kScrollBottom);
    scroll_->setTouchPriority(kScrollPriority);
    scroll_->setContentOffset(kInitialOffset);
    addChild(scroll_, kScrollDepth);

    // Both menus sit at the container's origin, so the tile map's object coordinates serve as
    // button positions unchanged, and the buttons scroll along with the map.
    mapMenu_ = engine::Menu::create();
    mapMenu_->setPosition(0, 0);
    scroll_->getContainer()->addChild(mapMenu_, 1);
    rewardMenu_ = engine::Menu::create();
    rewardMenu_->setPosition(0, 0);
    rewardMenu_->setTouchPriority(kRewardPriority);
    scroll_->getContainer()->addChild(rewardMenu_, 2);

    // Must come before the button loop: a map unlocked here gets its button on this same visit.
    PlayData* player = PlayData::data();
    if (player->isMapOpen(kPowerMapAfter) && !player->isMapOpen(kPowerMap)) {
        player->unlockMap(kPowerMap);
    }
    if (player->isMapOpen(kDailyMapAfter) && !player->isMapOpen(kDailyMap)) {
        player->unlockMap(kDailyMap);
    }
    const engine::TmxObjectGroup* objects = overview->getObjectGroup("objects");
    if (objects == nullptr) {
        engine::logError("BigMapLayer: %s has no object group \"objects\"", kOverviewFile);
        return true;
    }
    for (const engine::TmxObject& object : objects->objects) {
        // atoi turns a name without leading digits into 0, which the check below reports; ids
        // above kLastListedMap are passed over silently.
        const int map = std::atoi(object.name.c_str());
        if (map > kLastListedMap) {
            continue;
        }
        if (map < 1) {
            engine::log("BigMapLayer: %s line %d: object name \"%s\" is no map id", kOverviewFile, object.line,
                        object.name.c_str());
            continue;
        }
        if (player->isMapOpen(map)) {
            addMapButton(map, {static_cast<float>(object.x), static_cast<float>(object.y)});
        }
    }
    return true;
}

void BigMapLayer::addMapButton(int map, const engine::Vec2& place) {
    PlayData* player = PlayData::data();
    const std::string picture = formatText("ui/anning/bnt-%d.png", map);
    engine::MenuItemSprite* button = engine::MenuItemSprite::createWithFrames(picture, picture);
    button->setTag(map);
    button->setName(formatText("map_%d", map));
    button->setPosition(place);
    // The buttons live inside the page: they need not keep it alive.
    button->setCallback([this](engine::Ref* sender) { onTouchMenu(sender); });
    mapMenu_->addItem(button);
    // operator[] creates the entry before the early return below, so getMapButton also finds the
    // maps that get no plate.
    MapEntry& entry = maps_[map];
    entry.button = button;
    if (map == kPowerMap || map == worldmap::kWalledMap) {
        return;
    }

    const engine::Size size = button->getContentSize();
    engine::Sprite* plate = engine::Sprite::createWithSpriteFrameName("ui/kuangti/wenziditu2.png");
    plate->setScale(kPlateScale);
    plate->setPosition(size.width / 2 + kPlateDx, kPlateDy);
    button->addChild(plate);
    std::string text;
    if (map == kDailyMap) {
        text = weekdayText();
    } else {
        // Each of these counters has one value per map, at its base number plus the map id. The
        // percentage stays in the entry because onRewardTouch passes it on later.
        entry.percent = player->getMacrosCount(counter::kExploration + map);
        const bool taken90 = player->getMacrosCount(counter::kExplore90Claimed + map) > 0;
        const bool taken100 = player->getMacrosCount(counter::kExplore100Claimed + map) > 0;
        text = taken90 && taken100 ? localLanguage(exploration::kTextAllTaken)
                                   : formatText(localLanguage(kTextPercent), entry.percent);
        // The reward button is no child of the map button, so its position is worked out from
        // place: for a button 100 high placed at y 500 it is 500 - 35 - 50 = 415.
        if (exploration::rewardOffered(entry.percent, taken90, taken100)) {
            engine::MenuItemSprite* reward = engine::MenuItemSprite::createWithFrames(
                "ui/anning/btn_lingqujiangli.png", "ui/anning/btn_lingqujiangli.png");
            reward->setTag(map);
            reward->setName(formatText("reward_%d", map));
            // In the reward menu, at the same place relative to the map button as the plate.
            reward->setPosition(place + engine::Vec2(kPlateDx, kRewardDy - size.height / 2));
            reward->setCallback([this](engine::Ref* sender) { onRewardTouch(sender); });
            rewardMenu_->addItem(reward);
            entry.reward = reward;
        }
    }
    // The label is a child of the button, not of the plate, so the plate's 0.6 scale does not
    // shrink the text.
    engine::Label* label = engine::Label::createWithSystemFont(text, "", kLabelSize);
    label->setPosition(plate->getPosition());
    button->addChild(label, 1);
    entry.label = label;
}

engine::MenuItemSprite* BigMapLayer::getMapButton(int map) const {
    auto found = maps_.find(map);
    return found == maps_.end() ? nullptr : found->second.button;
}

// Gives nullptr for a map without a button, for one with no reward offered, and once the reward
// has been taken.
engine::MenuItemSprite* BigMapLayer::getRewardButton(int map) const {
    auto found = maps_.find(map);
    return found == maps_.end() ? nullptr : found->second.reward;
}

// The power map and the walled map have a button but no plate, so they give nullptr here too.
engine::Label* BigMapLayer::getMapLabel(int map) const {
    auto found = maps_.find(map);
    return found == maps_.end() ? nullptr : found->second.label;
}

void BigMapLayer::onTouchMenu(engine::Ref* button) {
    auto* item = dynamic_cast<engine::Node*>(button);
    if (item == nullptr) {
        return;
    }
    PlayData* player = PlayData::data();
    if (player->getSumCount(itemtype::kSoldiersHome) + player->getSumCount(itemtype::kSoldiersMarching) < 1) {
        showStringCenter(localLanguage(kTextNoParty));
        return;
    }
    // Kept in a field because for the walled map doEnter runs later, from the confirmation.
    chosenMap_ = item->getTag();
    if (chosenMap_ == worldmap::kWalledMap) {
        engine::Node* parent = getParent();
        if (parent != nullptr) {
            parent->addChild(TipLayer::create(localLanguage(kTextWalledMap), TargetAction(this, &BigMapLayer::doEnter)),
                             999);
        }
    } else {
        doEnter();
    }
    playSoundEffect("ms/jinruditu.mp3");
}

void BigMapLayer::doEnter() {
    PlayData::data()->setMacros(counter::kLastMap, chosenMap_);
    engine::Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    SoliderChooseLayer::clearCallback();
    HeroChooseLayerFight* lineup = HeroChooseLayerFight::create();
    if (lineup == nullptr) {
        return;
    }
    // The lineup page gets this page as its previous layer, so the map is hidden and not removed.
    // Hiding comes last, so a lineup that cannot be created leaves the map on screen.
    lineup->setPrevLayer(this);
    parent->addChild(lineup, kHeroLineupDepth, kHeroLineupTag);
    hideSelf();
}

void BigMapLayer::onRewardTouch(engine::Ref* button) {
    auto* item = dynamic_cast<engine::Node*>(button);
    if (item == nullptr) {
        return;
    }
    const int map = item->getTag();
    auto found = maps_.find(map);
    if (found == maps_.end()) {
        return;
    }
    MapEntry& entry = found->second;
    // The percentage is the one read when the button was built. With zero gems the button and the
    // label stay as they are.
    const exploration::Reward reward = exploration::takeReward(map, entry.percent);
    if (reward.gems == 0) {
        return;
    }
    addOneTips(formatText(localLanguage(exploration::kTextReward), reward.gems).c_str());
    refreshTitle(true);
    if (reward.marks100 && entry.label != nullptr) {
        entry.label->setString(localLanguage(exploration::kTextAllTaken));
    }
    if (entry.reward != nullptr) {
        entry.reward->removeFromParent();
        // Cleared so that getRewardButton does not hand out the removed node.
        entry.reward = nullptr;
    }
}
