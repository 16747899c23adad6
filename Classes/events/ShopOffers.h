// The shop's offers (shop table): which are listed on the goods tab and on the map tab, and
// what each one sells.
#pragma once

#include <vector>

struct tagTShopCfg;

namespace shop {

// Offers 10..14 raise the offline-earnings cap to the hours they name.
bool isOfflineCapOffer(int offer);
// Offers 1..9, the cheapest offline-cap offer above the current cap (none once all are
// bought), then offers 26, 27, ... of kind 1 up to the first missing one (at most 100);
// ascending.
std::vector<int> goodsOfferIds();
// Every offer of kind 3 for a map up to 24, ascending.
std::vector<int> mapOfferIds();

}  // namespace shop
