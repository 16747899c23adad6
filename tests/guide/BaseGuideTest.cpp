// The guide framework: the hole of every kind, the arrow and the bubble beside it, story steps,
// the highlighted button pressed once for the player, swallowed touches outside the hole, and
// the touch blocker.
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "guide/BaseGuide.h"
#include "story/Dialogue.h"
#include "guide/GuideGeometry.h"
#include "guide/SwalowLayer.h"
#include "ui/UiTestSupport.h"

namespace {

using engine::Rect;
using ui_test::TouchCounter;
using ui_test::UiTest;

// Step 1 of the fixture table is a story step; 2 and 3 are bubble steps.
constexpr int kStoryStep = 1;
constexpr int kButtonStep = 2;
constexpr int kBubbleStep = 3;

// Follows the engine's create() pattern. The guide comes back autoreleased, so the caller has to
// add it to a parent or retain it before the pool is next cleared.
template <typename Guide>
Guide* createGuide() {
    auto* guide = new Guide();
    guide->init();
    guide->autorelease();
    return guide;
}

// A guide of three steps: the story, a button to press, a bubble that highlights nothing.
class TestGuide : public BaseGuide {
public:
    // The button is set after init() has run, so nothing in init() may depend on it; the first
    // activeGuide() call is where it is needed.
    static TestGuide* create(engine::ui::Widget* button) {
        auto* guide = createGuide<TestGuide>();
        guide->button_ = button;
        return guide;
    }

    // Shows the first step not yet passed, so one method starts the guide, moves it on and finally
    // removes it. The tests call it once; the later calls come from the base class as steps pass.
    void activeGuide() override {
        if (!isStepPassed(kStoryStep)) {
            showDialogue(kStoryStep);
        } else if (!isStepPassed(kButtonStep)) {
            showDialogue(kButtonStep, highlightTarget(button_, true, 0));
        } else if (!isStepPassed(kBubbleStep)) {
            showDialogue(kBubbleStep);
        } else {
            removeFromParent();
        }
    }

private:
    // Not retained: the layout in the scene keeps the button alive, so it has to stay there as
    // long as the guide may highlight it.
    engine::ui::Widget* button_ = nullptr;
};

// A guide of one story step.
class StoryGuide : public BaseGuide {
public:
    // Its only step is a story, so the tap that closes the dialogue also removes the guide.
    // TestGuide cannot show that case, because its bubble steps follow the story.
    void activeGuide() override {
        if (!isStepPassed(kStoryStep)) {
            showDialogue(kStoryStep);
        } else {
            removeFromParent();
        }
    }
};

class BaseGuideTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The guide takes its arrow and bubble from these frames, so they are added before any
        // guide exists. The bubble's 240 by 180 is the size the geometry test below works with
        // too.
        ui_test::addFrame(BaseGuide::kArrowFrame, 60, 80);
        ui_test::addFrame(BaseGuide::kBubbleFrame, 240, 180);
    }

    // A button at (600, 300) in a layout whose widgets take touches at priority -1000, counting
    // its clicks.
    engine::ui::Button* addButton() {
        auto* layout = engine::ui::WidgetLayer::create();
        layout->setTouchPriority(-1000);
        auto* button = engine::ui::Button::create();
        button->setContentSize({120, 60});
        button->setPosition({600, 300});
        button->setTouchEnabled(true);
        button->addTouchEventListener([this](engine::ui::Widget*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::Ended) ++clicks_;
        });
        layout->addWidget(button);
        show(layout);
        return button;
    }

    // Goes through the start of a guide in order: into the scene, rolled back, then activated. A
    // story step finished beforehand stays finished through the rollback here, which lets tests
    // begin at the button step.
    TestGuide* startGuide(engine::ui::Widget* button) {
        TestGuide* guide = TestGuide::create(button);
        show(guide, BaseGuide::kSceneDepth);
        guide->rollbackGuide();
        guide->activeGuide();
        return guide;
    }

    // Counts Ended events only, so one full press adds one, whether it came from a real touch or
    // was made by the guide.
    int clicks_ = 0;
};

