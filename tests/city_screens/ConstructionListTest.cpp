// The domestic hall panel and its construction list: the rows, building and upgrading through
// them, and the panel's frame.
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CityScreenTest.h"
#include "city/BNeizhengLayer.h"
#include "city/BuildItem.h"
#include "city/BuildingList.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TableView.h"
#include "heroes/ZhushouHeroLayer.h"
#include "save/SaveIds.h"
#include "ui/RowList.h"
#include "support/GuideStarts.h"
#include "support/Toasts.h"

namespace city_test {
namespace {

// Each helper looks up the panel, the row or the widget afresh and keeps no pointer. After a build
// or a refresh, call them again instead of reusing a row fetched earlier.
class ConstructionListTest : public CityScreenTest {
protected:
    void SetUp() override {
        // The base SetUp creates player_, so it has to run before the two finishLead() calls.
        CityScreenTest::SetUp();
        // Past the tutorial pins, so the list is sorted by id.
        player_->finishLead(25);
        // Both steps matter: while 25 is open the houses (10) come first, and while 27 is open
        // workshop 11 does.
        player_->finishLead(27);
    }

    // Opens the panel as a player would, through a touch on the hall. It has to come before
    // hall(), row() and listed(), which need the running city. Player state that the first drawing
    // should show is set before this call.
    BNeizhengLayer* openHall() {
        showCity();
        tapWidget(button(1));
        return hall();
    }

    // Null when no panel is open, since the cast of a missing child gives null.
    BNeizhengLayer* hall() const { return dynamic_cast<BNeizhengLayer*>(city()->getChildByTag(BNeizhengLayer::kTag)); }

    // The row showing `id`, when it is in view.
    BuildItem* row(int id) const {
        engine::TableView* table = hall()->getList()->getTableView();
        for (long index = 0; index < table->numberOfCells(); ++index) {
            // A cell that is not in view comes back null and is passed over. An id that is listed
            // but scrolled away therefore gives null, just like an id that is not listed at all.
            engine::TableViewCell* cell = table->cellAtIndex(index);
            auto* item = cell == nullptr ? nullptr : dynamic_cast<BuildItem*>(cell->getChildByTag(RowList::kItemTag));
            if (item != nullptr && item->getId() == id) {
                return item;
            }
        }
        return nullptr;
    }

    static engine::ui::Widget* part(BuildItem* item, const char* name) {
        return item->getLayout()->getWidgetByName(name);
    }

    static std::string text(BuildItem* item, const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(part(item, name));
        return label == nullptr ? "<none>" : label->getString();
    }

    // What the newest centred toast says.
    static std::string toast() {
        // With no toast at all the answer is an empty string, so a comparison fails normally
        // instead of calling back() on an empty vector.
        const std::vector<std::string> all = test_support::shownToasts();
        return all.empty() ? std::string() : all.back();
    }

