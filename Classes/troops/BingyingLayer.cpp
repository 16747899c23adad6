/*
 * Builds the barracks panel: a page above and a troop list in the height left below it. The page
 * gets a callback to refresh(), so it can make the list reload, and getOpen() finds the panel
 * again through the running city.
 */
#include "troops/BingyingLayer.h"

#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"
#include "heroes/ZhushouHeroLayer.h"
#include "save/BuildingIds.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "troops/SoliderList.h"
#include "ui/ShellHooks.h"
#include "ui/UiTags.h"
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

BingyingLayer* BingyingLayer::getOpen() {
    // The cast turns a missing panel, or one of another class under this tag, into nullptr.
    return dynamic_cast<BingyingLayer*>(shell::openCityPanel(kBarracksPanelTag));
}

bool BingyingLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    page_ = ZhushouHeroLayer::create();
    page_->setHeroType(kBarracksPosition, false);
    // The callback uses list_, which is set only further down, so it must not run before init() is
    // through.
    page_->setPageRefresh([this] { refresh(); });
    addChild(page_, kAssistantDepth);

    const float bottom = visibleBottom() + kListMargin;
    // With a visible range of 0 to 1334 the bottom is 160 and the height 1334 - 160 - 160 - 350 =
    // 664.
    const float height = (visibleTop() - kListMargin) - bottom - kAssistantHeight;
    list_ = SoliderList::create();
    list_->initList({kListWidth, height}, {0, bottom});
    addChild(list_, kAssistantDepth + 1);
    return true;
}

void BingyingLayer::refresh() {
    list_->refreshWithOffset();
}
