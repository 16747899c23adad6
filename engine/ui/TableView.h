// A scrolling list of equally sized cells made on demand by a data source. Only the cells in
// view exist; cells that scroll out are kept for dequeueCell(). Vertical tables put cell 0 at
// the top, horizontal ones at the left. A tap (a touch that moved less than the drag threshold)
// on a cell tells the delegate, with the touch location in the cell's space; touches outside the
// view are not claimed; a claimed touch is swallowed.
#pragma once

#include <vector>

#include "engine/ui/ScrollLayer.h"

namespace engine {

class TableView;

class TableViewCell : public Node {
public:
    static TableViewCell* create();
    TableViewCell();

    long getIdx() const { return idx_; }
    void setIdx(long idx) { idx_ = idx; }

private:
    long idx_ = -1;
};

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size cellSizeForTable(TableView* table) = 0;
    // Return table->dequeueCell() when not null (after refilling it), or a new autoreleased cell.
    virtual TableViewCell* tableCellAtIndex(TableView* table, long idx) = 0;
    virtual long numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual void tableCellTouched(TableView* table, TableViewCell* cell, const Vec2& locationInCell) = 0;
    virtual void scrollViewDidScroll(TableView* table) { (void)table; }
};

class TableView : public ScrollLayer {
public:
    // Neither the data source nor the delegate is retained: they usually own the table.
    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    TableView(TableViewDataSource* dataSource, const Size& viewSize);
    ~TableView() override;

    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }

    // Rebuilds every cell and shows the top-left of the list (cell 0 in view).
    void reloadData();
    // A cell no longer in view, or nullptr; the caller owns it again once returned.
    TableViewCell* dequeueCell();
    // The cell shown for `idx`, or nullptr when it is not in view.
    TableViewCell* cellAtIndex(long idx) const;
    long numberOfCells() const { return count_; }

    // Scrolling brings the cells of the new view into being.
    void setContentOffset(const Vec2& offset) override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

protected:
    void onContentSizeChanged() override;
    void onScrolled() override;

private:
    Vec2 cellOrigin(long idx) const;
    long indexAt(const Vec2& containerPoint) const;
    void layoutVisibleCells();
    void recycle(TableViewCell* cell);

    TableViewDataSource* dataSource_;
    TableViewDelegate* delegate_ = nullptr;
    Size cellSize_;
    long count_ = 0;
    std::vector<TableViewCell*> used_;  // children of the container, by ascending index
    std::vector<TableViewCell*> free_;  // retained
    TableViewCell* touchedCell_ = nullptr;
};

}  // namespace engine
