// The root of a tree the director shows. Anchored at (0, 0), sized to the design resolution.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

}  // namespace engine
