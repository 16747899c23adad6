// The hero page's list: one HeroListItem per living hero, the lineup first, then heroes at work,
// then the rest (idle or away training), each group by stars descending.
#pragma once

#include <vector>

#include "ui/RowList.h"

class HeroList : public RowList {
public:
    static HeroList* create();

    // The seqs in list order.
    static std::vector<int> heroOrder();

    void refresh() override;

protected:
    BaseItem* createItem() override;
};