    // The ids of the whole list, scrolled-out rows included, where row() finds just those in view.
    std::vector<int> listed() const { return hall()->getList()->getIds(); }
};

TEST_F(ConstructionListTest, RowsShowStatusLevelProfitsAndCosts) {
    BNeizhengLayer* panel = openHall();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(listed(), (std::vector<int>{1, 3}));

    BuildItem* hallRow = row(1);
    ASSERT_NE(hallRow, nullptr);
    EXPECT_EQ(text(hallRow, "Label_10"), "内政厅");
    // Label_7 tells the row's state: L121 here for a built building with levels left, L122 for the
    // unbuilt altar below, and L38 for a building at its maximum.
    EXPECT_EQ(text(hallRow, "Label_7"), "L121");
    EXPECT_EQ(text(hallRow, "Label_15"), "等级:1");
    // Label_11 holds the profit of the present level and Label_12 that of the next: 10 at level 1
    // and 20 at level 2. The row at level 5 shows 50.
    EXPECT_EQ(text(hallRow, "Label_11"), "每次金币L123：10");
    EXPECT_EQ(text(hallRow, "Label_12"), "每次金币 L124：20");
    EXPECT_EQ(text(hallRow, "Label_17"), "400");
    EXPECT_EQ(text(hallRow, "Label_18"), "40");
    // Level 2 costs two items, 400 gold and 40 of item 4, so two price groups show and the one for
    // the unused third slot is hidden.
    EXPECT_TRUE(part(hallRow, "ImageView_6")->isVisible());
    EXPECT_TRUE(part(hallRow, "ImageView_9")->isVisible());
    EXPECT_FALSE(part(hallRow, "ImageView_8")->isVisible());
    EXPECT_EQ(part(hallRow, "Label_17")->getColor(), engine::Color3B(0, 255, 0));

    // Not built, one level only, no profit label.
    BuildItem* altarRow = row(3);
    ASSERT_NE(altarRow, nullptr);
    EXPECT_EQ(text(altarRow, "Label_7"), "L122");
    EXPECT_FALSE(part(altarRow, "Label_15")->isVisible());
    EXPECT_FALSE(part(altarRow, "Label_11")->isVisible());
    EXPECT_EQ(text(altarRow, "Label_12"), "");
    EXPECT_EQ(text(altarRow, "Label_17"), "200");
    EXPECT_FALSE(part(altarRow, "ImageView_9")->isVisible());

    // A shortage draws the amount red.
    player_->setItemCount(itemtype::kGoods, goods::kFirstWorkshopGood + 1, 39);
    // The stock of 39 is one short of the price of 40, the smallest shortage there can be. The
    // rows are fetched again below because hallRow dates from before this refresh.
    panel->refresh();
    EXPECT_EQ(part(row(1), "Label_18")->getColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(part(row(1), "Label_17")->getColor(), engine::Color3B(0, 255, 0));
}

TEST_F(ConstructionListTest, HousesShowTwoPerLevelNotTheWorkerPool) {
    player_->unlockBuilding(10);
    player_->buildBuilding(10);
    openHall();
    BuildItem* houses = row(10);
    ASSERT_NE(houses, nullptr);
    // The idle pool stands at 4 after the first house. A row that read the pool would show 4,
    // while the right figures are 2 for the level and +2 for the next.
    EXPECT_EQ(player_->getMacrosCount(counter::kIdleWorkers), 4);
    EXPECT_EQ(text(houses, "Label_11"), "工人L123：2");
    EXPECT_EQ(text(houses, "Label_12"), "工人 L124：+2");
    EXPECT_EQ(text(houses, "Label_15"), "等级:1");
}

TEST_F(ConstructionListTest, BuildingFromTheListPaysAndAppliesTheSideEffects) {
    // Created before the taps, so that the guides started by them are recorded.
    test_support::GuideStarts guides;
    openHall();
    // Checked before the tap, so that the button showing afterwards can be put down to the build.
    ASSERT_FALSE(button(3)->isVisible());
    tapWidget(part(row(3), "Button_4"));

    EXPECT_EQ(player_->getItemCountOnly(itemtype::kBuildingLevel, 3), 1);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGold), 10000 - 200);
    EXPECT_EQ(toast(), "L118 祭坛");
    EXPECT_TRUE(button(3)->isVisible());
    EXPECT_TRUE(button(3)->isTouchEnabled());
    EXPECT_TRUE(cityWidget("ImageView_3_1")->isVisible());
    EXPECT_EQ(guides.started, (std::vector<GuideName>{GuideName::ZhaomuHero}));
    // The altar is at its maximum and leaves; the barracks it unlocks comes in.
    EXPECT_EQ(listed(), (std::vector<int>{1, 4}));

    // The list has changed since the last tap, so the hall's row is looked up again. Level 2 takes
    // 400 gold and 40 of item 4, leaving 10000 - 200 - 400 = 9400 gold and 460 of the item.
    tapWidget(part(row(1), "Button_4"));
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kBuildingLevel, 1), 2);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGold), 10000 - 200 - 400);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood + 1), 500 - 40);
    EXPECT_EQ(toast(), "L119 内政厅");
    EXPECT_EQ(text(row(1), "Label_15"), "等级:2");
    // The row now asks the price of level 3.
    EXPECT_EQ(text(row(1), "Label_17"), "600");
    // The page title is read after a second of frames, whereas the row is expected to be right
    // straight after the tap.
    driver_->advance(1.0);
    EXPECT_EQ(hall()->getPage()->getMainTitle()->getString(), "L5 等级:2");
}

