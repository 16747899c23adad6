// A tutorial guide: a layer over the whole screen that darkens everything but a hole around the
// one control to press, points at it with a bobbing arrow and explains the step in a speech
// bubble, or tells it as a story line. It sees every touch first (priority -9999): a touch
// outside the hole is swallowed, the highlighted control is pressed for the player, and each
// step, once passed, stays done in the save (item type 17).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class ClippingNode;
class DrawNode;
class MenuItem;
class Sprite;
namespace ui {
class Button;
class Widget;
}
}

class BaseGuide : public engine::Layer {
public:
    // A running guide is this child of the running scene.
    static constexpr int kSceneTag = 63874;
    static constexpr int kSceneDepth = 1000;
    static constexpr int kTouchPriority = -9999;
    static constexpr int kBubbleTextTag = 333;
    static constexpr int kArrowTag = 228;
    static constexpr float kRetrySeconds = 0.05f;
    static constexpr float kBobSeconds = 0.8f;
    static constexpr const char* kArrowFrame = "ui/kuangti/jiantou.png";
    static constexpr const char* kBubbleFrame = "ui/kuangti/qipao.png";

    ~BaseGuide() override;
    bool init() override;

    // Shows the first step not done yet, or removes the guide once its final step is done.
    virtual void activeGuide() = 0;
    // Marks the guide's intermediate steps not done, so an interrupted guide starts over.
    virtual void rollbackGuide() {}

    static bool isStepPassed(int step);
    static void rollbackStep(int step);
    // Marks the step done, clears the step's drawing and shows the next step.
    void finishStep(int step);
    void finishCurrent() { finishStep(step_); }
    // Removes the arrow and shows the step again after 0.05 s (its screen is not built yet).
    void delayActive();

    // Highlights a widget (remembered as the target when it is a button); the hole.
    engine::Rect highlightTarget(engine::ui::Widget* widget, bool rectangular, int kind);
    // Highlights a node (remembered as the target when it is a menu item) by its bounding box.
    engine::Rect highlightTarget(engine::Node* node, bool rectangular);
    void setHighlightRange(const engine::Rect& rect, bool rectangular);
    void showArraw();
    // Shows the step's story line, or its bubble text at the screen centre with the arrow.
    void showDialogue(int step);
    // The same, the bubble placed beside the hole.
    void showDialogue(int step, const engine::Rect& rect);
    void hideDialogue();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    int getCurrentStep() const { return step_; }
    bool isStoryStep() const { return storyStep_; }
    const engine::Rect& getHighlightRect() const { return hole_; }
    // Waiting for the screen of its next step (a retry is due).
    virtual bool isBetweenSteps() const;
    // Where a player's tap does what the shown step asks (the hole's centre, or anywhere for a
    // story line); false while no step is shown.
    virtual bool followPoint(engine::Vec2& point) const;
    engine::Sprite* getBubble() const { return bubble_; }

    // The guide on the running scene (or the one being entered), or nullptr.
    static BaseGuide* running();

protected:
    // Clears the remembered targets.
    void forgetTarget();
    void removeArrow();
    void removeMask();

    bool storyStep_ = false;
    engine::Rect hole_;
    engine::ClippingNode* mask_ = nullptr;
    engine::DrawNode* stencil_ = nullptr;
    int step_ = 0;
    engine::Sprite* bubble_ = nullptr;
    engine::ui::Button* targetButton_ = nullptr;  // retained while remembered
    engine::MenuItem* targetItem_ = nullptr;      // retained while remembered
    bool stepShown_ = false;
};
