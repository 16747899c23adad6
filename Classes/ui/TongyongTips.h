// A banner near the top of the screen that waits 1 s, slides up and removes itself.
#pragma once

#include "engine/scene/Node.h"

namespace engine::ui {
class WidgetLayer;
}

class TongyongTips : public engine::Node {
public:
    static TongyongTips* create(const char* text);
    bool initWithText(const char* text);

    engine::ui::WidgetLayer* getLayout() const { return layout_; }

private:
    engine::ui::WidgetLayer* layout_ = nullptr;
};
