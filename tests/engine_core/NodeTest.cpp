#include <gtest/gtest.h>

#include "engine/scene/Node.h"

TEST(NodeSmoke, Builds) {
    engine::Node* n = engine::Node::create();
    EXPECT_EQ(n->getChildrenCount(), 0u);
}
