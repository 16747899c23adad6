// Recruitment prices and maximum counts, the party going home, and the barracks screens.
#include <algorithm>
#include <string>

#include "city_screens/CityScreenTest.h"
#include "data/DataConfigMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "save/BuildingIds.h"
#include "save/SaveIds.h"
#include "troops/BSoliderUpdateLayer.h"
#include "troops/BingyingLayer.h"
#include "troops/RecruitRules.h"
#include "troops/SoliderItem.h"
#include "troops/SoliderList.h"

namespace {

class RecruitTest : public city_test::CityScreenTest {
protected:
    // Returns a copy, so a test can change a field such as special without altering the shared
    // table. The id must exist in the table, because the result is dereferenced unchecked.
    tagTBingzhongCfg troop(int id) const {
        return *DataConfigMgr::GetInstance()->getBingzhongCfg(static_cast<unsigned short>(id));
    }
};

// The expected cost is perUnit * n * (100 + percent) / 100, truncated, but at least 1. So 30 * 10
// at -20% is 240, 7 at -50% is 3.5 and becomes 3, and 1 at -99% would become 0 and is raised to 1.
// Gold and materials each follow their own percent, and special troops ignore both.
TEST_F(RecruitTest, CostsFollowTheRecruitmentPercentsExceptForSpecialTroops) {
    struct Case {
        const char* what;
        bool special;
        int item;
        int perUnit;
        int n;
        float goldPercent;
        float materialPercent;
        int expected;
    };
    const Case cases[] = {
        {"gold at -20%", false, goods::kGold, 30, 10, -20, 0, 240},
        {"gold takes the gold percent only", false, goods::kGold, 30, 10, 0, 50, 300},
        {"material takes the material percent", false, 3, 3, 10, 50, -10, 27},
        {"truncated", false, goods::kGold, 7, 1, -50, 0, 3},
        {"at least 1", false, goods::kGold, 1, 1, -99, 0, 1},
        {"special troops pay the table price", true, goods::kGold, 30, 10, -20, -20, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagTBingzhongCfg record = troop(5002);
        // The same record is used for ordinary and special cases; only this flag separates them.
        record.special = c.special ? 1 : 0;
        player_->recruitGoldPercent = c.goldPercent;
        player_->recruitMaterialPercent = c.materialPercent;
        EXPECT_EQ(recruit::realCost(record, c.item, c.perUnit, c.n), c.expected);
    }
}

// Each stock allows its own number of units and the smallest wins: 1050 gold covers 52 units but 9
// of the material only 4, so the maximum is 4. The result never drops below 1, even with 5 gold
// against a price of 20. At -15% a unit costs 17, so 1000 gold covers 58 units for 986, while 59
// would cost 1003.
TEST_F(RecruitTest, TheMaximumIsTheCountEveryStockCovers) {
    struct Case {
        const char* what;
        int gold;
        int material;
        float goldPercent;
        int expected;
    };
    // Troop 5002: 20 gold and 2 of item 3 per unit.
    const Case cases[] = {
        {"the scarcer item decides", 1050, 9, 0, 4},
        {"gold decides", 50, 100, 0, 2},
        {"nothing affordable still offers 1", 5, 0, 0, 1},
        {"a discount makes room", 100, 100, -50, 10},
        {"truncated lots never exceed the stock", 1000, 1000, -15, 58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player_->setItemCount(itemtype::kGoods, goods::kGold, c.gold);
        player_->setItemCount(itemtype::kGoods, goods::kFirstWorkshopGood, c.material);
        player_->recruitGoldPercent = c.goldPercent;
        const tagTBingzhongCfg record = troop(5002);
        const int maximum = recruit::maximumCount(record);
        EXPECT_EQ(maximum, c.expected);
        // The case that offers 1 without being able to pay for it is left out here; wherever one
        // unit is affordable, the whole maximum must be too.
        if (c.gold >= recruit::realCost(record, goods::kGold, 20, 1)) {
            EXPECT_LE(recruit::realCost(record, goods::kGold, 20, maximum), c.gold);
        }
    }
}

// Marching units are added to those at home, 3 + 4 = 7 for troop 5001, and a troop with none at
// home gets its own entry, as 5002 does with 2.
TEST_F(RecruitTest, DisbandingSendsEveryMarchingUnitHome) {
    player_->setItemCount(itemtype::kSoldiersHome, 5001, 3);
    player_->setItemCount(itemtype::kSoldiersMarching, 5001, 4);
    player_->setItemCount(itemtype::kSoldiersMarching, 5002, 2);
    player_->disbandParty();
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersHome, 5001), 7);
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersHome, 5002), 2);
    EXPECT_EQ(player_->getSumCount(itemtype::kSoldiersMarching), 0);
}

