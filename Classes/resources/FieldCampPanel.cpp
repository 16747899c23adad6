/*
 * Opens one of two camp panels over the map and gives both the same page behaviour. openFieldCamp
 * checks the key goods, creates the panel and attaches it; initPanel and removeSelf are a pair
 * that hide and restore the map's bottom bar. The map layer may be absent, in which case the bar
 * is left alone.
 */
#include "resources/FieldCampPanel.h"

#include "map/MapLayer.h"
#include "map/WorldMapRules.h"
#include "resources/yewaiBingyingLayer.h"
#include "resources/yewaijiuguanLayer.h"
#include "save/SaveIds.h"
#include "ui/StockCheck.h"
#include "ui/VisibleRect.h"

FieldCampPanel* FieldCampPanel::openFieldCamp(int stronghold, engine::Node* parent) {
    const bool tavern = stronghold == worldmap::kFieldTavern;
    // The parent is tested first, so a call without one ends before the stock check can show its
    // notice. Every stronghold other than the tavern is treated as the barracks.
    if (parent == nullptr || !itemCountCheck(tavern ? goods::kFieldTavernKey : goods::kFieldBarracksKey, 1)) {
        return nullptr;
    }
    FieldCampPanel* panel = tavern ? static_cast<FieldCampPanel*>(yewaijiuguanLayer::create())
                                   : static_cast<FieldCampPanel*>(yewaiBingyingLayer::create());
    if (panel != nullptr) {
        parent->addChild(panel, kDepth);
    }
    return panel;
}

bool FieldCampPanel::initPanel(const char* title) {
    if (!BLayer::init()) {
        return false;
    }
    setSwallowsTouches(true);
    setTouchPriority(kCatchAllPriority);
    setTouchEnabled(true);
    setTitle(title);
    if (MapLayer* map = MapLayer::getMapLayer()) {
        map->showToolbarBottom(false);
    }
    return true;
}

void FieldCampPanel::removeSelf() {
    if (MapLayer* map = MapLayer::getMapLayer()) {
        map->showToolbarBottom(true);
    }
    // The base class closes the panel last, after the bar is back.
    BLayer::removeSelf();
}

float FieldCampPanel::listBottom() {
    return visibleBottom() + kListBottomMargin;
}

// With a visible area from 0 to 1136 and an argument of 400, the list is 736 high.
float FieldCampPanel::listHeight(float heightBelowVisible) {
    return (visibleTop() - visibleBottom()) - heightBelowVisible;
}
