// A list with one BaseItem per row. Reused rows keep their item (child tag 93) and are
// re-filled with setId; the item's own buttons take the touches.
#pragma once

#include "ui/BaseList.h"

class BaseItem;

class RowList : public BaseList {
public:
    static constexpr int kItemTag = 93;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, long idx) override;

protected:
    // A new autoreleased row item.
    virtual BaseItem* createItem() = 0;
};
