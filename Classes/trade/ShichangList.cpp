/*
 * Reads the market rows from the save into ids_, then reloads the table from those ids.
 */
#include "trade/ShichangList.h"

#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "trade/ShichangItem.h"

ShichangList* ShichangList::create() {
    auto* list = new ShichangList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

void ShichangList::refresh() {
    ids_.clear();
    for (const DbRow& lot : PlayData::data()->getItemVector(itemtype::kMarketOffer)) {
        ids_.push_back(rowInt(lot, "id"));
    }
    reloadTable();
}

BaseItem* ShichangList::createItem() {
    ShichangItem* item = ShichangItem::create();
    // If the market item cannot be created, the table gets a plain BaseItem instead of nullptr.
    return item != nullptr ? static_cast<BaseItem*>(item) : BaseItem::create();
}
