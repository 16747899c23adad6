#include "Fixtures.h"

#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace fixtures {

bool RecordingLayer::onTouchBegan(engine::Touch* touch) {
    journal_->push_back(getName() + ".began#" + std::to_string(touch->getId()));
    return claims_;
}

void RecordingLayer::onTouchMoved(engine::Touch* touch) {
    journal_->push_back(getName() + ".moved#" + std::to_string(touch->getId()));
}

void RecordingLayer::onTouchEnded(engine::Touch* touch) {
    journal_->push_back(getName() + ".ended#" + std::to_string(touch->getId()));
    if (onEnded) onEnded();
}

void RecordingLayer::onTouchCancelled(engine::Touch* touch) {
    journal_->push_back(getName() + ".cancelled#" + std::to_string(touch->getId()));
}

}  // namespace fixtures

namespace {

// Tests that make nodes without running frames leave them in the autorelease pool; release them
// when the run ends, as the end of a frame would.
class DrainAutoreleasePool : public ::testing::Environment {
public:
    void TearDown() override { engine::AutoreleasePool::instance().clear(); }
};

[[maybe_unused]] ::testing::Environment* const drainAtEnd =
    ::testing::AddGlobalTestEnvironment(new DrainAutoreleasePool);

}  // namespace
