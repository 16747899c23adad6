// A page (LayerBg) built from a layout file. It swallows every touch it is offered, so nothing
// under the page reacts; its own widgets, lists and back button see touches first.
#pragma once

#include "engine/ui/Widget.h"
#include "ui/LayerBg.h"

namespace engine {
class Scene;
namespace ui {
class WidgetLayer;
}
}

class BLayer : public LayerBg {
public:
    static constexpr int kCatchAllPriority = -99;
    static constexpr int kLayoutDepth = 9;

    static BLayer* create();
    // A new scene holding one.
    static engine::Scene* scene();

    // Loads the layout (depth 9, its widgets at priority -1000) and starts swallowing touches.
    bool initWithUI(const char* layoutFile);

    // Touch end on a bound widget calls touchTarget(widget).
    virtual void touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type);
    // Closes the page (removes it from its parent).
    virtual void touchNo();
    virtual void touchTarget(engine::ui::Widget* sender);

    // The named widget of the layout, listening to touch(); nullptr when absent.
    engine::ui::Widget* bindTouch(const char* name);
    engine::ui::WidgetLayer* getLayout() const { return layout_; }

    bool onTouchBegan(engine::Touch* touch) override;

protected:
    engine::ui::WidgetLayer* layout_ = nullptr;
};
