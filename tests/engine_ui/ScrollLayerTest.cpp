#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "Screenshot.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollLayer.h"

namespace {

using engine::Size;
using engine::Vec2;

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
    menu->setTouchPriority(-500);
    view->getContainer()->addChild(menu);

    EXPECT_EQ(view->getContentOffset(), Vec2(-110, -100));
    EXPECT_EQ(view->minContainerOffset(), Vec2(670 - 2000, 900 - 1671));

    tap(300, 500);
    EXPECT_EQ(menu->ended, 1) << "a tap reaches the menu inside";
    EXPECT_FALSE(view->isTouchMoved());

    drag(Vec2(300, 500), Vec2(260, 560));
    EXPECT_EQ(menu->began, 2) << "the menu sees the drag too, and can ask isTouchMoved()";
    EXPECT_TRUE(view->isTouchMoved());
    const Vec2 moved = view->getContentOffset();
    EXPECT_NEAR(moved.x, -110 - 30, 5.1);
    EXPECT_NEAR(moved.y, -100 + 45, 5.1);

    view->setContentOffset(Vec2(100, -5000));
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 900 - 1671));
}

TEST_F(ScrollLayerTest, ClipsItsContentToTheView) {
    auto* view = engine::ScrollLayer::create(Size(100, 100));
    view->setContainerSize(Size(100, 400));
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

}  // namespace
