/*
 * Loads the bar's layout, copies the gold and gem stocks from the player's data into its labels,
 * and sends a finished touch on either button to the gem page. The counters do not follow the
 * stocks by themselves: they are written in init, on entering a scene and whenever refresh is
 * called. The other methods need the layout that init loads.
 */
#include "ui/TitleLayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/LayoutLoader.h"
#include "ui/PageHooks.h"
#include "ui/VisibleRect.h"

namespace {

constexpr const char* kLayout = "data/qelvo_title.ExportJson";

void showStock(engine::ui::WidgetLayer* layout, const char* name, int count) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(layout->getWidgetByName(name))) {
        label->setString(formatText("%d", count));
        label->setTextColor(engine::Color3B::WHITE);
    }
}

// Visibility and touch are separate because hideButton leaves a button in view that no longer
// reacts.
void enable(engine::ui::Widget* button, bool visible, bool touchable) {
    if (button != nullptr) {
        button->setVisible(visible);
        button->setTouchEnabled(touchable);
    }
}

}  // namespace

TitleLayer* TitleLayer::create() {
    auto* title = new TitleLayer();
    if (!title->init()) {
        delete title;
        return nullptr;
    }
    title->autorelease();
    return title;
}

bool TitleLayer::init() {
    layout_ = loadLayout(kLayout);
    layout_->setTouchPriority(kWidgetPriority);
    addChild(layout_);
    // The layout's top edge sits at the visible top.
    const float height = layout_->getRootWidget() != nullptr ? layout_->getRootWidget()->getContentSize().height : 0;
    // With a visible top of 1334 and a layout 100 high, the layer sits at y = 1234. Without a root
    // widget the height counts as 0.
    setPosition(0, visibleTop() - height);
    auto handler = [this](engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) { touch(sender, type); };
    bindWidgetTouch(layout_, "Button_addgold", handler);
    bindWidgetTouch(layout_, "Button_addgem", handler);
    refresh();
    return true;
}

void TitleLayer::onEnter() {
    Layer::onEnter();
    // The stocks may have changed while the bar was out of the running scene.
    refresh();
}

void TitleLayer::refresh() {
    PlayData* data = PlayData::data();
    showStock(layout_, "Label_8", data->getItemCount(itemtype::kGoods, goods::kGold));
    showStock(layout_, "Label_7", data->getItemCount(itemtype::kGoods, goods::kGems));
}

void TitleLayer::disableMenu() {
    enable(layout_->getWidgetByName("Button_addgold"), false, false);
    enable(layout_->getWidgetByName("Button_addgem"), false, false);
}

void TitleLayer::hideButton() {
    enable(layout_->getWidgetByName("Button_addgold"), false, false);
    engine::ui::Widget* gem = layout_->getWidgetByName("Button_addgem");
    // Passing the gem button's present visibility back keeps it hidden if disableMenu hid it
    // before.
    enable(gem, gem != nullptr && gem->isVisible(), false);
}

void TitleLayer::changeTitle(int n) {
    if (auto* title = dynamic_cast<engine::ui::ImageView*>(layout_->getWidgetByName("ImageView_title"))) {
        // The number is offset by 99, so n = 100 loads "biaoti1.png" and n = 102 loads
        // "biaoti3.png".
        title->loadTexture(formatText("biaoti%d.png", n - 99));
    }
}

void TitleLayer::touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
    (void)sender;
    // One tap also reports its beginning and perhaps moves; reacting to the end alone pushes the
    // page once. Both buttons lead to the same page, so the sender does not matter.
    if (type == engine::ui::Widget::TouchEventType::Ended) {
        page_hooks::pushGemPage();
    }
}
