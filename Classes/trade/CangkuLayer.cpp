/*
 * Builds the warehouse page and routes its quick-sell button. init() stacks the resource strip,
 * the grid and the back button relative to the visible area. The pop-ups that change the stock
 * find this page through getOpen() and call refresh() on it.
 */
#include "trade/CangkuLayer.h"

#include "data/LocalLanguage.h"
#include "engine/scene/Menu.h"
#include "engine/ui/WidgetLayer.h"
#include "trade/CangkuList.h"
#include "trade/YIjianSellLayer.h"
#include "ui/ShellHooks.h"
#include "ui/UiTags.h"
#include "ui/VisibleRect.h"
#include "ui/ZiyuanListLayer.h"

namespace {

constexpr int kTextTitle = 28;
constexpr float kListMargin = 160;
constexpr float kListShorter = 388;
constexpr float kListAboveBottom = 164;
constexpr float kBackX = 150;
constexpr float kBackAboveBottom = 80;
constexpr int kListDepth = 10;
constexpr float kStripAboveBottom = 1000;

}  // namespace

CangkuLayer* CangkuLayer::create() {
    auto* page = new CangkuLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

// The cast also yields nullptr when the panel found under that tag is not a warehouse.
CangkuLayer* CangkuLayer::getOpen() {
    return dynamic_cast<CangkuLayer*>(shell::openCityPanel(kWarehousePanelTag));
}

bool CangkuLayer::init() {
    if (!BLayer::init()) {
        return false;
    }
    initWithUI(kLayoutFile);
    layout_->setPosition(0, visibleBottom());
    setTitle(localLanguage(kTextTitle));
    bindTouch("Button_sell");
    strip_ = ZiyuanListLayer::create();
    strip_->setType(true);
    strip_->setPosition(0, visibleBottom() + kStripAboveBottom);
    addChild(strip_, kListDepth);

    const float bottom = visibleBottom() + kListMargin;
    // The grid takes what is left between the fixed bands. With a visible area from 0 to 1334,
    // bottom is 160 and height is 1174 - 160 - 388 = 626, so the list, placed at 164, ends at 790.
    const float height = (visibleTop() - kListMargin) - bottom - kListShorter;
    list_ = CangkuList::create();
    list_->initList({750, height}, {0, visibleBottom() + kListAboveBottom});
    addChild(list_, kListDepth);

    resetBackMenu();
    backItem_->setPosition(kBackX, visibleBottom() + kBackAboveBottom);
    return true;
}

void CangkuLayer::refresh() {
    // Strip and grid exist only once init() has succeeded.
    strip_->refresh(ZiyuanListLayer::kRefreshAll);
    list_->refreshWithOffset();
}

void CangkuLayer::touchYijianSell() {
    if (YIjianSellLayer* bulk = YIjianSellLayer::create()) {
        addChild(bulk, kBulkSellDepth);
    }
}

void CangkuLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_sell") {
        touchYijianSell();
    }
}
