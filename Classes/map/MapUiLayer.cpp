/*
 * Builds the toolbar from its layout file and keeps its gold, gems, exploration and stamina up to
 * date. install() fills the map's hook table, through which the map scene makes, refreshes and
 * hides the bar without knowing this class. refresh() pulls its values from the save and the open
 * MapLayer, and writes the exploration percent back to the save. The return button leads from
 * confirmReturn to backToMainCity and, without a scroll, on to buyAndReturn; the last two look the
 * map up again because an answer comes later than its question.
 */
#include "map/MapUiLayer.h"

#include <cmath>
#include <string>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "map/MapLayer.h"
#include "map/MapToolbarHooks.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/LaterScreens.h"
#include "ui/LayoutLoader.h"
#include "ui/PageHooks.h"
#include "ui/StockCheck.h"
#include "ui/TipLayer.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextExpedition = 346;
constexpr int kTextBuyScroll = 71;
constexpr int kTextNoGems = 72;
constexpr int kTextReturn = 73;
constexpr int kTextLootComesHome = 74;

constexpr float kGaugeScale = 0.6f;
// The gauges use only the upper half of their range: a share becomes share * 50 + 50, so nothing
// shows as 50 and everything as 100.
constexpr float kGaugeFloor = 50;
constexpr int kDefaultStepCost = 100;

const char* const kButtons[] = {"Button_addgold", "Button_addgem", "Button_11", "Button_12"};

// Stamina points of `steps` steps, rounded.
int staminaPoints(int steps) {
    int cost = PlayData::data()->getMacrosCount(counter::kStepCost);
    // The cost is in hundredths of a point per step, so the fallback of 100 makes one step one
    // point.
    if (cost <= 0) {
        cost = kDefaultStepCost;
    }
    // 125 steps at a cost of 80 give 100 points; 33 steps at 50 give 16.5, rounded to 17. The cast
    // to double keeps the fraction that an integer division would drop.
    return static_cast<int>(std::lround(static_cast<double>(steps) * cost / 100));
}

engine::Scene* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

// The toolbar is a sibling of the map layer, not its child, so the search goes through the
// children of the map's parent.
MapUiLayer* openToolbar() {
    MapLayer* map = MapLayer::getMapLayer();
    if (map == nullptr || map->getParent() == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : map->getParent()->getChildren()) {
        if (auto* toolbar = dynamic_cast<MapUiLayer*>(child)) {
            return toolbar;
        }
    }
    return nullptr;
}

}  // namespace

// The toolbar comes back autoreleased, so the caller must add it to a node or retain it to keep
// it. A failed init deletes it and gives nullptr.
MapUiLayer* MapUiLayer::create() {
    auto* toolbar = new MapUiLayer();
    if (!toolbar->init()) {
        delete toolbar;
        return nullptr;
    }
    toolbar->autorelease();
    return toolbar;
}

// Sets three of the four hooks and leaves openBag to the bag's owner. The casts let the hooks
// ignore a null or foreign node.
void MapUiLayer::install() {
    MapToolbarHooks& hooks = mapToolbarHooks();
    hooks.create = []() -> engine::Node* { return MapUiLayer::create(); };
    hooks.refresh = [](engine::Node* toolbar, int what) {
        if (auto* bar = dynamic_cast<MapUiLayer*>(toolbar)) {
            bar->refresh(what);
        }
    };
    hooks.showBottom = [](engine::Node* toolbar, bool shown) {
        if (auto* bar = dynamic_cast<MapUiLayer*>(toolbar)) {
            bar->showBottom(shown);
        }
    };
    // Lets pages refresh the bar without holding a pointer to it; without an open map there is no
    // toolbar and nothing happens.
    page_hooks::setMapToolbarRefresh([] {
        if (MapUiLayer* toolbar = openToolbar()) {
            toolbar->refresh(kRefreshGold);
            toolbar->refresh(kRefreshGems);
        }
    });
}

