/*
 * Routes touches into one widget tree. A new touch is hit-tested from the root down, and the
 * widget found is recorded under the touch's id with its nearest scroll view; later moves, the end
 * and a cancel go by that record and do no new hit test. Each record holds its own references, so
 * both objects outlive their removal from the tree while the finger is down.
 */
#include "engine/ui/WidgetLayer.h"

#include "engine/input/Touch.h"
#include "engine/ui/ScrollLayer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// The topmost touchable widget under `p` in `node`'s subtree, searched in reverse drawing order.
Widget* pick(Node* node, const Vec2& p) {
    // A hidden node ends the search for its whole subtree, whatever its children say.
    if (!node->isVisible()) return nullptr;
    auto* widget = dynamic_cast<Widget*>(node);
    // Outside a clipping widget its children cannot be hit either. Without clipping the search
    // goes on, since children may reach beyond their parent's bounds.
    if (widget != nullptr && widget->isClippingEnabled() && !widget->hitTest(p)) return nullptr;
    const auto& children = node->getChildren();
    size_t behind = 0;  // children with z < 0 draw before their parent
    while (behind < children.size() && children[behind]->getLocalZOrder() < 0) ++behind;
    // Counts down from the last child, relying on the list being in z order. With z values -1, 0,
    // 2, behind is 1: indices 2 and 1 are tried, then the node itself, then index 0.
    for (size_t i = children.size(); i > behind; --i) {
        if (Widget* found = pick(children[i - 1], p)) return found;
    }
    if (widget != nullptr && widget->isTouchEnabled() && widget->hitTest(p)) return widget;
    for (size_t i = behind; i > 0; --i) {
        if (Widget* found = pick(children[i - 1], p)) return found;
    }
    return nullptr;
}

// Whether the layer itself is shown at `p`: visible up to the scene, inside clipping scrollers.
bool shownAt(const Node* layer, const Vec2& p) {
    // pick starts at the root widget, so the layer and everything above it must be checked here.
    for (const Node* n = layer; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (auto* scroller = dynamic_cast<const ScrollLayer*>(n)) {
            if (scroller->isClippingToBounds() && !scroller->isPointInView(p)) return false;
        }
        if (auto* widget = dynamic_cast<const Widget*>(n)) {
            if (widget->isClippingEnabled() && !widget->hitTest(p)) return false;
        }
    }
    return true;
}

// The search starts at the widget itself, so a picked ScrollView is its own scroller; `stop` is
// not examined. Returns nullptr when no scroll view lies between.
ScrollView* scrollerOf(Widget* widget, const Node* stop) {
    for (Node* n = widget; n != nullptr && n != stop; n = n->getParent()) {
        if (auto* s = dynamic_cast<ScrollView*>(n)) return s;
    }
    return nullptr;
}

}  // namespace

WidgetLayer* WidgetLayer::create() {
    return createAutoreleased<WidgetLayer>();
}

WidgetLayer::WidgetLayer() {
    setTouchEnabled(true);
    setSwallowsTouches(true);
}

WidgetLayer::~WidgetLayer() {
    // Gives back the references taken by addWidget and onTouchBegan; widgets with a touch in
    // progress are not told.
    if (root_ != nullptr) root_->release();
    for (auto& [id, tracked] : touches_) {
        if (tracked.widget != nullptr) tracked.widget->release();
        if (tracked.scroller != nullptr) tracked.scroller->release();
    }
}

void WidgetLayer::addWidget(Widget* root) {
    // The new root is retained before the old one is released, so passing the current root again
    // does not destroy it. nullptr just removes the tree.
    if (root != nullptr) root->retain();
    if (root_ != nullptr) {
        // The game may have moved the old root to another parent, which then keeps it.
        if (root_->getParent() == this) removeChild(root_, true);
        root_->release();
    }
    root_ = root;
    if (root_ != nullptr) {
        root_->setTag(kRootTag);
        addChild(root_);
    }
}

Widget* WidgetLayer::getWidgetByName(const std::string& name) const {
    return root_ != nullptr ? root_->findWidgetByName(name) : nullptr;
}

Widget* WidgetLayer::getWidgetByTag(int tag) const {
    return root_ != nullptr ? root_->findWidgetByTag(tag) : nullptr;
}

Widget* WidgetLayer::widgetAt(const Vec2& worldPoint) const {
    // A root taken out of this layer stays retained and searchable by name or tag, but gets no
    // touches.
    if (root_ == nullptr || root_->getParent() != this || !shownAt(this, worldPoint)) return nullptr;
    return pick(root_, worldPoint);
}

bool WidgetLayer::onTouchBegan(Touch* touch) {
    // A second begin for a tracked id is refused; overwriting the record would leak its two
    // references.
    if (touches_.count(touch->getId()) != 0) return false;
    Widget* widget = widgetAt(touch->getLocation());
    if (widget == nullptr) return false;
    ScrollView* scroller = scrollerOf(widget, this);
    widget->retain();
    if (scroller != nullptr) {
        scroller->retain();
        scroller->scrollTouchBegan(touch);
    }
    // Stored before touchBegan, so anything that call sets off finds the touch tracked.
    touches_[touch->getId()] = {widget, scroller};
    widget->touchBegan(touch->getLocation());
    return true;
}

void WidgetLayer::onTouchMoved(Touch* touch) {
    auto it = touches_.find(touch->getId());
    if (it == touches_.end()) return;
    Tracked& t = it->second;
    // The scroll view sees the move first, also after it has taken the touch over. When it is
    // itself the picked widget, there is no child to cancel and it gets touchMoved too.
    if (t.scroller != nullptr && t.scroller->scrollTouchMoved(touch) && t.widget != nullptr && t.widget != t.scroller) {
        // The drag belongs to the scroll view from now on.
        Widget* child = t.widget;
        // Cleared before the call, so that the end of the touch neither tells nor releases the
        // child a second time.
        t.widget = nullptr;
        child->touchCancelled();
        child->release();
        return;
    }
    if (t.widget != nullptr) {
        t.widget->touchMoved(touch->getLocation());
    }
}

void WidgetLayer::onTouchEnded(Touch* touch) {
    const Vec2 location = touch->getLocation();
    finishAndTell(touch->getId(), [&location](Widget* widget) { widget->touchEnded(location); });
}

void WidgetLayer::onTouchCancelled(Touch* touch) {
    finishAndTell(touch->getId(), [](Widget* widget) { widget->touchCancelled(); });
}

void WidgetLayer::finishAndTell(int touchId, const std::function<void(Widget*)>& tell) {
    auto it = touches_.find(touchId);
    if (it == touches_.end()) return;
    Widget* widget = it->second.widget;
    if (widget == nullptr) {
        finish(touchId);
        return;
    }
    // The touch is forgotten first: the widget's listener may close this layer.
    widget->retain();
    // This drops the record's reference; the one taken just above keeps the widget alive through
    // `tell`.
    finish(touchId);
    tell(widget);
    widget->release();
}

void WidgetLayer::finish(int touchId) {
    auto it = touches_.find(touchId);
    if (it == touches_.end()) return;
    if (it->second.widget != nullptr) it->second.widget->release();
    if (it->second.scroller != nullptr) it->second.scroller->release();
    touches_.erase(it);
}

}  // namespace engine::ui
