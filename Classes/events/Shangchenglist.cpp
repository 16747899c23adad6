/*
 * Fills a four-column grid with goods offers; refresh() drops the old widgets before it takes the
 * new ids, and a touch anywhere in an item's full area goes to that item.
 */
#include "events/Shangchenglist.h"

#include "events/ShopItem.h"
#include "events/ShopOffers.h"

namespace {

// Four columns, the first at x 18 and each next one 158 further: 18, 176, 334, 492.
const GridList::Layout kLayout{4, {750, 240}, 18, 158, 0};

}  // namespace

Shangchenglist* Shangchenglist::create() {
    auto* list = new Shangchenglist();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

Shangchenglist::Shangchenglist() : GridList(kLayout) {}

void Shangchenglist::refresh() {
    clearWidgets();
    ids_ = shop::goodsOfferIds();
    reloadTable();
}

engine::Node* Shangchenglist::createWidget(int id) {
    ShopItem* item = ShopItem::create();
    if (item == nullptr) {
        return nullptr;
    }
    // Gives the item its way back to the list, which it reloads after a purchase that raises the
    // offline cap.
    item->setList(this);
    item->setId(id);
    return item;
}

engine::Rect Shangchenglist::widgetRect(engine::Node*) const {
    return {0, 0, ShopItem::kWidth, ShopItem::kHeight};
}

void Shangchenglist::widgetTouched(int, engine::Node* widget) {
    static_cast<ShopItem*>(widget)->touched();
}
