#include "events/EventScreens.h"

#include "events/GemLayer.h"
#include "events/ShopMapItem.h"
#include "ui/PageHooks.h"

void installEventScreens() {
    page_hooks::setGemPage([]() -> engine::Node* { return GemLayer::create(); },
                           [](engine::Node* page) {
                               if (auto* gems = dynamic_cast<GemLayer*>(page)) {
                                   gems->refreshSelf();
                               }
                           });
    page_hooks::setMapOfferCell([](int shopId) -> BaseItem* {
        ShopMapItem* cell = ShopMapItem::create();
        if (cell != nullptr) {
            cell->setId(shopId);
        }
        return cell;
    });
}
