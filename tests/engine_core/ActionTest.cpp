/*
 * Pins down in which frame actions end, in what order they run beside timers, and what stopping,
 * removing or covering a node does to them. Each test builds a Stage, gives a node its actions and
 * then moves time by hand: step counts frames of 1/60 second, stepBy takes one frame of a given
 * length and advance takes seconds. Nothing waits for real time, so frame numbers can be checked
 * exactly. Two switches reach beyond a single node, the scheduler's time scale and the visual-work
 * flag.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>

#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Driver.h"

using namespace engine;
using engine::testing::Driver;

namespace {

// The pixels are opaque white in either byte order, since all four bytes are equal. The tests use
// the size to tell one texture from another.
Texture2D* solidTexture(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, 0xFFFFFFFF);
    return Texture2D::createWithSurface(s, "solid");
}

// Members are initialised in the order they are declared, so the driver is up before Scene::create
// runs, and both exist when the constructor body starts the scene.
struct Stage {
    Driver driver;
    Scene* scene = Scene::create();
    Stage() { driver.runScene(scene); }
    Sprite* sprite() {
        Sprite* s = Sprite::createWithTexture(solidTexture(8, 8));
        scene->addChild(s);
        return s;
    }
};

}  // namespace

TEST(ActionTiming, EveryActionEndsInTheFrameItsDurationIsReachedUnderEachTimeScale) {
    struct Case {
        const char* what;
        float duration;
        std::function<Action*(Node*)> make;
        std::function<void(Node*)> checkFinal;
    };
    // Each node starts at (10, 10), unrotated, so "move by" ends at (10, 110) and "repeat n" at 4
    // x 10 = 40 degrees. Rotating to 350 takes the short way round and ends at -10.
    const Case cases[] = {
        {"move to", 0.2f, [](Node*) { return MoveTo::create(0.2f, Vec2(275, 40)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(275, 40)); }},
        {"move by", 0.5f, [](Node*) { return MoveBy::create(0.5f, Vec2(0, 100)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(10, 110)); }},
        {"scale to x, y", 3.5f, [](Node*) { return ScaleTo::create(3.5f, 1.1f, 1.0f); },
         [](Node* n) {
             // Exact equality is meant: the last frame has to land on the target value itself, not
             // on a sum of rounded steps.
             EXPECT_EQ(n->getScaleX(), 1.1f);
             EXPECT_EQ(n->getScaleY(), 1.0f);
         }},
        {"scale by", 0.3f, [](Node*) { return ScaleBy::create(0.3f, -2); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), -2.0f); }},
        {"rotate to (short way)", 0.3f, [](Node*) { return RotateTo::create(0.3f, 350); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -10); }},
        {"rotate by", 2.0f, [](Node*) { return RotateBy::create(2.0f, 40); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 40); }},
        {"fade in", 1.0f, [](Node*) { return FadeIn::create(1.0f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"fade out", 0.3f, [](Node*) { return FadeOut::create(0.3f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"fade to", 0.8f, [](Node*) { return FadeTo::create(0.8f, 100); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 100); }},
        {"delay", 4.5f, [](Node*) { return DelayTime::create(4.5f); }, [](Node*) {}},
        {"blink", 1.0f, [](Node*) { return Blink::create(1.0f, 3); }, [](Node* n) { EXPECT_TRUE(n->isVisible()); }},
        {"sequence sums", 0.7f,
         [](Node*) {
             // The durations add up, 0.2 + 0.5 = 0.7 seconds, and the finished move keeps its 5
             // units through the delay.
             return Sequence::create({MoveBy::create(0.2f, Vec2(5, 0)), DelayTime::create(0.5f)});
         },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(15, 10)); }},
        {"spawn lasts as its longest member", 1.0f,
         [](Node*) {
             // The move is done after 0.3 seconds and must hold (10, 130) until the fade finishes
             // at 1.0.
             return Spawn::create({MoveBy::create(0.3f, Vec2(0, 120)), FadeOut::create(1.0f)});
         },
         [](Node* n) {
             EXPECT_EQ(n->getPosition(), Vec2(10, 130));
             EXPECT_EQ(n->getOpacity(), 0);
         }},
        {"repeat n", 1.0f, [](Node*) { return Repeat::create(RotateBy::create(0.25f, 10), 4); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 40); }},
        {"animate", 1.0f,
         [](Node*) {
             Animation* a = Animation::create();
             // The widths run from 4 to 7, so a final content width of 7 shows that the fourth
             // frame is the one displayed. Four frames of 0.25 seconds fill the one second.
             for (int i = 0; i < 4; ++i) a->addSpriteFrame(SpriteFrame::create(solidTexture(4 + i, 4)));
             a->setDelayPerUnit(0.25f);
             return Animate::create(a);
         },
         [](Node* n) { EXPECT_EQ(n->getContentSize().width, 7); }},
    };
    for (float scale : {1.0f, 2.0f, 4.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at x" + std::to_string(static_cast<int>(scale)));
            // A new stage for each case keeps actions and positions of the previous case out of
            // this one.
            Stage stage;
            Director::getInstance()->getScheduler()->setTimeScale(scale);
            Sprite* node = stage.sprite();
            node->setPosition(Vec2(10, 10));
            node->runAction(c.make(node));
            // Frames of 1/60 s scaled: the first frame whose total reaches the duration.
            const int frames = static_cast<int>(std::ceil(c.duration * 60 / scale - 1e-4));
            // Stopping one frame short and then taking the last one catches an action that ends
            // early as well as one that ends late.
            stage.driver.step(frames - 1);
            EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "ended early";
            stage.driver.step();
            EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "not ended in frame " << frames;
            c.checkFinal(node);
        }
    }
}

TEST(ActionTiming, SequenceCarriesLeftoverTimeAndRunsInstantStepsInTheFrameTheyAreReached) {
    Stage stage;
    Sprite* node = stage.sprite();
    std::vector<std::string> events;
    node->runAction(Sequence::create({
        MoveBy::create(0.25f, Vec2(100, 0)),
        CallFuncN::create([&](Node* n) { events.push_back("landed at " + std::to_string(int(n->getPositionX()))); }),
        MoveBy::create(0.25f, Vec2(100, 0)),
    }));
    stage.driver.stepBy(0.1f);
    stage.driver.stepBy(0.1f);
    EXPECT_TRUE(events.empty());
    stage.driver.stepBy(0.1f);  // 0.05 s past the first move
    EXPECT_EQ(events, std::vector<std::string>{"landed at 100"});
    // The frame has 0.05 of its 0.1 seconds left after the first move, a fifth of the second move,
    // so it ends at 100 + 20. The callback in between still saw exactly 100.
    EXPECT_NEAR(node->getPositionX(), 120, 1e-3);
}

TEST(ActionTiming, ActionsRunBeforeTimersInTheSameFrame) {
    Stage stage;
    Sprite* node = stage.sprite();
    std::vector<std::string> order;
    // Timer and action are both due after 0.05 seconds, which is the third frame. The timer is
    // registered first, so the expected order does not follow from the order of registration.
    node->schedule([&](float) { order.push_back("timer"); }, "tick", 0.05f);
    node->runAction(Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] { order.push_back("action"); })}));
    stage.driver.step(2);
    EXPECT_TRUE(order.empty());
    stage.driver.step();
    EXPECT_EQ(order, (std::vector<std::string>{"action", "timer"}));
}

TEST(ActionTiming, RepeatForeverNeverEndsAndCarriesLeftoverIntoTheNextRound) {
    Stage stage;
    Sprite* node = stage.sprite();
    node->runAction(RepeatForever::create(RotateBy::create(2.0f, 40)));
    // One long frame covers two and a half rounds: 5 / 2 x 40 = 100 degrees. Dropping the leftover
    // at the end of a round would give less.
    stage.driver.stepBy(5.0f);
    EXPECT_NEAR(node->getRotation(), 100, 1e-3);
    stage.driver.advance(600);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// A run that draws nothing: what only changes the picture ends at once or never starts, and
// inside a sequence with a callback it keeps its time; moves that are not marked run as before.
TEST(ActionTiming, WithoutVisualWorkPicturesJumpToTheirEndAndRulesKeepTheirFrames) {
    Stage stage;
    // The flag is static and applies to all actions, so it is set back at the end of the test.
    Action::setVisualWork(false);
    Sprite* fading = stage.sprite();
    fading->runAction(FadeOut::create(1.0f));
    // No frame has run yet: the fade has already jumped to its end inside runAction.
    EXPECT_EQ(fading->getOpacity(), 0);
    Sprite* turning = stage.sprite();
    // This repeats without end and changes nothing but the picture, so there is no final state to
    // jump to. It is never started, and the rotation is still 0 at the end.
    turning->runAction(RepeatForever::create(Sequence::create({RotateBy::create(1.0f, 90), FadeIn::create(1.0f)})));
    Sprite* drifting = stage.sprite();
    std::vector<std::string> events;
    // The callback makes the timing matter, so the sequence keeps its half second. The marked move
    // skips its intermediate positions: x is still 0 at 0.25 seconds and 100 when the callback
    // runs.
    drifting->runAction(
        Sequence::create({visualOnly(MoveBy::create(0.5f, Vec2(100, 0))), CallFuncN::create([&](Node* n) {
                              events.push_back("drifted to " + std::to_string(int(n->getPositionX())));
                          })}));
    Sprite* walking = stage.sprite();
    // A move without the mark counts as part of the rules and passes through its positions: a
    // quarter of 600 is 150 after 0.25 seconds.
    walking->runAction(MoveTo::create(1.0f, Vec2(600, 0)));
    EXPECT_EQ(fading->getNumberOfRunningActions() + turning->getNumberOfRunningActions(), 0u);

    stage.driver.stepBy(0.25f);
    EXPECT_EQ(drifting->getPositionX(), 0);
    EXPECT_NEAR(walking->getPositionX(), 150, 1e-3);
    EXPECT_TRUE(events.empty());
    stage.driver.stepBy(0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"drifted to 100"});
    EXPECT_EQ(turning->getRotation(), 0);
    Action::setVisualWork(true);
}

TEST(ActionControl, StoppingLeavesTheNodeWhereItIsAndOnlyTheStoppedActionEnds) {
    Stage stage;
    Sprite* node = stage.sprite();
    Action* walk = node->runAction(MoveTo::create(1.0f, Vec2(600, 0)));
    Action* fade = node->runAction(FadeOut::create(1.0f));
    // The tag can be set after the action has started, since it is looked up at the time of the
    // search.
    fade->setTag(5);
    // Thirty frames are half of the one-second move, so the node stands near x = 300 when it is
    // stopped.
    stage.driver.step(30);
    node->stopAction(walk);
    const Vec2 where = node->getPosition();
    EXPECT_NEAR(where.x, 300, 1e-2);
    stage.driver.step(10);
    EXPECT_EQ(node->getPosition(), where);
    EXPECT_EQ(node->getActionByTag(5), fade);
    // The fade went on for 40 of its 60 frames, which leaves about a third of 255.
    EXPECT_LT(node->getOpacity(), 128);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(ActionControl, UnschedulingTimersLeavesPendingActionCallbacks) {
    Stage stage;
    Sprite* node = stage.sprite();
    bool finished = false;
    node->schedule([](float) {}, "fightLoop", 0.05f);
    node->runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create([&] { finished = true; })}));
    stage.driver.step(3);
    // The callback is due in frame 12, that is 3 + 9. Clearing the timers here must not take the
    // action with it.
    node->unscheduleAllCallbacks();
    stage.driver.step(9);
    EXPECT_TRUE(finished);
}

TEST(ActionControl, RemoveSelfEndsTheSequenceAndStopsEveryActionOfTheNode) {
    Stage stage;
    Sprite* node = stage.sprite();
    // Removal from the parent drops the parent's reference, so the test holds one of its own to be
    // able to look at the node afterwards. It is given back at the end.
    node->retain();
    bool after = false;
    node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
    node->runAction(
        Sequence::create({DelayTime::create(0.1f), RemoveSelf::create(), CallFunc::create([&] { after = true; })}));
    // The delay of 0.1 seconds is over in the sixth frame. Removal stops the endless rotation too
    // and cuts off the rest of its own sequence, so the last callback does not run.
    stage.driver.step(6);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(after);
    node->release();
}

TEST(ActionControl, ActionsWaitForTheNodeToEnterAndPauseWhileItsSceneIsCovered) {
    Stage stage;
    Node* node = Node::create();
    // The move covers one unit per frame. The ten frames before the node enters the scene do not
    // count, so 30 frames after addChild give 30 and not 40.
    node->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    stage.driver.step(10);
    EXPECT_EQ(node->getPositionX(), 0);  // not in a running scene yet
    stage.scene->addChild(node);
    stage.driver.step(30);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);

    Director::getInstance()->pushScene(Scene::create());
    stage.driver.step(20);
    // The push takes effect at the end of the next frame, which still moved the node.
    EXPECT_NEAR(node->getPositionX(), 31, 1e-3);
    Director::getInstance()->popScene();
    // There are 29 units left to move, so 30 frames leave one for the change of scene.
    stage.driver.step(30);
    EXPECT_EQ(node->getPositionX(), 60);
}

TEST(ActionControl, BlinkTogglesAndAStopRestoresVisibility) {
    Stage stage;
    Sprite* node = stage.sprite();
    // One blink per second means hidden for the first half and shown for the second. Index 10 is
    // read after 11 frames, about 0.18 seconds, and index 40 after about 0.68.
    Action* blink = node->runAction(RepeatForever::create(Blink::create(1.0f, 1)));
    std::vector<bool> seen;
    for (int i = 0; i < 60; ++i) {
        stage.driver.step();
        seen.push_back(node->isVisible());
    }
    EXPECT_FALSE(seen[10]);  // first half hidden
    EXPECT_TRUE(seen[40]);
    // Seventy frames are 10 into the second round, so the node is hidden at the moment the action
    // is stopped. That makes the restored visibility a real check.
    stage.driver.step(10);
    EXPECT_FALSE(node->isVisible());
    node->stopAction(blink);
    EXPECT_TRUE(node->isVisible());
}

TEST(ActionControl, AnimateShowsEachFrameForItsDelayAndKeepsTheLastOne) {
    Stage stage;
    Sprite* node = stage.sprite();
    Animation* animation = Animation::create();
    // The textures are 1, 2 and 3 wide, so the content width tells which frame is shown.
    for (int i = 1; i <= 3; ++i) animation->addSpriteFrame(SpriteFrame::create(solidTexture(i, 1)));
    animation->setDelayPerUnit(0.1f);
    node->runAction(Animate::create(animation));
    std::vector<float> widths;
    for (int i = 0; i < 24; ++i) {
        stage.driver.step();
        widths.push_back(node->getContentSize().width);
    }
    // Index i is read after i + 1 frames: index 5 is exactly 6 / 60 = 0.1 seconds, where the
    // second picture takes over. The animation ends after 18 frames, well before index 23.
    EXPECT_EQ(widths[4], 1);   // 0.083 s
    EXPECT_EQ(widths[5], 2);   // 0.1 s
    EXPECT_EQ(widths[11], 3);  // 0.2 s
    EXPECT_EQ(widths[23], 3);  // ended, last frame kept
}

TEST(ActionControl, ProgressFromToDrivesTheTimerPercentage) {
    Stage stage;
    ProgressTimer* ring = ProgressTimer::create(Sprite::createWithTexture(solidTexture(8, 8)));
    stage.scene->addChild(ring);
    ring->runAction(ProgressFromTo::create(5.0f, 100, 0));
    // Half of the five seconds brings the percentage from 100 down to 50; the second half must
    // land on exactly 0.
    stage.driver.advance(2.5);
    EXPECT_NEAR(ring->getPercentage(), 50, 1e-2);
    stage.driver.advance(2.5);
    EXPECT_EQ(ring->getPercentage(), 0);
}
