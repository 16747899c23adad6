/*
 * Checks the screen checker: a sound screen must give no fault, and each screen with one planted
 * mistake must give exactly that fault. The fixture's helpers build pages, buttons and texts in
 * the scene, and check() runs a frame and then hands the scene and the touch dispatch to
 * checkScreen. Buttons under a full-screen pop-up are out of play, while one under a partial strip
 * counts as covered.
 */
#include <gtest/gtest.h>

#include <string>

#include "SceneFixture.h"
#include "engine/scene/Label.h"
#include "engine/testing/ScreenCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetLayer.h"

namespace {

using engine::Size;
using engine::Vec2;
using engine::testing::ScreenFault;
using engine::ui::Button;
using engine::ui::Panel;
using engine::ui::WidgetLayer;

class ScreenCheckTest : public engine_ui_test::SceneTest {
public:  // the planting functions of the cases below build on these
    // The planting functions work through a ScreenCheckTest reference, from which a protected
    // member could not be reached in a derived test.
    engine::Scene* scene() { return scene_; }
    // A page: a full-screen layer whose root panel takes no touch.
    WidgetLayer* addPage(int priority = 0) {
        WidgetLayer* layer = WidgetLayer::create();
        // Lower numbers are served first, so a pop-up at -10 gets a touch before a page at 0.
        layer->setTouchPriority(priority);
        Panel* root = Panel::create();
        root->setName("root");
        root->setAnchorPoint(Vec2::ZERO);
        root->setContentSize(Size(750, 1334));
        layer->addWidget(root);
        scene_->addChild(layer);
        return layer;
    }
    // The button is 100 x 50 and takes touches, so two of them placed less than 100 apart on one
    // row overlap.
    Button* addButton(engine::Node* parent, const std::string& name, float x, float y) {
        Button* button = Button::create();
        button->setName(name);
        button->setContentSize(Size(100, 50));
        button->setPosition(x, y);
        button->setTouchEnabled(true);
        button->addTouchEventListener([](engine::ui::Widget*, engine::ui::Widget::TouchEventType) {});
        parent->addChild(button);
        return button;
    }
    engine::Label* addText(engine::Node* parent, const std::string& name, const std::string& text, float x, float y) {
        engine::Label* label = engine::Label::create(text, "Helvetica", 24);
        label->setName(name);
        label->setPosition(x, y);
        parent->addChild(label);
        return label;
    }
    std::vector<ScreenFault> check() {
        // Runs a frame first, so the check looks at the scene after it has been updated and not at
        // freshly added nodes.
        frame();
        return engine::testing::checkScreen(scene_, Size(750, 1334), touches());
    }
};

TEST_F(ScreenCheckTest, SoundScreenHasNoFault) {
    WidgetLayer* page = addPage();
    addButton(page->getRootWidget(), "ok", 375, 200);
    addText(page->getRootWidget(), "title", "标题", 375, 1200);
    // A list row scrolled out of its clipped list is not drawn, so it cannot leave the screen.
    auto* list = engine::ui::ScrollView::create();
    list->setAnchorPoint(Vec2::ZERO);
    list->setContentSize(Size(750, 400));
    list->setClippingEnabled(true);
    page->getRootWidget()->addChild(list);
    addText(list, "hidden row", "一行", 375, -300);
    // A pop-up laid over the whole screen puts the page's buttons out of play.
    WidgetLayer* popup = addPage(-10);
    // Roots made by addPage take no touch, so without this line the pop-up would not stop touches
    // meant for the page below.
    popup->getRootWidget()->setTouchEnabled(true);
    addButton(popup->getRootWidget(), "close", 600, 1000);
    // Comparing the description with an empty string makes a failure print the faults themselves.
    EXPECT_EQ(engine::testing::describeFaults(check()), "");
}

TEST_F(ScreenCheckTest, EachPlantedFaultIsFound) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the test and the page
        // as arguments.
        void (*plant)(ScreenCheckTest&, WidgetLayer*);
        ScreenFault::Kind kind;
        const char* node;
    };
    // Each case plants one mistake on an empty page. The first label is placed at x 760, 10 units
    // past the right edge of the 750-wide screen.
    const Case cases[] = {
        {"a label pushed off screen",
         [](ScreenCheckTest& t, WidgetLayer* page) { t.addText(page->getRootWidget(), "notice", "很长的提示", 760, 600); },
         ScreenFault::Kind::TextOffScreen, "root/notice"},
        {"a widget laid over a button",
         [](ScreenCheckTest& t, WidgetLayer* page) {
             t.addButton(page->getRootWidget(), "settings", 100, 1200);
             // The centres are 50 apart and the buttons 100 wide, so half of each overlaps. The
             // later child lies on top, which is why the earlier one, settings, is the one
             // reported.
             t.addButton(page->getRootWidget(), "gift", 150, 1200);
         },
         ScreenFault::Kind::ButtonCovered, "root/settings"},
        {"a strip of a higher layer over a button",
         [](ScreenCheckTest& t, WidgetLayer* page) {
             t.addButton(page->getRootWidget(), "back", 100, 1200);
             WidgetLayer* strip = WidgetLayer::create();
             // Puts the strip before the page, which has priority 0. The panel spans (0, 1100) to
             // (400, 1300), so the button at (100, 1200) lies wholly under it.
             strip->setTouchPriority(-5);
             Panel* panel = Panel::create();
             panel->setName("strip");
             panel->setAnchorPoint(Vec2::ZERO);
             panel->setContentSize(Size(400, 200));
             panel->setPosition(0, 1100);
             // The strip covers the button because it takes the touch, not merely because it is
             // drawn above it.
             panel->setTouchEnabled(true);
             strip->addWidget(panel);
             t.scene()->addChild(strip);
         },
         ScreenFault::Kind::ButtonCovered, "root/back"},
        {"a mirrored label",
         [](ScreenCheckTest& t, WidgetLayer* page) {
             engine::Node* flipped = engine::Node::create();
             flipped->setName("enemy");
             // The flip is on the parent while the label keeps its own scale, so the checker has
             // to take the ancestors' scale into account.
             flipped->setScaleX(-1);
             flipped->setPosition(400, 600);
             page->getRootWidget()->addChild(flipped);
             t.addText(flipped, "name", "骑士", 0, 0);
         },
         ScreenFault::Kind::TextMirrored, "root/enemy/name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the previous case's page; its fault would otherwise be counted again here.
        scene_->removeAllChildren();
        WidgetLayer* page = addPage();
        c.plant(*this, page);
        const auto faults = check();
        // Exactly one fault also proves that a mistake does not set off other reports. Being an
        // ASSERT, it keeps faults[0] below from being read on an empty list.
        ASSERT_EQ(faults.size(), 1u) << engine::testing::describeFaults(faults);
        EXPECT_EQ(faults[0].kind, c.kind);
        // A substring match, so the reported path may hold more than the part given in the case.
        EXPECT_NE(faults[0].node.find(c.node), std::string::npos) << faults[0].node;
    }
}

}  // namespace
