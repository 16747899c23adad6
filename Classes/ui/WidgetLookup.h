// Finding layout widgets by name under a screen, and showing or hiding nodes and widgets.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/WidgetLayer.h"

#include "engine/ui/NineSliceSprite.h"

namespace engine {
class Node;
namespace ui {
class ImageView;
class Text;
class Widget;
class WidgetLayer;
}
}

// For each child of `node` that holds a layout (a child tagged -1), searches that tree by name;
// the first match, else nullptr.
engine::ui::Widget* seekWidgetByName(engine::Node* node, const char* name);
// The layout's widget of that name and kind, or nullptr.
template <typename T>
T* findWidget(engine::ui::WidgetLayer* layout, const char* name) {
    return layout == nullptr ? nullptr : dynamic_cast<T*>(layout->getWidgetByName(name));
}
void setNodesVisible(const std::vector<engine::Node*>& nodes, bool visible);
// Shows and enables the widget, or hides and disables it; nothing for nullptr.
void showWidget(engine::ui::Widget* widget, bool shown);
// The text widget `name` of `layout` shows `text`; nullptr (nothing shown) when there is none.
engine::ui::Text* setLabelText(engine::ui::WidgetLayer* layout, const char* name, const std::string& text);
// The image widget `name` of `layout` shows the picture; nullptr when there is none.
engine::ui::ImageView* setImagePicture(engine::ui::WidgetLayer* layout, const char* name, const std::string& picture,
                                       engine::PictureSource::Kind kind = engine::PictureSource::Kind::File);
