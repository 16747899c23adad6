// The title bar at the visible top: gold and gem counters, two buttons that open the gem page,
// and a title picture. Child 100 of the city scene.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class WidgetLayer;
}

class TitleLayer : public engine::Layer {
public:
    static constexpr int kWidgetPriority = -1000;
    static constexpr float kHeight = 80;  // below the visible top

    static TitleLayer* create();
    bool init() override;

    // Writes the gold and gem stocks.
    void refresh();
    // Both buttons hidden and disabled.
    void disableMenu();
    // Both buttons disabled, the gold one hidden.
    void hideButton();
    // "biaoti<n - 99>.png" as the title picture.
    void changeTitle(int n);

    engine::ui::WidgetLayer* getLayout() const { return layout_; }
    void onEnter() override;

private:
    void touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type);

    engine::ui::WidgetLayer* layout_ = nullptr;
};