// The layout has to be loaded first, since everything after it finds widgets by name. Only fixed
// texts are set here; the numbers appear with the first refresh.
bool MapUiLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    layout_ = loadLayout(kLayoutFile);
    addChild(layout_);
    if (engine::ui::Widget* top = layout_->getWidgetByName("ImageView_2")) {
        // The top bar is set to the visible edge, while the bottom widgets keep their layout
        // height and are moved up by it: with a visible bottom of 40, a widget at 30 goes to 70.
        top->setPositionY(visibleTop());
    }
    for (const char* bottom : {"Panel_12", "Panel_9", "ImageView_30", "Label_13"}) {
        if (engine::ui::Widget* widget = layout_->getWidgetByName(bottom)) {
            widget->setPositionY(widget->getPositionY() + visibleBottom());
        }
    }
    for (const char* name : kButtons) {
        // A missing button is logged and the rest of the bar still works.
        if (bindWidgetTouch(layout_, name, [this](engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
                touch(sender, type);
            }) == nullptr) {
            engine::logError("%s lacks %s", kLayoutFile, name);
        }
    }
    showWidget(layout_->getWidgetByName("Button_18"), false);
    setText("Label_144", localLanguage(kTextExpedition));
    // The name comes from the saved map counter, not from the MapLayer; an id without a record
    // leaves the label empty.
    const tagTMapCfg* map = DataConfigMgr::GetInstance()->getMapCfg(
        static_cast<unsigned short>(PlayData::data()->getMacrosCount(counter::kLastMap)));
    setText("Label_mapname", map == nullptr ? "" : getMapLocal(map, DATA_CONFIG_TYPE_NAME));
    buildGauges();
    return true;
}

// A label missing from the layout is logged and skipped, so the callers need no check.
void MapUiLayer::setText(const char* name, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName(name))) {
        label->setString(text);
    } else {
        engine::logError("%s lacks the label %s", kLayoutFile, name);
    }
}

void MapUiLayer::buildGauges() {
    engine::ui::Widget* holder = layout_->getWidgetByName("ImageView_16");
    // Leaving here sets neither gauge, which is why refresh tests both for null.
    if (holder == nullptr) {
        engine::logError("%s lacks ImageView_16", kLayoutFile);
        return;
    }
    const engine::Vec2 centre(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
    engine::Sprite* background = engine::Sprite::createWithSpriteFrameName("ui/kuangti/jindutiaodi4.png");
    background->setScale(kGaugeScale);
    background->setPosition(centre);
    holder->addChild(background, 0);
    // Both gauges share one centre above the background and start full; they differ in frame and
    // direction, so they run opposite ways round.
    auto gauge = [&](const char* frame, bool reverse) {
        engine::ProgressTimer* timer = engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName(frame));
        timer->setType(engine::ProgressTimer::Type::Radial);
        timer->setReverseDirection(reverse);
        timer->setScale(kGaugeScale);
        timer->setPosition(centre);
        timer->setPercentage(100);
        holder->addChild(timer, 1);
        return timer;
    };
    exploration_ = gauge("ui/kuangti/jindutiaodi3.png", false);
    stamina_ = gauge("ui/kuangti/jindutiaodi5.png", true);
}