TEST(GuideGeometry, EveryKindOfHoleAroundTheTarget) {
    const engine::Vec2 centre(100, 200);
    const engine::Size size(60, 40);
    // A recognisable value that no calculation here would give, so a result equal to it shows that
    // the old hole was handed back.
    const Rect previous(1, 2, 3, 4);
    struct Case {
        bool rectangular;
        int kind;
        bool tablet;
        Rect hole;
    };
    // The plain rectangle starts at the centre less half the size, 100 - 30 = 70 and 200 - 20 =
    // 180, and is 4 wider and 2 higher than the target: 64 by 42. Kind 14 on a tablet comes out
    // with a width of -22 for so small a target, and the row expects it unclamped. Circular kind
    // -1 equals the plain rectangle, kind 2 ignores the tablet flag, and kind 7 keeps the previous
    // hole.
    const Case cases[] = {
        {true, 0, false, {70, 180, 64, 42}},
        {true, 14, false, {70, 180, 64, 42}},
        {true, 14, true, {110, 200, -22, 2}},
        {false, -1, false, {70, 180, 64, 42}},
        {false, 0, false, {50, 140, 100, 100}},
        {false, 0, true, {110, 160, 60, 60}},
        {false, 2, false, {50, 200, 40, 40}},
        {false, 2, true, {50, 200, 40, 40}},
        {false, 3, false, {40, 190, 30, 30}},
        {false, 3, true, {10, 170, 30, 30}},
        {false, 5, false, {70, 160, 60, 60}},
        {false, 5, true, {100, 170, 60, 60}},
        {false, 7, false, previous},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rectangular ? "R" : "C") + std::to_string(c.kind) + (c.tablet ? " tablet" : ""));
        const Rect hole = guide_geometry::holeAround(centre, size, c.rectangular, c.kind, c.tablet, previous);
        EXPECT_FLOAT_EQ(hole.origin.x, c.hole.origin.x);
        EXPECT_FLOAT_EQ(hole.origin.y, c.hole.origin.y);
        EXPECT_FLOAT_EQ(hole.size.width, c.hole.size.width);
        EXPECT_FLOAT_EQ(hole.size.height, c.hole.size.height);
    }
}

TEST(GuideGeometry, TheBubbleStandsBesideTheHoleMirroredOnTheRight) {
    const engine::Size bubble(240, 180);
    struct Case {
        Rect hole;
        int step;
        bool tablet;
        float x, y, scaleX;
    };
    // The bubble's middle lies half its width plus 8 from the hole's edge. A hole from 100 to 200
    // puts it at 200 + 120 + 8 = 328, mirrored; one starting at 500 puts it at 500 - 120 - 8 =
    // 372, unmirrored. The height is 90 + 300 + 40 = 430, and 50 less for step 13, but only on a
    // tablet.
    const Case cases[] = {
        {{100, 300, 100, 50}, 2, false, 100 + 100 + 120 + 8, 90 + 300 + 40, -1},
        {{500, 300, 100, 50}, 2, false, 500 - 120 - 8, 90 + 300 + 40, 1},
        {{500, 300, 100, 50}, 13, true, 500 - 120 - 8, 90 + 300 + 40 - 50, 1},
        {{100, 300, 100, 50}, 13, false, 328, 430, -1},
    };
    for (const Case& c : cases) {
        const guide_geometry::BubblePlace place = guide_geometry::bubbleBeside(c.hole, bubble, c.step, c.tablet);
        EXPECT_FLOAT_EQ(place.position.x, c.x);
        EXPECT_FLOAT_EQ(place.position.y, c.y);
        EXPECT_FLOAT_EQ(place.scaleX, c.scaleX);
    }
}

TEST_F(BaseGuideTest, TheArrowPointsDownAboveALowTargetAndUpBelowAHighOne) {
    TestGuide* guide = startGuide(addButton());
    struct Case {
        Rect hole;
        float x, y, rotation, bob;
    };
    // The arrow is centred on the hole, 300 + 50 = 350. Over the low hole it sits on the top edge,
    // 100 + 60 = 160, and bobs up by 30; under the high one it sits on the bottom edge, 1000,
    // turned round, and bobs down by 30.
    const Case cases[] = {
        {{300, 100, 100, 60}, 350, 160, 0, 30},
        {{300, 1000, 100, 60}, 350, 1000, -180, -30},
    };
    for (const Case& c : cases) {
        guide->setHighlightRange(c.hole, true);
        guide->showArraw();
        // Looked up again after each showArraw(), so the check holds whether the call moves the
        // old arrow or makes a new one.
        engine::Node* arrow = guide->getChildByTag(BaseGuide::kArrowTag);
        ASSERT_NE(arrow, nullptr);
        EXPECT_FLOAT_EQ(arrow->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(arrow->getPositionY(), c.y);
        EXPECT_FLOAT_EQ(arrow->getRotation(), c.rotation);
        // One leg lasts kBobSeconds, so the arrow is then at its far point; the tolerance of 0.5
        // allows for the length of a frame.
        driver().advance(BaseGuide::kBobSeconds);
        EXPECT_NEAR(arrow->getPositionY(), c.y + c.bob, 0.5f) << "one bob leg";
    }
}

TEST_F(BaseGuideTest, AStoryStepIsDoneOnTheFirstTouchAndTheBubbleStepFollowsBesideItsButton) {
    engine::ui::Button* button = addButton();
    TouchCounter* beneath = show(TouchCounter::create());
    TestGuide* guide = startGuide(button);
    ASSERT_TRUE(guide->isStoryStep());
    EXPECT_EQ(guide->getBubble(), nullptr);

    // The point is far from both the button and the dialogue's box: a story step has no hole to
    // hit, and a touch anywhere ends it.
    driver().tap({20, 1300});
    driver().step();
    EXPECT_TRUE(data()->isLeadFinish(kStoryStep));
    EXPECT_EQ(beneath->touches, 0) << "the dialogue beneath the guide took the tap";
    EXPECT_EQ(guide->getCurrentStep(), kButtonStep);
    // The button is right of the centre: the bubble stands on its left, unmirrored.
    ASSERT_NE(guide->getBubble(), nullptr);
    // The bubble's middle is compared with the hole's left edge, so this checks the side and
    // leaves the exact distance to the geometry test.
    EXPECT_LT(guide->getBubble()->getPositionX(), guide->getHighlightRect().getMinX());
    EXPECT_FLOAT_EQ(guide->getBubble()->getScaleX(), 1);
    auto* text = dynamic_cast<engine::Label*>(guide->getBubble()->getChildByTag(BaseGuide::kBubbleTextTag));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "引导2");
}

