// The resource-point screen, the workshop panel, the field camps and the resource strip, opened
// as the player opens them.
#include <gtest/gtest.h>

#include <string>

#include "battle/FightLayer.h"
#include "city_screens/CityScreenTest.h"
#include "data/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "engine/ui/Text.h"
#include "engine/ui/TableView.h"
#include "heroes/ZhushouHeroLayer.h"
#include "resources/FieldCampPanel.h"
#include "resources/FieldCamps.h"
#include "resources/GongfangItem.h"
#include "resources/GongfangList.h"
#include "resources/GongfangLayer.h"
#include "resources/Kuangchang.h"
#include "resources/Workshops.h"
#include "resources/YewaiHeroList.h"
#include "resources/ZiyuanItem.h"
#include "resources/ZiyuanLayer.h"
#include "resources/ZiyuanList.h"
#include "resources/yewaijiuguanLayer.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "support/LogCommits.h"
#include "support/Toasts.h"
#include "ui/RowList.h"
#include "ui/ZiyuanListLayer.h"

namespace city_test {
namespace {

class ResourceScreensTest : public CityScreenTest {
protected:
    int now() const { return NetTime::getIns()->getTime(); }

    // Null stands for two cases: the table has no cell at index 0, or the item in that cell is not
    // a Row. The list must have been laid out first, so callers step the driver before asking.
    template <typename Row>
    Row* firstRow(BaseList* list) {
        engine::TableViewCell* cell = list->getTableView()->cellAtIndex(0);
        return cell == nullptr ? nullptr : dynamic_cast<Row*>(cell->getChildByTag(RowList::kItemTag));
    }

    // Looks at the scene's direct children and returns the first of type T; a layer nested deeper
    // is not found.
    template <typename T>
    T* shownLayerOf() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        for (engine::Node* child : scene->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }

