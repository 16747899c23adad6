/*
 * Lays ids out row by row in table cells and keeps one retained widget per id, so that taps and
 * lookups can go from an id to what is on screen. Filling a reused row first drops the map entries
 * that belong to it. Entries can outlive their place in the table, so taps and lookups check a
 * widget's parent before using it.
 */
#include "ui/GridList.h"

GridList::GridList(const Layout& layout) : layout_(layout) {
    if (layout_.columns < 1) {
        layout_.columns = 1;
    }
}

GridList::~GridList() {
    clearWidgets();
}

engine::Size GridList::cellSizeForTable(engine::TableView* table) {
    (void)table;
    return layout_.cellSize;
}

long GridList::numberOfCellsInTableView(engine::TableView* table) {
    (void)table;
    const long n = layout_.columns;
    // Rounds up: 9 ids in 4 columns give (9 + 3) / 4 = 3 rows, and no ids give 0.
    return (static_cast<long>(ids_.size()) + n - 1) / n;
}

engine::TableViewCell* GridList::tableCellAtIndex(engine::TableView* table, long idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell != nullptr) {
        // Has to come before removeAllChildren(), because entries are matched by parent and
        // removal clears it.
        forgetCellWidgets(cell);
        cell->removeAllChildren();
    } else {
        cell = engine::TableViewCell::create();
    }
    for (int k = 0; k < layout_.columns; ++k) {
        const size_t at = static_cast<size_t>(idx) * static_cast<size_t>(layout_.columns) + static_cast<size_t>(k);
        // The last row may be short: with 9 ids in 4 columns, row 2 shows ids_[8] and stops at k =
        // 1.
        if (idx < 0 || at >= ids_.size()) {
            break;
        }
        const int id = ids_[at];
        engine::Node* widget = createWidget(id);
        if (widget == nullptr) {
            continue;
        }
        widget->setPosition(layout_.x0 + static_cast<float>(k) * layout_.step, layout_.y0);
        cell->addChild(widget);
        widget->retain();
        auto [slot, fresh] = widgets_.try_emplace(id, widget);
        // When the id is already mapped, the older widget's reference is given up and the newest
        // widget takes the entry.
        if (!fresh) {
            slot->second->release();
            slot->second = widget;
        }
    }
    return cell;
}

void GridList::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell, const engine::Vec2& location) {
    (void)table;
    const engine::Vec2 world = cell->convertToWorldSpace(location);
    for (int id : ids_) {
        auto found = widgets_.find(id);
        if (found == widgets_.end() || found->second->getParent() != cell) {
            continue;
        }
        engine::Node* widget = found->second;
        if (widgetRect(widget).containsPoint(widget->convertToNodeSpace(world))) {
            // Keeps the widget alive during the call, since the handler may clear or rebuild the
            // list.
            widget->retain();
            widgetTouched(id, widget);
            widget->release();
            return;
        }
    }
}

engine::Node* GridList::widgetForId(int id) const {
    auto found = widgets_.find(id);
    if (found == widgets_.end()) {
        return nullptr;
    }
    engine::Node* cell = found->second->getParent();
    // A cell outside the table has no parent, so its widgets count as out of view while still
    // mapped.
    return cell != nullptr && cell->getParent() != nullptr ? found->second : nullptr;
}

void GridList::clearWidgets() {
    for (auto& [id, widget] : widgets_) {
        (void)id;
        widget->release();
    }
    widgets_.clear();
}

void GridList::forgetCellWidgets(engine::Node* cell) {
    for (auto it = widgets_.begin(); it != widgets_.end();) {
        if (it->second->getParent() == cell) {
            it->second->release();
            it = widgets_.erase(it);
        } else {
            ++it;
        }
    }
}
