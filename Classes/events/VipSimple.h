// The city's card panel: the best card owned, the second one, and the countdown to the next
// daily card reward; its button opens the card details (VipDetail).
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class WidgetLayer;
}

class VipSimple : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_vip.ExportJson";
    static constexpr int kDetailDepth = 99;

    static VipSimple* create();
    bool init() override;

    // Names and icon of the owned cards.
    void refresh();
    // The countdown (every second, while the time is known).
    void updateTime();

    engine::ui::WidgetLayer* getLayout() const { return layout_; }

private:
    void touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::WidgetLayer* layout_ = nullptr;
};
