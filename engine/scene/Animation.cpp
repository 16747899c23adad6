/*
 * Builds a list of sprite frames from given frames, atlas names or picture files, all through
 * addSpriteFrame, which takes the reference that the destructor gives back.
 */
#include "engine/scene/Animation.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

Animation* Animation::create() {
    return createAutoreleased<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerFrame);
    animation->setLoops(loops);
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : frames_) frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Nulls are skipped, so the list never holds one and the destructor can release without
    // checking. A frame added twice is retained twice and later released twice.
    if (!frame) return;
    frame->retain();
    frames_.push_back(frame);
}

bool Animation::addSpriteFrameWithName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        logWarning("Animation: missing frame %s", frameName.c_str());
        return false;
    }
    addSpriteFrame(frame);
    return true;
}

bool Animation::addSpriteFrameWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) {
        logWarning("Animation: missing picture %s", file.c_str());
        return false;
    }
    addSpriteFrame(SpriteFrame::create(texture));
    return true;
}

// Four frames at 0.1 for 2 loops last 0.8. No frames, or 0 loops, give 0.
float Animation::getDuration() const {
    return static_cast<float>(frames_.size()) * delayPerUnit_ * static_cast<float>(loops_);
}

}  // namespace engine
