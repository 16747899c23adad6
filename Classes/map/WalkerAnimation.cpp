/*
 * Starts an endless frame cycle on a walker sprite for one facing, after stopping the cycle an
 * earlier call left running; the shared action tag is what links the two calls.
 */
#include "map/WalkerAnimation.h"

#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/scene/Sprite.h"
#include "map/Facing.h"
#include "save/TextFormat.h"
#include "ui/Animations.h"

namespace {
constexpr int kCycleActionTag = 7002;
}  // namespace

void runWalkerCycle(engine::Sprite* walker, int heroFolder, bool walking, int facingNow) {
    const facing::Frames frames = facing::framesFor(facingNow);
    walker->setScaleX(frames.mirrored ? -1.0f : 1.0f);
    walker->stopActionByTag(kCycleActionTag);
    // The doubled percent sign survives as %d for the frame number: folder 1, walking, frame
    // folder 3 gives "heroes/1/move_3/%d.png".
    const std::string format =
        formatText("heroes/%d/%s_%d/%%d.png", heroFolder, walking ? "move" : "stay", frames.folder);
    engine::Animate* cycle = walking ? getAnimateWithPlist(format.c_str(), 1, 6, 0.6f, false)
                                     : getAnimateWithPlist(format.c_str(), 1, 4, 0.8f, false);
    // The previous cycle is already stopped here, so without an animation the sprite is left with
    // no cycle.
    if (cycle == nullptr) {
        return;
    }
    engine::Action* forever = engine::RepeatForever::create(cycle);
    forever->setTag(kCycleActionTag);
    walker->runAction(forever);
}
