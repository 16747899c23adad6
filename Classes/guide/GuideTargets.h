// The controls the guides point at, found on the screens that are open now. Each lookup gives
// nullptr while its screen (or the control) is not shown.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
namespace ui {
class Widget;
}
}

class MainCityLayer;

namespace guide_targets {

// The city layer of the running scene.
MainCityLayer* city();
// A shown panel of the city (by its tag on the city layer), or of the running scene.
engine::Node* panel(int tag);
// A city button by its number in the layout ("Button_<number>").
engine::ui::Widget* cityButton(int number);
// The named widget of a shown panel.
engine::ui::Widget* panelWidget(int tag, const char* name);
// The named widget of a list row's item (child 93 of the cell) in a panel's list.
engine::ui::Widget* hallRowButton(int cell);
engine::ui::Widget* barracksRowButton(int cell);
// The button of a workshop card that puts a worker to work.
engine::ui::Widget* workshopAddWorkerButton(int cell);
// The cell of technology `id` in the academy's shown tree.
engine::ui::Widget* academyTechnology(int id);
// A button of the domestic hall's assistant panel.
engine::ui::Widget* hallAssistantButton(const char* name);
// Where the first hero of a panel's hero grid is on the screen (the hero lineup, the assistant
// change dialog).
std::optional<engine::Rect> firstGridHero(int tag);
// The close control of the shown assistant panel.
engine::Node* assistantClose();
// The altar's back item, and the candidate page it shows over itself.
engine::Node* altarBackItem();
engine::ui::Widget* altarInfoClose();
// A map's button on the map selection.
engine::Node* mapButton(int map);

}  // namespace guide_targets
