// The barracks list: one SoliderItem per troop type the player can own (leadership cost above
// 0), the unlocked ones first, then the locked ones, each group by ascending id.
#pragma once

#include <vector>

#include "ui/RowList.h"

class SoliderList : public RowList {
public:
    static SoliderList* create();

    // The ids in list order.
    static std::vector<int> troopOrder();

    void refresh() override;

protected:
    BaseItem* createItem() override;
};
