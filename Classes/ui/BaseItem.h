// One row or cell of a list, loaded from its own layout file. setId fills it for an id; a touch
// end on one of its bound widgets calls touchTarget, unless the list was being dragged.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class WidgetLayer;
}

class BaseItem : public engine::Layer {
public:
    static BaseItem* create();

    bool init() override;
    // Loads the layout as the item's layout root.
    bool initWithUI(const char* layoutFile);

    virtual void setId(int id);
    virtual void touchTarget(engine::ui::Widget* sender);
    // Touch end on a bound widget calls touchTarget(widget).
    void touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type);

    // The named widget of the layout, listening to touch(); nullptr when absent.
    engine::ui::Widget* bindTouch(const char* name);
    // The priority of the item's widgets (lists put them just after their table).
    void setWidgetPriority(int priority);

    int getId() const { return id_; }
    engine::ui::WidgetLayer* getLayout() const { return layout_; }

protected:
    engine::ui::WidgetLayer* layout_ = nullptr;
    int id_ = -1;
    int widgetPriority_ = 0;
};
