/*
 * Feeds the generic row list with buildings. refresh recomputes the ids before reloading, and
 * createItem gives each construction row a pointer back to the list, through which a finished
 * build calls refreshAfterBuilding.
 */
#include "city/BuildingList.h"

#include "city/BuildItem.h"
#include "city/BuildingRules.h"

BuildingList* BuildingList::create() {
    auto* list = new BuildingList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

void BuildingList::refresh() {
    ids_ = constructionListIds();
    reloadTable();
}

void BuildingList::refreshAfterBuilding() {
    const size_t before = ids_.size();
    // Only the count is compared: if one building reaches its maximum while another is unlocked, 5
    // ids stay 5 and the offset is kept.
    if (constructionListIds().size() > before) {
        refresh();
    } else {
        refreshWithOffset();
    }
}

BaseItem* BuildingList::createItem() {
    BuildItem* item = BuildItem::create();
    if (item == nullptr) {
        return BaseItem::create();  // a broken row layout (logged) leaves the row empty
    }
    item->setList(this);
    return item;
}
