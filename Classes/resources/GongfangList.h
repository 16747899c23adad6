// The workshop panel's cards: one GongfangItem per built workshop (11..17), in id order.
#pragma once

#include "ui/RowList.h"

class GongfangList : public RowList {
public:
    static GongfangList* create();

    void refresh() override;

protected:
    BaseItem* createItem() override;
};
