// The field barracks' list: the barracks row of troop type 5017 with its recruit button shown.
#pragma once

#include "ui/RowList.h"

class YewaiBingyingList : public RowList {
public:
    static YewaiBingyingList* create();

    void refresh() override;

protected:
    BaseItem* createItem() override;
};
