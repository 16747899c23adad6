/*
 * Keeps a set of replaceable callbacks through which pages are opened or redrawn without this code
 * knowing their classes. Owners install callbacks with the setters, and the other functions look
 * them up at each call, so a later install replaces an earlier one. A missing callback that should
 * make or show something is logged; a missing refresh is passed over in silence.
 */
#include "ui/PageHooks.h"

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/BaseItem.h"
#include "ui/UiTags.h"

namespace page_hooks {
namespace {

struct Hooks {
    std::function<engine::Node*()> makeGemPage;
    std::function<void(engine::Node*)> refreshGemPage;
    std::function<void()> refreshMapToolbar;
    std::function<BaseItem*(int)> makeMapOfferCell;
    std::function<void(bool, int)> showItemDetails;
};

// Built on first use, so a setter may run at any time, even before other globals are ready.
Hooks& hooks() {
    static Hooks installed;
    return installed;
}

}  // namespace

void setGemPage(std::function<engine::Node*()> make, std::function<void(engine::Node*)> refresh) {
    hooks().makeGemPage = std::move(make);
    hooks().refreshGemPage = std::move(refresh);
}

engine::Node* pushGemPage() {
    if (!hooks().makeGemPage) {
        engine::logError("gem page (GemLayer) is not installed: nothing opened");
        return nullptr;
    }
    engine::Node* page = hooks().makeGemPage();
    // The scene is made only once there is a page, so a failed make leaves the scene stack as it
    // was.
    if (page == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(page, 1, kGemPageTag);
    engine::Director::getInstance()->pushScene(scene);
    return page;
}

void refreshGemPage(engine::Node* page) {
    if (page != nullptr && hooks().refreshGemPage) {
        hooks().refreshGemPage(page);
    }
}

void setMapToolbarRefresh(std::function<void()> refresh) {
    hooks().refreshMapToolbar = std::move(refresh);
}

void refreshMapToolbar() {
    // Calling an empty std::function throws, hence the test before the call.
    if (hooks().refreshMapToolbar) {
        hooks().refreshMapToolbar();
    }
}

void setMapOfferCell(std::function<BaseItem*(int shopId)> make) {
    hooks().makeMapOfferCell = std::move(make);
}

BaseItem* makeMapOfferCell(int shopId) {
    if (!hooks().makeMapOfferCell) {
        engine::logError("map offer cell (ShopMapItem) is not installed: shown without it");
        return nullptr;
    }
    return hooks().makeMapOfferCell(shopId);
}

void setItemDetails(std::function<void(bool isEquip, int id)> show) {
    hooks().showItemDetails = std::move(show);
}

void showItemDetails(bool isEquip, int id) {
    if (!hooks().showItemDetails) {
        engine::logError("item details (ItemInfo) are not installed: nothing opened");
        return;
    }
    hooks().showItemDetails(isEquip, id);
}

void reset() {
    // Assigning a fresh set empties all the callbacks at once and frees whatever they captured.
    hooks() = Hooks{};
}

}  // namespace page_hooks
