// The market's lots still on offer (item type 2), one ShichangItem per row.
#pragma once

#include "ui/RowList.h"

class ShichangList : public RowList {
public:
    static ShichangList* create();
    void refresh() override;

protected:
    BaseItem* createItem() override;
};
