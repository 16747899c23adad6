// A modal pop-up: a layout over a dimmed screen that swallows every touch it is offered. Its
// handler runs at its priority (-2000 by default); its widgets one step earlier. A pop-up opened
// over another is given a lower number to stay on top. Every pop-up counts itself in PlayData's
// open-panel count while it exists.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class LayerColor;
class Scene;
namespace ui {
class WidgetLayer;
}
}

class BNoticeLayer : public engine::Layer {
public:
    static constexpr int kDefaultPriority = -2000;
    static constexpr int kLayoutDepth = 9;
    static constexpr int kDimOpacity = 150;

    static BNoticeLayer* create();
    static engine::Scene* scene();
    BNoticeLayer();
    ~BNoticeLayer() override;

    // The dim layer (depth -1), the layout (depth 9, widgets at -2001) and the swallowing handler.
    bool initWithUI(const char* layoutFile);
    // The handler at p (0 = the default -2000) and the widgets at p - 1.
    void setPriority(int priority);
    int getPriority() const { return priority_; }

    // Touch end on a bound widget calls touchTarget(widget).
    virtual void touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type);
    virtual void touchTarget(engine::ui::Widget* sender);

    // The named widget of the layout, listening to touch(); nullptr when absent.
    engine::ui::Widget* bindTouch(const char* name);
    // The named widget closes the pop-up on a touch end, playing "ms/anniubukeyong.mp3" (sound
    // permitting) instead of the usual click; touchTarget never sees it.
    engine::ui::Widget* bindCloseButton(const char* name);
    engine::ui::WidgetLayer* getLayout() const { return layout_; }
    engine::LayerColor* getDimLayer() const { return dim_; }

    // Removes the pop-up from its parent.
    void close();

    bool onTouchBegan(engine::Touch* touch) override;

protected:
    engine::ui::WidgetLayer* layout_ = nullptr;
    engine::LayerColor* dim_ = nullptr;
    int priority_ = 0;

private:
    engine::ui::Widget* closeButton_ = nullptr;
};
