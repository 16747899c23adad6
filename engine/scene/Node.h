// The scene-graph node: transform, hierarchy, enter/exit life cycle, actions and timers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Renderer;
class Touch;

class Node : public Ref {
public:
    // Tag of a node nobody tagged.
    static constexpr int kInvalidTag = -1;
    // Repeat count that never ends (see schedule()).
    static constexpr unsigned kRepeatForever = 0xFFFFFFFFu;

    static Node* create();
    Node();
    ~Node() override;

    virtual bool init() { return true; }

    // --- hierarchy -------------------------------------------------------------------------
    // Children are kept in drawing order: ascending z, equal z in the order they were added
    // (or reordered). Negative z draws behind the parent's own image.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Direct children only; the first in drawing order wins. nullptr when absent.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // Removal with cleanup stops the removed subtree's actions and timers.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // Moves the child to the end of its new z group.
    virtual void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // --- transform -------------------------------------------------------------------------
    // The position is where the anchor point sits in the parent's space.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // Normalized anchor: (0, 0) bottom-left, (1, 1) top-right of the content box.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;

    // Negative scales mirror and compose through the tree.
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale (the uniform scale when x and y agree).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees, positive clockwise.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    // Opacity 0..255 and colour apply to this node's own image; they do not cascade.
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }

    // Node space -> parent space.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // World points are design units in the scene's space.
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content box in the parent's space (axis-aligned).
    Rect getBoundingBox() const;

    // --- life cycle ------------------------------------------------------------------------
    // Called when the node joins / leaves the running scene. Overrides call the base first.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers of the node and its subtree (removal with cleanup calls it).
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // The scene at the root of this node's tree, or nullptr.
    Node* getRootNode();

    // --- actions ---------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- timers ----------------------------------------------------------------------------
    using TimerCallback = std::function<void(float)>;
    // Calls `callback` every `interval` seconds of scaled game time (0 = every frame), after a
    // first `delay`; it runs repeat + 1 times, or forever with kRepeatForever. Scheduling an
    // existing key again changes its interval. Timers run while the node is running.
    void schedule(TimerCallback callback, const std::string& key, float interval = 0, unsigned repeat = kRepeatForever,
                  float delay = 0);
    // Once, `delay` seconds from now.
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Every timer and the update of this node (actions keep running).
    void unscheduleAllCallbacks();

    // Suspends / resumes this node's timers and actions (enter and exit do this implicitly).
    void pause();
    void resume();

    // --- drawing ---------------------------------------------------------------------------
    // Draws children with z < 0, then itself, then the rest.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws this node's own image; `nodeToWorld` maps node space to design space.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);
    // Keeps the picture of what this node draws below z `z` (its children below it, and its own
    // image when `z` is above 0) from frame to frame: it is painted again only in frames where
    // that part draws something else (static layers; see Renderer::drawKeptPart). The children
    // from `z` up draw over it each frame. Nodes that draw their children themselves ignore it.
    void keepPictureBelow(int z) { keptBelow_ = z; }
    void stopKeepingPicture() { keptBelow_ = kNothingKept; }

    // The text this node shows, for tests and scripts (labels and text widgets).
    virtual std::optional<std::string> getDisplayedText() const { return std::nullopt; }

protected:
    // Called whenever the content size changes.
    virtual void onContentSizeChanged() {}

private:
    static constexpr int kNothingKept = INT32_MIN;

    // Draws the items [from, to) of the drawing order: the children with z < 0, this node's own
    // image, then the other children.
    void visitInOrder(Renderer& renderer, const AffineTransform& toWorld, size_t from, size_t to);
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int localZOrder_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchorPoint_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Size contentSize_;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;

    bool running_ = false;
    int keptBelow_ = kNothingKept;
};

}  // namespace engine
