// A list with several widgets per row. A reused row is emptied and filled with fresh widgets;
// a tap picks the first widget (in id order) of the tapped row whose rectangle holds the point,
// and a tap between widgets picks nothing.
#pragma once

#include <map>

#include "ui/BaseList.h"

class GridList : public BaseList {
public:
    struct Layout {
        int columns = 4;
        engine::Size cellSize{750, 160};
        float x0 = 0;    // first widget's x in the row
        float step = 0;  // x distance between widgets
        float y0 = 0;    // widgets' y in the row
    };

    explicit GridList(const Layout& layout);
    ~GridList() override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    // ceil(ids / columns).
    long numberOfCellsInTableView(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, long idx) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell, const engine::Vec2& location) override;

    // The widget showing `id`, or nullptr when it is not in a row in view.
    engine::Node* widgetForId(int id) const;
    const Layout& getGridLayout() const { return layout_; }

protected:
    // A new autoreleased widget for the id.
    virtual engine::Node* createWidget(int id) = 0;
    // The widget's touchable rectangle in its own space.
    virtual engine::Rect widgetRect(engine::Node* widget) const = 0;
    // A tap landed on the widget showing `id`.
    virtual void widgetTouched(int id, engine::Node* widget) = 0;

    // Forgets every id -> widget entry (before ids are rebuilt).
    void clearWidgets();

private:
    void forgetCellWidgets(engine::Node* cell);

    Layout layout_;
    std::map<int, engine::Node*> widgets_;  // id -> widget, retained
};
