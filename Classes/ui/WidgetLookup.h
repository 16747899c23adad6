// Finding layout widgets by name under a screen, and showing or hiding nodes and widgets.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Widget;
class WidgetLayer;
}
}

// For each child of `node` that holds a layout (a child tagged -1), searches that tree by name;
// the first match, else nullptr.
engine::ui::Widget* seekWidgetByName(engine::Node* node, const char* name);
void setNodesVisible(const std::vector<engine::Node*>& nodes, bool visible);
// Sets the text of the layout's Text widget called `name`; nothing when there is none.
void setWidgetText(engine::ui::WidgetLayer* layout, const char* name, const std::string& text);
// Shows and enables the widget, or hides and disables it; nothing for nullptr.
void showWidget(engine::ui::Widget* widget, bool shown);
