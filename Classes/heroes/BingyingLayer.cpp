/*
 * Builds the barracks panel of the city, with an assistant page above and a soldier list below it.
 * The page carries a hook that reloads the list, so a change made on the page also shows in the
 * list.
 */
#include "heroes/BingyingLayer.h"

#include "city/BuildingIds.h"
#include "city/MainCityLayer.h"
#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"
#include "heroes/SoliderList.h"
#include "heroes/ZhushouHeroLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/VisibleRect.h"

namespace {

constexpr float kListWidth = 750;
constexpr float kListMargin = 160;
constexpr float kAssistantHeight = 350;
constexpr int kBarracksPosition = 6;

}  // namespace

BingyingLayer* BingyingLayer::create() {
    auto* panel = new BingyingLayer();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

// Looks the panel up by tag under the running city layer. The result is null when no city is
// running or when no panel of this type is there.
BingyingLayer* BingyingLayer::getOpen() {
    MainCityLayer* city = MainCityLayer::getRunningCityLayer();
    return city == nullptr ? nullptr : dynamic_cast<BingyingLayer*>(city->getChildByTag(MainCityLayer::kBarracksTag));
}

bool BingyingLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    page_ = ZhushouHeroLayer::create();
    page_->setHeroType(kBarracksPosition, false);
    // The hook reaches list_, which is created further down, so it must not fire before init has
    // finished.
    page_->setPageRefresh([this] { refresh(); });
    addChild(page_, kAssistantDepth);

    const float bottom = visibleBottom() + kListMargin;
    // The list gets what remains between the two margins of 160 once 350 is set aside for the
    // assistant page: a visible height of 1334 leaves 1334 - 320 - 350 = 664.
    const float height = (visibleTop() - kListMargin) - bottom - kAssistantHeight;
    list_ = SoliderList::create();
    list_->initList({kListWidth, height}, {0, bottom});
    addChild(list_, kAssistantDepth + 1);
    return true;
}

void BingyingLayer::refresh() {
    list_->refreshWithOffset();
}
