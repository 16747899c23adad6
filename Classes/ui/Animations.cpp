/*
 * Turns a numbered name format into a frame animation. Both public functions share buildAnimate()
 * and differ only in how a name becomes a frame: from the sprite frame cache or from a picture
 * file.
 */
#include "ui/Animations.h"

#include <cstdlib>

#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrame.h"
#include "save/TextFormat.h"

namespace {

// Frame names from..to (downwards when to < from), then the first again when appendFirst.
template <typename AddFrame>
engine::Animate* buildAnimate(const char* format, int from, int to, float seconds, bool appendFirst, AddFrame add) {
    engine::Animation* animation = engine::Animation::create();
    const int step = to < from ? -1 : 1;
    // Counts the numbers in the range, the same in both directions: 1..6 and 6..1 give 6. It is at
    // least 1, so the division below is sound.
    const int frames = std::abs(to - from) + 1;
    // The end is tested after adding, so from == to still yields one frame.
    for (int n = from;; n += step) {
        add(animation, formatText(format, n));
        if (n == to) break;
    }
    if (appendFirst) {
        add(animation, formatText(format, from));
    }
    // Callers must expect nullptr when no frame could be added.
    if (animation->getFrames().empty()) {
        return nullptr;
    }
    // Six numbers over 1.2 seconds give 0.2 seconds a frame.
    animation->setDelayPerUnit(seconds / static_cast<float>(frames));
    return engine::Animate::create(animation);
}

}  // namespace

engine::Animate* getAnimateWithPlist(const char* format, int from, int to, float seconds, bool appendFirst) {
    return buildAnimate(
        format, from, to, seconds, appendFirst, [](engine::Animation* animation, const std::string& name) {
            engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
            if (frame == nullptr) {
                engine::logWarning("animation frame %s is missing", name.c_str());
                return;
            }
            animation->addSpriteFrame(frame);
        });
}

engine::Animate* getAnimate(const char* format, int from, int to, float seconds, bool appendFirst) {
    return buildAnimate(
        format, from, to, seconds, appendFirst,
        [](engine::Animation* animation, const std::string& name) { animation->addSpriteFrameWithFile(name); });
}
