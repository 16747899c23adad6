// The scrolling part shared by ScrollLayer, TableView and the ScrollView widget: a container
// node inside a view rectangle, moved by drags and clamped to its offsets.
//
// The offset is the container's origin in the view's space. The maximum is (0, 0); the minimum
// is view size - content size, so (0, minimum y) shows the top-left of the content. A content
// smaller than the view on an axis stays pinned to the view's top or left edge on that axis.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Node;
class Touch;

enum class ScrollDirection { Horizontal, Vertical, Both };

class DragContainer {
public:
    // Moves shorter than this (in design units) are taps, not drags.
    static constexpr float kDragThreshold = 10;

    // `container` is retained; the owner adds it as its child.
    explicit DragContainer(Node* container);
    ~DragContainer();
    DragContainer(const DragContainer&) = delete;
    DragContainer& operator=(const DragContainer&) = delete;

    Node* container() const { return container_; }

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection direction() const { return direction_; }

    void setViewSize(const Size& size);
    const Size& viewSize() const { return viewSize_; }
    // The container's content size; the offset is clamped again.
    void setContentSize(const Size& size);
    const Size& contentSize() const;

    Vec2 minOffset() const;
    Vec2 maxOffset() const { return Vec2::ZERO; }
    Vec2 clamp(const Vec2& offset) const;
    // Places the container (clamped).
    void setOffset(const Vec2& offset);
    Vec2 offset() const;

    // Touch tracking: begin, then each move drags once it passes the threshold.
    void touchBegan(const Touch* touch);
    // True when this move scrolled the container.
    bool touchMoved(const Touch* touch);
    bool isDragging() const { return dragging_; }

private:
    Node* container_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    Size viewSize_;
    bool dragging_ = false;
};

}  // namespace engine
