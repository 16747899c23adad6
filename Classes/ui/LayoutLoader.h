// Layout files for pages, pop-ups and cells: each is loaded into its own widget layer, the
// "layout root" a screen adds as a child and searches by widget name.
#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace engine::ui {
class WidgetLayer;
}

// A new autoreleased widget layer holding the tree of `file`. A file that cannot be read is
// logged and gives an empty layer, so every lookup in it finds nothing.
engine::ui::WidgetLayer* loadLayout(const char* file);

using WidgetTouchHandler = std::function<void(engine::ui::Widget*, engine::ui::Widget::TouchEventType)>;

// The widget called `name` in the layout of `layout` with `handler` as its touch listener;
// nullptr (nothing bound) when the layout has no such widget.
engine::ui::Widget* bindWidgetTouch(engine::ui::WidgetLayer* layout, const char* name, WidgetTouchHandler handler);