TEST_F(ConstructionListTest, ShortageSpendsNothingAndNamesEveryMissingItem) {
    player_->setItemCount(itemtype::kGoods, goods::kGold, 100);
    player_->setItemCount(itemtype::kGoods, goods::kFirstWorkshopGood + 1, 10);
    // Key (1, 1) marks the hall's own row in the list. It is set here so that the refused build
    // has a badge to clear.
    player_->addNewNotice(1, 1);
    openHall();
    tapWidget(part(row(1), "Button_4"));

    EXPECT_EQ(player_->getItemCountOnly(itemtype::kBuildingLevel, 1), 1);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGold), 100);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood + 1), 10);
    const std::string message = toast();
    // The toast names what is missing, not the full price: 400 - 100 = 300 gold, and 40 - 10 = 30
    // of the second item. Both have to appear, so the check may not stop at the first shortage.
    EXPECT_NE(message.find("L164 金币 300"), std::string::npos) << message;
    EXPECT_NE(message.find("L164 石料 30"), std::string::npos) << message;
    // The touch still clears the row's new-building badge.
    EXPECT_FALSE(player_->hasNewNotice(1, 1));
}

TEST_F(ConstructionListTest, WorkshopsComeWithTheHousesAndTheWorkshopHallWithTheFirstWorkshop) {
    test_support::GuideStarts guides;
    player_->unlockBuilding(10);
    openHall();
    tapWidget(part(row(10), "Button_4"));
    EXPECT_EQ(player_->getMacrosCount(counter::kIdleWorkers), 4);
    EXPECT_EQ(guides.started, (std::vector<GuideName>{GuideName::BuildNongtian}));
    // The houses stay listed because they have levels left, and their first level brings in
    // workshops 11 to 17.
    EXPECT_EQ(listed(), (std::vector<int>{1, 3, 10, 11, 12, 13, 14, 15, 16, 17}));

    // Scroll the workshop into view and build it.
    engine::TableView* table = hall()->getList()->getTableView();
    // Scrolls until the row has a live cell. The step of 220 is well below the view's height of
    // 664, so no row can be jumped over.
    for (float y = table->minContainerOffset().y; row(11) == nullptr && y <= table->maxContainerOffset().y; y += 220) {
        table->setContentOffset({0, y});
    }
    ASSERT_NE(row(11), nullptr);
    ASSERT_FALSE(button(6)->isVisible());
    // Triggered on the widget itself, because at this offset the button's centre may lie outside
    // the view, where a touch would miss it.
    part(row(11), "Button_4")->simulateTap();
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kBuildingLevel, 11), 1);
    // Building 6 was never tapped: its level comes from the first workshop, along with its city
    // button.
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kBuildingLevel, 6), 1);
    EXPECT_TRUE(button(6)->isVisible());
    EXPECT_EQ(guides.started, (std::vector<GuideName>{GuideName::BuildNongtian, GuideName::Worker}));
}

TEST_F(ConstructionListTest, RowAtTheMaximumHasNoButtonNorPrice) {
    // The hall starts at level 1, so four builds take it to its maximum of 5.
    for (int level = 2; level <= 5; ++level) {
        player_->buildBuilding(1);
    }
    openHall();
    // Built to the maximum: no longer listed; drawn directly to see the row.
    BuildItem* item = BuildItem::create();
    // setId() alone fills the row, with no list or panel around it.
    item->setId(1);
    EXPECT_EQ(text(item, "Label_7"), "L38");
    EXPECT_EQ(text(item, "Label_15"), "等级:5");
    EXPECT_EQ(text(item, "Label_11"), "每次金币L123：50");
    EXPECT_FALSE(part(item, "Label_12")->isVisible());
    EXPECT_FALSE(part(item, "Button_4")->isVisible());
    // Visibility and touch are separate switches, so the hidden button is checked for both.
    EXPECT_FALSE(part(item, "Button_4")->isTouchEnabled());
    for (const char* group : {"ImageView_6", "ImageView_9", "ImageView_8"}) {
        EXPECT_FALSE(part(item, group)->isVisible()) << group;
    }
}