// The guide leaves the scene while its closing tap is being handled. If the touch were then
// offered to what remains in the scene, the counter beneath would see it.
TEST_F(BaseGuideTest, AGuideEndingWithItsStoryKeepsTheClosingTapFromTheScreenBeneath) {
    TouchCounter* beneath = show(TouchCounter::create());
    StoryGuide* guide = createGuide<StoryGuide>();
    show(guide, BaseGuide::kSceneDepth);
    guide->activeGuide();
    ASSERT_TRUE(guide->isStoryStep());

    driver().tap({375, 667});
    driver().step();
    EXPECT_TRUE(data()->isLeadFinish(kStoryStep));
    EXPECT_EQ(beneath->touches, 0) << "the tap that closed the story went on to the screen";
}

TEST_F(BaseGuideTest, ABubbleLeftOfTheCentreIsMirroredWithItsTextReadable) {
    TestGuide* guide = startGuide(addButton());
    // Called directly with a hole of its own, in place of the story step on show. The hole spans
    // 50 to 150, so by the geometry above the bubble's middle would be at 150 + 120 + 8 = 278.
    guide->showDialogue(kButtonStep, Rect(50, 400, 100, 60));
    engine::Sprite* bubble = guide->getBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_FLOAT_EQ(bubble->getScaleX(), -1);
    EXPECT_GT(bubble->getPositionX(), 150.0f);
    // The label is mirrored inside the mirrored bubble: on the screen it reads left to right.
    EXPECT_FLOAT_EQ(bubble->getChildByTag(BaseGuide::kBubbleTextTag)->getScaleX() * bubble->getScaleX(), 1);
}

TEST_F(BaseGuideTest, TheHighlightedButtonRunsOnceAndTouchesOutsideTheHoleAreSwallowed) {
    data()->finishLead(kStoryStep);
    engine::ui::Button* button = addButton();
    TouchCounter* beneath = show(TouchCounter::create());
    TestGuide* guide = startGuide(button);
    ASSERT_EQ(guide->getCurrentStep(), kButtonStep);

    // Outside the hole the tap must do nothing at all: it does not reach the screen, press the
    // button or pass the step.
    driver().tap({100, 1200});
    driver().step();
    EXPECT_EQ(beneath->touches, 0);
    EXPECT_EQ(clicks_, 0);
    EXPECT_FALSE(data()->isLeadFinish(kButtonStep));

    // This tap is inside the hole. If the real touch also reached the button, the count would be
    // 2, as the guide presses it as well.
    driver().tap({600, 300});
    driver().step();
    EXPECT_EQ(clicks_, 1) << "pressed for the player, the real touch swallowed";
    EXPECT_TRUE(data()->isLeadFinish(kButtonStep));
    // The bubble step that follows highlights nothing: the whole screen is its hole, and the
    // touch that ends it reaches the screen beneath.
    EXPECT_EQ(guide->getCurrentStep(), kBubbleStep);
    // The same point that was swallowed during the button step now goes through.
    driver().tap({100, 1200});
    driver().step();
    EXPECT_TRUE(data()->isLeadFinish(kBubbleStep));
    EXPECT_EQ(beneath->touches, 1);
    EXPECT_EQ(guide->getParent(), nullptr) << "removed after its final step";
}

TEST_F(BaseGuideTest, AStepWaitingForItsScreenRetriesAfterAMoment) {
    data()->finishLead(kStoryStep);
    TestGuide* guide = startGuide(addButton());
    // Puts the guide between steps without passing one, so the retry has to come back to the same
    // button step.
    guide->delayActive();
    EXPECT_TRUE(guide->isBetweenSteps());
    // The extra 0.02 seconds carries the clock past the retry time, so that rounding of frame
    // times cannot leave it just short.
    driver().advance(BaseGuide::kRetrySeconds + 0.02f);
    EXPECT_FALSE(guide->isBetweenSteps());
    EXPECT_EQ(guide->getCurrentStep(), kButtonStep);
}

TEST_F(BaseGuideTest, TheBlockerTakesEveryTouchEvenFromAControlDrawnAboveIt) {
    // The blocker is at depth 1 and the control at depth 10 with its own touch priority, so the
    // blocker can win only by how touches are ordered, not by what is drawn on top.
    show(SwalowLayer::create(engine::Color4B(0, 0, 0, 100)), 1);
    TouchCounter* above = TouchCounter::create();
    above->setTouchPriority(-128);
    show(above, 10);
    driver().tap({375, 667});
    driver().step();
    EXPECT_EQ(above->touches, 0);
}

}  // namespace