TEST_F(RecruitTest, BarracksListUnlockedTroopsFirstAndOnlyOrdinaryOnesRecruit) {
    player_->setItemCount(itemtype::kTroopUnlocked, 5003, 1);
    player_->setItemCount(itemtype::kTroopUnlocked, 5015, 1);  // special
    const std::vector<int> order = SoliderList::troopOrder();
    // Asserted first because the four elements below are read by index.
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], 5003);
    EXPECT_EQ(order[1], 5015);
    EXPECT_EQ(order[2], 14);  // the locked ones ascending: troop 14 has leadership 1
    EXPECT_EQ(order[3], 5001);
    EXPECT_EQ(std::count(order.begin(), order.end(), 56), 0);  // monsters never

    struct Case {
        int troop;
        bool recruitShown;
        bool recruitTouchable;
    };
    // There are three states of the recruit button: usable for an unlocked ordinary troop, hidden
    // for a special one even when unlocked, and visible but not touchable for an ordinary troop
    // that is still locked, as 5002 is here.
    for (const Case& c : {Case{5003, true, true}, Case{5015, false, false}, Case{5002, true, false}}) {
        SCOPED_TRACE(c.troop);
        SoliderItem* item = SoliderItem::create();
        item->setId(c.troop);
        EXPECT_EQ(item->getRecruitButton()->isVisible(), c.recruitShown);
        EXPECT_EQ(item->getRecruitButton()->isTouchEnabled(), c.recruitTouchable);
    }
}

TEST_F(RecruitTest, TheCityBarracksButtonOpensThePanelAndRecruitingPaysAndAddsUnits) {
    // These stocks repeat the first case of the maximum test: 1050 gold and 9 of the material for
    // troop 5002 allow 4 units.
    player_->setItemCount(itemtype::kGoods, goods::kGold, 1050);
    player_->setItemCount(itemtype::kGoods, goods::kFirstWorkshopGood, 9);
    player_->setItemCount(itemtype::kTroopUnlocked, 5002, 1);
    // The lead, the unlock and the barracks level are in place before showCity(), so the city is
    // built with them.
    player_->finishLead(15);
    player_->setItemCount(itemtype::kBuildingLevel, building::kBarracks, 2);
    showCity();
    driver_->step();
    tapWidget(button(4));
    driver_->step();
    BingyingLayer* barracks = BingyingLayer::getOpen();
    ASSERT_NE(barracks, nullptr);

    SoliderItem item;  // a row like the list's, driven directly
    ASSERT_TRUE(item.init());
    item.setId(5002);
    item.touchTarget(item.getRecruitButton());
    // The popup hangs on the running scene under a fixed tag, not on the row, which is why a row
    // outside the list can open it and the test can find it.
    auto* popup = dynamic_cast<BSoliderUpdateLayer*>(
        engine::Director::getInstance()->getRunningScene()->getChildByTag(SoliderItem::kRecruitPopupTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCount(), 1);
    EXPECT_EQ(popup->getMaximum(), 4);
    // The slider shows the count as a share of the maximum: 1 of 4 is 25. In the other direction,
    // 50 percent of 4 gives 2.
    EXPECT_EQ(popup->getSlider()->getPercent(), 25);

    popup->sliderChanged(50);
    EXPECT_EQ(popup->getCount(), 2);
    // Button_2 jumps to the maximum and takes the slider along; Button_3 then recruits the chosen
    // count.
    popup->touchTarget(popup->getLayout()->getWidgetByName("Button_2"));
    EXPECT_EQ(popup->getCount(), 4);
    EXPECT_EQ(popup->getSlider()->getPercent(), 100);
    popup->touchTarget(popup->getLayout()->getWidgetByName("Button_3"));
    driver_->step();

    // Four units cost 4 * 20 = 80 gold and 4 * 2 = 8 of the material, leaving 1 of 9. The popup
    // closes after a successful purchase.
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersHome, 5002), 4);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGold), 1050 - 80);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood), 1);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene()->getChildByTag(SoliderItem::kRecruitPopupTag),
              nullptr);
}

// The popup is created directly, without the barracks or a row. Since the maximum is at least 1
// even for an empty stock, a count can still be confirmed, so the shortage has to be caught when
// Button_3 is pressed.
TEST_F(RecruitTest, AShortageRecruitsNothing) {
    player_->setItemCount(itemtype::kGoods, goods::kGold, 10);
    player_->setItemCount(itemtype::kGoods, goods::kFirstWorkshopGood, 0);
    player_->finishLead(15);
    showCity();
    driver_->step();
    BSoliderUpdateLayer* popup = BSoliderUpdateLayer::create();
    engine::Director::getInstance()->getRunningScene()->addChild(popup, 99, SoliderItem::kRecruitPopupTag);
    popup->setId(5002);
    popup->touchTarget(popup->getLayout()->getWidgetByName("Button_3"));
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersHome, 5002), 0);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGold), 10);
    // After a refusal the popup stays attached, in contrast to a successful recruitment, which
    // removes it.
    EXPECT_NE(popup->getParent(), nullptr);
}

}  // namespace
