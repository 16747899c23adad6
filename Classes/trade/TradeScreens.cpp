/*
 * Fills two hooks with lambdas; the details hook passes true as ItemInfo::show's last argument.
 */
#include "trade/TradeScreens.h"

#include "map/MapToolbarHooks.h"
#include "trade/BagLayer.h"
#include "trade/ItemInfo.h"
#include "ui/PageHooks.h"

void installTradeScreens() {
    mapToolbarHooks().openBag = [] { BagLayer::show(); };
    page_hooks::setItemDetails([](bool isEquip, int id) { ItemInfo::show(isEquip, id, true); });
}
