/*
 * Checks the node tree: transforms, child order, lookups and what happens when nodes enter or
 * leave a running scene. The transform tests need no driver, as they compute points directly from
 * the node's properties. The order tests record names, either from the child list or from an
 * overridden draw call. The lifecycle tests run a real scene frame by frame and watch callbacks,
 * timers and actions, so the moment of each step matters there.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Driver.h"

using namespace engine;
using engine::testing::Driver;

namespace {

// Rotations leave small float residues, so points match within 0.001. The axes are checked apart
// so that a failure names the wrong one.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

}  // namespace

TEST(NodeTransform, NodePointsLandInTheParentWhereAnchorScaleAndRotationPutThem) {
    struct Case {
        const char* what;
        Vec2 position;
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        Vec2 local;     // a point in the 100 x 50 node
        Vec2 expected;  // where it lands in the parent
    };
    // A point's offset from the anchor is scaled or turned and then added to the position. For the
    // scale case, (100, 50) lies (50, 25) from the anchor, which becomes (100, 75). For the last
    // case, the offset (50, 0) turned 90 degrees clockwise is (0, -50), and adding (5, 5) gives
    // (5, -45).
    const Case cases[] = {
        {"anchor (0, 0) places the bottom-left", {10, 20}, {0, 0}, 1, 1, 0, {0, 0}, {10, 20}},
        {"anchor (0.5, 0.5) centres on the position", {10, 20}, {0.5f, 0.5f}, 1, 1, 0, {50, 25}, {10, 20}},
        {"anchor corner to the left of the position", {10, 20}, {0.5f, 0.5f}, 1, 1, 0, {0, 0}, {-40, -5}},
        {"scale grows around the anchor", {0, 0}, {0.5f, 0.5f}, 2, 3, 0, {100, 50}, {100, 75}},
        {"negative x scale mirrors", {0, 0}, {0.5f, 0.5f}, -1, 1, 0, {100, 25}, {-50, 0}},
        {"90 degrees is clockwise: right becomes down", {0, 0}, {0, 0}, 1, 1, 90, {10, 0}, {0, -10}},
        {"-180 points up-side down", {0, 0}, {0, 0}, 1, 1, -180, {0, 10}, {0, -10}},
        {"rotation about the anchor", {5, 5}, {0.5f, 0.5f}, 1, 1, 90, {100, 25}, {5, -45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = Node::create();
        n->setContentSize(Size(100, 50));
        n->setPosition(c.position);
        n->setAnchorPoint(c.anchor);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        expectNear(n->getNodeToParentTransform().apply(c.local), c.expected);
    }
}

TEST(NodeTransform, NegativeScaleComposesThroughTheTreeAndConversionsRoundTrip) {
    // A mirrored stack (scale x -2) holding a count label mirrored back (scale x -1).
    Node* stack = Node::create();
    stack->setContentSize(Size(80, 60));
    // The anchor lies at stack-local (40, 0), the bottom centre, so mirroring happens about x =
    // 40.
    stack->setAnchorPoint(Vec2(0.5f, 0));
    stack->setPosition(Vec2(300, 400));
    stack->setScale(-2, 2);
    Node* label = Node::create();
    label->setContentSize(Size(20, 10));
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(Vec2(60, 30));
    // The two mirrorings cancel out. The label's right edge, 10 from its centre, sits at stack x
    // 60 - 10 = 50, which lands at 300 - 2 * (50 - 40) = 280.
    label->setScaleX(-1);
    stack->addChild(label);

    // The label's centre: stack-local (60, 30) -> 300 - 2 * (60 - 40), 400 + 2 * 30.
    expectNear(label->convertToWorldSpaceAR(Vec2::ZERO), Vec2(260, 460));
    // Net x scale +2: the label's right edge is to the right on screen.
    expectNear(label->convertToWorldSpace(Vec2(20, 5)), Vec2(280, 460));
    // An arbitrary point must survive the way into label space and back, which needs the inverse
    // of both mirrored transforms.
    const Vec2 world(123.5f, 456.25f);
    expectNear(label->convertToWorldSpace(label->convertToNodeSpace(world)), world);
    expectNear(label->convertToNodeSpaceAR(label->convertToWorldSpaceAR(Vec2(3, 4))), Vec2(3, 4));
}

TEST(NodeTransform, BoundingBoxIsTheContentBoxInParentSpace) {
    Node* n = Node::create();
    n->setContentSize(Size(100, 50));
    n->setAnchorPoint(Vec2(0.5f, 0.5f));
    n->setPosition(Vec2(200, 300));
    // Negative on both axes: the box must still come out with its minimum below its maximum. It is
    // 200 x 100 around (200, 300).
    n->setScale(-2);
    const Rect box = n->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 100);
    EXPECT_FLOAT_EQ(box.getMaxX(), 300);
    EXPECT_FLOAT_EQ(box.getMinY(), 250);
    EXPECT_FLOAT_EQ(box.getMaxY(), 350);
    // A quarter turn swaps the sides to 100 x 200. The tolerance allows for the rotation's
    // rounding.
    n->setRotation(90);
    const Rect turned = n->getBoundingBox();
    EXPECT_NEAR(turned.size.width, 100, 1e-3);
    EXPECT_NEAR(turned.size.height, 200, 1e-3);
}

TEST(NodeHierarchy, ChildrenStayInZOrderWithStableInsertionOrder) {
    Node* parent = Node::create();
    // Each name carries the z order the child starts with, so the joined string shows both rules
    // at a glance.
    auto add = [&](const char* name, int z) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    };
    add("a0", 0);
    add("b-1", -1);
    add("c0", 0);
    add("d5", 5);
    Node* e = add("e-1", -1);
    add("f0", 0);
    auto names = [&] {
        std::string s;
        for (Node* c : parent->getChildren()) s += c->getName() + " ";
        return s;
    };
    EXPECT_EQ(names(), "b-1 e-1 a0 c0 f0 d5 ");
    // A reordered child goes to the end of its new z group.
    parent->reorderChild(e, 0);
    EXPECT_EQ(names(), "b-1 a0 c0 f0 e-1 d5 ");
    // Setting the z order on the child itself must sort the parent's list just as reorderChild
    // does, again at the end of the group.
    parent->getChildByName("b-1")->setLocalZOrder(0);
    EXPECT_EQ(names(), "a0 c0 f0 e-1 b-1 d5 ");
}

TEST(NodeHierarchy, NegativeZDrawsBehindTheParentsOwnImage) {
    std::vector<std::string> order;
    // Records its name instead of drawing, so the vector holds the order in which nodes are
    // visited.
    struct Drawn : Node {
        std::vector<std::string>* order;
        void draw(Renderer&, const AffineTransform&) override { order->push_back(getName()); }
    };
    auto make = [&](const char* name) {
        // The order pointer has no default; it is set here before any visit can call draw.
        auto* n = createAutoreleased<Drawn>();
        n->order = &order;
        n->setName(name);
        return n;
    };
    Drawn* parent = make("parent");
    parent->addChild(make("front"), 1);
    parent->addChild(make("back"), -1);
    parent->addChild(make("level"), 0);
    // Hiding a node leaves out its whole subtree: neither name may appear in the result.
    Drawn* hidden = make("hidden");
    hidden->setVisible(false);
    hidden->addChild(make("insideHidden"));
    parent->addChild(hidden, 2);
    Renderer renderer;  // not initialised: drawing calls are no-ops
    parent->visit(renderer, AffineTransform::IDENTITY);
    EXPECT_EQ(order, (std::vector<std::string>{"back", "parent", "level", "front"}));
}

TEST(NodeHierarchy, TagAndNameLookupsSeeDirectChildrenOnlyFirstMatch) {
    Node* parent = Node::create();
    Node* first = Node::create();
    Node* second = Node::create();
    Node* grandchild = Node::create();
    // Both children carry tag 100, so the lookup must settle on the one added first, and removal
    // must take that one alone.
    parent->addChild(first, 0, 100);
    parent->addChild(second, 0, 100);
    first->addChild(grandchild, 0, 7);
    EXPECT_EQ(parent->getChildByTag(100), first);
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    parent->removeChildByTag(100);
    EXPECT_EQ(parent->getChildByTag(100), second);
    EXPECT_EQ(first->getParent(), nullptr);
}

TEST(NodeLifecycle, AddingToARunningSceneEntersRemovingExitsAndCleansUp) {
    // Declared before the driver, so it outlives the nodes that write to it through a pointer.
    std::vector<std::string> journal;
    Driver driver;
    Scene* scene = Scene::create();
    driver.runScene(scene);
    auto* node = fixtures::JournalNode::create("n", &journal);
    auto* child = fixtures::JournalNode::create("c", &journal);
    node->addChild(child);
    scene->addChild(node);
    // The journal is written after the base call, which enters the children first.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.enter", "n.enter", "c.enterFinished", "n.enterFinished"}));

    int ticks = 0;
    // An interval of 0 fires on each frame, so two steps give two ticks.
    child->schedule([&](float) { ++ticks; }, "tick", 0);
    // The move lasts a second, so it is still running when the node is removed two frames later.
    child->runAction(MoveBy::create(1, Vec2(100, 0)));
    driver.step(2);
    EXPECT_EQ(ticks, 2);
    journal.clear();
    node->removeFromParent();
    // Children exit and clean up before their parent finishes its own.
    EXPECT_EQ(journal, (std::vector<std::string>{"c.exit", "n.exit", "c.cleanup", "n.cleanup"}));
    // The journal has no destroyed entry yet, so the child can still be read here. It goes with
    // the next step.
    EXPECT_FALSE(child->isScheduled("tick"));
    EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
    driver.step();
    EXPECT_EQ(journal.back(), "c.destroyed");
}

TEST(NodeLifecycle, RemovalWithoutCleanupKeepsTimersForLater) {
    Driver driver;
    Scene* scene = Scene::create();
    driver.runScene(scene);
    Node* node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    driver.step();
    EXPECT_EQ(ticks, 1);
    // Removal drops the parent's reference. This one keeps the node alive over the frames it
    // spends outside the scene.
    node->retain();
    node->removeFromParentAndCleanup(false);
    driver.step(3);
    EXPECT_EQ(ticks, 1);  // paused while out of the scene
    scene->addChild(node);
    // The scene holds the node again, so the test's reference can go; releasing it before addChild
    // could destroy the node.
    node->release();
    driver.step(2);
    // One tick before the removal and two after the return. The three frames in between are not
    // made up for.
    EXPECT_EQ(ticks, 3);
}
