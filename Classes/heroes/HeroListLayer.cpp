/*
 * Builds the hero page from a title, the list and a text for the case of no heroes. Both init and
 * refresh set the text's visibility from the list's ids, after the list has been set up or
 * reloaded, so the two must stay in that order.
 */
#include "heroes/HeroListLayer.h"

#include "data/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "heroes/HeroList.h"
#include "ui/ShellHooks.h"
#include "ui/UiTags.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kTextTitle = 69;
constexpr int kTextNoHero = 70;
constexpr float kListWidth = 750;
constexpr float kListMargin = 160;
constexpr float kListExtra = 30;
constexpr int kListDepth = 10;
constexpr int kEmptyTextDepth = 11;

}  // namespace

HeroListLayer* HeroListLayer::create() {
    auto* page = new HeroListLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

HeroListLayer* HeroListLayer::getOpen() {
    return dynamic_cast<HeroListLayer*>(shell::openCityPanel(kHeroListPanelTag));
}

bool HeroListLayer::init() {
    if (!LayerBg::init()) {
        return false;
    }
    setTouchPriority(kCatchAllPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    setTitle(localLanguage(kTextTitle));
    const float bottom = visibleBottom() + kListMargin;
    // With a visible area from 0 to 1136, bottom is 160 and height is 976 - 160 + 30 = 846, so the
    // list reaches 30 past the upper margin.
    const float height = (visibleTop() - kListMargin) - bottom + kListExtra;
    list_ = HeroList::create();
    list_->initList({kListWidth, height}, {0, bottom});
    addChild(list_, kListDepth);

    emptyText_ = engine::Label::createWithSystemFont(localLanguage(kTextNoHero), "Helvetica", 28);
    emptyText_->setPosition(kListWidth / 2, bottom + height / 2);
    addChild(emptyText_, kEmptyTextDepth);
    emptyText_->setVisible(list_->getIds().empty());
    return true;
}

void HeroListLayer::refresh() {
    list_->refreshWithOffset();
    emptyText_->setVisible(list_->getIds().empty());
}
