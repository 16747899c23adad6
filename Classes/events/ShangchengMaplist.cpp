/*
 * Lays out the map offers in two columns and passes a touch on to the item hit. refresh() fills
 * ids_, createWidget() tags each item left or right by its position there, and widgetRect() uses
 * the tag to choose the touch area.
 */
#include "events/ShangchengMaplist.h"

#include <algorithm>

#include "events/ShopMapItem.h"
#include "events/ShopOffers.h"

namespace {

constexpr float kLeftX = 18;
constexpr float kRightX = 358;
// The step between columns is 358 - 18 = 340.
const GridList::Layout kLayout{2, {750, 240}, kLeftX, kRightX - kLeftX, 0};
// Touchable spans of the row.
constexpr float kLeftFrom = 70;
constexpr float kLeftTo = 360;
constexpr float kRightFrom = 375;
constexpr float kRightTo = 670;

}  // namespace

ShangchengMaplist* ShangchengMaplist::create() {
    auto* list = new ShangchengMaplist();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

ShangchengMaplist::ShangchengMaplist() : GridList(kLayout) {}

void ShangchengMaplist::refresh() {
    clearWidgets();
    ids_ = shop::mapOfferIds();
    reloadTable();
}

engine::Node* ShangchengMaplist::createWidget(int id) {
    ShopMapItem* item = ShopMapItem::create();
    if (item == nullptr) {
        return nullptr;
    }
    item->setId(id);
    // The side follows from the place in ids_, not from the id: places 0, 2, 4 are left and 1, 3,
    // 5 right. ids_ therefore has to be filled before widgets are made.
    const size_t index = static_cast<size_t>(std::find(ids_.begin(), ids_.end(), id) - ids_.begin());
    item->setTag(index % 2 == 0 ? kLeftTag : kRightTag);
    return item;
}

engine::Rect ShangchengMaplist::widgetRect(engine::Node* widget) const {
    if (widget->getTag() == kLeftTag) {
        // Row spans are turned into item coordinates by taking off the column's x: left starts at
        // 70 - 18 = 52 and is 290 wide, right at 375 - 358 = 17 and is 295 wide.
        return {kLeftFrom - kLeftX, 0, kLeftTo - kLeftFrom, ShopMapItem::kHeight};
    }
    return {kRightFrom - kRightX, 0, kRightTo - kRightFrom, ShopMapItem::kHeight};
}

void ShangchengMaplist::widgetTouched(int, engine::Node* widget) {
    static_cast<ShopMapItem*>(widget)->touched();
}
