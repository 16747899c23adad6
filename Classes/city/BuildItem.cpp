/*
 * Draws one building's row and carries out the build when its button is touched. setId reads the
 * saved level and the building record, then passes the level on to drawProfits and drawCosts, so
 * one call repaints the whole row. touchTarget reads level and price again instead of relying on
 * what is drawn, checks the stocks, and lets buildNextLevel pay and build in one transaction. Only
 * after that succeeds do the city, the guide, the titles and the list follow. Level 0 means not
 * built, and the next step is looked up at level + 1.
 */
#include "city/BuildItem.h"

#include <algorithm>
#include <string>

#include "city/BuildingList.h"
#include "city/BuildingRules.h"
#include "city/CityGuides.h"
#include "city/MainCityLayer.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "save/BuildingIds.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Badges.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kNewBuildingNotice = 1;
constexpr float kCostIconSide = 32;

constexpr int kTextMaxLevel = 38;
constexpr int kTextBuilt = 118;
constexpr int kTextUpgraded = 119;
constexpr int kTextAllAtMaximum = 120;
constexpr int kTextStatusBuilt = 121;
constexpr int kTextStatusNotBuilt = 122;
constexpr int kTextCurrent = 123;
constexpr int kTextNext = 124;

// Building 10 shows its workers per level, not a table amount.
constexpr int kHouseProfitPerLevel = 2;

const engine::Color3B kEnough(0, 255, 0);
const engine::Color3B kShort(255, 0, 0);

// These three arrays run in parallel: index n names the group, icon and amount label of cost slot
// n. The group names do not ascend with the slots (ImageView_9 comes before ImageView_8), so
// sorting them would hide the wrong group.
const char* const kCostGroups[3] = {"ImageView_6", "ImageView_9", "ImageView_8"};
const char* const kCostIcons[3] = {"ImageView_14", "ImageView_15", "ImageView_16"};
const char* const kCostAmounts[3] = {"Label_17", "Label_18", "Label_19"};

int levelAmount(int id, int level) {
    const tagTBuildingLevelCfg* record = DataConfigMgr::GetInstance()->getBuildingLevelCfg(
        static_cast<unsigned short>(id), static_cast<unsigned short>(level));
    // A missing level record counts as amount 0, so the profit lines still draw.
    return record == nullptr ? 0 : record->amount;
}

}  // namespace