    std::string text(engine::ui::WidgetLayer* layout, const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(layout->getWidgetByName(name));
        return label == nullptr ? "<none>" : label->getString();
    }
};

TEST_F(ResourceScreensTest, TheCityButtonsOpenTheResourcePointScreenAndTheWorkshopPanel) {
    player_->buildBuilding(8);
    player_->buildBuilding(10);
    player_->buildBuilding(11);  // builds 6 too
    showCity();
    driver_->step();
    tapWidget(button(8));
    driver_->step();
    auto* points = dynamic_cast<ZiyuanLayer*>(city()->getChildByTag(MainCityLayer::kResourceOfficeTag));
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->getList()->getIds().size(), 6u);  // building 8 drew the first offer
    points->removeFromParent();
    tapWidget(button(6));
    driver_->step();
    auto* workshops = dynamic_cast<GongfangLayer*>(city()->getChildByTag(MainCityLayer::kWorkshopTag));
    ASSERT_NE(workshops, nullptr);
    // Buildings 6, 8 and 10 stand as well, yet 11 is the one workshop among them, so the panel
    // lists nothing else.
    EXPECT_EQ(workshops->getList()->getIds(), (std::vector<int>{11}));
    EXPECT_FALSE(logged("ZiyuanLayer is not built"));
    EXPECT_FALSE(logged("GongfangLayer is not built"));
}

TEST_F(ResourceScreensTest, AnOwnedRowsCountdownReachingZeroReleasesThePoint) {
    player_->refreshZiyuandian(false);
    const DbRow first = player_->getZiyuandianVector(-1).front();
    const int seq = rowInt(first, "seq");
    const int hours = DataConfigMgr::GetInstance()->getResCfg(static_cast<unsigned short>(rowInt(first, "id")))->hours;
    // Leaves three seconds of the hold. With a record of 2 hours the point was taken 7200 - 3 =
    // 7197 seconds ago. The row is written straight to the database, so refreshKuangchang has to
    // follow before the owned list can be relied on.
    DBUtil::getInstance()->updateData("update ziyuandian set isowning = 1, owntime = ? where seq = ?",
                                      {now() - hours * 3600 + 3, seq});
    player_->refreshKuangchang();
    ZiyuanItem* row = ZiyuanItem::create();
    row->setId(seq);
    EXPECT_TRUE(row->isOwned());
    EXPECT_EQ(text(row->getLayout(), "Label_4"), "00:00:03");
    driver_->clock().advance(3);
    // Advancing the clock alone redraws nothing here; this call sees the countdown at zero and
    // releases the point. The checks after it cover the row's own state, the saved flag and the
    // owned list, which must change together.
    row->refreshTime();
    EXPECT_FALSE(row->isOwned());
    EXPECT_EQ(rowInt(player_->getZiyuandianVector(seq).front(), "isowning"), 0);
    EXPECT_TRUE(getOwningKuang().empty());
}

TEST_F(ResourceScreensTest, TheOutputLabelShowsTheBonusPartOnlyWhenThereIsOne) {
    player_->setItemCount(itemtype::kBuildingLevel, 11, 1);  // goods 3 (木材), 2 a worker
    player_->setItemCount(itemtype::kWorkers, 11, 2);
    struct Case {
        int bonus;
        const char* output;
    };
    const Case cases[] = {{0, "木材*4"}, {3, "木材*4(+3)"}};
    for (const Case& c : cases) {
        // Index 0 is the bonus of goods 3, the first of the workshop goods. Two workers at 2 each
        // make 4, so a bonus of 3 is shown apart in the label but added to the payout: 4 + 3 = 7.
        player_->gongfangBonus[0] = c.bonus;
        GongfangItem* card = GongfangItem::create();
        card->setId(11);
        EXPECT_EQ(text(card->getLayout(), "Label_5"), c.output);
        EXPECT_EQ(text(card->getLayout(), "Label_6"), "2/5");
        EXPECT_EQ(text(card->getLayout(), "Label_4"), "L128 4 10");  // level 2: 4 a worker, 10 workers
        EXPECT_EQ(getProduceDic().at(3), 4 + c.bonus);               // the card's redraw updates the payout
    }
}

TEST_F(ResourceScreensTest, WithoutItsKeyTheTavernShowsTheShortageAndNoPanel) {
    showCity();
    driver_->step();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Type 135 opens the tavern and 127 the barracks. Each needs its own key in stock, and a
    // refusal is a null panel, so callers must test the result.
    EXPECT_EQ(FieldCampPanel::openFieldCamp(135, scene), nullptr);
    EXPECT_FALSE(test_support::shownToasts().empty());
    player_->setItemCount(itemtype::kGoods, goods::kFieldTavernKey, 1);
    for (int slot = 1; slot <= kFieldTavernSlots; ++slot) {
        // Zero marks an empty slot. With hero type 7 in slot 2 alone, the list must hold one id
        // and no placeholder for the other five slots.
        player_->setItemCount(itemtype::kFieldTavernSlot, slot, slot == 2 ? 7 : 0);
    }
    auto* tavern = dynamic_cast<yewaijiuguanLayer*>(FieldCampPanel::openFieldCamp(135, scene));
    ASSERT_NE(tavern, nullptr);
    EXPECT_EQ(tavern->getList()->getIds(), (std::vector<int>{7}));
    EXPECT_EQ(FieldCampPanel::openFieldCamp(127, scene), nullptr);  // no key for the barracks
}

TEST_F(ResourceScreensTest, RecruitingAHeroTypeListedTwiceEmptiesOnlyTheFirstSlotInOneTransaction) {
    // Hero type 5 lies in slots 2 and 4 with 9 between them, so the test can tell which of the two
    // equal entries a recruitment removes.
    const int slots[kFieldTavernSlots] = {0, 5, 9, 5, 0, 0};
    for (int slot = 1; slot <= kFieldTavernSlots; ++slot) {
        player_->setItemCount(itemtype::kFieldTavernSlot, slot, slots[slot - 1]);
    }
    // Zero is the failure result. The offer is read again afterwards because a refused recruitment
    // must leave all the slots as they were.
    EXPECT_EQ(recruitFieldHero(5), 0);  // nothing to pay with
    EXPECT_EQ(fieldTavernHeroes(), (std::vector<int>{5, 9, 5}));
    player_->setItemCount(itemtype::kGoods, 115, 20);
    player_->setItemCount(itemtype::kGoods, 116, 40);
    ASSERT_TRUE(DBUtil::getInstance()->checkpoint());
    const int seq = recruitFieldHero(5);
    EXPECT_EQ(test_support::logCommits(DBUtil::getInstance()->path()), 1);
    ASSERT_NE(seq, 0);
    EXPECT_EQ(player_->getHero(seq).id, 5);
    // Slot 2 was emptied and slot 4 kept its 5. The remaining types come in slot order with the
    // empty slots skipped, hence 9 before 5.
    EXPECT_EQ(fieldTavernHeroes(), (std::vector<int>{9, 5}));
    EXPECT_EQ(player_->getItemCount(itemtype::kFieldTavernSlot, 4), 5);
    // The price is taken in the same transaction: 20 - 18 = 2 of goods 115 and 40 - 20 = 20 of
    // goods 116.
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, 115), 2);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, 116), 20);
    EXPECT_EQ(recruitFieldHero(7), 0);  // not on offer
}

