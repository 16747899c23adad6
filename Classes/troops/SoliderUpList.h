// The soldier lineup's list: one SoliderUpItem per troop type with units at home or marching,
// ascending by id.
#pragma once

#include <vector>

#include "ui/RowList.h"

class SoliderUpList : public RowList {
public:
    static SoliderUpList* create();

    static std::vector<int> ownedTroops();

    void refresh() override;

protected:
    BaseItem* createItem() override;
};
