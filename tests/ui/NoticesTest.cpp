// Toasts, the floating tip queue, the confirm dialog and the blocking tip, on game time.
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetLayer.h"
#include "ui/Notices.h"
#include "ui/TipLayer.h"
#include "ui/TipsLabel.h"
#include "ui/TongyongTips.h"
#include "ui/UiTags.h"
#include "ui/WidgetLookup.h"
#include "UiTestSupport.h"

namespace {

using ui_test::TouchCounter;
using ui_test::UiTest;

// Plays toasts, queued tips, dialogs and banners on the driver's clock and checks where they are
// and when they leave. Time moves through driver().step() and driver().advance(), so limits can be
// tested from both sides: still there just before, gone just after. Toasts are found as tagged
// children of their parent, in child order, so the last match is the newest. Queued tips go
// through the shared TipsLabel instance, which holds the queue and the label now playing.
std::vector<engine::Node*> childrenTagged(engine::Node* parent, int tag) {
    std::vector<engine::Node*> found;
    for (engine::Node* child : parent->getChildren()) {
        if (child->getTag() == tag) found.push_back(child);
    }
    return found;
}

TEST_F(UiTest, SevenCentredToastsStackInSixSlotsAndLeaveAfterTheirRise) {
    std::vector<float> ys;
    for (int i = 0; i < 7; ++i) {
        showStringCenter(("提示" + std::to_string(i)).c_str());
        ys.push_back(childrenTagged(scene(), kCentreToastTag).back()->getPositionY());
    }
    // Slots run 100, 50, ... -150 around the centre; the seventh takes the first one's slot.
    EXPECT_FLOAT_EQ(ys[6], ys[0]);
    // 667 is half the screen height. The top slot is at y = 767 and gives 0; the lowest is at y =
    // 517 and gives (767 - 517) / 50 = 5.
    for (float y : ys) {
        const float slot = (667 + 100 - y) / 50;
        // The cast cuts off any fraction, so the two sides are equal only for a whole slot number.
        EXPECT_FLOAT_EQ(slot, static_cast<float>(static_cast<int>(slot))) << y;
        EXPECT_GE(slot, 0);
        EXPECT_LE(slot, 5);
    }
    for (int i = 1; i < 7; ++i) {
        const float step = ys[i - 1] - ys[i];
        // Each toast sits 50 below the one before, except after the lowest slot, where it jumps
        // back up by 250. The jump may come at any i, so the test does not depend on which slot is
        // used first.
        EXPECT_TRUE(step == 50 || step == -250) << i;
    }
    EXPECT_EQ(childrenTagged(scene(), kCentreToastTag)[0]->getChildren()[0]->getDisplayedText(), "提示0");

    // All seven were made without a step in between, so they share one timeline: present after 2.5
    // s, gone by 2.7 s.
    driver().advance(2.5);
    EXPECT_EQ(childrenTagged(scene(), kCentreToastTag).size(), 7u);
    driver().advance(0.2);
    EXPECT_TRUE(childrenTagged(scene(), kCentreToastTag).empty());
}

TEST_F(UiTest, ALongCentredToastWrapsInsideTheScreenThroughItsGrowth) {
    showStringCenter("开启古橡林地到霜牙雪原的所有地图后，才能学习技能");
    for (int frame = 0; frame < 40; ++frame) {  // through the growth to 1.2 times and back
        driver().step();
        // Checked on every frame because a text that fits at normal size could still leave the
        // screen at its largest.
        EXPECT_EQ(driver().screenFaults(), "") << "frame " << frame;
    }
    EXPECT_EQ(childrenTagged(scene(), kCentreToastTag)[0]->getChildren()[0]->getDisplayedText(),
              "开启古橡林地到霜牙雪原的所有地图后，才能学习技能");
}

TEST_F(UiTest, CentredToastGoesOnTheGivenParent) {
    engine::Node* parent = show(engine::Node::create());
    showStringCenter("在这里", parent);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_TRUE(childrenTagged(scene(), kCentreToastTag).empty());
}

TEST_F(UiTest, PositionedToastRisesFadesAndLeaves) {
    // Counted before the toast is made, so the last check proves that it removed itself.
    const size_t before = scene()->getChildrenCount();
    showStringAtPos("+10", {200, 300}, {255, 0, 0});
    auto* label = dynamic_cast<engine::Label*>(scene()->getChildren().back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getColor(), engine::Color3B(255, 0, 0));
    // By now the label has risen more than 40 from y = 300 and begun to fade, but is still in the
    // scene; 0.15 s later it is gone.
    driver().advance(1.1);
    EXPECT_GT(label->getPositionY(), 340);
    EXPECT_LT(label->getOpacity(), 255);
    driver().advance(0.15);
    EXPECT_EQ(scene()->getChildrenCount(), before);
}

// Seconds from the first tip until each new tip label appears.
std::vector<double> tipStarts(engine::testing::Driver& driver, int tips) {
    std::vector<double> starts;
    engine::Label* shown = nullptr;
    // Gives up after 600 frames, ten seconds at 60 a second, so a stalled queue returns a short
    // list instead of looping for ever. Callers check the size before they index it.
    for (int frame = 0; frame < 60 * 10 && static_cast<int>(starts.size()) < tips; ++frame) {
        engine::Label* current = TipsLabel::getIns()->currentLabel();
        // A new tip is recognised by its label being a different object, not by its text.
        if (current != nullptr && current != shown) {
            shown = current;
            starts.push_back(frame / 60.0);
        }
        // Steps after looking, so a tip already showing at the start is recorded at 0 s.
        driver.step();
    }
    return starts;
}

TEST_F(UiTest, ALongTipQueuePlaysFaster) {
    for (const char* text : {"一", "二", "三", "四"}) addOneTips(text);
    const std::vector<double> starts = tipStarts(driver(), 4);
    ASSERT_EQ(starts.size(), 4u);
    // The first tip started alone (normal speed); the second found three queued (1.5 times as
    // fast: it hands over after 0.8 / 1.5 s); the third found two (normal again: 0.8 s).
    EXPECT_NEAR(starts[1] - starts[0], 0.8, 0.05);
    // 0.8 / 1.5 is about 0.53 s, or 32 frames; the tolerance of 0.05 s allows three frames either
    // way.
    EXPECT_NEAR(starts[2] - starts[1], 0.8 / 1.5, 0.05);
    EXPECT_NEAR(starts[3] - starts[2], 0.8, 0.05);
    EXPECT_EQ(TipsLabel::getIns()->currentLabel()->getString(), "四");
}

TEST_F(UiTest, TipQueuedWithoutAScenePlaysOnceOneRuns) {
    // Leaves the director without a scene, so the tips can only be queued and the pending flag
    // set.
    engine::Director::getInstance()->reset();
    addOneTips("离线收益");
    addOneTips("第二条");
    EXPECT_TRUE(data()->tipsPending);
    EXPECT_EQ(TipsLabel::getIns()->currentLabel(), nullptr);

    driver().runScene(engine::Scene::create());
    // Starts the waiting queue once a scene runs. The first tip queued plays first, and 1.0 s is
    // enough for the 0.8 s handover to the second.
    TipsLabel::getIns()->delayShow();
    ASSERT_NE(TipsLabel::getIns()->currentLabel(), nullptr);
    EXPECT_EQ(TipsLabel::getIns()->currentLabel()->getString(), "离线收益");
    driver().advance(1.0);
    EXPECT_EQ(TipsLabel::getIns()->currentLabel()->getString(), "第二条");
}

TEST_F(UiTest, StalledTipQueueIsDroppedAfterFiveSeconds) {
    addOneTips("旧的");
    addOneTips("也旧");
    // The scene goes away mid-tip: nothing hands over to the next one.
    driver().runScene(engine::Scene::create());
    driver().advance(6);
    // The lost tip never reported its end, so the queue still counts as showing. It is the next
    // addOneTips that notices the stall, not the passing of time.
    EXPECT_TRUE(TipsLabel::getIns()->isShowing());
    addOneTips("新的");
    // Without the drop the two old tips would be counted as well. The one left is the new tip,
    // already playing.
    EXPECT_EQ(TipsLabel::getIns()->queue().size(), 1u);
    EXPECT_EQ(TipsLabel::getIns()->currentLabel()->getString(), "新的");
}

TEST_F(UiTest, ConfirmDialogCallsTheTappedButtonsActionThenCloses) {
    TouchCounter* below = show(TouchCounter::create());
    engine::Node* opener = engine::Node::create();
    // The test's own reference keeps opener alive after the dialog lets go of it, so the count can
    // be read as 2 while open and 1 after closing.
    opener->retain();
    std::vector<std::string> calls;
    TipLayer* tip =
        TipLayer::create("确定吗？", TargetAction(opener, [&](engine::Ref*) { calls.push_back("confirm"); }));
    tip->setCancelCallback(TargetAction(nullptr, [&](engine::Ref*) { calls.push_back("cancel"); }));
    show(tip, 999);
    EXPECT_EQ(opener->getReferenceCount(), 2u);  // held by the dialog until it closes

    // The dialog must take touches over the whole screen, or the counter beneath it would see this
    // one.
    driver().tap({375, 1000});  // outside the buttons: swallowed
    EXPECT_EQ(below->touches, 0);
    EXPECT_TRUE(calls.empty());
    tip->retain();  // kept alive past its closing to look at it
    tapWidget(seekWidgetByName(tip, "Button_2"));
    driver().step();
    EXPECT_EQ(calls, std::vector<std::string>{"confirm"});
    EXPECT_EQ(tip->getParent(), nullptr);
    tip->release();
    EXPECT_EQ(opener->getReferenceCount(), 1u);
    opener->release();

    TipLayer* second = show(
        TipLayer::create("取消吗？", TargetAction(nullptr, [&](engine::Ref*) { calls.push_back("confirm"); })), 999);
    second->setCancelCallback(TargetAction(nullptr, [&](engine::Ref*) { calls.push_back("cancel"); }));
    tapWidget(seekWidgetByName(second, "Button_1"));
    // The list still holds "confirm" from the first dialog; the second adds only "cancel".
    EXPECT_EQ(calls, (std::vector<std::string>{"confirm", "cancel"}));
}

TEST_F(UiTest, ConfirmOnlyDialogCentresItsButton) {
    TipLayer* tip = show(TipLayer::create("好的"));
    tip->setNoCancel();
    engine::ui::Widget* cancel = seekWidgetByName(tip, "Button_1");
    engine::ui::Widget* confirm = seekWidgetByName(tip, "Button_2");
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_FALSE(cancel->isTouchEnabled());
    // The position is relative to the button's parent, whose origin lies at the screen's centre: 0
    // there is 375 in the world, half of the 750 width.
    EXPECT_FLOAT_EQ(confirm->getPositionX(), 0);
    EXPECT_FLOAT_EQ(confirm->getWorldPosition().x, 375);
    tip->setNoYes();
    EXPECT_FALSE(confirm->isVisible());
    // Has to undo setNoYes fully, touch included, since the tap below relies on it.
    tip->showYes();
    EXPECT_TRUE(confirm->isTouchEnabled());
    // Without an action the confirm button just closes.
    tip->retain();  // kept alive past its closing to look at it
    tapWidget(confirm);
    driver().step();
    EXPECT_EQ(tip->getParent(), nullptr);
    tip->release();
}

TEST_F(UiTest, BlockingTipStopsEveryTouchUntilRemovedByItsTag) {
    TouchCounter* below = TouchCounter::create();
    // A priority this far below zero puts the counter ahead of ordinary listeners, so the tip has
    // to block even that one.
    below->setTouchPriority(-100000);
    show(below);
    showBlockingTip("存档7异常！", 963852);
    driver().step();
    engine::Node* tip = scene()->getChildByTag(963852);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getLocalZOrder(), 99999);
    EXPECT_FALSE(seekWidgetByName(tip, "Button_1")->isVisible());
    EXPECT_FALSE(seekWidgetByName(tip, "Button_2")->isVisible());
    driver().tap({375, 667});
    EXPECT_EQ(below->touches, 0);

    EXPECT_TRUE(removeBlockingTip(963852));
    // The result tells whether a tip with that tag was found, so the second removal returns false.
    EXPECT_FALSE(removeBlockingTip(963852));
    driver().step();
    driver().tap({375, 667});
    // One touch in total: the tap made while the tip was up was dropped, not delivered later.
    EXPECT_EQ(below->touches, 1);
}

TEST_F(UiTest, BannerWaitsSlidesUpAndLeavesWithItsSound) {
    TongyongTips* banner = show(TongyongTips::create("木材+10"), 99);
    EXPECT_FLOAT_EQ(banner->getPositionY(), 1334 - 300);
    EXPECT_EQ(driver().audioCalls(), std::vector<std::string>{"playEffect ms/shiquziyuan.mp3"});
    // The banner holds its place for at least 0.9 s, then slides and is removed before 1.55 s have
    // passed. The sound was already played before the clock moved.
    driver().advance(0.9);
    EXPECT_FLOAT_EQ(banner->getPositionY(), 1334 - 300);
    banner->retain();  // kept alive past its leaving to look at it
    driver().advance(0.65);
    EXPECT_EQ(banner->getParent(), nullptr);
    banner->release();
}

}  // namespace
