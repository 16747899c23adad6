/*
 * Loads a layout file into a new widget layer and binds touch handlers to widgets in it by name. A
 * caller loads first, then binds on the layer it got back.
 */
#include "ui/LayoutLoader.h"

#include "engine/base/Log.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/WidgetLayer.h"

engine::ui::WidgetLayer* loadLayout(const char* file) {
    auto* layer = engine::ui::WidgetLayer::create();
    // A null file is passed on as empty text, and the error below prints (none) for it.
    engine::ui::Widget* root = engine::ui::LayoutReader::getInstance()->widgetFromFile(file != nullptr ? file : "");
    if (root == nullptr) {
        engine::logError("layout %s could not be loaded", file != nullptr ? file : "(none)");
        return layer;
    }
    layer->addWidget(root);
    return layer;
}

engine::ui::Widget* bindWidgetTouch(engine::ui::WidgetLayer* layout, const char* name, WidgetTouchHandler handler) {
    if (layout == nullptr || name == nullptr) {
        return nullptr;
    }
    engine::ui::Widget* widget = layout->getWidgetByName(name);
    if (widget != nullptr) {
        widget->addTouchEventListener(std::move(handler));
    }
    return widget;
}
