// The construction list of the domestic hall: one BuildItem row per building that can still be
// built or upgraded.
#pragma once

#include "ui/RowList.h"

class BuildingList : public RowList {
public:
    static BuildingList* create();

    // Rebuilds the ids (constructionListIds) and reloads.
    void refresh() override;
    // After a build: keeps the scroll offset unless the list grew.
    void refreshAfterBuilding();

protected:
    BaseItem* createItem() override;
};
