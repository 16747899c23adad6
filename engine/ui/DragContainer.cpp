/*
 * Scrolls a node by setting its position, which is where the offset is kept. Each change made here
 * goes through setOffset() and so through clamp(), and resizing the view or the content repeats it
 * to bring the offset back into range. For a touch, touchBegan() must come first to clear the drag
 * state that touchMoved() sets.
 */
#include "engine/ui/DragContainer.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

DragContainer::DragContainer(Node* container) : container_(container) {
    container_->retain();
    container_->setAnchorPoint(Vec2::ZERO);
}

DragContainer::~DragContainer() {
    container_->release();
}

void DragContainer::setViewSize(const Size& size) {
    viewSize_ = size;
    setOffset(offset());
}

void DragContainer::setContentSize(const Size& size) {
    container_->setContentSize(size);
    setOffset(offset());
}

const Size& DragContainer::contentSize() const {
    return container_->getContentSize();
}

Vec2 DragContainer::minOffset() const {
    const Size content = contentSize();
    return {viewSize_.width - content.width * container_->getScaleX(),
            viewSize_.height - content.height * container_->getScaleY()};
}

Vec2 DragContainer::clamp(const Vec2& offset) const {
    const Vec2 lo = minOffset();
    const Vec2 hi = maxOffset();
    // Short content: left edge (x = 0) and top edge (y = minimum).
    const float x = lo.x > hi.x ? hi.x : std::clamp(offset.x, lo.x, hi.x);
    // At scale 1, a view 300 high with content 200 high gives lo.y = 100, which puts the content's
    // top at 300. std::clamp needs lo <= hi, hence the test first.
    const float y = lo.y > hi.y ? lo.y : std::clamp(offset.y, lo.y, hi.y);
    return {x, y};
}

void DragContainer::setOffset(const Vec2& offset) {
    container_->setPosition(clamp(offset));
}

Vec2 DragContainer::offset() const {
    return container_->getPosition();
}

void DragContainer::touchBegan(const Touch* touch) {
    (void)touch;
    dragging_ = false;
}

bool DragContainer::touchMoved(const Touch* touch) {
    if (!dragging_) {
        // Distance counts from the touch's start, so slow moves add up; once it is passed, going
        // back near the start still drags.
        if (touch->getLocation().distance(touch->getStartLocation()) < kDragThreshold) {
            return false;
        }
        dragging_ = true;
    }
    // Drags are measured in the parent's space of the container, like the offset.
    const Node* view = container_->getParent();
    Vec2 delta = touch->getDelta();
    if (view != nullptr) {
        // Converting both points cancels the view's position but keeps its scale: 20 world units
        // are 10 in a view scaled by 2.
        delta = view->convertToNodeSpace(touch->getLocation()) - view->convertToNodeSpace(touch->getPreviousLocation());
    }
    if (direction_ == ScrollDirection::Horizontal) delta.y = 0;
    if (direction_ == ScrollDirection::Vertical) delta.x = 0;
    const Vec2 before = offset();
    setOffset(before + delta);
    return offset() != before;
}

}  // namespace engine
