/*
 * Sends touches through Driver and checks which handlers receive them and in what order. Recording
 * layers append entries such as "map.began#0", made of name, phase and touch id, to one journal in
 * Stage, so comparing the journal checks delivery and order together. Small Layer subclasses cover
 * removal from inside a callback, and a Menu covers activation by tap. A layer takes part only
 * while it is touch-enabled and its scene is running.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Driver.h"

using namespace engine;
using engine::testing::Driver;
using fixtures::RecordingLayer;
using Journal = std::vector<std::string>;

namespace {

// The journal is declared before the driver and so is destroyed after it; the layers write to it
// through a pointer.
struct Stage {
    Journal journal;
    Driver driver;
    Scene* scene = Scene::create();
    Stage() { driver.runScene(scene); }
    // A layer with claims set to false records the began phase but receives none of the later
    // phases of that touch.
    RecordingLayer* layer(const std::string& name, int priority, bool swallows, bool claims = true) {
        auto* l = RecordingLayer::create(name, &journal, priority, swallows, claims);
        scene->addChild(l);
        return l;
    }
};

}  // namespace

TEST(TouchPriority, LowerNumbersFirstEqualPrioritiesNewestFirstAndSwallowStops) {
    Stage stage;
    stage.layer("map", 0, true);
    stage.layer("zoom", -999, false);
    stage.layer("guide", -9999, false, false);  // looks, does not claim
    stage.layer("older", -2000, false);
    stage.layer("popup", -2000, true);  // same priority, registered later: first
    // guide is asked first and declines. popup and older share -2000, and popup wins as the newer
    // one; it swallows, so older, zoom and map never hear of the touch.
    stage.driver.tap(Vec2(10, 10));
    EXPECT_EQ(stage.journal, (Journal{"guide.began#0", "popup.began#0", "popup.ended#0"}));

    stage.journal.clear();
    stage.scene->getChildByName("popup")->removeFromParent();
    stage.driver.tap(Vec2(10, 10));
    // A claim without swallowing lets later handlers see the touch; all get the end in order.
    EXPECT_EQ(stage.journal, (Journal{"guide.began#0", "older.began#0", "zoom.began#0", "map.began#0", "older.ended#0",
                                      "zoom.ended#0", "map.ended#0"}));
}

TEST(TouchPriority, ChangingAPriorityResortsAndMovesGoInPriorityOrder) {
    Stage stage;
    RecordingLayer* map = stage.layer("map", 0, true);
    stage.layer("zoom", -999, false);
    // The change must take effect on a layer that is already registered: at -1000 map moves ahead
    // of zoom at -999 and, as it swallows, keeps both the began and the moved phase from it.
    map->setTouchPriority(-1000);
    stage.driver.touchDown(0, Vec2(1, 1));
    stage.driver.touchMove(0, Vec2(5, 5));
    EXPECT_EQ(stage.journal, (Journal{"map.began#0", "map.moved#0"}));
}

TEST(TouchDispatch, HandlersAddedOrRemovedDuringADispatchWaitUntilItEnds) {
    Stage stage;
    RecordingLayer* button = stage.layer("button", 0, false);
    RecordingLayer* below = stage.layer("below", 10, false);
    // Runs in the middle of the dispatch of the release. popup would outrank both layers at -3000
    // but must not see this release, and below loses its ended call although it had claimed the
    // touch.
    button->onEnded = [&] {
        // A pop-up opened by the release does not receive this touch; the layer removed now
        // gets no more calls in this dispatch.
        stage.layer("popup", -3000, true);
        below->removeFromParent();
    };
    stage.driver.tap(Vec2(1, 1));
    EXPECT_EQ(stage.journal, (Journal{"button.began#0", "below.began#0", "button.ended#0"}));
    stage.journal.clear();
    // By now popup is registered; it comes first and swallows, so button stays silent and its
    // onEnded does not open a second one.
    stage.driver.tap(Vec2(1, 1));
    EXPECT_EQ(stage.journal, (Journal{"popup.began#0", "popup.ended#0"}));
}

TEST(TouchDispatch, ALayerRemovingItselfInItsCallbackStaysAliveUntilItReturns) {
    Stage stage;
    // The destructor clears a flag owned by the test, so destruction can be observed without
    // touching the object afterwards.
    struct Dialogue : Layer {
        bool* alive;
        bool callbackRan = false;
        ~Dialogue() override { *alive = false; }
        bool onTouchBegan(Touch*) override { return true; }
        void onTouchEnded(Touch*) override {
            removeFromParent();
            callbackRan = getName() == "dialogue";  // members still readable
        }
    };
    bool alive = true;
    auto* dialogue = createAutoreleased<Dialogue>();
    dialogue->alive = &alive;
    dialogue->setName("dialogue");
    dialogue->setTouchEnabled(true);
    stage.scene->addChild(dialogue);
    bool ran = false;
    // This extra reference only lets the test read callbackRan after the tap. The value is copied
    // out before release(), after which the pointer must not be used.
    dialogue->retain();
    stage.driver.tap(Vec2(1, 1));
    ran = dialogue->callbackRan;
    dialogue->release();
    EXPECT_TRUE(ran);
    // Destruction is only required after a further frame, not at the moment of release().
    stage.driver.step();
    EXPECT_FALSE(alive);
}

TEST(TouchDispatch, ASwallowingLayerRemovingItselfAsItClaimsStillHidesTheTouch) {
    Stage stage;
    stage.layer("below", 0, true);
    struct Panel : Layer {
        // The layer is already out of the scene when it returns its claim, so the dispatcher has
        // to honour the claim of a handler that is no longer registered. The swallowing relies on
        // the Layer default, as nothing here sets it.
        bool onTouchBegan(Touch*) override {
            removeFromParent();
            return true;
        }
    };
    auto* panel = createAutoreleased<Panel>();
    panel->retain();  // looked at after the frame that frees what nothing holds
    panel->setTouchPriority(-2000);
    panel->setTouchEnabled(true);
    stage.scene->addChild(panel);
    stage.driver.tap(Vec2(1, 1));
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_TRUE(stage.journal.empty());
    stage.driver.tap(Vec2(1, 1));
    EXPECT_EQ(stage.journal, (Journal{"below.began#0", "below.ended#0"}));
    panel->release();
}

TEST(TouchDispatch, SeveralTouchIdsAreFollowedSeparately) {
    Stage stage;
    stage.layer("pinch", -999, false);
    // The distance grows from 100 to 300 in two steps, and each step moves both fingers, which
    // gives the four moved entries between the two began and the two ended ones.
    stage.driver.pinch(Vec2(375, 667), 100, 300, 2);
    EXPECT_EQ(stage.journal, (Journal{"pinch.began#0", "pinch.began#1", "pinch.moved#0", "pinch.moved#1",
                                      "pinch.moved#0", "pinch.moved#1", "pinch.ended#0", "pinch.ended#1"}));
    // Touches are forgotten once they end; a leftover id would show up in this count.
    EXPECT_EQ(Director::getInstance()->getTouchDispatcher()->activeTouchCount(), 0u);
}

TEST(TouchDispatch, LayersRegisterWhileRunningAndACoveredSceneGetsNoTouches) {
    Stage stage;
    RecordingLayer* map = stage.layer("map", 0, true);
    // Disabling touches unregisters the layer, so the first tap reaches nobody.
    map->setTouchEnabled(false);
    stage.driver.tap(Vec2(1, 1));
    map->setTouchEnabled(true);
    Director::getInstance()->pushScene(Scene::create());
    // The step lets the pushed scene take over before the tap. After popScene() the map receives
    // touches again without being enabled a second time.
    stage.driver.step();
    stage.driver.tap(Vec2(1, 1));
    EXPECT_TRUE(stage.journal.empty());
    Director::getInstance()->popScene();
    stage.driver.step();
    stage.driver.tap(Vec2(1, 1));
    EXPECT_EQ(stage.journal, (Journal{"map.began#0", "map.ended#0"}));
}

TEST(TouchDispatch, DisablingCancelsClaimedTouchesAndDropsEvents) {
    Stage stage;
    stage.layer("map", 0, true);
    stage.driver.touchDown(0, Vec2(1, 1));
    TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
    // The claimed touch is cancelled, so map can drop its state. The release and the whole tap
    // sent while disabled are lost and are not replayed when the dispatcher is enabled again.
    dispatcher->setEnabled(false);
    stage.driver.touchUp(0, Vec2(1, 1));
    stage.driver.tap(Vec2(1, 1));
    dispatcher->setEnabled(true);
    EXPECT_EQ(stage.journal, (Journal{"map.began#0", "map.cancelled#0"}));
}

TEST(MenuTouch, ATapOnAnItemActivatesItAndADragInsideAScrollingMenuDoesNot) {
    Stage stage;
    int activated = 0;
    auto* item = MenuItemSprite::create(Sprite::create(), Sprite::create(), [&](Ref*) { ++activated; });
    item->setContentSize(Size(100, 60));
    item->setPosition(Vec2(200, 300));
    Menu* menu = Menu::create({item});
    stage.scene->addChild(menu);
    RecordingLayer* behind = stage.layer("behind", 0, true);
    (void)behind;

    // The point is 40 and 20 away from the item's position, still within its 100 x 60 area.
    stage.driver.tap(Vec2(240, 320));
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(stage.journal.empty());  // the menu swallowed it

    stage.driver.tap(Vec2(100, 100));  // outside: the menu claims nothing
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(stage.journal.front(), "behind.began#0");

    menu->setIgnoresDraggedTouches(true);
    // The drag begins on the item and moves 30 units in three steps. With dragged touches ignored,
    // the release no longer counts as a tap, so the count stays at 1.
    stage.driver.drag(Vec2(200, 300), Vec2(200, 330), 3);
    EXPECT_EQ(activated, 1);
    // activate() runs the callback without any touch, but a disabled item ignores the call.
    item->activate();
    EXPECT_EQ(activated, 2);
    item->setEnabled(false);
    item->activate();
    EXPECT_EQ(activated, 2);
}
