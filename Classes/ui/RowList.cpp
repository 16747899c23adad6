/*
 * Fills table rows by reusing a dequeued cell and its item where it can, creating whichever is
 * absent, and then giving the item the id for that row.
 */
#include "ui/RowList.h"

#include "ui/BaseItem.h"

engine::TableViewCell* RowList::tableCellAtIndex(engine::TableView* table, long idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    BaseItem* item = nullptr;
    if (cell != nullptr) {
        item = dynamic_cast<BaseItem*>(cell->getChildByTag(kItemTag));
    } else {
        cell = engine::TableViewCell::create();
    }
    if (item == nullptr) {
        item = createItem();
        item->setWidgetPriority(priority_ + 1);
        cell->addChild(item, 1, kItemTag);
    }
    // With three ids, idx 2 sets the last one and idx 3 leaves the item's id untouched.
    if (idx >= 0 && idx < static_cast<long>(ids_.size())) {
        item->setId(ids_[static_cast<size_t>(idx)]);
    }
    return cell;
}
