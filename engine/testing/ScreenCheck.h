// Finds faults a player sees on a shown screen: a text cut by the edge of the design area, a
// visible enabled button whose centre another widget would take the touch from, a text drawn
// mirrored. Walks the running scene as it stands between frames.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Node;
class TouchDispatcher;

namespace testing {

struct ScreenFault {
    enum class Kind { TextOffScreen, ButtonCovered, TextMirrored };
    Kind kind;
    std::string node;    // the path of names from the scene down to the faulty node
    std::string detail;  // what is wrong, with design points
};

// `scene` is the running scene; `dispatcher` decides which widget a touch would reach.
std::vector<ScreenFault> checkScreen(Node* scene, const Size& designSize, const TouchDispatcher& dispatcher);

// One line per fault ("" when there is none).
std::string describeFaults(const std::vector<ScreenFault>& faults);

}  // namespace testing
}  // namespace engine
