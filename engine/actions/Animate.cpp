#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        logWarning("Animate: null animation");
        return nullptr;
    }
    return createAutoreleased<Animate>(animation);
}

Animate::Animate(Animation* animation) : ActionInterval(animation->getDuration()), animation_(animation) {
    animation_->retain();
    visualOnly_ = true;
}

Animate::~Animate() {
    animation_->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    shownIndex_ = -1;
}

void Animate::update(float t) {
    Sprite* sprite = sprite_;
    const auto& frames = animation_->getFrames();
    if (!sprite || frames.empty()) return;
    const size_t count = frames.size();
    const unsigned loops = std::max(1u, animation_->getLoops());
    // Frame i of a loop shows from i/count of it; the very end shows the last frame.
    int index;
    if (t >= 1) {
        index = static_cast<int>(count) - 1;
    } else {
        const double perLoop = std::fmod(static_cast<double>(t) * loops, 1.0);
        // A hair of tolerance so frame boundaries land on the frame the time has reached.
        index = std::min(static_cast<int>(count) - 1, static_cast<int>(std::floor(perLoop * count + 1e-4)));
    }
    if (index == shownIndex_) return;
    shownIndex_ = index;
    sprite->setSpriteFrame(frames[static_cast<size_t>(index)]);
}

Animate* Animate::clone() const {
    return Animate::create(animation_);
}

}  // namespace engine
