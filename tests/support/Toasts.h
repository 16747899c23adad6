// What the centred toasts on the running scene say, oldest first (all the texts of one toast
// joined).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ui/UiTags.h"

namespace test_support {

inline std::vector<std::string> shownToasts() {
    std::vector<std::string> said;
    std::function<void(engine::Node*, std::string&)> collect = [&](engine::Node* node, std::string& text) {
        if (auto shown = node->getDisplayedText()) text += *shown;
        for (engine::Node* child : node->getChildren()) collect(child, text);
    };
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) return said;
    for (engine::Node* child : scene->getChildren()) {
        if (child->getTag() != kCentreToastTag) continue;
        std::string text;
        collect(child, text);
        said.push_back(text);
    }
    return said;
}

}  // namespace test_support
