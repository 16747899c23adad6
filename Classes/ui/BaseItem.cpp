/*
 * Loads a list cell from a layout and forwards finished taps on its widgets to touchTarget. A
 * bound widget reports to touch(), which asks listWasDragged before passing the touch on, so
 * scrolling the list by a button does not press it. bindTouch searches the layout, so initWithUI
 * comes first.
 */
#include "ui/BaseItem.h"

#include "engine/ui/ScrollLayer.h"
#include "engine/ui/WidgetLayer.h"
#include "ui/LayoutLoader.h"

namespace {

// Whether the touch that just ended dragged a list this item sits in.
bool listWasDragged(const engine::Node* node) {
    // The nearest ScrollLayer above the item decides, even if another one encloses it; without one
    // the touch counts as a tap.
    for (const engine::Node* n = node; n != nullptr; n = n->getParent()) {
        if (auto* scroller = dynamic_cast<const engine::ScrollLayer*>(n)) {
            return scroller->isTouchMoved();
        }
    }
    return false;
}

}  // namespace

BaseItem* BaseItem::create() {
    auto* item = new BaseItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool BaseItem::init() {
    return Layer::init();
}

bool BaseItem::initWithUI(const char* layoutFile) {
    if (layout_ != nullptr) {
        layout_->removeFromParent();
    }
    layout_ = loadLayout(layoutFile);
    layout_->setTouchPriority(widgetPriority_);
    addChild(layout_);
    return true;
}

void BaseItem::setId(int id) {
    (void)id;
}

void BaseItem::touchTarget(engine::ui::Widget* sender) {
    (void)sender;
}

void BaseItem::touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::Ended && !listWasDragged(this)) {
        touchTarget(sender);
    }
}

engine::ui::Widget* BaseItem::bindTouch(const char* name) {
    return bindWidgetTouch(layout_, name, [this](engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
        touch(sender, type);
    });
}

void BaseItem::setWidgetPriority(int priority) {
    // Remembered for a layout loaded later, so the call works before or after initWithUI.
    widgetPriority_ = priority;
    if (layout_ != nullptr) {
        layout_->setTouchPriority(priority);
    }
}
