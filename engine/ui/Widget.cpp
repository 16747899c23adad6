/*
 * Gives widgets their touch behaviour, skin drawing and lookup. The touch handlers update the
 * highlight first and then call the listener through notify(); subclasses hear of changes to their
 * look through onHighlightChanged() and onBrightChanged(), which run on real changes only.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Director.h"
#include "engine/ui/NineSliceSprite.h"

namespace engine::ui {
Widget* Widget::create() {
    return createAutoreleased<Widget>();
}

Widget::Widget() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

Vec2 Widget::getWorldPosition() const {
    return convertToWorldSpace(getAnchorPointInPoints());
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onHighlightChanged();
}

void Widget::notify(TouchEventType type) {
    if (listener_) {
        // The listener may drop the last reference to this widget (a pop-up closing itself).
        retain();
        // Calling a copy keeps the function alive if the listener replaces itself through
        // addTouchEventListener() while it runs.
        TouchListener listener = listener_;
        listener(this, type);
        release();
    }
}

void Widget::touchBegan(const Vec2& worldPoint) {
    (void)worldPoint;
    setHighlighted(true);
    notify(TouchEventType::Began);
}

void Widget::touchMoved(const Vec2& worldPoint) {
    // Dragging off the widget removes the highlight, and dragging back on restores it.
    setHighlighted(hitTest(worldPoint));
    notify(TouchEventType::Moved);
}

void Widget::touchEnded(const Vec2& worldPoint) {
    setHighlighted(false);
    // A release outside reaches the listener as Canceled, with no click sound.
    if (!hitTest(worldPoint)) {
        notify(TouchEventType::Canceled);
        return;
    }
    if (listener_ && clickSound_) {
        Director::getInstance()->playClickSound();
    }
    notify(TouchEventType::Ended);
}

void Widget::touchCancelled() {
    setHighlighted(false);
    notify(TouchEventType::Canceled);
}

void Widget::simulateTap() {
    // A listener may drop the widget on Began; this reference keeps it alive for touchEnded().
    retain();
    const Vec2 centre = convertToWorldSpace(Vec2(getContentSize().width / 2, getContentSize().height / 2));
    touchBegan(centre);
    touchEnded(centre);
    release();
}

void Widget::setBright(bool bright) {
    if (bright_ == bright) return;
    bright_ = bright;
    onBrightChanged();
}

void Widget::drawSkin(NineSliceSprite* skin, Renderer& renderer, const AffineTransform& nodeToWorld) const {
    if (skin == nullptr) return;
    skin->setAnchorPoint(Vec2::ZERO);
    skin->setPosition(Vec2::ZERO);
    // Compared first so that the skin is resized only when the widget's size has changed, not at
    // each draw.
    if (skin->getContentSize() != getContentSize()) skin->setContentSize(getContentSize());
    skin->setColor(getColor());
    skin->setOpacity(getOpacity());
    skin->visit(renderer, nodeToWorld);
}

Widget* Widget::findWidgetByName(const std::string& name) {
    return seekWidgetByName(this, name);
}

// Descends through widgets only: a widget below a plain node is not found here, whereas
// findWidgetByName() does reach it.
Widget* Widget::findWidgetByTag(int tag) {
    if (getTag() == tag) return this;
    for (Node* child : getChildren()) {
        if (auto* w = dynamic_cast<Widget*>(child)) {
            if (Widget* found = w->findWidgetByTag(tag)) return found;
        }
    }
    return nullptr;
}

Widget* Widget::getChildWidgetByName(const std::string& name) const {
    for (Node* child : getChildren()) {
        auto* w = dynamic_cast<Widget*>(child);
        if (w != nullptr && w->getName() == name) return w;
    }
    return nullptr;
}

// Plain nodes cannot match, but their children are still searched. The first match in depth-first
// order wins when names repeat.
Widget* seekWidgetByName(Node* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    auto* self = dynamic_cast<Widget*>(root);
    if (self != nullptr && self->getName() == name) return self;
    for (Node* child : root->getChildren()) {
        if (Widget* found = seekWidgetByName(child, name)) return found;
    }
    return nullptr;
}

}  // namespace engine::ui
