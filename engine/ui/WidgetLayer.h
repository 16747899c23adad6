// The layer that holds one widget tree and takes its touches with one priority. Its root is
// tagged -1. A touch is claimed (and swallowed) only when it begins on a visible, touch-enabled
// widget whose ancestors are all visible and whose clipping ancestors contain the point; the
// widget drawn on top wins. That widget then hears began, moved (every move), and ended when
// released inside it or canceled when released outside.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Layer.h"

namespace engine::ui {

class ScrollView;
class Widget;

class WidgetLayer : public Layer {
public:
    static constexpr int kRootTag = -1;

    static WidgetLayer* create();
    WidgetLayer();
    ~WidgetLayer() override;

    // Makes `root` the tree of this layer (a previous root is removed); it is tagged -1.
    void addWidget(Widget* root);
    Widget* getRootWidget() const { return root_; }
    // Anywhere in the tree, depth first.
    Widget* getWidgetByName(const std::string& name) const;
    Widget* getWidgetByTag(int tag) const;

    // The widget a touch beginning at `worldPoint` would go to, or nullptr.
    Widget* widgetAt(const Vec2& worldPoint) const;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    struct Tracked {
        Widget* widget;        // retained; nullptr once a scroll view took the touch over
        ScrollView* scroller;  // retained; the nearest scroll view at or above the widget
    };

    void finish(int touchId);
    // Ends the touch, then hands its widget (if any) to `tell`.
    void finishAndTell(int touchId, const std::function<void(Widget*)>& tell);

    Widget* root_ = nullptr;  // retained, so a root the game removed is still safe to ask about
    std::map<int, Tracked> touches_;
};

}  // namespace engine::ui
