// The list of the offered resource points: one ZiyuanItem per row of the offer whose record is
// known, in seq order.
#pragma once

#include "ui/RowList.h"

class ZiyuanList : public RowList {
public:
    static ZiyuanList* create();

    void refresh() override;

protected:
    BaseItem* createItem() override;
};
