// A scroll view widget: an inner container larger than the view, dragged by the finger and
// clipped to the view. Children added to it go into the inner container. Inside a widget layer,
// a drag that starts on a child cancels the child's touch and scrolls instead.
#pragma once

#include "engine/ui/DragContainer.h"
#include "engine/ui/Panel.h"

namespace engine::ui {

class ScrollView : public Panel {
public:
    static ScrollView* create();
    ScrollView();

    Widget* getInnerContainer() const { return inner_; }
    // The inner size never falls below the view size. A change keeps the content's top edge
    // where it was in the view.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return inner_->getContentSize(); }

    void setDirection(ScrollDirection direction) { drag_.setDirection(direction); }
    ScrollDirection getDirection() const { return drag_.direction(); }

    // 0 shows the top of the content, 100 the bottom.
    void jumpToPercentVertical(float percent);
    void jumpToTop() { jumpToPercentVertical(0); }
    void jumpToBottom() { jumpToPercentVertical(100); }
    void jumpToPercentHorizontal(float percent);
    // The inner container's origin in the view, clamped.
    void setInnerOffset(const Vec2& offset) { drag_.setOffset(offset); }
    Vec2 getInnerOffset() const { return drag_.offset(); }

    // Children go into the inner container (every addChild form ends here).
    using Panel::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // Dragging, driven by the widget layer. scrollTouchMoved is true once the touch drags.
    void scrollTouchBegan(const Touch* touch) { drag_.touchBegan(touch); }
    bool scrollTouchMoved(const Touch* touch);
    bool isDragging() const { return drag_.isDragging(); }

protected:
    void onContentSizeChanged() override;

private:
    Widget* inner_;
    DragContainer drag_;
};

}  // namespace engine::ui
