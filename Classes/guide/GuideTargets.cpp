/*
 * Looks up live controls by walking the node tree from the running scene, so a guide can point at
 * them. Most lookups go through panel(), which finds a screen by tag, then cast it to its class
 * and ask it for a widget, a list row or a back item. Except for city(), the result must pass
 * isShown, so a control on a hidden screen counts as absent. Nothing is kept between calls: a
 * pointer or rectangle describes this moment only and should be looked up again after the screens
 * change.
 */
#include "guide/GuideTargets.h"

#include "city/BNeizhengLayer.h"
#include "city/BuildingList.h"
#include "city/MainCityLayer.h"
#include "academy/XueYuanLayer.h"
#include "resources/GongfangLayer.h"
#include "resources/GongfangList.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TableView.h"
#include "engine/ui/WidgetLayer.h"
#include "guide/GuideGeometry.h"
#include "heroes/BJitanLayer.h"
#include "troops/BingyingLayer.h"
#include "heroes/ChangeHeroLayer.h"
#include "troops/HeroChooseLayerFight.h"
#include "heroes/HeroPickList.h"
#include "heroes/JiuguanHeroInfo.h"
#include "troops/SoliderList.h"
#include "heroes/ZhushouHeroLayer.h"
#include "map/BigMapLayer.h"
#include "ui/BaseItem.h"
#include "ui/GridList.h"
#include "heroes/HeroChooseList.h"
#include "ui/HeroItem.h"
#include "ui/RowList.h"

