/*
 * Builds the shop page from a frame, a layout with two tab buttons, and one list for each tab.
 * init() creates the goods list and opens its tab; the map list is created by the first showMap().
 * Touches arrive in touchTarget() and end in showTab(), the one place that switches button
 * pictures, hint and lists together. showTab() uses goods_ without a null test, so the goods list
 * has to exist before any tab is shown.
 */
#include "events/Shangcheng.h"

#include "data/LocalLanguage.h"
#include "engine/ui/Button.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/WidgetLayer.h"
#include "events/Shangchenglist.h"
#include "events/ShangchengMaplist.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextTitle = 96;
constexpr int kTextMapHint = 455;
constexpr float kListMargin = 160;
constexpr float kLayoutBelowTop = 265;
constexpr float kGoodsListX = 64;
constexpr float kMapListX = 25;
constexpr float kListTabsHeight = 100;

// The visible height less 160 at each end: 1334 gives 1014, from which the lists get 914 and the
// frame 1034.
float listHeight() {
    return (visibleTop() - kListMargin) - (visibleBottom() + kListMargin);
}

void setTabPicture(engine::ui::WidgetLayer* layout, const char* name, const char* frame) {
    // A layout without this button, or with another widget type under the name, is left as it is.
    if (auto* button = dynamic_cast<engine::ui::Button*>(layout->getWidgetByName(name))) {
        button->loadTextureNormal(frame, engine::PictureSource::Kind::Frame);
    }
}

}  // namespace

Shangcheng* Shangcheng::create() {
    auto* page = new Shangcheng();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool Shangcheng::init() {
    if (!BLayer::init()) {
        return false;
    }
    engine::NineSliceSprite* frame =
        engine::NineSliceSprite::createWithSpriteFrameName("ui/kuangti/liebiaokuang.png", {10, 10, 15, 15});
    frame->setPreferredSize({720, listHeight() + 20});
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(375, 672);
    addChild(frame, 0);

    initWithUI(kLayoutFile);
    layout_->setPosition(0, visibleTop() - kLayoutBelowTop);
    setLabelText(layout_, "Label_14", localLanguage(kTextMapHint));
    bindTouch("Button_0");
    bindTouch("Button_1");
    setTitle(localLanguage(kTextTitle));

    goods_ = Shangchenglist::create();
    // The table sits at the list's origin; the list itself is placed and moved between tabs.
    goods_->initList({750, listHeight() - kListTabsHeight}, {0, 0});
    goods_->setPosition(kGoodsListX, visibleBottom() + kListMargin);
    addChild(goods_, kListDepth);
    // Comes after the list is created and placed, since showTab() sets its visibility and x.
    showGoods();
    return true;
}

void Shangcheng::showGoods() {
    showTab(false);
}

void Shangcheng::showMap() {
    // Created once and kept, so later switches to this tab reuse the same list. It must exist
    // before showTab(true), which would otherwise hide the goods and show no list.
    if (maps_ == nullptr) {
        maps_ = ShangchengMaplist::create();
        maps_->initList({750, listHeight() - kListTabsHeight}, {0, 0});
        maps_->setPosition(kMapListX, visibleBottom() + kListMargin);
        addChild(maps_, kListDepth);
    }
    showTab(true);
}

void Shangcheng::showTab(bool mapTab) {
    for (const char* name : {"Label_14", "ImageView_16"}) {
        if (engine::ui::Widget* widget = layout_->getWidgetByName(name)) {
            widget->setVisible(mapTab);
        }
    }
    // Exactly one button carries its selected picture: Button_0 shows bnt-wupin and Button_1
    // bnt-ditu2 on the goods tab, and the other pair is used on the map tab.
    setTabPicture(layout_, "Button_0", mapTab ? "ui/anning/bnt-wupin2.png" : "ui/anning/bnt-wupin.png");
    setTabPicture(layout_, "Button_1", mapTab ? "ui/anning/bnt-ditu.png" : "ui/anning/bnt-ditu2.png");
    goods_->setVisible(!mapTab);
    // A hidden list is moved as well as made invisible, so its area does not lie over the list in
    // use.
    goods_->setPositionX(mapTab ? kHiddenListX : kGoodsListX);
    // The goods tab is first shown from init(), when there is no map list yet.
    if (maps_ != nullptr) {
        maps_->setVisible(mapTab);
        maps_->setPositionX(mapTab ? kMapListX : kHiddenListX);
    }
}

void Shangcheng::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_0") {
        showGoods();
    } else if (sender->getName() == "Button_1") {
        showMap();
    }
}