TEST_F(ResourceScreensTest, TheResourceStripShowsTheStockOrTheBag) {
    player_->setItemCount(itemtype::kGoods, 3, 11);
    player_->setItemCount(itemtype::kGoods, 14, 22);
    player_->setItemCount(itemtype::kBag, 3, 5);
    ZiyuanListLayer* strip = ZiyuanListLayer::create();
    // 11 in stock and 5 in the bag make 16.
    EXPECT_EQ(text(strip->getLayout(), "Label_1"), "16");  // the stock counts what the bag carries
    EXPECT_EQ(text(strip->getLayout(), "Label_12"), "22");
    EXPECT_EQ(text(strip->getLayout(), "Label_41"), "木材");  // goods 3
    EXPECT_EQ(text(strip->getLayout(), "Label_52"), "石料");  // goods 4
    // False switches the strip to the bag alone. Goods 14 was put in stock only, so its label
    // drops from 22 to 0.
    strip->setType(false);
    EXPECT_EQ(text(strip->getLayout(), "Label_1"), "5");
    EXPECT_EQ(text(strip->getLayout(), "Label_12"), "0");
}

TEST_F(ResourceScreensTest, AttackingFollowsTheLineupRuleAndTheBattleIsOneWaveOfThePointsMap) {
    player_->refreshZiyuandian(false);
    showCity();
    driver_->step();
    ZiyuanLayer* screen = ZiyuanLayer::create();
    city()->addChild(screen, 99, MainCityLayer::kResourceOfficeTag);
    driver_->step();
    ZiyuanItem* row = firstRow<ZiyuanItem>(screen->getList());
    ASSERT_NE(row, nullptr);
    // The button is pressed through the row's handler with no lineup prepared. The rule answers
    // with a toast, and no battle starts from this press.
    row->touchTarget(row->getLayout()->getWidgetByName("Button_1"));
    ASSERT_FALSE(test_support::shownToasts().empty());
    EXPECT_EQ(test_support::shownToasts().back(), localLanguage(58));  // neither party nor soldiers

    // The map comes from the record behind the row's seq: seq to saved row, saved row to record
    // id, record to map number. The seq itself is not a record id.
    const int map =
        DataConfigMgr::GetInstance()
            ->getResCfg(static_cast<unsigned short>(rowInt(player_->getZiyuandianVector(row->getId()).front(), "id")))
            ->mapNumber;
    // Calls the step behind the button directly, which gets past the lineup rule just tested and
    // lets the battle be checked without preparing a party.
    row->startFight();
    driver_->step();
    EXPECT_EQ(player_->getMacrosCount(counter::kRewardLevel1), map);
    EXPECT_NE(shownLayerOf<FightLayer>(), nullptr);
}

// Uses the content tables, since the countdown text asserted below is a real sentence and not a
// text number with its arguments.
class WorkshopCountdownTest : public ResourceScreensTest {
protected:
    bool useContentTables() const override { return true; }
};

TEST_F(WorkshopCountdownTest, ThePanelsCountdownRestartsAtEachPayout) {
    showCity();
    driver_->step();
    player_->startGameLoop();
    GongfangLayer* panel = GongfangLayer::create();
    city()->addChild(panel, 99, MainCityLayer::kWorkshopTag);
    int payouts = 0;
    int last = getLastAutoGatherTime();
    // The limit of 3000 frames ends the loop if payouts stop coming; the final count then fails
    // instead of the test hanging.
    for (int frame = 0; frame < 50 * 60 && payouts < 2; ++frame) {
        driver_->step();
        // A changed time is a payout only if there was an earlier one. The move away from the
        // unset value 0 merely starts the timer and is not counted.
        if (getLastAutoGatherTime() != last && last > 0) {
            ++payouts;
            // Updated in the same frame as the payout, before any more time passes, so the title
            // must show the full 20 seconds again.
            panel->updateTime();
            EXPECT_EQ(panel->getPage()->getRightTitle()->getString(), "下次产出：0分20秒");
        }
        last = getLastAutoGatherTime();
    }
    EXPECT_EQ(payouts, 2);
}

}  // namespace
}  // namespace city_test
