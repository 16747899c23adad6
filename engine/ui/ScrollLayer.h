// A layer that shows part of a larger container through its view rectangle (its content size)
// and scrolls it by dragging. Clipped to the view by default. It claims touches that begin inside
// the view without swallowing them, so a menu inside still gets its taps; the menu asks
// isTouchMoved() and ignores a touch that turned into a drag.
#pragma once

#include "engine/input/DragScroller.h"
#include "engine/scene/Layer.h"
#include "engine/ui/DragContainer.h"

namespace engine {

class ScrollLayer : public Layer, public DragScroller {
public:
    // `container` may be nullptr (a plain node is made).
    static ScrollLayer* create(const Size& viewSize, Node* container = nullptr);
    ScrollLayer(const Size& viewSize, Node* container);

    void setViewSize(const Size& size) { setContentSize(size); }
    const Size& getViewSize() const { return getContentSize(); }
    Node* getContainer() const { return drag_.container(); }
    void setContainerSize(const Size& size) { drag_.setContentSize(size); }
    const Size& getContainerSize() const { return drag_.contentSize(); }

    void setDirection(ScrollDirection direction) { drag_.setDirection(direction); }
    ScrollDirection getDirection() const { return drag_.direction(); }

    // The container's origin in view space, clamped between the minimum and maximum offsets.
    virtual void setContentOffset(const Vec2& offset);
    Vec2 getContentOffset() const { return drag_.offset(); }
    Vec2 minContainerOffset() const { return drag_.minOffset(); }
    Vec2 maxContainerOffset() const { return drag_.maxOffset(); }

    void setClippingToBounds(bool clipping) { clipping_ = clipping; }
    bool isClippingToBounds() const { return clipping_; }

    // The current touch has moved far enough to scroll.
    bool isTouchMoved() const override { return drag_.isDragging(); }

    // Whether a world point lies inside the view and the layer is shown.
    bool isPointInView(const Vec2& worldPoint) const override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    void onContentSizeChanged() override;
    // A drag moved the container.
    virtual void onScrolled() {}

    DragContainer drag_;

private:
    bool clipping_ = true;
};

}  // namespace engine
