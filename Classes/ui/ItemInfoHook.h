// The item details pop-up (ItemInfo) as the pages beside its owner see it: the trade screens own
// it and install it at launch (installTradeScreens); the dragon lair opens it for the totem.
#pragma once

#include <functional>

namespace item_info {

// Shows the details of a store piece (isEquip, id = seq) or a good (id = item id) on the running
// scene.
void install(std::function<void(bool isEquip, int id)> show);
// Logs an error when no owner installed it.
void show(bool isEquip, int id);

}  // namespace item_info
