// The base of every UI widget: a node with a name, a tag, a touch listener and a look that can
// be greyed out. Widgets do not take touches themselves: the WidgetLayer holding their tree finds
// the touched widget and drives the began / moved / ended / canceled sequence through it.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class NineSliceSprite;
}

namespace engine::ui {

class Widget : public Node {
public:
    enum class TouchEventType { Began, Moved, Ended, Canceled };
    // The listener is not retained: a widget lives in its listener's tree and dies with it.
    using TouchListener = std::function<void(Widget* sender, TouchEventType type)>;

    static Widget* create();
    Widget();

    // --- touch -----------------------------------------------------------------------------
    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void addTouchEventListener(TouchListener listener) { listener_ = std::move(listener); }
    bool hasTouchListener() const { return static_cast<bool>(listener_); }
    // On at creation: releasing the widget plays the director's click sound (when it has a
    // listener), before the listener hears "ended".
    void setClickSoundEnabled(bool enabled) { clickSound_ = enabled; }
    bool isClickSoundEnabled() const { return clickSound_; }

    // Whether `worldPoint` falls inside the widget's content box.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Children outside the content box are cut off, and cannot be touched there.
    virtual bool isClippingEnabled() const { return false; }
    // The anchor point in world space.
    Vec2 getWorldPosition() const;

    // The touch sequence, as the widget layer delivers it. `worldPoint` is the touch location.
    virtual void touchBegan(const Vec2& worldPoint);
    virtual void touchMoved(const Vec2& worldPoint);
    virtual void touchEnded(const Vec2& worldPoint);
    virtual void touchCancelled();
    // A press and release at the widget's centre through the same path as a finger.
    void simulateTap();

    // --- look ------------------------------------------------------------------------------
    // false shows the disabled look (greyed; buttons show their disabled picture).
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    // The finger is on the widget (buttons show their pressed picture).
    bool isHighlighted() const { return highlighted_; }

    // --- lookup ----------------------------------------------------------------------------
    // Depth first through the subtree, this widget included; nullptr when absent.
    Widget* findWidgetByName(const std::string& name);
    Widget* findWidgetByTag(int tag);
    // A direct child widget by name.
    Widget* getChildWidgetByName(const std::string& name) const;

protected:
    virtual void onHighlightChanged() {}
    virtual void onBrightChanged() {}
    // Draws `skin` over the content box with the widget's colour and opacity.
    void drawSkin(NineSliceSprite* skin, Renderer& renderer, const AffineTransform& nodeToWorld) const;
    void setHighlighted(bool highlighted);
    void notify(TouchEventType type);

private:
    TouchListener listener_;
    bool touchEnabled_ = false;
    bool clickSound_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
};

// Depth first below `root` (root included) through widgets and plain nodes alike.
Widget* seekWidgetByName(Node* root, const std::string& name);

}  // namespace engine::ui
