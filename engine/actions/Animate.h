// Plays a frame animation on a sprite; the last frame stays shown after a one-shot play.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class Animation;
class Sprite;

class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    explicit Animate(Animation* animation);
    ~Animate() override;

    // The target must be a Sprite; other nodes are left alone.
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animate* clone() const override;
    Animation* getAnimation() const { return animation_; }

private:
    Animation* animation_;
    Sprite* sprite_ = nullptr;  // the target, when it is a sprite
    int shownIndex_ = -1;
};

}  // namespace engine
