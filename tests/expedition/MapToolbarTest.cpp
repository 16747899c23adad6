// The world map's toolbar on a running map: its fields, the gauges, the bottom bar, and the
// return to the city with a scroll, with gems for one, or without either.
#include <string>

#include "data/DataConfigMgr.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "map/MapSceneTest.h"
#include "map/MapUiLayer.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"
#include "ui/TipLayer.h"

namespace {

using map_test::MapSceneTest;

constexpr int kPortal = worldmap::objectkind::kPortal;
constexpr int kChest = worldmap::objectkind::kResChest;

class MapToolbarTest : public MapSceneTest {
protected:
    // The toolbar is a sibling of the map layer, so it is searched for among the children of the
    // map's parent. The result is null if the map did not open or has no toolbar; callers assert
    // on it before use.
    MapUiLayer* openWithToolbar() {
        writeMap(1, 24, 30, {{kPortal, 1408, 1408, ""}, {kChest, 256, 256, ""}, {kChest, 512, 256, ""}});
        MapLayer* map = openMap(1);
        if (map == nullptr) return nullptr;
        for (engine::Node* child : map->getParent()->getChildren())
            if (auto* toolbar = dynamic_cast<MapUiLayer*>(child)) return toolbar;
        return nullptr;
    }

    std::string text(MapUiLayer* toolbar, const char* name) const {
        auto* label = dynamic_cast<engine::ui::Text*>(toolbar->getLayout()->getWidgetByName(name));
        return label != nullptr ? label->getString() : "<none>";
    }

    // Boxes are looked for only among the direct children of the running scene; the first one
    // found is returned, or null if there is none.
    TipLayer* shownTip() const {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* tip = dynamic_cast<TipLayer*>(child)) return tip;
        return nullptr;
    }
    // Without a box the text is empty, so a comparison with an expected message fails cleanly.
    std::string tipText() const {
        TipLayer* tip = shownTip();
        return tip != nullptr ? tip->getLayout()->getWidgetByName("Label_1")->getDisplayedText().value_or("") : "";
    }
};

TEST_F(MapToolbarTest, ShowsGoldGemsTheMapAndBothGauges) {
    // The stocks are set before the map opens, so the first label checks cover the values the
    // toolbar fills in by itself.
    player_->setItemCount(itemtype::kGoods, goods::kGold, 1234);
    player_->setItemCount(itemtype::kGoods, goods::kGems, 56);
    MapUiLayer* toolbar = openWithToolbar();
    ASSERT_NE(toolbar, nullptr);
    MapLayer* map = MapLayer::getMapLayer();
    EXPECT_EQ(toolbar->getParent(), map->getParent());
    EXPECT_EQ(toolbar->getLocalZOrder(), 2);
    EXPECT_EQ(text(toolbar, "Label_gold"), "1234");
    EXPECT_EQ(text(toolbar, "Label_gem"), "56");
    EXPECT_EQ(text(toolbar, "Label_144"), "L346");
    EXPECT_EQ(text(toolbar, "Label_mapname"),
              getMapLocal(DataConfigMgr::GetInstance()->getMapCfg(1), DATA_CONFIG_TYPE_NAME));
    EXPECT_FALSE(toolbar->getLayout()->getWidgetByName("Button_18")->isVisible());

    // Guards the divisions below, which use the total as divisor.
    ASSERT_GT(map->getExploreTotal(), 0);
    // Integer division drops the fraction: 1 of 3 explored shows as 33%. The counter for map 1
    // must hold the same whole number.
    const int percent = map->getExploreDone() * 100 / map->getExploreTotal();
    EXPECT_EQ(text(toolbar, "Label_explore"), std::to_string(percent) + "%");
    EXPECT_EQ(player_->getMacrosCount(counter::kExploration + 1), percent);
    // The exploration gauge uses only its upper half: nothing explored is 50, half explored 75,
    // everything 100. The cast comes before the division, so the gauge keeps the fraction that the
    // label drops.
    EXPECT_FLOAT_EQ(toolbar->getExplorationGauge()->getPercentage(),
                    static_cast<float>(map->getExploreDone()) / map->getExploreTotal() * 50 + 50);
    EXPECT_FLOAT_EQ(toolbar->getStaminaGauge()->getPercentage(), 100);
    // The maximum stands on both sides of the slash because stamina is full on opening, in line
    // with the gauge at 100.
    EXPECT_EQ(text(toolbar, "Label_stamina"), std::to_string(player_->getMacrosCount(counter::kMaxStamina)) + "/" +
                                                  std::to_string(player_->getMacrosCount(counter::kMaxStamina)));

    // The new amount is expected on the already open toolbar once refreshTitle() has run.
    player_->setItemCount(itemtype::kGoods, goods::kGold, 99);
    refreshTitle(true);
    EXPECT_EQ(text(toolbar, "Label_gold"), "99");

    toolbar->showBottom(false);
    EXPECT_FALSE(toolbar->getLayout()->getWidgetByName("Panel_12")->isVisible());
    toolbar->showBottom(true);
    EXPECT_TRUE(toolbar->getLayout()->getWidgetByName("Panel_12")->isVisible());
}

TEST_F(MapToolbarTest, TheReturnButtonAsksFirstThenUsesAScrollOrOffersToBuyOne) {
    // The price is read from the item table, so the cases stay on the boundary if it changes:
    // exactly the price is enough for the offer, one gem less is not.
    const int price = DataConfigMgr::GetInstance()->getItemCfg(goods::kReturnScroll)->gemPrice;
    struct Case {
        const char* what;
        int scrolls;
        int gems;
        std::string tip;  // shown after confirming; "" = back in the city at once
    };
    const Case cases[] = {
        {"with a scroll", 1, 0, ""},
        {"gems for one", 0, price, formatText(localLanguage(71), price)},
        {"neither", 0, price - 1, localLanguage(72)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both stocks are reset in each round, since the player keeps what the previous case left.
        player_->setItemCount(itemtype::kGoods, goods::kReturnScroll, c.scrolls);
        player_->setItemCount(itemtype::kGoods, goods::kGems, c.gems);
        MapUiLayer* toolbar = openWithToolbar();
        ASSERT_NE(toolbar, nullptr);
        toolbar->touch(toolbar->getLayout()->getWidgetByName("Button_12"), engine::ui::Widget::TouchEventType::Ended);
        // The first box is the same whatever the player owns; scrolls and gems matter only after
        // it is confirmed.
        EXPECT_EQ(tipText(), std::string(localLanguage(73)) + "\n" + localLanguage(74));
        // This goes through the driver as a tap at the button's position, unlike the direct
        // touch() call above, so the box must really be reachable on screen.
        driver_->tap(shownTip()->getLayout()->getWidgetByName("Button_2")->getWorldPosition());
        driver_->step();
        if (c.tip.empty()) {
            // The one scroll is used up, and the party's X counter reads -1 once the party is off
            // the map.
            EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kReturnScroll), 0);
            EXPECT_EQ(player_->getMacrosCount(counter::kPartyX), -1);
        } else {
            EXPECT_EQ(tipText(), c.tip);
            // The second box only offers or refuses the purchase, so the gems must be untouched at
            // this point.
            EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGems), c.gems);
        }
        // In the two cases without a scroll the map is still open here, and the next round opens
        // it anew.
        leaveMap();
    }
}

}  // namespace
