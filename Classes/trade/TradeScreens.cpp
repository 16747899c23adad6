#include "trade/TradeScreens.h"

#include "map/MapToolbarHooks.h"
#include "trade/BagLayer.h"
#include "trade/ItemInfo.h"
#include "ui/ItemInfoHook.h"

void installTradeScreens() {
    mapToolbarHooks().openBag = [] { BagLayer::show(); };
    item_info::install([](bool isEquip, int id) { ItemInfo::show(isEquip, id, true); });
}
