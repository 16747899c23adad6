// Row and grid lists on the table view: cell reuse, grid hit tests, offsets kept across reloads,
// and touches reaching the buttons of rows inside a page.
#include <map>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "ui/BLayer.h"
#include "ui/BaseItem.h"
#include "ui/GridList.h"
#include "ui/RowList.h"
#include "ui/WidgetLookup.h"
#include "UiTestSupport.h"

namespace {

using ui_test::UiTest;

// A row showing the confirm dialog's layout; counts how often rows are made and filled.
class CountingItem : public BaseItem {
public:
    static CountingItem* create(int* made, std::vector<int>* touched) {
        auto* item = new CountingItem();
        item->made_ = made;
        item->touched_ = touched;
        item->init();
        item->autorelease();
        return item;
    }
    bool init() override {
        ++*made_;
        initWithUI("data/qelvo_tongyong.ExportJson");
        if (engine::ui::Widget* button = getLayout()->getRootWidget()) {
            button->setTouchEnabled(true);
            button->addTouchEventListener(
                [this](engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) { touch(sender, type); });
        }
        return true;
    }
    void setId(int id) override { id_ = id; }
    void touchTarget(engine::ui::Widget*) override { touched_->push_back(id_); }

private:
    int* made_ = nullptr;
    std::vector<int>* touched_ = nullptr;
};

class NumberRows : public RowList {
public:
    static NumberRows* create(int count, const engine::Size& size, int priority = kDefaultPriority) {
        auto* list = engine::createAutoreleased<NumberRows>();
        list->count = count;
        list->initListWithPriority(size, {0, 0}, priority);
        return list;
    }
    void refresh() override {
        ids_.clear();
        for (int i = 0; i < count; ++i) ids_.push_back(100 + i);
        reloadTable();
    }
    engine::Size cellSizeForTable(engine::TableView*) override { return {750, 100}; }
    BaseItem* createItem() override { return CountingItem::create(&made, &touched); }

    int count = 0;
    int made = 0;
    std::vector<int> touched;
};

// Widgets 100 x 100 every 160 units from x = 20, like the hero grids.
class NumberGrid : public GridList {
public:
    NumberGrid() : GridList(Layout{4, {750, 160}, 20, 160, 30}) {}
    static NumberGrid* create(std::vector<int> ids) {
        auto* grid = engine::createAutoreleased<NumberGrid>();
        grid->initial = std::move(ids);
        grid->initList({750, 480}, {0, 300});
        return grid;
    }
    void refresh() override {
        clearWidgets();
        ids_ = initial;
        reloadTable();
    }
    engine::Node* createWidget(int id) override {
        engine::Node* widget = engine::Node::create();
        widget->setContentSize({100, 100});
        widget->setTag(id);
        return widget;
    }
    engine::Rect widgetRect(engine::Node*) const override { return {0, 0, 100, 100}; }
    void widgetTouched(int id, engine::Node*) override { picked.push_back(id); }

    std::vector<int> initial;
    std::vector<int> picked;
};

TEST_F(UiTest, GridRowsHoldUpToTheColumnCountAndTheLastRowTheRest) {
    NumberGrid* grid = show(NumberGrid::create({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    engine::TableView* table = grid->getTableView();
    ASSERT_EQ(table->numberOfCells(), 3);
    EXPECT_EQ(table->cellAtIndex(0)->getChildrenCount(), 4u);
    EXPECT_EQ(table->cellAtIndex(2)->getChildrenCount(), 1u);
    ASSERT_NE(grid->widgetForId(9), nullptr);
    EXPECT_EQ(grid->widgetForId(9)->getParent(), table->cellAtIndex(2));
    EXPECT_FLOAT_EQ(grid->widgetForId(6)->getPositionX(), 20 + 160);
}

TEST_F(UiTest, GridTapPicksTheWidgetUnderTheFingerAndNothingBetweenWidgets) {
    NumberGrid* grid = show(NumberGrid::create({1, 2, 3, 4, 5, 6}));
    // Row 0 is the top 160 units of the 480-high list placed at y = 300.
    const float rowY = 300 + 480 - 160 + 30 + 50;
    driver().tap({20 + 160 + 50, rowY});  // inside widget 2
    driver().tap({20 + 100 + 30, rowY});  // the gap between widgets 1 and 2
    driver().tap({20 + 50, rowY - 160});  // widget 5, second row
    EXPECT_EQ(grid->picked, (std::vector<int>{2, 5}));
}

TEST_F(UiTest, RowListReusesRowsWhileScrolling) {
    NumberRows* list = show(NumberRows::create(50, {750, 400}));
    const int madeAtStart = list->made;
    EXPECT_LE(madeAtStart, 5);
    for (int i = 0; i < 8; ++i) {
        driver().drag({375, 60}, {375, 360}, 6);
    }
    EXPECT_LE(list->made, madeAtStart + 2);
    // The rows in view show the ids of their places.
    engine::TableView* table = list->getTableView();
    for (long idx = 0; idx < 50; ++idx) {
        if (engine::TableViewCell* cell = table->cellAtIndex(idx)) {
            auto* item = dynamic_cast<BaseItem*>(cell->getChildByTag(RowList::kItemTag));
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->getId(), 100 + idx);
        }
    }
}

TEST_F(UiTest, RefreshWithOffsetStaysInsideAListThatShrank) {
    NumberRows* list = show(NumberRows::create(30, {750, 400}));
    engine::TableView* table = list->getTableView();
    table->setContentOffset({0, 0});  // scrolled to the end
    list->count = 6;
    list->refreshWithOffset();
    EXPECT_FLOAT_EQ(table->minContainerOffset().y, -200);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, 0);  // the end of the shorter content
    EXPECT_NE(table->cellAtIndex(5), nullptr);

    // Shorter than the view: pinned to the top.
    list->count = 2;
    list->refreshWithOffset();
    EXPECT_FLOAT_EQ(table->getContentOffset().y, table->minContainerOffset().y);
    EXPECT_NE(table->cellAtIndex(0), nullptr);

    // A list that keeps its length keeps its place.
    list->count = 30;
    list->refresh();
    table->setContentOffset({0, -1200});
    list->refreshWithOffset();
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -1200);
    list->refreshTableWithOffset();
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -1200);
}

TEST_F(UiTest, RowsOnAPageTakeTapsButNotDrags) {
    BLayer* page = BLayer::create();
    page->initWithUI("data/qelvo_tongyong.ExportJson");
    show(page);
    NumberRows* list = NumberRows::create(10, {750, 400});
    page->addChild(list, 10);
    driver().step();

    driver().tap({375, 350});  // row 0: the top 100 units of the list
    EXPECT_EQ(list->touched, std::vector<int>{100});
    driver().drag({375, 250}, {375, 320}, 6);
    EXPECT_EQ(list->touched, std::vector<int>{100});
}

TEST_F(UiTest, SortDataOrdersTheIdsAscending) {
    NumberGrid* grid = show(NumberGrid::create({5, 1, 4}));
    grid->sortData();
    EXPECT_EQ(grid->getIds(), (std::vector<int>{1, 4, 5}));
}

}  // namespace
