// From an empty save to a researched technology: map 2 opens (the academy is unlocked), the
// academy is built from the domestic hall, both trees are looked at, the first production
// technology is studied on the virtual clock until it ends, and the domestic hall's next payout
// carries its bonus. The battle tree's first technology is then finished at once with gems and
// the second fight position opens. Screenshots of both trees, a technology's pop-up,
// the study in progress and the researched technology.
#include <string>

#include "CityScenarioSupport.h"
#include "academy/KejiDetail.h"
#include "academy/KejiRules.h"
#include "academy/XueYuanLayer.h"
#include "save/BuildingIds.h"
#include "city/BuildingRules.h"
#include "city/Produce.h"
#include "data/LocalLanguage.h"
#include "engine/scene/Menu.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "heroes/ZhushouHeroLayer.h"
#include "engine/ui/WidgetLayer.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

class AcademyScenarioTest : public CityScenarioTest {
protected:
    XueYuanLayer* academy() { return dynamic_cast<XueYuanLayer*>(city()->getChildByTag(XueYuanLayer::kTag)); }
    KejiDetail* detail() { return dynamic_cast<KejiDetail*>(city()->getChildByTag(XueYuanLayer::kDetailTag)); }

    std::string text(engine::ui::WidgetLayer* layout, const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(layout->getWidgetByName(name));
        return label != nullptr ? label->getString() : "<none>";
    }

    int gold() { return player()->getItemCountOnly(itemtype::kGoods, goods::kGold); }

    // buildFromHall, first dragging the construction list up until the row's button is in view.
    void buildFromHallInView(int id) {
        engine::TableView* table = hall()->getList()->getTableView();
        const engine::Size view = table->getViewSize();
        const engine::Vec2 centre = table->convertToWorldSpace({view.width / 2, view.height / 2});
        for (int drags = 0; drags < 5; ++drags) {
            BuildItem* row = buildRow(id);
            engine::Node* button = row != nullptr ? row->getLayout()->getWidgetByName("Button_4") : nullptr;
            if (button != nullptr) {
                const engine::Size size = button->getContentSize();
                if (table->isPointInView(button->convertToWorldSpace({size.width / 2, size.height / 2}))) break;
            }
            driver().drag(centre, centre + engine::Vec2{0, 150});
            driver().advance(1);
        }
        buildFromHall(id);
    }
};

TEST_F(AcademyScenarioTest, StudyTheFirstTechnologyUntilItEndsAndSeeTheHallPayMore) {
    playFirstRunToCity();
    // What the first expedition's last stronghold does: map 2 opens, and with it the academy.
    player()->unlockMap(2);
    ASSERT_EQ(player()->getItemCountOnly(itemtype::kBuildingUnlocked, building::kAcademy), 1);
    // The stone and herbs the workshops of a few hours would have made.
    const BuildingCost cost = buildingCostOfLevel(building::kAcademy, 1);
    for (size_t i = 0; i < cost.items.size(); ++i) {
        if (cost.items[i] > goods::kGems) player()->addItem(itemtype::kGoods, cost.items[i], cost.amounts[i]);
    }
    tapWidget(city()->getButton(1));
    buildFromHallInView(building::kAcademy);
    ASSERT_TRUE(player()->isBuildingBuilt(building::kAcademy));
    tapWidget(hall()->getPage()->getBackItem());

    // The academy: the production tree first, its first technology available (grey), the rest locked.
    tapWidget(city()->getButton(7));
    ASSERT_NE(academy(), nullptr);
    EXPECT_TRUE(academy()->isProductionShown());
    EXPECT_EQ(academy()->kejiWidget(1)->getColor(), (engine::Color3B{100, 100, 100}));
    driver().advance(2.5);  // the unlock message has risen away
    screenshot("academy_production_tree.png");
    tapWidget(academy()->getLayout()->getWidgetByName("Button_2"));
    EXPECT_FALSE(academy()->isProductionShown());
    EXPECT_NE(academy()->kejiWidget(26), nullptr);
    driver().advance(0.5);
    screenshot("academy_battle_tree.png");
    tapWidget(academy()->getLayout()->getWidgetByName("Button_1"));

    // A locked technology answers with its message; the first one opens its pop-up.
    tapWidget(academy()->kejiWidget(2));
    EXPECT_EQ(detail(), nullptr);
    tapWidget(academy()->kejiWidget(1));
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(text(detail()->getLayout(), "Label_state"), localLanguage(90));
    EXPECT_EQ(text(detail()->getLayout(), "Label_gold"), "2000");
    driver().advance(3);  // the locked technology's message has risen away
    screenshot("academy_technology.png");

    // Studied: 2000 gold, ten minutes.
    const int goldBefore = gold();
    tapWidget(detail()->getLayout()->getWidgetByName("Button_2"));
    EXPECT_EQ(detail(), nullptr) << "the pop-up closes";
    EXPECT_EQ(gold(), goldBefore - 2000);
    EXPECT_EQ(keji::stateOf(1), keji::kStudying);
    EXPECT_NE(text(academy()->getLayout(), "Label_studying").find("内政一"), std::string::npos);
    driver().advance(2);
    EXPECT_NE(academy()->getPage()->getRightTitle()->getString().find("00:09:5"), std::string::npos)
        << academy()->getPage()->getRightTitle()->getString();
    screenshot("academy_studying.png");

    // The clock runs on with the academy open until the study has ended.
    const int hallGold = domesticHallGold();
    ASSERT_TRUE(stepUntil([] { return keji::stateOf(1) == keji::kResearched; }, 10 * 60 + 2));
    EXPECT_EQ(keji::stateOf(2), keji::kAvailable);
    driver().advance(1.1);
    EXPECT_EQ(text(academy()->getLayout(), "Label_studying"), "");
    EXPECT_EQ(academy()->kejiWidget(1)->getColor(), (engine::Color3B{255, 255, 255}));
    tapWidget(academy()->kejiWidget(1));
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(text(detail()->getLayout(), "Label_state"), localLanguage(95));
    EXPECT_FALSE(detail()->getLayout()->getWidgetByName("Button_2")->isVisible());
    driver().advance(3);  // the tip of the researched technology has risen away
    screenshot("academy_researched.png");
    tapWidget(detail()->getLayout()->getWidgetByName("Button_1"));

    // A later rule: the domestic hall's payouts carry the technology's five gold.
    EXPECT_EQ(domesticHallGold(), hallGold + 5);
    const int before = gold();
    driver().advance(15);
    EXPECT_EQ(gold() - before, hallGold + 5) << "one payout in 15 s";

    // The battle tree's first technology at once for its gems: the second fight position opens.
    tapWidget(academy()->getLayout()->getWidgetByName("Button_2"));
    tapWidget(academy()->kejiWidget(26));
    ASSERT_NE(detail(), nullptr);
    const int gems = player()->getItemCountOnly(itemtype::kGoods, goods::kGems);
    tapWidget(detail()->getLayout()->getWidgetByName("Button_3"));
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kGoods, goods::kGems), gems - 10);
    EXPECT_EQ(keji::stateOf(26), keji::kResearched);
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kFightPosition, 2), 1);
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kTechEnd, 26), 0);
}

}  // namespace
}  // namespace scenario
