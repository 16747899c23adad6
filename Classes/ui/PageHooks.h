// Pages the framework opens or refreshes but other subsystems own: the gem page, the world map's
// toolbar, the shop's map offer cell and the item details. Their owners install them at launch
// (installEventScreens, MapUiLayer::install, installTradeScreens); a page asked for without its install is reported as an error naming it.
#pragma once

#include <functional>

namespace engine {
class Node;
}

class BaseItem;

namespace page_hooks {

// Makes the gem page (GemLayer); refreshes it and its list.
void setGemPage(std::function<engine::Node*()> make, std::function<void(engine::Node*)> refresh);
// Pushes a new scene holding the gem page (tag 111); the page, or nullptr when none is installed.
engine::Node* pushGemPage();
// Refreshes the open gem page.
void refreshGemPage(engine::Node* page);

// Refreshes the world map's toolbar (its gold and gem parts).
void setMapToolbarRefresh(std::function<void()> refresh);
void refreshMapToolbar();

// Makes the non-touchable map offer cell of a shop record (ShopMapItem).
void setMapOfferCell(std::function<BaseItem*(int shopId)> make);
// The cell, or nullptr when none is installed.
BaseItem* makeMapOfferCell(int shopId);

// Shows the item details pop-up (ItemInfo) of a store piece (isEquip, id = seq) or a good (id =
// item id) on the running scene.
void setItemDetails(std::function<void(bool isEquip, int id)> show);
void showItemDetails(bool isEquip, int id);

// Drops every installed hook (tests).
void reset();

}  // namespace page_hooks
