/*
 * Registers functions that create and refresh event screens, so the code opening them needs no
 * knowledge of their classes.
 */
#include "events/EventScreens.h"

#include "events/GemLayer.h"
#include "events/ShopMapItem.h"
#include "ui/PageHooks.h"

void installEventScreens() {
    // At most one gem page exists.
    page_hooks::setGemPage(
        []() -> engine::Node* { return GemLayer::getIns() == nullptr ? GemLayer::create() : nullptr; },
        [](engine::Node* page) {
            // The hook passes a plain node; one that is not a GemLayer is ignored.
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
