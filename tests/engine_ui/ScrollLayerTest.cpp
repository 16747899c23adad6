/*
 * Exercises a scrolling view in two ways: how it shares touches with the menus inside it, and how
 * it clips what it draws. The touch tests send taps and drags in world coordinates and compare the
 * content offset, the counters and the activated buttons. The clipping tests put a red fill larger
 * than the view into its container and look for red inside and outside the view. Lower touch
 * priorities are served first, so a menu's number decides whether it sees a touch before or after
 * the view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "Screenshot.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollLayer.h"

namespace {

using engine::Size;
using engine::Vec2;

// Counts the touches that reach it. Returning true from onTouchBegan claims the touch, which is
// what brings the matching onTouchEnded.
struct Catcher : engine::Layer {
    int began = 0;
    int ended = 0;
    bool onTouchBegan(engine::Touch*) override {
        ++began;
        return true;
    }
    void onTouchEnded(engine::Touch*) override { ++ended; }
};

class ScrollLayerTest : public engine_ui_test::SceneTest {};

// The overview map: a 670-wide view on a 2000 x 1671 content, with a menu at a lower priority.
TEST_F(ScrollLayerTest, DragsBothWaysWithoutHidingTheTouchFromWhatIsInside) {
    auto* view = engine::ScrollLayer::create(Size(670, 900));
    view->setDirection(engine::ScrollDirection::Both);
    view->setContainerSize(Size(2000, 1671));
    view->setTouchPriority(-1000);
    view->setPosition(40, 160);
    view->setContentOffset(Vec2(-110, -100));
    scene_->addChild(view);
    auto* menu = engine::createAutoreleased<Catcher>();
    menu->setTouchEnabled(true);
    // Served after the view at -1000, so the view has the touch first and must still let it
    // through.
    menu->setTouchPriority(-500);
    view->getContainer()->addChild(menu);

    EXPECT_EQ(view->getContentOffset(), Vec2(-110, -100));
    // The lowest offset is the view size less the content size, here (-1330, -771). The highest is
    // (0, 0), so offsets run between those two.
    EXPECT_EQ(view->minContainerOffset(), Vec2(670 - 2000, 900 - 1671));

    tap(300, 500);
    EXPECT_EQ(menu->ended, 1) << "a tap reaches the menu inside";
    EXPECT_FALSE(view->isTouchMoved());

    // The finger moves by -40 and 60. The content follows by somewhat less, about -30 and 45, with
    // 5.1 units allowed either way.
    drag(Vec2(300, 500), Vec2(260, 560));
    EXPECT_EQ(menu->began, 2) << "the menu sees the drag too, and can ask isTouchMoved()";
    EXPECT_TRUE(view->isTouchMoved());
    const Vec2 moved = view->getContentOffset();
    EXPECT_NEAR(moved.x, -110 - 30, 5.1);
    EXPECT_NEAR(moved.y, -100 + 45, 5.1);

    // Both axes are out of range and are held separately: x 100 comes back to 0, and y -5000 stops
    // at -771.
    view->setContentOffset(Vec2(100, -5000));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 900 - 1671));
}

TEST_F(ScrollLayerTest, ClipsItsContentToTheView) {
    auto* view = engine::ScrollLayer::create(Size(100, 100));
    view->setContainerSize(Size(100, 400));
    // The fill is 400 wide in a 100-wide view. At x 350 it would still be red if the view, which
    // ends at 300, did not clip it.
    auto* fill = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 400, 400);
    view->getContainer()->addChild(fill);
    view->setPosition(200, 200);
    scene_->addChild(view);
    engine_ui_test::Screenshot shot;
    ASSERT_TRUE(shot.ok());
    EXPECT_EQ(shot.at(250, 250), engine::Color3B(255, 0, 0));
    EXPECT_NE(shot.at(350, 250), engine::Color3B(255, 0, 0));
    EXPECT_NE(shot.at(250, 150), engine::Color3B(255, 0, 0));
}

// Scale, mirror and quarter turns keep the view a screen rectangle (a scissor); other angles go
// through masked layers. Either way only the view shows.
TEST_F(ScrollLayerTest, ClipsToTheViewUnderScaleMirrorAndRotation) {
    struct Case {
        const char* what;
        float scaleX, scaleY, rotation;
    };
    const Case cases[] = {
        {"plain", 1, 1, 0},         {"scaled", 2, 1.5f, 0},
        {"mirrored", -1, 1, 0},     {"upside down", 1, -1, 0},
        {"quarter turn", 1, 1, 90}, {"half turn, scaled", 1.5f, 1.5f, 180},
        {"45 degrees", 1, 1, 45},   {"mirrored at 30 degrees", -1.2f, 1, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene_->removeAllChildren();
        auto* holder = engine::Node::create();
        // The centre of the 750 x 1334 screen, so that the view and the points sampled around it
        // stay on screen however it is scaled or turned.
        holder->setPosition(375, 667);
        holder->setScale(c.scaleX, c.scaleY);
        holder->setRotation(c.rotation);
        scene_->addChild(holder);
        auto* view = engine::ScrollLayer::create(Size(100, 100));
        view->setContainerSize(Size(100, 400));
        auto* fill = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 1000, 1000);
        // Spreads the fill around the view on all four sides, so a sample outside the view would
        // be red if clipping failed.
        fill->setPosition(-500, -500);
        view->getContainer()->addChild(fill);
        holder->addChild(view);
        frame();
        engine_ui_test::Screenshot shot;
        ASSERT_TRUE(shot.ok());
        // Takes points in the view's own space and maps them through scale, mirror and turn, so
        // the same points serve every case. At scale 2, for example, 50 units across become 100
        // pixels.
        auto colourAt = [&](Vec2 local) {
            const Vec2 world = view->convertToWorldSpace(local);
            return shot.at(world.x, world.y);
        };
        EXPECT_EQ(colourAt({50, 50}), engine::Color3B(255, 0, 0));
        EXPECT_EQ(colourAt({10, 90}), engine::Color3B(255, 0, 0));
        // One point 30 units beyond each side of the 100 x 100 view.
        for (const Vec2 outside : {Vec2(50, 130), Vec2(130, 50), Vec2(-30, 50), Vec2(50, -30)}) {
            EXPECT_NE(colourAt(outside), engine::Color3B(255, 0, 0)) << outside.x << ", " << outside.y;
        }
    }
}

// Map buttons in one menu inside the overview (handled after the view) and a reward button at
// -2000 (handled before it): a drag of the map is no tap, whichever sees the touch first.
TEST_F(ScrollLayerTest, AMenuInsideIgnoresADraggedTouchAndTouchesOutsideTheView) {
    auto* view = engine::ScrollLayer::create(Size(670, 900));
    view->setDirection(engine::ScrollDirection::Both);
    view->setContainerSize(Size(2000, 1671));
    view->setTouchPriority(-1000);
    view->setPosition(40, 160);
    scene_->addChild(view);
    std::vector<std::string> activated;
    // Each call makes a menu of its own, because the touch priority belongs to the menu and not to
    // the item. The callback keeps the name pointer, so the name must outlive the button, as a
    // string literal does.
    auto addButton = [&](const char* name, int priority, Vec2 at) {
        auto* item = engine::MenuItemSprite::create(engine::Sprite::create(), engine::Sprite::create(),
                                                    [&activated, name](engine::Ref*) { activated.push_back(name); });
        // The sprites are made without a picture, so the item is given its touch area here.
        item->setContentSize(Size(100, 100));
        item->setPosition(at);
        engine::Menu* menu = engine::Menu::create({item});
        menu->setTouchPriority(priority);
        view->getContainer()->addChild(menu);
    };
    // View space = container space at offset (0, 0): world = container point + (40, 160).
    addButton("map", engine::Menu::kDefaultPriority, Vec2(200, 300));
    addButton("reward", -2000, Vec2(500, 300));
    // In world space this is (240, 1160), while the view ends at 160 + 900 = 1060. The last case
    // touches that point and must activate nothing.
    addButton("hidden", engine::Menu::kDefaultPriority, Vec2(200, 1000));  // above the 900-high view
    view->setContentOffset(Vec2(0, 0));

    struct Case {
        const char* what;
        Vec2 from;
        // World points the finger passes through in turn; an empty list makes the touch a tap. The
        // activated list then holds the names of the buttons expected to fire.
        std::vector<Vec2> moves;
        std::vector<std::string> activated;
    };
    // The wobble to (246, 464) is about 7.2 units long and stays a tap. The small steps are 5 each
    // but add up to 20, so distance has to be measured from the start of the touch. Moves of 20
    // and 40 are less than half the 100-wide button, so it is the drag, and not leaving the
    // button, that stops the activation. Coming back to the start does not undo it.
    const Case cases[] = {
        {"tap on the map button", {240, 460}, {}, {"map"}},
        {"tap on the reward button", {540, 460}, {}, {"reward"}},
        {"a wobble under 10 units is still a tap", {240, 460}, {{246, 464}, {240, 460}}, {"map"}},
        {"drag in small steps from the map button", {240, 460}, {{245, 460}, {250, 460}, {255, 460}, {260, 460}}, {}},
        {"drag in small steps from the reward button",
         {540, 460},
         {{545, 460}, {550, 460}, {555, 460}, {560, 460}},
         {}},
        {"one long move from the reward button", {540, 460}, {{580, 460}}, {}},
        {"one long move from the map button", {240, 460}, {{280, 460}}, {}},
        {"dragged away and back", {240, 460}, {{280, 460}, {240, 460}}, {}},
        {"a button outside the view", {240, 1160}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        activated.clear();
        // An earlier drag may have scrolled the content, and the touch points are worked out for
        // offset (0, 0).
        view->setContentOffset(Vec2(0, 0));
        down(c.from.x, c.from.y);
        // The finger lifts where the last move ended, or where it went down when there are no
        // moves.
        Vec2 last = c.from;
        for (const Vec2& m : c.moves) {
            move(m.x, m.y);
            last = m;
        }
        up(last.x, last.y);
        EXPECT_EQ(activated, c.activated);
    }
}

}  // namespace
