/*
 * Connects a list of ids to a table that asks back for its cells. initList creates the table and
 * calls the subclass's refresh(); the table then takes its cell count from ids_ and its cells from
 * tableCellAtIndex. The two offset functions save the scroll position before the reload and put it
 * back within limits.
 */
#include "ui/BaseList.h"

#include <algorithm>

BaseList::BaseList() = default;

BaseList::~BaseList() {
    // The child table can outlast this body, so it must not keep pointers to a list that is being
    // destroyed.
    if (tableView_ != nullptr) {
        tableView_->setDataSource(nullptr);
        tableView_->setDelegate(nullptr);
    }
}

void BaseList::menuCallback(engine::Ref* sender) {
    (void)sender;
}

engine::Size BaseList::cellSizeForTable(engine::TableView* table) {
    (void)table;
    return {750, 220};
}

long BaseList::numberOfCellsInTableView(engine::TableView* table) {
    (void)table;
    return static_cast<long>(ids_.size());
}

void BaseList::scrollViewDidScroll(engine::TableView* table) {
    (void)table;
}

void BaseList::scrollViewDidZoom(engine::TableView* table) {
    (void)table;
}

void BaseList::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell, const engine::Vec2& location) {
    (void)table;
    (void)cell;
    (void)location;
}

void BaseList::initList(const engine::Size& size, const engine::Vec2& position) {
    initListWithPriority(size, position, kDefaultPriority);
}

void BaseList::initListWithPriority(const engine::Size& size, const engine::Vec2& position, int priority,
                                    engine::ScrollDirection direction) {
    if (tableView_ != nullptr) {
        tableView_->removeFromParent();
    }
    priority_ = priority;
    tableView_ = engine::TableView::create(this, size);
    tableView_->setDelegate(this);
    tableView_->setDirection(direction);
    tableView_->setPosition(position);
    tableView_->setTouchPriority(priority);
    // Rows' own buttons sit just after the table and must still see the touch.
    tableView_->setSwallowsTouches(false);
    addChild(tableView_);
    // Runs last because refresh() needs the table to reload; the subclass's own data must be ready
    // before the list is initialised.
    refresh();
}

void BaseList::reloadTable() {
    if (tableView_ != nullptr) {
        tableView_->reloadData();
    }
}

void BaseList::refreshWithOffset() {
    if (tableView_ == nullptr) {
        refresh();
        return;
    }
    const engine::Vec2 before = tableView_->getContentOffset();
    refresh();
    const float low = tableView_->minContainerOffset().y;
    const float high = tableView_->maxContainerOffset().y;
    // With limits -680 and 0, a saved -900 becomes -680 and -300 stays. The outer max lets low win
    // if it exceeds high.
    const float y = std::max(low, std::min(high, before.y));
    tableView_->setContentOffset({tableView_->getContentOffset().x, y});
}

void BaseList::refreshTableWithOffset() {
    if (tableView_ == nullptr) {
        return;
    }
    const engine::Vec2 before = tableView_->getContentOffset();
    tableView_->reloadData();
    // Here the lower limit alone is applied: with a minimum of -680, a saved -900 becomes -680.
    const float y = std::max(tableView_->minContainerOffset().y, before.y);
    tableView_->setContentOffset({tableView_->getContentOffset().x, y});
}

void BaseList::sortData() {
    // Reorders the ids alone; the cells follow at the next reload.
    std::sort(ids_.begin(), ids_.end());
}
