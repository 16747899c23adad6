/*
 * Combines a clipping panel with an inner widget that receives the children and a DragContainer
 * that positions it. Jumps, drags and inner size changes all go through the drag container.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace engine::ui {

ScrollView* ScrollView::create() {
    return createAutoreleased<ScrollView>();
}

ScrollView::ScrollView() : inner_(Widget::create()), drag_(inner_) {
    setTouchEnabled(true);
    setClippingEnabled(true);
    // The base version is named because this class's own addChild would add the inner widget to
    // itself.
    Panel::addChild(inner_, 0, inner_->getTag());
}

void ScrollView::onContentSizeChanged() {
    drag_.setViewSize(getContentSize());
    const Size inner = getInnerContainerSize();
    if (inner.width < getContentSize().width || inner.height < getContentSize().height) {
        setInnerContainerSize(inner);
    }
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size view = getContentSize();
    const Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
    const Size before = inner_->getContentSize();
    const Vec2 offset = drag_.offset();
    drag_.setContentSize(fitted);
    // The origin is at the bottom, so growth must push it down: at offset -200, growing from 300
    // to 500 high gives -400, and the top edge stays at 100.
    drag_.setOffset(Vec2(offset.x, offset.y + before.height - fitted.height));
}

void ScrollView::jumpToPercentVertical(float percent) {
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    // The minimum offset shows the top, so the percentage is inverted: a minimum of -200 at 25
    // percent gives -150.
    drag_.setOffset(Vec2(drag_.offset().x, drag_.minOffset().y * (1 - p)));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    const float p = std::clamp(percent, 0.0f, 100.0f) / 100;
    drag_.setOffset(Vec2(drag_.minOffset().x * p, drag_.offset().y));
}

bool ScrollView::scrollTouchMoved(const Touch* touch) {
    drag_.touchMoved(touch);
    return drag_.isDragging();
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) {
    inner_->addChild(child, localZOrder, tag);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    inner_->removeAllChildrenWithCleanup(cleanup);
}

}  // namespace engine::ui