TEST_F(ConstructionListTest, HallPanelHoldsThePageAndTheListAndClosesWithItsBackButton) {
    BNeizhengLayer* panel = openHall();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 99);
    auto* page = dynamic_cast<ZhushouHeroLayer*>(panel->getChildByTag(BNeizhengLayer::kAssistantTag));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getKind(), 1);
    EXPECT_EQ(page->getMainTitle()->getString(), "L5 等级:1");

    engine::TableView* table = panel->getList()->getTableView();
    // The height left for the table is 1334 - 160 - 160 - 350 = 664. Starting at y 160, it ends at
    // 824, below the other 160 and the 350.
    EXPECT_EQ(table->getViewSize(), engine::Size(750, 1334 - 160 - 160 - 350));
    EXPECT_EQ(table->getPosition(), engine::Vec2(0, 160));

    // The panel covers the city: a second hall cannot open under it.
    button(1)->simulateTap();
    // Counted over the children, since a lookup by tag would return one panel even if there were
    // two.
    int halls = 0;
    for (engine::Node* child : city()->getChildren()) {
        halls += child->getTag() == BNeizhengLayer::kTag ? 1 : 0;
    }
    EXPECT_EQ(halls, 1);

    page->getBackItem()->activate();
    driver_->step();
    EXPECT_EQ(city()->getChildByTag(BNeizhengLayer::kTag), nullptr);
}

TEST_F(ConstructionListTest, EmptyListSaysSo) {
    BNeizhengLayer* panel = openHall();
    // Finds the label by its text among the panel's direct children. A label that is absent and
    // one that is hidden both give false, so it is the final true that proves the label exists.
    auto emptyTextShown = [&] {
        for (engine::Node* child : hall()->getChildren()) {
            if (child->getDisplayedText() == std::optional<std::string>("L20")) {
                return child->isVisible();
            }
        }
        return false;
    };
    EXPECT_FALSE(emptyTextShown());
    // Built through the list, the altar would unlock the barracks (4), and the list could not run
    // empty.
    player_->setItemCount(itemtype::kBuildingLevel, 3, 1);  // the altar, built without unlocking anything
    // Stops at level 4, so that the last level is built by a tap on the row.
    for (int level = 2; level <= 4; ++level) {
        player_->buildBuilding(1);
    }
    panel->refresh();
    ASSERT_EQ(listed(), std::vector<int>{1});
    tapWidget(part(row(1), "Button_4"));
    EXPECT_TRUE(listed().empty());
    // The upgrade that reaches the maximum says L120, where the one to level 2 said L119 and the
    // building's name.
    EXPECT_EQ(toast(), "L120");
    driver_->advance(1.0);
    EXPECT_TRUE(emptyTextShown());
}

TEST_F(ConstructionListTest, RowLayoutWithoutItsWidgetsLeavesTheRowsEmpty) {
    strictLog_.expectError("lacks a widget of the construction row");
    const std::filesystem::path broken = std::filesystem::path(dir_) / "broken";
    std::filesystem::create_directories(broken / "data");
    // This layout is readable but has just one of the row's widgets, so the row has to notice the
    // gap itself.
    std::ofstream(broken / "data" / "qelvo_builditem.ExportJson")
        << R"({"root": {"kind": "Panel", "size": [750, 220], "children": [{"kind": "Text", "name": "Label_10"}]}})";
    // The broken folder has to be found ahead of the fixtures, and the cached layouts have to go,
    // or the good row layout would be used again.
    engine::FileService::instance().addSearchPath(broken.string() + "/", true);
    engine::ui::LayoutReader::getInstance()->clearCache();

    BNeizhengLayer* panel = openHall();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(listed(), (std::vector<int>{1, 3}));
    // The ids are still listed, but no cell holds a BuildItem. The second of frames at the end
    // shows that such a list can still run.
    EXPECT_EQ(row(1), nullptr);
    EXPECT_TRUE(logged("data/qelvo_builditem.ExportJson lacks a widget of the construction row"));
    driver_->advance(1.0);
}

}  // namespace
}  // namespace city_test
