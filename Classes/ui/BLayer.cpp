/*
 * Puts a layout on a page and routes its widgets' touches to touchTarget. create() makes a page
 * without a layout; initWithUI then loads one and turns touch handling on. Widgets bound with
 * bindTouch report to touch(), which passes on just the end of a touch, so a subclass can react by
 * overriding touchTarget alone.
 */
#include "ui/BLayer.h"

#include "engine/scene/Scene.h"
#include "engine/ui/WidgetLayer.h"
#include "ui/LayoutLoader.h"

BLayer* BLayer::create() {
    auto* page = new BLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

engine::Scene* BLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

bool BLayer::initWithUI(const char* layoutFile) {
    if (layout_ != nullptr) {
        layout_->removeFromParent();
    }
    layout_ = loadLayout(layoutFile);
    layout_->setTouchPriority(kPagePriority);
    addChild(layout_, kLayoutDepth);
    setTouchPriority(kCatchAllPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void BLayer::touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::Ended) {
        touchTarget(sender);
    }
}

void BLayer::touchNo() {
    removeFromParent();
}

void BLayer::touchTarget(engine::ui::Widget* sender) {
    (void)sender;
}

// Binds in the current layout, so it belongs after initWithUI and has to be repeated after a
// reload, which replaces the widgets.
engine::ui::Widget* BLayer::bindTouch(const char* name) {
    return bindWidgetTouch(layout_, name, [this](engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
        touch(sender, type);
    });
}

bool BLayer::onTouchBegan(engine::Touch* touch) {
    (void)touch;
    return true;
}
