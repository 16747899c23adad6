// The gem products on sale: product 7 first, then every other product in table order, without
// the cards already owned.
#pragma once

#include <vector>

#include "ui/RowList.h"

class GemList : public RowList {
public:
    static GemList* create();

    void refresh() override;
    // The ids the list shows now.
    static std::vector<int> productIds();

protected:
    BaseItem* createItem() override;
};
