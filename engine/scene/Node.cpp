/*
 * Keeps a tree of reference-counted nodes and carries life cycle, transforms, actions, timers and
 * drawing through it. A parent holds one reference to each child in children_, sorted by z, while
 * parent_ is a plain back pointer; insertChild and detachChild change the two together. Actions
 * and timers live in the director's scheduler and its action manager, and running_ decides whether
 * new ones start paused. Life-cycle walks go over a retained copy and check parent_ again, since
 * callbacks may edit the tree; drawing walks children_ itself.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;

Scheduler& scheduler() {
    return *Director::getInstance()->getScheduler();
}

ActionManager& actions() {
    return scheduler().getActionManager();
}

// Holds a node alive for the duration of a scope.
class Retained {
public:
    explicit Retained(Ref* ref) : ref_(ref) { ref_->retain(); }
    ~Retained() { ref_->release(); }
    Retained(const Retained&) = delete;
    Retained& operator=(const Retained&) = delete;

private:
    Ref* ref_;
};

// A retained copy of a child list, so callbacks may change the tree while it is walked.
class ChildSnapshot {
public:
    // The extra reference keeps a node valid after a callback has removed it, so the walks can
    // still read its parent_ and skip it.
    explicit ChildSnapshot(const std::vector<Node*>& children) : nodes_(children) {
        for (Node* n : nodes_) n->retain();
    }
    ~ChildSnapshot() {
        for (Node* n : nodes_) n->release();
    }
    ChildSnapshot(const ChildSnapshot&) = delete;
    ChildSnapshot& operator=(const ChildSnapshot&) = delete;
    const std::vector<Node*>& nodes() const { return nodes_; }

private:
    std::vector<Node*> nodes_;
};

}  // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::Node() = default;

// A child may be held elsewhere and outlive this node, so its parent_ is cleared before the list's
// reference is dropped. No exit or cleanup calls are made here.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
}

// --- hierarchy -------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->tag_ : kInvalidTag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        logWarning("Node::addChild: null child ignored");
        return;
    }
    if (child->parent_) {
        logWarning("Node::addChild: the child already has a parent; ignored");
        return;
    }
    if (child == this) {
        logWarning("Node::addChild: a node cannot be its own child; ignored");
        return;
    }
    child->tag_ = tag;
    insertChild(child, localZOrder);
    // Under a running parent the child enters at once; otherwise it waits until this node's own
    // onEnter reaches it.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) child->name_ = name;
    addChild(child, localZOrder, child ? child->tag_ : kInvalidTag);
}

void Node::insertChild(Node* child, int localZOrder) {
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    // upper_bound finds the first child with a greater z, so a newcomer lands after its equals:
    // among z values -1, 0, 0, 2 a new 0 goes to index 3. The binary searches in visit and
    // visitInOrder rely on this order.
    auto at = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->localZOrder_; });
    children_.insert(at, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // The last child is read afresh each turn because exit and cleanup callbacks may change the
    // list. An override of removeChild is not called on this path.
    while (!children_.empty()) {
        detachChild(children_.back(), cleanup);
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    // The child may be the node whose callback is running: keep it until the frame ends.
    child->retain();
    child->autorelease();
    // Exit and cleanup run while the child is still linked, so its callbacks can reach the parent.
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // Searched only now: a callback may have shifted the list or already removed this child, and
    // then its link and reference must not be dropped a second time.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    // The child leaves the list before its z changes, as the search below needs the rest sorted.
    // The list's reference moves with it, so no retain or release is needed.
    auto it = std::find(children_.begin(), children_.end(), child);
    children_.erase(it);
    child->localZOrder_ = localZOrder;
    auto at = std::upper_bound(children_.begin(), children_.end(), localZOrder,
                               [](int z, const Node* n) { return z < n->localZOrder_; });
    children_.insert(at, child);
}

void Node::setLocalZOrder(int z) {
    // An attached node has to move within the parent's sorted list; a detached one stores z for a
    // later addChild(child).
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

// --- transform -------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height);
}

void Node::setScale(float scale) {
    scaleX_ = scale;
    scaleY_ = scale;
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    scaleX_ = scaleX;
}

void Node::setScaleY(float scaleY) {
    scaleY_ = scaleY;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

void Node::setContentSize(const Size& size) {
    // An equal size returns early, so the hook runs only on a real change, after the new size is
    // stored.
    if (size == contentSize_) return;
    contentSize_ = size;
    onContentSizeChanged();
}

AffineTransform Node::getNodeToParentTransform() const {
    // Clockwise rotation in a y-up space is a rotation by -angle.
    const float radians = rotation_ * kPi / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    AffineTransform t;
    // A point maps as x' = a*x + c*y + tx and y' = b*x + d*y + ty, scaled before it is rotated. At
    // 90 degrees and scale 1, b is -1 and c is 1, so the node's right side points down.
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    const Vec2 anchor = getAnchorPointInPoints();
    // The translation puts the anchor on position_. With size 100 x 50, anchor (0.5, 0.5), scale
    // 2, no rotation and position (200, 100), the anchor is (50, 25) and the translation (100,
    // 50).
    t.tx = position_.x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = position_.y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        // The ancestor goes on the left, so the node's own transform applies first and the root's
        // last.
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- life cycle ------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk, so a child added by a callback from here on is entered by addChild
    // itself.
    running_ = true;
    resume();
    ChildSnapshot children(children_);
    for (Node* child : children.nodes()) {
        // A sibling's callback may have removed this child, or removed and added it again, which
        // already entered it; the tests skip both.
        if (child->parent_ == this && !child->running_) child->onEnter();
    }
}

void Node::onEnterTransitionDidFinish() {
    ChildSnapshot children(children_);
    for (Node* child : children.nodes()) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    ChildSnapshot children(children_);
    for (Node* child : children.nodes()) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    // Timers and actions are paused, not removed, so a node taken out without cleanup carries on
    // when it enters again.
    pause();
    running_ = false;
    ChildSnapshot children(children_);
    for (Node* child : children.nodes()) {
        if (child->parent_ == this && child->running_) child->onExit();
    }
}

void Node::cleanup() {
    // Each timer holds a reference to this node, and dropping them could destroy it halfway
    // through; this reference lasts until the subtree is done.
    Retained self(this);
    stopAllActions();
    unscheduleAllCallbacks();
    ChildSnapshot children(children_);
    for (Node* child : children.nodes()) {
        if (child->parent_ == this) child->cleanup();
    }
}

Node* Node::getRootNode() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

// --- actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        logWarning("Node::runAction: null action ignored");
        return nullptr;
    }
    // An action given to a node that is not running starts paused and waits for onEnter to resume
    // it. Timers follow the same rule.
    actions().addAction(action, this, !running_, scheduler().currentFrame());
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    if (action && action->getTarget() == this) actions().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actions().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return actions().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return actions().getNumberOfRunningActionsInTarget(this);
}

// --- timers ----------------------------------------------------------------------------------

void Node::schedule(TimerCallback callback, const std::string& key, float interval, unsigned repeat, float delay) {
    scheduler().schedule(std::move(callback), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    // Interval 0 with repeat 0 makes the first call also the last.
    scheduler().schedule(std::move(callback), this, key, 0, 0, delay, !running_);
}

void Node::unschedule(const std::string& key) {
    scheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler().isScheduled(key, this);
}

void Node::scheduleUpdate() {
    scheduler().scheduleUpdate(this, !running_);
}

void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::update(float dt) {
    (void)dt;
}

void Node::unscheduleAllCallbacks() {
    scheduler().unscheduleAllForTarget(this);
}

void Node::pause() {
    // Only entries that exist now are flagged. One added later takes its state from running_, so
    // on a running node it starts unpaused.
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resume() {
    scheduler().resumeTarget(this);
    actions().resumeTarget(this);
}

// --- drawing ---------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_) return;
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    const size_t items = children_.size() + 1;
    size_t kept = 0;
    if (keptBelow_ != kNothingKept) {
        const auto end = std::lower_bound(children_.begin(), children_.end(), keptBelow_,
                                          [](const Node* n, int z) { return n->localZOrder_ < z; });
        // Counts the items below keptBelow_, with the node's own image as one item. For children
        // at -1, 0 and 2 and keptBelow_ 1, two children and the image give 3, which leaves item 3,
        // the child at 2, to be drawn over them.
        kept = static_cast<size_t>(end - children_.begin()) + (keptBelow_ > 0 ? 1 : 0);
    }
    size_t from = 0;
    // If drawKeptPart returns false, from stays 0 and the whole order is drawn directly.
    if (kept > 0 && renderer.drawKeptPart(this, [&] { visitInOrder(renderer, toWorld, 0, kept); })) {
        from = kept;
    }
    visitInOrder(renderer, toWorld, from, items);
}

void Node::visitInOrder(Renderer& renderer, const AffineTransform& toWorld, size_t from, size_t to) {
    const auto self = std::lower_bound(children_.begin(), children_.end(), 0,
                                       [](const Node* n, int z) { return n->localZOrder_ < z; });
    const size_t selfAt = static_cast<size_t>(self - children_.begin());
    // There is no snapshot here and the range was computed beforehand, so draw and visit must not
    // change this child list.
    for (size_t i = from; i < to; ++i) {
        if (i == selfAt) {
            draw(renderer, toWorld);
        } else {
            // Items after the image are shifted by one. With children at -1, 0 and 2, selfAt is 1:
            // item 0 is child 0, item 1 the image, items 2 and 3 are children 1 and 2.
            children_[i < selfAt ? i : i - 1]->visit(renderer, toWorld);
        }
    }
}

void Node::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    (void)renderer;
    (void)nodeToWorld;
}

}  // namespace engine
