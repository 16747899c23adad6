/*
 * Fills a RowList with the single id kFieldBarracksTroop and builds its rows as SoliderItem
 * objects with their button shown.
 */
#include "resources/YewaiBingyingList.h"

#include "troops/SoliderItem.h"
#include "resources/FieldCamps.h"

YewaiBingyingList* YewaiBingyingList::create() {
    auto* list = new YewaiBingyingList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

void YewaiBingyingList::refresh() {
    ids_ = {kFieldBarracksTroop};
    reloadTable();
}

BaseItem* YewaiBingyingList::createItem() {
    SoliderItem* item = SoliderItem::create();
    if (item == nullptr) {
        // A row that cannot be built is replaced by a plain BaseItem.
        return BaseItem::create();
    }
    item->showBtn();
    return item;
}
