// Whole-game runs in the city: taps through the touch dispatcher, the city layer, building from
// the domestic hall's construction list and screenshots under the build tree's screenshots/.
#pragma once

#include <filesystem>
#include <string>

#include "ScenarioSupport.h"
#include "city/BNeizhengLayer.h"
#include "city/BuildItem.h"
#include "city/BuildingList.h"
#include "city/MainCityLayer.h"
#include "engine/ui/TableView.h"
#include "engine/ui/WidgetLayer.h"
#include "ui/RowList.h"

namespace scenario {

class CityScenarioTest : public ScenarioTest {
protected:
    CityScenarioTest() { render_ = true; }

    // Taps the centre of the node, as a finger does, and steps a frame.
    void tapWidget(engine::Node* widget) {
        ASSERT_NE(widget, nullptr);
        const engine::Size size = widget->getContentSize();
        driver().tap(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
        driver().step();
    }

    MainCityLayer* city() { return MainCityLayer::getRunningCityLayer(); }

    BNeizhengLayer* hall() { return dynamic_cast<BNeizhengLayer*>(city()->getChildByTag(BNeizhengLayer::kTag)); }

    // The row of building `id` in the open hall's construction list, when in view.
    BuildItem* buildRow(int id) {
        if (hall() == nullptr) return nullptr;
        engine::TableView* table = hall()->getList()->getTableView();
        for (long index = 0; index < table->numberOfCells(); ++index) {
            engine::TableViewCell* cell = table->cellAtIndex(index);
            auto* row = cell == nullptr ? nullptr : dynamic_cast<BuildItem*>(cell->getChildByTag(RowList::kItemTag));
            if (row != nullptr && row->getId() == id) return row;
        }
        return nullptr;
    }

    // Builds `id` with the build button of its row in the hall's construction list.
    void buildFromHall(int id) {
        ASSERT_NE(hall(), nullptr);
        BuildItem* row = buildRow(id);
        ASSERT_NE(row, nullptr) << "no row for building " << id;
        tapWidget(row->getLayout()->getWidgetByName("Button_4"));
    }

    // A screenshot of the shown frame, in the build tree's screenshots/.
    void screenshot(const char* name) {
        const std::filesystem::path shots = std::filesystem::path(BRENMARCH_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(shots);
        const std::string file = (shots / name).string();
        ASSERT_TRUE(driver().screenshot(file)) << file;
        EXPECT_GT(std::filesystem::file_size(file), 10000u) << file;
    }
};

}  // namespace scenario
