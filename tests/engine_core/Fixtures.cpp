#include "Fixtures.h"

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
