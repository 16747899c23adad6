/*
 * Collects the ids of the built workshops and supplies a card for each row. refresh rebuilds the
 * ids from the save before it reloads the table, so the rows follow the current buildings.
 */
#include "resources/GongfangList.h"

#include "save/BuildingIds.h"
#include "resources/GongfangItem.h"
#include "save/PlayData.h"

GongfangList* GongfangList::create() {
    auto* list = new GongfangList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

void GongfangList::refresh() {
    ids_.clear();
    for (int workshop = building::kFirstWorkshop; workshop <= building::kLastWorkshop; ++workshop) {
        if (PlayData::data()->isBuildingBuilt(workshop)) {
            ids_.push_back(workshop);
        }
    }
    reloadTable();
}

BaseItem* GongfangList::createItem() {
    GongfangItem* item = GongfangItem::create();
    // If the card cannot be created, a plain BaseItem takes its row.
    return item != nullptr ? static_cast<BaseItem*>(item) : BaseItem::create();
}
