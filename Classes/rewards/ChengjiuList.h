// The achievement page's list: one ChengjiuItem per achievement of the table, ascending; the
// gamble achievements are left out while the review mode is on.
#pragma once

#include <vector>

#include "ui/RowList.h"

class ChengjiuList : public RowList {
public:
    static ChengjiuList* create();

    // The ids the list shows now.
    static std::vector<int> achievementIds();

    void refresh() override;

protected:
    BaseItem* createItem() override;
};