BuildItem* BuildItem::create() {
    auto* item = new BuildItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool BuildItem::init() {
    // The order matters: the layout is loaded only after the base is ready, and every lookup below
    // searches layout_.
    if (!BaseItem::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    icon_ = findWidget<engine::ui::ImageView>(layout_, "ImageView_2");
    name_ = findWidget<engine::ui::Text>(layout_, "Label_10");
    description_ = findWidget<engine::ui::Text>(layout_, "Label_13");
    status_ = findWidget<engine::ui::Text>(layout_, "Label_7");
    level_ = findWidget<engine::ui::Text>(layout_, "Label_15");
    profit_ = findWidget<engine::ui::Text>(layout_, "Label_11");
    nextProfit_ = findWidget<engine::ui::Text>(layout_, "Label_12");
    // The cast gives null if Button_4 is not a button, and the completeness check below then
    // rejects the row.
    button_ = dynamic_cast<engine::ui::Button*>(bindTouch("Button_4"));
    for (int slot = 0; slot < 3; ++slot) {
        costGroups_[slot] = layout_->getWidgetByName(kCostGroups[slot]);
        costIcons_[slot] = findWidget<engine::ui::ImageView>(layout_, kCostIcons[slot]);
        costAmounts_[slot] = findWidget<engine::ui::Text>(layout_, kCostAmounts[slot]);
    }
    // All 17 widgets are checked once here, so the drawing methods use them without null tests. A
    // widget added to the row belongs in this check too.
    const bool complete = icon_ && name_ && description_ && status_ && level_ && profit_ && nextProfit_ && button_ &&
                          std::all_of(costGroups_, costGroups_ + 3, [](auto* w) { return w != nullptr; }) &&
                          std::all_of(costIcons_, costIcons_ + 3, [](auto* w) { return w != nullptr; }) &&
                          std::all_of(costAmounts_, costAmounts_ + 3, [](auto* w) { return w != nullptr; });
    if (!complete) {
        engine::logError("%s lacks a widget of the construction row", kLayoutFile);
        return false;
    }
    return true;
}

int BuildItem::getNeedCount(int item, int base) {
    return effectiveBuildingCost(item, base);
}

void BuildItem::setId(int id) {
    // Stored before anything is drawn, because touchTarget acts on id_ and must mean the building
    // the row shows.
    id_ = id;
    PlayData* player = PlayData::data();
    const tagTBuildingCfg* record = DataConfigMgr::GetInstance()->getBuildingCfg(static_cast<unsigned short>(id));
    const int level = player->getItemCountOnly(itemtype::kBuildingLevel, id);
    const int maxLevel = record == nullptr ? 0 : record->maxLevel;
    // A building without a record has maximum 0 and so counts as finished even at level 0: its
    // button, next profit and costs are all hidden.
    const bool atMaximum = level >= maxLevel;

    icon_->loadTexture(formatText("ui/jianzhuxiaotu/%d.png", id), engine::PictureSource::Kind::Frame);
    name_->setString(record == nullptr ? "" : getBuildingLocal(record, DATA_CONFIG_TYPE_NAME));
    description_->setString(record == nullptr ? "" : getBuildingLocal(record, DATA_CONFIG_TYPE_DES));

    // Level 0 is tested before the maximum, so an unbuilt building reads as not built whatever its
    // maximum. The last branch leaves the button picture alone, since the button is hidden there.
    if (level == 0) {
        status_->setString(localLanguage(kTextStatusNotBuilt));
        button_->loadTextureNormal("ui/anning/btn-jianzao.png", engine::PictureSource::Kind::Frame);
    } else if (!atMaximum) {
        status_->setString(localLanguage(kTextStatusBuilt));
        button_->loadTextureNormal("ui/anning/btn-shengji.png", engine::PictureSource::Kind::Frame);
    } else {
        status_->setString(localLanguage(kTextMaxLevel));
    }
    button_->setVisible(!atMaximum);
    button_->setTouchEnabled(!atMaximum);

    // Level 1 is worth showing only if there is more to come: a building with maximum 1 shows no
    // level, one with maximum 5 shows level 1.
    const bool showLevel = level > 1 || (level == 1 && maxLevel > 1);
    level_->setVisible(showLevel);
    level_->setString(showLevel ? formatText("等级:%d", level) : "");

    drawProfits(id, level, maxLevel);
    drawCosts(id, level, atMaximum);
    refreshNotice(button_, player->hasNewNotice(kNewBuildingNotice, id), false);
}

void BuildItem::drawProfits(int id, int level, int maxLevel) {
    const tagTBuildingCfg* record = DataConfigMgr::GetInstance()->getBuildingCfg(static_cast<unsigned short>(id));
    const char* label = record == nullptr ? "" : getBuildingProfitDesLocal(record);
    // Without a profit label both strings stay empty, which also clears text left from the
    // building drawn before.
    const bool hasLabel = label[0] != '\0';

    profit_->setVisible(level > 0);
    std::string current;
    if (hasLabel && level > 0) {
        const char* tag = localLanguage(kTextCurrent);
        if (id == building::kHall) {
            // Only the hall adds the player's bonus: an amount of 50 with a bonus of 5 ends in
            // "50(+5)", and a bonus below 1 is left out.
            const int bonus = PlayData::data()->neizhengBonus;
            current = bonus < 1 ? formatText("%s%s：%d", label, tag, levelAmount(id, level))
                                : formatText("%s%s：%d(+%d)", label, tag, levelAmount(id, level), bonus);
        } else if (id == building::kHouses) {
            current = formatText("%s%s：%d", label, tag, kHouseProfitPerLevel * level);
        } else {
            current = formatText("%s%s：%d", label, tag, levelAmount(id, level));
        }
    }
    profit_->setString(current);

    const bool atMaximum = level >= maxLevel;
    nextProfit_->setVisible(!atMaximum);
    std::string next;
    if (hasLabel && !atMaximum) {
        const char* tag = localLanguage(kTextNext);
        // Houses show the gain of one level, always +2, while other buildings show the full amount
        // of the next level. Houses at level 3 therefore read 6 now and +2 next.
        next = id == building::kHouses ? formatText("%s %s：+%d", label, tag, kHouseProfitPerLevel)
                                       : formatText("%s %s：%d", label, tag, levelAmount(id, level + 1));
    }
    nextProfit_->setString(next);
}

void BuildItem::drawCosts(int id, int level, bool atMaximum) {
    // At the maximum this still asks for level + 1, but the result is not displayed because
    // atMaximum hides every group.
    const BuildingCost cost = buildingCostOfLevel(id, level + 1);
    for (int slot = 0; slot < 3; ++slot) {
        const int item = cost.items[slot];
        const bool shown = !atMaximum && item != 0;
        costGroups_[slot]->setVisible(shown);
        if (!shown) {
            continue;
        }
        engine::ui::ImageView* icon = costIcons_[slot];
        icon->setScale(1);
        icon->loadTexture(formatText("data/icon_xiaoziyuan/%d.png", item));
        const engine::Size size = icon->getContentSize();
        const float side = std::max(size.width, size.height);
        // Fits the longer side to 32 and keeps the proportions: a 64 x 48 picture gets 0.5 and
        // appears as 32 x 24. A picture of size zero keeps scale 1, which avoids dividing by zero.
        icon->setScale(side > 0 ? kCostIconSide / side : 1);
        const int amount = cost.amounts[slot];
        costAmounts_[slot]->setString(std::to_string(amount));
        // Each slot is coloured on its own, and a stock equal to the price counts as enough.
        costAmounts_[slot]->setColor(PlayData::data()->getItemCount(itemtype::kGoods, item) >= amount ? kEnough
                                                                                                      : kShort);
    }
}

void BuildItem::touchTarget(engine::ui::Widget* sender) {
    if (sender != button_ || id_ < 0) {
        return;
    }
    const int id = id_;  // refreshing the list below may give this row another building
    PlayData* player = PlayData::data();
    // This is the level before the build. The branches after buildNextLevel rely on it to tell a
    // first construction (0) from an upgrade, so it must not be read again later.
    const int level = player->getItemCountOnly(itemtype::kBuildingLevel, id);
    const BuildingCost cost = buildingCostOfLevel(id, level + 1);

    // The touch itself clears the "new" mark, before the stocks are checked, so the mark goes even
    // if the player cannot pay. The city is refreshed at once for the same reason.
    player->removeNewNotice(kNewBuildingNotice, id);
    refreshNotice(button_, false, false);
    MainCityLayer* city = MainCityLayer::getRunningCityLayer();
    if (city != nullptr) {
        city->refresh();
    }

    // The check must stay on the left: buildNextLevel leaves the stocks to its caller, and the
    // short circuit keeps it from running when something is short.
    if (!itemCountCheckMore(cost.items.data(), cost.amounts.data(), 3) || !buildNextLevel(id)) {
        return;
    }

    const tagTBuildingCfg* record = DataConfigMgr::GetInstance()->getBuildingCfg(static_cast<unsigned short>(id));
    const char* name = record == nullptr ? "" : getBuildingLocal(record, DATA_CONFIG_TYPE_NAME);
    // Only a first construction has to make the building appear; an upgrade skips this.
    if (level == 0 && city != nullptr) {
        city->setBuildingShow(id, true);
    }
    // The localized text is itself the format string, and the building's name is its argument.
    showStringCenter(formatText(localLanguage(level == 0 ? kTextBuilt : kTextUpgraded), name).c_str());
    refreshTitle(false);

    startGuideAfterBuilding(id);
    // The first workshop brings the workshop hall into view with it. This does not test the old
    // level, so it is repeated on upgrades.
    if (id == building::kFirstWorkshop && city != nullptr) {
        city->setBuildingShow(building::kWorkshopHall, true);
    }

    // The refresh above ran before the level changed, so the city needs a second one to reflect
    // the build.
    if (city != nullptr) {
        city->refresh();
    }
    // The list comes last, since rebuilding it changes what the rows show. An empty id list
    // afterwards means no building is left to build or upgrade.
    if (list_ != nullptr) {
        list_->refreshAfterBuilding();
        if (list_->getIds().empty()) {
            showStringCenter(localLanguage(kTextAllAtMaximum));
        }
    }
}
