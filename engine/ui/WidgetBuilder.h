// Builds widgets from the JSON of one layout (see LAYOUT.md); used by LayoutReader.
#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <string>

namespace engine::ui {

class Widget;

// Receives "file: widget path: problem".
using LayoutReport = std::function<void(const std::string& message)>;

// The tree of the JSON widget object `root`, tagged -1; nullptr when `root` is not an object.
Widget* buildWidgetTree(const rapidjson::Value& root, const std::string& file, const LayoutReport& report);

}  // namespace engine::ui
