/*
 * Runs a table against a small data source that doubles as its delegate, so that each test can see
 * how many cells were made and which taps came back. The table pulls cells from the source on
 * reload and while scrolling, and hands scrolled-out cells back for reuse. After changing the row
 * count a test has to call reloadData before it looks at the table again. Offsets are those of the
 * container inside the view: in the vertical table the minimum shows the top of the list and 0
 * shows its end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SceneFixture.h"
#include "engine/ui/TableView.h"

namespace {

using engine::Size;
using engine::TableView;
using engine::TableViewCell;
using engine::Vec2;

// Ten 100 x 100 cells in a 100 x 300 view at (50, 100).
class Rows : public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    long count = 10;
    int created = 0;
    std::vector<long> asked;
    std::vector<std::pair<long, Vec2>> touched;

    Size cellSizeForTable(TableView*) override { return {100, 100}; }
    long numberOfCellsInTableView(TableView*) override { return count; }
    // Offers a recycled cell first and makes a new one only when the table has none to give back,
    // so created is the number of distinct cells and not of requests. The index is not stored
    // here; tableCellTouched reads it back from the cell.
    TableViewCell* tableCellAtIndex(TableView* table, long idx) override {
        asked.push_back(idx);
        TableViewCell* cell = table->dequeueCell();
        if (cell == nullptr) {
            cell = TableViewCell::create();
            ++created;
        }
        cell->setContentSize({100, 100});
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell, const Vec2& location) override {
        touched.emplace_back(cell->getIdx(), location);
    }
};

class TableViewTest : public engine_ui_test::SceneTest {
protected:
    // The base SetUp comes first because it creates the scene_ that the table is added to.
    // reloadData comes last, when source, delegate and position are in place.
    void SetUp() override {
        SceneTest::SetUp();
        table_ = TableView::create(&rows_, Size(100, 300));
        table_->setDelegate(&rows_);
        table_->setPosition(50, 100);
        table_->setTouchPriority(-1000);
        scene_->addChild(table_);
        table_->reloadData();
    }

    // Relies on cellAtIndex returning null for a row that has no cell at present, so the result is
    // the set of rows now on show, in ascending order.
    std::vector<long> shown() const {
        std::vector<long> out;
        for (long i = 0; i < rows_.count; ++i) {
            if (table_->cellAtIndex(i)) out.push_back(i);
        }
        return out;
    }

    // The table is given a plain pointer to this member. TearDown resets the director before the
    // fixture's members are destroyed.
    Rows rows_;
    TableView* table_ = nullptr;
};

TEST_F(TableViewTest, ReloadShowsCellZeroAtTheTopAndMakesOnlyVisibleCells) {
    // Ten rows are 1000 high in a 300-high view, so the minimum is 300 - 1000 = -700. Row i starts
    // at container y 900 - 100 * i; at this offset row 0 covers view y 200 to 300, the top third.
    EXPECT_EQ(table_->getContentOffset(), Vec2(0, -700));
    EXPECT_EQ(table_->minContainerOffset(), Vec2(0, -700));
    EXPECT_EQ(table_->maxContainerOffset(), Vec2(0, 0));
    EXPECT_EQ(shown(), (std::vector<long>{0, 1, 2}));
    EXPECT_EQ(rows_.created, 3);
    // Cell 0's top edge is the view's top edge: world y 100 + 300.
    EXPECT_EQ(table_->cellAtIndex(0)->convertToWorldSpace(Vec2(0, 100)), Vec2(50, 400));
    EXPECT_EQ(table_->cellAtIndex(2)->convertToWorldSpace(Vec2(0, 0)), Vec2(50, 100));
}

TEST_F(TableViewTest, ScrolledOutCellsAreReusedForCellsScrollingIn) {
    TableViewCell* first = table_->cellAtIndex(0);
    // The view now covers container y 600 to 900. Row 0 begins exactly at 900 and only touches the
    // edge, so it counts as hidden. It must be recycled before row 3 is requested, or a fourth
    // cell would be made.
    table_->setContentOffset(Vec2(0, -600));
    EXPECT_EQ(shown(), (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(table_->cellAtIndex(3), first) << "cell 3 reuses the cell that showed 0";
    EXPECT_EQ(rows_.created, 3);

    // A jump replaces the three rows at once, and the count stays at 3 only if the old cells are
    // released before the new ones are asked for.
    table_->setContentOffset(Vec2(0, 0));
    EXPECT_EQ(shown(), (std::vector<long>{7, 8, 9}));
    EXPECT_EQ(rows_.created, 3);

    // Between two cells the partly visible ones count too.
    table_->setContentOffset(Vec2(0, -650));
    EXPECT_EQ(shown(), (std::vector<long>{0, 1, 2, 3}));
    EXPECT_EQ(rows_.created, 4);
}

TEST_F(TableViewTest, OffsetsAreClampedBetweenMinimumAndMaximum) {
    struct Case {
        Vec2 requested;
        Vec2 expected;
    };
    // The last case shows the cross axis: content and view are both 100 wide, so x has no room to
    // move and 30 becomes 0.
    for (const Case& c : {Case{{0, 50}, {0, 0}}, Case{{0, -5000}, {0, -700}}, Case{{30, -300}, {0, -300}}}) {
        table_->setContentOffset(c.requested);
        EXPECT_EQ(table_->getContentOffset(), c.expected) << c.requested.x << "," << c.requested.y;
    }

    // A list shorter than its view stays pinned to the top.
    rows_.count = 2;
    table_->reloadData();
    // Two rows are 200 high, so the same formula gives 300 - 200 = +100. The container is raised
    // by that much, which leaves the gap below the last row.
    EXPECT_EQ(table_->minContainerOffset(), Vec2(0, 100));
    table_->setContentOffset(Vec2(0, 0));
    EXPECT_EQ(table_->getContentOffset(), Vec2(0, 100));
    EXPECT_EQ(table_->cellAtIndex(0)->convertToWorldSpace(Vec2(0, 100)), Vec2(50, 400));
    EXPECT_EQ(shown(), (std::vector<long>{0, 1}));

    rows_.count = 0;
    table_->reloadData();
    EXPECT_EQ(shown(), std::vector<long>{});
}

TEST_F(TableViewTest, TapTellsTheDelegateWhereInTheCellDragScrollsInstead) {
    tap(60, 370);  // cell 0 spans world y 300..400
    ASSERT_EQ(rows_.touched.size(), 1u);
    EXPECT_EQ(rows_.touched[0].first, 0);
    EXPECT_EQ(rows_.touched[0].second, Vec2(10, 70));

    // A small wobble is still a tap.
    down(100, 150);
    // The finger is sqrt(16 + 36) = 7.2 units from its start, below the threshold of 10.
    move(104, 156);
    up(104, 156);
    ASSERT_EQ(rows_.touched.size(), 2u);
    EXPECT_EQ(rows_.touched[1].first, 2);

    // Dragging up 200 units scrolls (threshold 10 not counted) and taps nothing.
    drag(Vec2(100, 150), Vec2(100, 350));
    EXPECT_EQ(rows_.touched.size(), 2u);
    EXPECT_NEAR(table_->getContentOffset().y, -700 + 190, 5.1);
    EXPECT_TRUE(table_->cellAtIndex(3) != nullptr);

    // Dragging far down stops at the top of the list.
    drag(Vec2(100, 350), Vec2(100, 100));
    drag(Vec2(100, 350), Vec2(100, 100));
    EXPECT_EQ(table_->getContentOffset(), Vec2(0, -700));
}

TEST_F(TableViewTest, HorizontalTablesRunLeftToRight) {
    TableView* strip = TableView::create(&rows_, Size(250, 100));
    // The direction is set before reloadData so that the cells are laid out along x. The strip
    // lies at world y 600 to 700, clear of the fixture's table, although both use rows_.
    strip->setDirection(engine::ScrollDirection::Horizontal);
    strip->setPosition(0, 600);
    scene_->addChild(strip);
    strip->reloadData();
    EXPECT_EQ(strip->getContentOffset(), Vec2(0, 0)) << "cell 0 at the left edge";
    EXPECT_EQ(strip->minContainerOffset(), Vec2(-750, 0));
    // The view ends at x = 250: cell 2 spans 200 to 300 and is half visible, while cell 3 starts
    // at 300.
    ASSERT_NE(strip->cellAtIndex(2), nullptr);
    EXPECT_EQ(strip->cellAtIndex(3), nullptr);
    EXPECT_EQ(strip->cellAtIndex(2)->convertToWorldSpace(Vec2(0, 0)), Vec2(200, 600));

    drag(Vec2(200, 650), Vec2(50, 650));
    // Of the 150 units dragged, the first 10 are used up by the threshold.
    EXPECT_NEAR(strip->getContentOffset().x, -140, 5.1);
    EXPECT_EQ(strip->getContentOffset().y, 0);
    EXPECT_NE(strip->cellAtIndex(3), nullptr);
}

TEST_F(TableViewTest, TouchesOutsideTheViewAreLeftToOthers) {
    struct Catcher : engine::Layer {
        int began = 0;
        bool onTouchBegan(engine::Touch*) override {
            ++began;
            return true;
        }
    };
    auto* behind = engine::createAutoreleased<Catcher>();
    behind->setTouchEnabled(true);
    scene_->addChild(behind);  // priority 0, after the table's -1000

    tap(20, 200);   // left of the view
    tap(100, 450);  // above it
    EXPECT_EQ(behind->began, 2);
    EXPECT_TRUE(rows_.touched.empty());

    tap(100, 200);  // inside: claimed and swallowed
    EXPECT_EQ(behind->began, 2);
    EXPECT_EQ(rows_.touched.size(), 1u);

    // A hidden table must not claim touches, so the same point now reaches the layer behind it.
    table_->setVisible(false);
    tap(100, 200);
    EXPECT_EQ(behind->began, 3);
}

}  // namespace