namespace guide_targets {
namespace {

// Shown: on the running scene, it and every ancestor visible.
bool isShown(const engine::Node* node) {
    // The null test lets callers pass in the result of a failed lookup or cast unchecked.
    if (node == nullptr || !node->isRunning()) {
        return false;
    }
    // The walk goes up to the root because a node keeps its own visible flag when a parent is
    // hidden: a visible button in a hidden panel is not shown.
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

engine::Scene* scene() {
    return engine::Director::getInstance()->getRunningScene();
}

engine::ui::Widget* layoutWidget(engine::ui::WidgetLayer* layout, const char* name) {
    if (layout == nullptr) {
        return nullptr;
    }
    engine::ui::Widget* widget = layout->getWidgetByName(name);
    return isShown(widget) ? widget : nullptr;
}

engine::ui::Widget* rowButton(RowList* list, int cell, const char* name) {
    if (list == nullptr || list->getTableView() == nullptr) {
        return nullptr;
    }
    // The table may have no cell for this index at the moment; that ends in nullptr, just like a
    // child under the item tag that is not a BaseItem.
    engine::TableViewCell* row = list->getTableView()->cellAtIndex(cell);
    auto* item = row != nullptr ? dynamic_cast<BaseItem*>(row->getChildByTag(RowList::kItemTag)) : nullptr;
    return item != nullptr ? layoutWidget(item->getLayout(), name) : nullptr;
}

// Takes the first id in the grid's own order. A missing widget, or one that is not a HeroItem,
// becomes null in the cast and is turned away by isShown; otherwise the hero's own rectangle is
// converted to screen coordinates.
std::optional<engine::Rect> firstOf(GridList* list) {
    if (list == nullptr || list->getIds().empty()) {
        return std::nullopt;
    }
    auto* hero = dynamic_cast<HeroItem*>(list->widgetForId(list->getIds().front()));
    if (!isShown(hero)) {
        return std::nullopt;
    }
    return guide_geometry::onScreen(*hero, hero->getRect());
}

}  // namespace

MainCityLayer* city() {
    engine::Scene* running = scene();
    return running == nullptr ? nullptr : dynamic_cast<MainCityLayer*>(running->getChildByTag(MainCityLayer::kTag));
}

// The city layer is searched before the scene, and the scene only when the city has no child with
// that tag. A hidden child of the city therefore gives nullptr without a look at the scene.
engine::Node* panel(int tag) {
    engine::Node* found = nullptr;
    if (MainCityLayer* layer = city()) {
        found = layer->getChildByTag(tag);
    }
    if (found == nullptr && scene() != nullptr) {
        found = scene()->getChildByTag(tag);
    }
    return isShown(found) ? found : nullptr;
}

engine::ui::Widget* cityButton(int number) {
    MainCityLayer* layer = city();
    engine::ui::Widget* button = layer != nullptr ? layer->getButton(number) : nullptr;
    return isShown(button) ? button : nullptr;
}

// Panels come from two base classes, each with its own getLayout, so both casts are tried. When
// the panel is not shown both casts yield null and the result is nullptr.
engine::ui::Widget* panelWidget(int tag, const char* name) {
    engine::Node* shown = panel(tag);
    if (auto* page = dynamic_cast<BLayer*>(shown)) {
        return layoutWidget(page->getLayout(), name);
    }
    if (auto* notice = dynamic_cast<BNoticeLayer*>(shown)) {
        return layoutWidget(notice->getLayout(), name);
    }
    return nullptr;
}

// The widget name belongs to the row's layout, so the three row lookups differ only in panel
// class, tag and button name; renaming the button in the layout makes the lookup return nullptr.
engine::ui::Widget* hallRowButton(int cell) {
    auto* hall = dynamic_cast<BNeizhengLayer*>(panel(MainCityLayer::kHallTag));
    return hall != nullptr ? rowButton(hall->getList(), cell, "Button_4") : nullptr;
}

engine::ui::Widget* barracksRowButton(int cell) {
    auto* barracks = dynamic_cast<BingyingLayer*>(panel(MainCityLayer::kBarracksTag));
    return barracks != nullptr ? rowButton(barracks->getList(), cell, "Button_recruit") : nullptr;
}

engine::ui::Widget* workshopAddWorkerButton(int cell) {
    auto* workshops = dynamic_cast<GongfangLayer*>(panel(MainCityLayer::kWorkshopTag));
    return workshops != nullptr ? rowButton(workshops->getList(), cell, "Button_2") : nullptr;
}

engine::ui::Widget* academyTechnology(int id) {
    auto* academy = dynamic_cast<XueYuanLayer*>(panel(MainCityLayer::kAcademyTag));
    engine::ui::Widget* cell = academy != nullptr ? academy->kejiWidget(id) : nullptr;
    return isShown(cell) ? cell : nullptr;
}

// The assistant panel is a page inside the hall and may not exist while the hall is open, hence
// the extra test of getPage().
engine::ui::Widget* hallAssistantButton(const char* name) {
    auto* hall = dynamic_cast<BNeizhengLayer*>(panel(MainCityLayer::kHallTag));
    return hall != nullptr && hall->getPage() != nullptr ? layoutWidget(hall->getPage()->getLayout(), name) : nullptr;
}

// Only these two panel classes are handled; a shown panel of another class gives nothing, as does
// an empty grid.
std::optional<engine::Rect> firstGridHero(int tag) {
    engine::Node* shown = panel(tag);
    if (auto* lineup = dynamic_cast<HeroChooseLayerFight*>(shown)) {
        return firstOf(lineup->getList());
    }
    if (auto* change = dynamic_cast<ChangeHeroLayer*>(shown)) {
        return firstOf(change->getList());
    }
    return std::nullopt;
}

// This panel is reached through its own static accessor instead of a tag. The back item is tested
// separately, since it can be hidden while the panel is shown.
engine::Node* assistantClose() {
    ZhushouHeroLayer* assistant = ZhushouHeroLayer::getZhushouHeroLayer();
    if (assistant == nullptr || !isShown(assistant)) {
        return nullptr;
    }
    engine::Node* back = assistant->getBackItem();
    return isShown(back) ? back : nullptr;
}

engine::Node* altarBackItem() {
    auto* altar = dynamic_cast<BJitanLayer*>(panel(MainCityLayer::kAltarTag));
    engine::Node* back = altar != nullptr ? altar->getBackItem() : nullptr;
    return isShown(back) ? back : nullptr;
}

engine::ui::Widget* altarInfoClose() {
    engine::Node* altar = panel(MainCityLayer::kAltarTag);
    if (altar == nullptr) {
        return nullptr;
    }
    // The candidate page is a direct child of the altar, so its children are searched by type. The
    // first match decides: if its close button is not shown, the result is nullptr and no later
    // child is tried.
    for (engine::Node* child : altar->getChildren()) {
        if (auto* info = dynamic_cast<JiuguanHeroInfo*>(child)) {
            return layoutWidget(info->getLayout(), "Button_1");
        }
    }
    return nullptr;
}

engine::Node* mapButton(int map) {
    auto* selection = dynamic_cast<BigMapLayer*>(panel(MainCityLayer::kBigMapTag));
    engine::Node* button = selection != nullptr ? selection->getMapButton(map) : nullptr;
    return isShown(button) ? button : nullptr;
}

}  // namespace guide_targets