// Gold and gems come from the save and work without a map; exploration and stamina need the open
// layer. Their totals must be above 0, which also keeps the divisions below from dividing by zero.
void MapUiLayer::refresh(int what) {
    PlayData* player = PlayData::data();
    const bool all = what == kRefreshAll;
    if (all || what == kRefreshGold) {
        setText("Label_gold", formatText("%d", player->getItemCount(itemtype::kGoods, goods::kGold)));
    }
    if (all || what == kRefreshGems) {
        setText("Label_gem", formatText("%d", player->getItemCount(itemtype::kGoods, goods::kGems)));
    }
    MapLayer* map = MapLayer::getMapLayer();
    if (map == nullptr) {
        return;
    }
    if ((all || what == kRefreshExploration) && map->getExploreTotal() > 0) {
        const int done = map->getExploreDone();
        const int total = map->getExploreTotal();
        // Integer division rounds down, so 2 of 3 shows 66% and 100% appears only when nothing is
        // left. The gauge uses the exact share: 2 of 3 puts it at about 83.3.
        const int percent = done * 100 / total;
        setText("Label_explore", formatText("%d%%", percent));
        if (exploration_ != nullptr) {
            exploration_->setPercentage(static_cast<float>(done) / static_cast<float>(total) * kGaugeFloor +
                                        kGaugeFloor);
        }
        // Each map has its own counter, at kExploration plus its id. Refreshing this field
        // therefore writes to the save as well as to the screen.
        player->setMacros(counter::kExploration + map->getMapId(), percent);
    }
    if ((all || what == kRefreshStamina) && map->getMaxSteps() > 0) {
        setText("Label_stamina",
                formatText("%d/%d", staminaPoints(map->getSteps()), staminaPoints(map->getMaxSteps())));
        if (stamina_ != nullptr) {
            // 30 of 120 steps left put the gauge at 0.25 * 50 + 50 = 62.5.
            stamina_->setPercentage(static_cast<float>(map->getSteps()) / static_cast<float>(map->getMaxSteps()) *
                                        kGaugeFloor +
                                    kGaugeFloor);
        }
    }
}

// One handler serves all four buttons and tells them apart by name, so renaming one in the layout
// means changing both kButtons and the tests here. Presses and moves are ignored until the touch
// ends on the button.
void MapUiLayer::touch(engine::ui::Widget* button, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::Ended) {
        return;
    }
    const std::string& name = button->getName();
    if (name == "Button_12") {
        if (MapLayer* map = MapLayer::getMapLayer()) {
            // Ends the walk before asking, so that the party does not go on behind the question.
            map->moveFinish();
        }
        confirmReturn();
    } else if (name == "Button_11") {
        logScreenNotBuilt("BagLayer");
    } else if (name == "Button_addgold" || name == "Button_addgem") {
        page_hooks::pushGemPage();
    }
}

// The question is added to the running scene, not to the toolbar, so its depth counts against the
// scene's other children.
void MapUiLayer::confirmReturn() {
    engine::Scene* scene = runningScene();
    if (scene == nullptr) {
        return;
    }
    const std::string text = std::string(localLanguage(kTextReturn)) + "\n" + localLanguage(kTextLootComesHome);
    scene->addChild(TipLayer::create(text.c_str(), TargetAction(this, &MapUiLayer::backToMainCity)), kConfirmDepth);
}

// Runs once the player has agreed to return. An owned scroll is used at once; otherwise enough
// gems lead to a second question with the price, and too few lead to the gem page.
void MapUiLayer::backToMainCity() {
    MapLayer* map = MapLayer::getMapLayer();
    engine::Scene* scene = runningScene();
    if (map == nullptr || scene == nullptr) {
        return;
    }
    const int price = MapLayer::returnScrollPrice();
    if (itemCountCheck(itemtype::kGoods, goods::kReturnScroll, 1)) {
        map->useTpAndReturn();
    } else if (itemCountCheck(itemtype::kGoods, goods::kGems, price)) {
        scene->addChild(TipLayer::create(formatText(localLanguage(kTextBuyScroll), price).c_str(),
                                         TargetAction(this, &MapUiLayer::buyAndReturn)),
                        kConfirmDepth);
    } else {
        // This answer needs nothing from the toolbar, so the action has no target.
        scene->addChild(TipLayer::create(localLanguage(kTextNoGems),
                                         TargetAction(nullptr, [](engine::Ref*) { page_hooks::pushGemPage(); })),
                        kConfirmDepth);
    }
}

// The map may have closed while the question was open, so it is looked up again.
void MapUiLayer::buyAndReturn() {
    if (MapLayer* map = MapLayer::getMapLayer()) {
        map->buyTpAndReturn();
    }
}

// Panel_9, which init moves together with these widgets, is not in this list and keeps its
// visibility.
void MapUiLayer::showBottom(bool shown) {
    for (const char* name : {"Panel_12", "ImageView_30", "Label_13"}) {
        if (engine::ui::Widget* widget = layout_->getWidgetByName(name)) {
            widget->setVisible(shown);
        }
    }
}
