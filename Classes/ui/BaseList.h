// A scrolling list on the engine's table view: the list is the table's data source and delegate
// and holds the ids it shows (building ids, item ids, hero or equipment sequence numbers, as
// the subclass decides). Subclasses rebuild the ids in refresh() and make the cells.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/ui/DragContainer.h"
#include "engine/ui/TableView.h"

class BaseList : public engine::Layer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr int kDefaultPriority = -1000;

    BaseList();
    ~BaseList() override;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, long idx) override = 0;
    // Rebuilds the ids and reloads the table.
    virtual void refresh() = 0;
    virtual void menuCallback(engine::Ref* sender);
    // 750 x 220.
    engine::Size cellSizeForTable(engine::TableView* table) override;
    // The number of ids.
    long numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::TableView* table) override;
    virtual void scrollViewDidZoom(engine::TableView* table);
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell, const engine::Vec2& location) override;

    // Creates the table (vertical, cell 0 at the top) of that size at the position, at touch
    // priority -1000 (or the given one), then refresh().
    void initList(const engine::Size& size, const engine::Vec2& position);
    void initListWithPriority(const engine::Size& size, const engine::Vec2& position, int priority,
                              engine::ScrollDirection direction = engine::ScrollDirection::Vertical);

    // refresh() keeping the vertical offset, clamped into the new content.
    void refreshWithOffset();
    // Reloads the cells without rebuilding the ids, keeping the vertical offset (at least the
    // new minimum).
    void refreshTableWithOffset();
    // The ids ascending.
    void sortData();

    engine::TableView* getTableView() const { return tableView_; }
    const std::vector<int>& getIds() const { return ids_; }
    int getListPriority() const { return priority_; }

protected:
    // Reloads the table (no-op before initList).
    void reloadTable();

    std::vector<int> ids_;
    engine::TableView* tableView_ = nullptr;
    int priority_ = kDefaultPriority;
};
