// Node paths: parsing, the lookup of what the player sees and the structural one.
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

TEST(NodePath, SegmentsAreNamesOrWholeNumberTags) {
    // Empty pieces between, before and after slashes are dropped, which leaves five segments. A
    // '#' makes a tag only when a whole number, possibly negative, follows it to the end of the
    // piece.
    const std::vector<NodePathSegment> segments = parseNodePath("/#124//Panel_1/#7x/#/#-3/");
    ASSERT_EQ(segments.size(), 5u);
    EXPECT_TRUE(segments[0].byTag);
    EXPECT_EQ(segments[0].tag, 124);
    EXPECT_FALSE(segments[1].byTag);
    EXPECT_EQ(segments[1].name, "Panel_1");
    EXPECT_FALSE(segments[2].byTag);  // "#7x" is a name
    EXPECT_EQ(segments[2].name, "#7x");
    EXPECT_FALSE(segments[3].byTag);  // so is "#"
    EXPECT_TRUE(segments[4].byTag);
    EXPECT_EQ(segments[4].tag, -3);
    EXPECT_TRUE(parseNodePath("///").empty());
}

// scene
//   Panel (#7, hidden) / Button_1
//   City (#101) / Button_1, Box / Button_1
//   Popup (#124, z 999) / Button_1
class NodePathLookup : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        // The test's own reference keeps the scene, and through it the tree, until TearDown.
        scene->retain();
        hiddenPanel = named("Panel", 7);
        hiddenPanel->setVisible(false);
        hiddenButton = named("Button_1");
        hiddenPanel->addChild(hiddenButton);
        city = named("City", 101);
        cityButton = named("Button_1");
        // City's own button goes in before Box, so the button inside Box is drawn later and lies
        // on top.
        city->addChild(cityButton);
        box = named("Box");
        boxButton = named("Button_1");
        box->addChild(boxButton);
        city->addChild(box);
        popup = named("Popup", 124);
        popupButton = named("Button_1");
        popup->addChild(popupButton);
        // The hidden panel is added first, so a search that ignores visibility meets its button
        // before the others.
        scene->addChild(hiddenPanel);
        scene->addChild(city);
        scene->addChild(popup, 999);
    }
    void TearDown() override {
        scene->release();
        // No frame runs here to drain the nodes' autoreleases.
        AutoreleasePool::instance().clear();
    }

    // Without a tag argument the node gets the invalid tag and is reachable by name only.
    static Node* named(const char* name, int tag = Node::kInvalidTag) {
        Node* node = Node::create();
        node->setName(name);
        node->setTag(tag);
        return node;
    }

    Scene* scene = nullptr;
    Node *hiddenPanel = nullptr, *hiddenButton = nullptr, *city = nullptr, *cityButton = nullptr, *box = nullptr,
         *boxButton = nullptr, *popup = nullptr, *popupButton = nullptr;
};

// The first segment may match at any depth and later ones match any descendant: "#101/Button_1"
// reaches the button inside Box. Among the matches, the one drawn last wins.
TEST_F(NodePathLookup, TheTopmostShownMatchWins) {
    struct Case {
        const char* path;
        Node* expected;
    };
    const Case cases[] = {
        {"Button_1", popupButton},
        {"#101/Button_1", boxButton},  // depth first below City, the last drawn
        {"City/Box/Button_1", boxButton},
        {"#124", popup},
        {"#7/Button_1", nullptr},  // hidden subtree
        {"Panel", nullptr},
        {"Nothing", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findTopmostShown(scene, c.path), c.expected) << c.path;
    }
    // Each step hides the current winner, so the next one below must come up: popup, then Box,
    // then City's own button.
    popup->setVisible(false);
    EXPECT_EQ(findTopmostShown(scene, "Button_1"), boxButton);
    box->setVisible(false);
    EXPECT_EQ(findTopmostShown(scene, "Button_1"), cityButton);
    city->setVisible(false);
    EXPECT_EQ(findTopmostShown(box, "Button_1"), nullptr);  // the root's ancestors count too
}

// With several segments, each further step takes a direct child. "#101/Button_1" therefore gives
// City's own button here, where the topmost lookup gives the one in Box.
TEST_F(NodePathLookup, ByPathWalksDirectChildrenAndIgnoresVisibility) {
    struct Case {
        const char* path;
        Node* expected;
    };
    // "Box" is no direct child of the scene, yet a lone name finds it because that search goes
    // down the whole tree. "/" parses to no segments and matches nothing, not the root.
    const Case cases[] = {
        {"Button_1", hiddenButton},  // a lone name: the first depth first
        {"#101", city},
        {"#101/Box/Button_1", boxButton},
        {"#7/Button_1", hiddenButton},
        {"#101/Button_1", cityButton},
        {"#101/Box", box},
        {"Box", box},
        {"#101/Box/Nothing", nullptr},
        {"City/Box/Button_1/x", nullptr},
        {"/", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findByPath(scene, c.path), c.expected) << c.path;
    }
    // A null root is allowed and simply finds nothing.
    EXPECT_EQ(findByPath(nullptr, "Button_1"), nullptr);
}

}  // namespace
