/*
 * Lays out equally sized cells over a scrolling container, holding nodes for the indices that
 * overlap the view. reloadData() asks the data source for size and count, sizes the container and
 * runs layoutVisibleCells(), as scrolling and resizing also do. That pass moves departed cells
 * from used_ to free_, then asks the data source for the missing indices, and dequeueCell() hands
 * old cells back for refilling. The pressed cell is remembered, so that a tap counts when the
 * finger lifts from that same cell undragged.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    return createAutoreleased<TableViewCell>();
}

TableViewCell::TableViewCell() {
    setAnchorPoint(Vec2::ZERO);
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    return createAutoreleased<TableView>(dataSource, viewSize);
}

TableView::TableView(TableViewDataSource* dataSource, const Size& viewSize)
    : ScrollLayer(viewSize, nullptr), dataSource_(dataSource) {
    setSwallowsTouches(true);
}

TableView::~TableView() {
    // recycle() left one reference on each parked cell; cells in used_ carry none of the table's
    // own.
    for (TableViewCell* cell : free_) {
        cell->release();
    }
}

Vec2 TableView::cellOrigin(long idx) const {
    if (getDirection() == ScrollDirection::Horizontal) {
        return {cellSize_.width * static_cast<float>(idx), 0};
    }
    // Indices run downwards while y runs upwards: with ten cells 40 high in a container of 400,
    // cell 0 sits at y 360 and cell 9 at 0.
    return {0, getContainerSize().height - cellSize_.height * static_cast<float>(idx + 1)};
}

long TableView::indexAt(const Vec2& p) const {
    if (count_ == 0) return -1;
    float slot;
    if (getDirection() == ScrollDirection::Horizontal) {
        slot = cellSize_.width > 0 ? p.x / cellSize_.width : 0;
    } else {
        slot = cellSize_.height > 0 ? (getContainerSize().height - p.y) / cellSize_.height : 0;
    }
    // floor keeps out points just before the first cell: -5 / 40 gives -1, which is rejected,
    // where a bare cast would pick cell 0.
    const long idx = static_cast<long>(std::floor(slot));
    return idx >= 0 && idx < count_ ? idx : -1;
}

void TableView::recycle(TableViewCell* cell) {
    if (cell == touchedCell_) {
        touchedCell_ = nullptr;
    }
    // Retained before the removal, which could otherwise free the cell; free_ then owns this
    // reference.
    cell->retain();
    cell->removeFromParentAndCleanup(true);
    cell->setIdx(-1);
    free_.push_back(cell);
}

TableViewCell* TableView::dequeueCell() {
    if (free_.empty()) {
        return nullptr;
    }
    TableViewCell* cell = free_.front();
    free_.erase(free_.begin());
    // Passes on the reference from recycle(), so the caller must attach or retain the cell before
    // the pool drains.
    cell->autorelease();
    return cell;
}

TableViewCell* TableView::cellAtIndex(long idx) const {
    for (TableViewCell* cell : used_) {
        if (cell->getIdx() == idx) return cell;
    }
    return nullptr;
}

void TableView::reloadData() {
    for (TableViewCell* cell : used_) {
        recycle(cell);
    }
    used_.clear();
    touchedCell_ = nullptr;
    if (dataSource_ == nullptr) {
        count_ = 0;
        return;
    }
    cellSize_ = dataSource_->cellSizeForTable(this);
    count_ = std::max(0L, dataSource_->numberOfCellsInTableView(this));
    // Across the scrolling direction the container spans the view, as cells are placed from its
    // bottom or left edge.
    const float n = static_cast<float>(count_);
    const Size view = getViewSize();
    if (getDirection() == ScrollDirection::Horizontal) {
        setContainerSize(Size(cellSize_.width * n, std::max(cellSize_.height, view.height)));
    } else {
        setContainerSize(Size(std::max(cellSize_.width, view.width), cellSize_.height * n));
    }
    drag_.setOffset(Vec2(0, minContainerOffset().y));
    layoutVisibleCells();
}

void TableView::layoutVisibleCells() {
    // std::clamp below needs a non-empty range, so a count of 0 has to stop here.
    if (dataSource_ == nullptr || count_ == 0) return;
    // The view rectangle in container space.
    const Vec2 offset = getContentOffset();
    const Rect view(-offset.x, -offset.y, getViewSize().width, getViewSize().height);
    long first;
    long last;
    if (getDirection() == ScrollDirection::Horizontal) {
        first = cellSize_.width > 0 ? static_cast<long>(std::floor(view.getMinX() / cellSize_.width)) : 0;
        last = cellSize_.width > 0 ? static_cast<long>(std::ceil(view.getMaxX() / cellSize_.width)) - 1 : count_ - 1;
    } else {
        // Rows are measured down from the container's top. With ten rows 40 high, a view 100 high
        // and offset y -300, the view covers y 300 to 400, so first is 0 and last is ceil(100 /
        // 40) - 1 = 2. A row that merely touches the view's edge is left out.
        const float top = getContainerSize().height;
        first = cellSize_.height > 0 ? static_cast<long>(std::floor((top - view.getMaxY()) / cellSize_.height)) : 0;
        last = cellSize_.height > 0 ? static_cast<long>(std::ceil((top - view.getMinY()) / cellSize_.height)) - 1
                                    : count_ - 1;
    }
    // A view beyond either end gives indices outside the list; clamping leaves at least one cell
    // in range.
    first = std::clamp(first, 0L, count_ - 1);
    last = std::clamp(last, first, count_ - 1);

    std::vector<TableViewCell*> kept;
    // Departed cells are parked before new ones are requested, so tableCellAtIndex() can reuse
    // them in the same pass.
    for (TableViewCell* cell : used_) {
        if (cell->getIdx() < first || cell->getIdx() > last) {
            recycle(cell);
        } else {
            kept.push_back(cell);
        }
    }
    used_.swap(kept);
    for (long idx = first; idx <= last; ++idx) {
        if (cellAtIndex(idx) != nullptr) continue;
        TableViewCell* cell = dataSource_->tableCellAtIndex(this, idx);
        if (cell == nullptr) continue;
        cell->setIdx(idx);
        cell->setAnchorPoint(Vec2::ZERO);
        cell->setPosition(cellOrigin(idx));
        if (cell->getParent() != getContainer()) {
            cell->removeFromParentAndCleanup(true);
            getContainer()->addChild(cell);
        }
        used_.push_back(cell);
    }
    // Scrolling back appends low indices after the kept ones, such as 3, 4, 2; sorting restores
    // ascending order.
    std::sort(used_.begin(), used_.end(), [](TableViewCell* a, TableViewCell* b) { return a->getIdx() < b->getIdx(); });
}

void TableView::setContentOffset(const Vec2& offset) {
    ScrollLayer::setContentOffset(offset);
    layoutVisibleCells();
}

void TableView::onContentSizeChanged() {
    ScrollLayer::onContentSizeChanged();
    layoutVisibleCells();
}

void TableView::onScrolled() {
    // Cells come first, so the delegate can already find them with cellAtIndex().
    layoutVisibleCells();
    if (delegate_ != nullptr) {
        delegate_->scrollViewDidScroll(this);
    }
}

bool TableView::onTouchBegan(Touch* touch) {
    if (!ScrollLayer::onTouchBegan(touch)) {
        return false;
    }
    const long idx = indexAt(getContainer()->convertToNodeSpace(touch->getLocation()));
    touchedCell_ = idx >= 0 ? cellAtIndex(idx) : nullptr;
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    ScrollLayer::onTouchMoved(touch);
    // Once dragged, the press is no longer a tap, even if the finger returns to the cell.
    if (isTouchMoved()) {
        touchedCell_ = nullptr;
    }
}

void TableView::onTouchEnded(Touch* touch) {
    TableViewCell* cell = touchedCell_;
    touchedCell_ = nullptr;
    if (cell == nullptr || isTouchMoved() || delegate_ == nullptr || !isPointInView(touch->getLocation())) {
        return;
    }
    const long idx = indexAt(getContainer()->convertToNodeSpace(touch->getLocation()));
    if (idx != cell->getIdx()) {
        return;
    }
    // Holds the cell through the call, whatever the delegate does to the table meanwhile.
    cell->retain();
    delegate_->tableCellTouched(this, cell, cell->convertToNodeSpace(touch->getLocation()));
    cell->release();
}

void TableView::onTouchCancelled(Touch* touch) {
    ScrollLayer::onTouchCancelled(touch);
    touchedCell_ = nullptr;
}

}  // namespace engine
