/*
 * Drives the widget tree with simulated touches and checks which widget gets them and in what
 * order its events arrive. Listeners and the click sound hook all append to one list of strings; a
 * test acts, then calls take() and compares everything logged since the last call. Layers, panels
 * and buttons are built by the fixture's helpers, so positions in the tests are plain scene
 * coordinates. The last tests cover name lookup, scrolling, sliders and check boxes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WidgetLayer.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::Panel;
using engine::ui::Widget;
using engine::ui::WidgetLayer;
using Event = Widget::TouchEventType;

const char* nameOf(Event e) {
    switch (e) {
        case Event::Began: return "began";
        case Event::Moved: return "moved";
        case Event::Ended: return "ended";
        case Event::Canceled: return "canceled";
    }
    // Reached only by a value outside the four cases; the switch has no default.
    return "?";
}

class WidgetLayerTest : public engine_ui_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The hook writes to the same list as the listeners, so the tests can see whether the
        // sound comes before or after an event.
        engine::Director::getInstance()->setClickSoundHook([this] { events_.push_back("click sound"); });
    }

    // A layer at `priority` whose root is a full-screen, untouchable panel.
    WidgetLayer* addLayer(int priority) {
        WidgetLayer* layer = WidgetLayer::create();
        // Smaller numbers are asked first: a popup at -2001 gets a touch before a page at -1000.
        layer->setTouchPriority(priority);
        Panel* root = Panel::create();
        root->setContentSize(Size(750, 1334));
        layer->addWidget(root);
        scene_->addChild(layer);
        return layer;
    }

    // A 100 x 50 button centred at (x, y) that logs "<name> <event>".
    Button* addButton(Widget* parent, const std::string& name, float x, float y) {
        Button* b = Button::create();
        b->setName(name);
        // With its position as the centre, a button at (200, 300) covers x 150 to 250 and y 275 to
        // 325. Panels and scroll views in these tests are placed by their lower left corner
        // instead.
        b->setContentSize(Size(100, 50));
        b->setPosition(x, y);
        listen(b);
        parent->addChild(b);
        return b;
    }

    // The name is read when an event arrives and not here, so it may be set later. The callback
    // holds the fixture's this pointer and must not run after the fixture is gone.
    void listen(Widget* w) {
        w->addTouchEventListener(
            [this](Widget* sender, Event e) { events_.push_back(sender->getName() + " " + nameOf(e)); });
    }

    // Hands over the log and leaves it empty, so each expectation covers only what happened since
    // the previous call.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(events_);
        return out;
    }

    std::vector<std::string> events_;
};

using Events = std::vector<std::string>;

TEST_F(WidgetLayerTest, ReleaseInsideEndsOutsideCancelsAndMovesAlwaysArrive) {
    WidgetLayer* layer = addLayer(0);
    EXPECT_EQ(layer->getRootWidget()->getTag(), -1);
    Button* ok = addButton(layer->getRootWidget(), "ok", 200, 300);

    down(200, 300);
    EXPECT_TRUE(ok->isHighlighted());
    // Leaving the button clears the highlight but does not end the touch: after the finger returns
    // to (210, 305), the release still counts as a click.
    move(400, 600);  // far outside: still told
    EXPECT_FALSE(ok->isHighlighted());
    move(210, 305);
    up(210, 305);
    EXPECT_EQ(take(), (Events{"ok began", "ok moved", "ok moved", "click sound", "ok ended"}));

    down(200, 300);
    // x 400 is beyond the button's right edge at 250. The release alone decides: without any move
    // before it the press is cancelled, and no sound plays.
    up(400, 300);
    EXPECT_EQ(take(), (Events{"ok began", "ok canceled"}));

    down(200, 300);
    // The point lies inside the button, so a cancelled touch never becomes a click, wherever the
    // finger is.
    touches().touchCancelled(1, {200, 300});
    EXPECT_EQ(take(), (Events{"ok began", "ok canceled"}));
}

TEST_F(WidgetLayerTest, ClickSoundPlaysBeforeEndedOnlyForListenedWidgetsWithTheFlag) {
    WidgetLayer* layer = addLayer(0);
    Button* plain = addButton(layer->getRootWidget(), "plain", 100, 100);
    Button* quiet = addButton(layer->getRootWidget(), "quiet", 300, 100);
    quiet->setClickSoundEnabled(false);
    // Has no listener at all, so its tap leaves neither an event nor a sound in the list.
    Button* deaf = Button::create();
    deaf->setContentSize(Size(100, 50));
    deaf->setPosition(500, 100);
    layer->getRootWidget()->addChild(deaf);

    tap(100, 100);
    tap(300, 100);
    tap(500, 100);
    EXPECT_EQ(take(), (Events{"plain began", "click sound", "plain ended", "quiet began", "quiet ended"}));

    // A replayed press takes the same path as a finger.
    plain->simulateTap();
    EXPECT_EQ(take(), (Events{"plain began", "click sound", "plain ended"}));
}

TEST_F(WidgetLayerTest, HigherPriorityLayerSwallowsOnlyTouchesOnItsWidgets) {
    WidgetLayer* page = addLayer(-1000);
    WidgetLayer* popup = addLayer(-2001);
    addButton(page->getRootWidget(), "page", 200, 300);
    addButton(popup->getRootWidget(), "popup", 200, 300);
    addButton(page->getRootWidget(), "pageOnly", 500, 300);

    tap(200, 300);
    EXPECT_EQ(take(), (Events{"popup began", "click sound", "popup ended"}));
    tap(500, 300);
    EXPECT_EQ(take(), (Events{"pageOnly began", "click sound", "pageOnly ended"}));

    // A touch-enabled full-size root blocks everything below it.
    popup->getRootWidget()->setTouchEnabled(true);
    tap(500, 300);
    EXPECT_EQ(take(), Events{});

    // A hidden layer takes nothing.
    popup->setVisible(false);
    tap(200, 300);
    EXPECT_EQ(take(), (Events{"page began", "click sound", "page ended"}));
}

TEST_F(WidgetLayerTest, TheTopmostVisibleTouchableWidgetInsideItsClipWins) {
    WidgetLayer* layer = addLayer(0);
    Widget* root = layer->getRootWidget();
    Button* under = addButton(root, "under", 200, 300);
    // Covers x 170 to 270 and "under" 150 to 250, so x 210 hits both. At equal z order the widget
    // added later is on top.
    Button* over = addButton(root, "over", 220, 300);
    tap(210, 300);
    EXPECT_EQ(take(), (Events{"over began", "click sound", "over ended"}));

    // A widget with touch switched off does not block: the tap falls through to the one beneath.
    over->setTouchEnabled(false);
    tap(210, 300);
    EXPECT_EQ(take(), (Events{"under began", "click sound", "under ended"}));

    over->setTouchEnabled(true);
    over->setLocalZOrder(-1);
    under->setLocalZOrder(1);
    tap(210, 300);
    EXPECT_EQ(take(), (Events{"under began", "click sound", "under ended"}));

    // Inside a hidden parent: not there. Outside a clipping parent's box: cut off.
    Panel* box = Panel::create();
    box->setContentSize(Size(100, 100));
    // The box spans 500 to 600 both ways. The button centred on its right edge reaches from x 550
    // to 650, so x 630 is on the button but outside the box, and x 590 is inside both.
    box->setPosition(500, 500);
    root->addChild(box);
    Button* clipped = addButton(box, "clipped", 100, 50);  // its centre is on the panel's right edge
    box->setVisible(false);
    tap(600, 550);
    EXPECT_EQ(take(), Events{});
    box->setVisible(true);
    box->setClippingEnabled(true);
    tap(630, 550);
    EXPECT_EQ(take(), Events{});
    tap(590, 550);
    EXPECT_EQ(take(), (Events{"clipped began", "click sound", "clipped ended"}));
    (void)clipped;
}

TEST_F(WidgetLayerTest, WidgetsRemovedDuringUseAreSafe) {
    WidgetLayer* layer = addLayer(0);
    Button* close = Button::create();
    close->setContentSize(Size(100, 50));
    close->setPosition(200, 300);
    layer->getRootWidget()->addChild(close);
    bool closed = false;
    // The widget removes itself from within its own callback and is used once more right after. It
    // must therefore stay alive until the callback returns, even if the parent held the last
    // reference.
    close->addTouchEventListener([&](Widget* sender, Event e) {
        if (e == Event::Ended) {
            sender->removeFromParent();
            closed = sender->getParent() == nullptr;
        }
    });
    tap(200, 300);
    frame();
    EXPECT_TRUE(closed);
    // This listener logs nothing itself, so the sound is the only entry.
    EXPECT_EQ(take(), Events{"click sound"});

    // A root the screen took out of its layer no longer takes touches.
    Button* other = addButton(layer->getRootWidget(), "other", 200, 300);
    layer->getRootWidget()->removeFromParent();
    frame();
    tap(200, 300);
    EXPECT_EQ(take(), Events{});
    (void)other;
}

TEST_F(WidgetLayerTest, FindsWidgetsByNameAnywhereInTheTree) {
    WidgetLayer* layer = addLayer(0);
    Panel* inner = Panel::create();
    inner->setName("Panel_1");
    layer->getRootWidget()->addChild(inner);
    Button* deep = addButton(inner, "Button_4", 0, 0);
    EXPECT_EQ(layer->getWidgetByName("Button_4"), deep);
    EXPECT_EQ(layer->getWidgetByName("Panel_1"), inner);
    EXPECT_EQ(layer->getWidgetByName("Button_5"), nullptr);
    // The search may also start at the scene, a plain node, and goes down through the layer to the
    // widgets.
    EXPECT_EQ(engine::ui::seekWidgetByName(scene_, "Button_4"), deep);
}

TEST_F(WidgetLayerTest, DragInAScrollViewCancelsTheChildAndScrolls) {
    WidgetLayer* layer = addLayer(0);
    auto* scroll = engine::ui::ScrollView::create();
    scroll->setContentSize(Size(300, 200));
    scroll->setPosition(100, 100);
    scroll->setInnerContainerSize(Size(300, 600));
    layer->getRootWidget()->addChild(scroll);
    // The view is 200 high and the content 600, so showing the top means shifting the content by
    // 200 - 600 = -400.
    EXPECT_EQ(scroll->getInnerOffset(), Vec2(0, -400)) << "the top of the content shows first";
    // addChild on the view puts the card into the inner container. Its world y is 100 + 550 - 400
    // = 250.
    Button* card = addButton(scroll, "card", 150, 550);  // in the inner container: world (250, 250)
    EXPECT_EQ(card->getParent(), scroll->getInnerContainer());

    tap(250, 250);
    EXPECT_EQ(take(), (Events{"card began", "click sound", "card ended"}));

    drag(Vec2(250, 250), Vec2(250, 290));
    Events events = take();
    // Guards front() and back() against an empty list. The number of moves in between is left
    // open.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events.front(), "card began");
    EXPECT_EQ(events.back(), "card canceled");
    // Of the 40 units dragged roughly 30 reach the content; the tolerance leaves room for how the
    // drag is split into steps.
    EXPECT_NEAR(scroll->getInnerOffset().y, -400 + 30, 5.1);

    scroll->jumpToBottom();
    EXPECT_EQ(scroll->getInnerOffset(), Vec2(0, 0));
    // Halfway between the top at -400 and the bottom at 0.
    scroll->jumpToPercentVertical(50);
    EXPECT_EQ(scroll->getInnerOffset(), Vec2(0, -200));

    // Growing the content keeps its top edge where it is.
    scroll->jumpToTop();
    // The new top offset is 200 - 800 = -600; keeping -400 would make the visible part jump.
    scroll->setInnerContainerSize(Size(300, 800));
    EXPECT_EQ(scroll->getInnerOffset(), Vec2(0, -600));
}

TEST_F(WidgetLayerTest, SliderFollowsTheFingerAndCheckBoxTogglesAfterEnded) {
    WidgetLayer* layer = addLayer(0);
    auto* slider = engine::ui::Slider::create();
    slider->setContentSize(Size(200, 20));
    slider->setPosition(300, 300);  // spans x 200..400
    std::vector<int> percents;
    slider->addEventListener(
        [&](engine::ui::Slider* s, engine::ui::Slider::EventType) { percents.push_back(s->getPercent()); });
    layer->getRootWidget()->addChild(slider);

    // The press itself already sets a value: (250 - 200) / 200 = 25 percent. x 350 gives 75, and x
    // 500 is held at 100. The release at the same place reports nothing new, hence three entries
    // for four touches.
    down(250, 300);
    move(350, 305);
    move(500, 305);  // past the end
    up(500, 305);
    EXPECT_EQ(percents, (std::vector<int>{25, 75, 100}));

    auto* box = engine::ui::CheckBox::create();
    box->setName("box");
    box->setContentSize(Size(40, 40));
    box->setPosition(300, 600);
    listen(box);
    // Logs to the same list as listen(), which is how the test sees that the state changes after
    // "ended".
    box->addEventListener([this](engine::ui::CheckBox*, engine::ui::CheckBox::EventType e) {
        events_.push_back(e == engine::ui::CheckBox::EventType::Selected ? "selected" : "unselected");
    });
    layer->getRootWidget()->addChild(box);
    tap(300, 600);
    tap(300, 600);
    // Pressed inside and released outside: cancelled, so the box keeps the unselected state that
    // the second tap left.
    down(300, 600);
    up(100, 100);
    EXPECT_EQ(take(), (Events{"box began", "click sound", "box ended", "selected", "box began", "click sound",
                              "box ended", "unselected", "box began", "box canceled"}));
    EXPECT_FALSE(box->isSelected());
}

}  // namespace
