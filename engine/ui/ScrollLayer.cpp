/*
 * Connects a DragContainer to a layer's touch, size and visit hooks. A touch is claimed only if it
 * begins inside the shown view; its moves then go to the drag container, and subclasses hear of
 * resulting scrolls through onScrolled.
 */
#include "engine/ui/ScrollLayer.h"

#include "engine/input/Touch.h"
#include "engine/ui/ClippedDrawing.h"

namespace engine {

ScrollLayer* ScrollLayer::create(const Size& viewSize, Node* container) {
    return createAutoreleased<ScrollLayer>(viewSize, container);
}

ScrollLayer::ScrollLayer(const Size& viewSize, Node* container)
    : drag_(container != nullptr ? container : Node::create()) {
    addChild(drag_.container());
    setAnchorPoint(Vec2::ZERO);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    setContentSize(viewSize);
}

void ScrollLayer::onContentSizeChanged() {
    drag_.setViewSize(getContentSize());
}

void ScrollLayer::setContentOffset(const Vec2& offset) {
    drag_.setOffset(offset);
}

bool ScrollLayer::isPointInView(const Vec2& worldPoint) const {
    // A hidden ancestor hides the layer too, so the whole parent chain must be visible.
    for (const Node* n = this; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    const Vec2 local = convertToNodeSpace(worldPoint);
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(local);
}

bool ScrollLayer::onTouchBegan(Touch* touch) {
    if (!isPointInView(touch->getLocation())) {
        return false;
    }
    drag_.touchBegan(touch);
    return true;
}

void ScrollLayer::onTouchMoved(Touch* touch) {
    if (drag_.touchMoved(touch)) {
        onScrolled();
    }
}

// Scrolling happens entirely during the moves, so the end adds no motion. The drag state is left
// untouched, which lets isTouchMoved() still answer for this touch afterwards.
void ScrollLayer::onTouchEnded(Touch* touch) {
    (void)touch;
}

void ScrollLayer::onTouchCancelled(Touch* touch) {
    (void)touch;
}

void ScrollLayer::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clipping_) {
        Layer::visit(renderer, parentToWorld);
        return;
    }
    drawClipped(renderer, parentToWorld * getNodeToParentTransform(), Rect(Vec2::ZERO, getContentSize()),
                [&] { Layer::visit(renderer, parentToWorld); });
}

}  // namespace engine
