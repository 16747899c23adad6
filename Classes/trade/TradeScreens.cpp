#include "trade/TradeScreens.h"

#include "map/MapToolbarHooks.h"
#include "trade/BagLayer.h"

void installTradeScreens() {
    mapToolbarHooks().openBag = [] { BagLayer::show(); };
}
