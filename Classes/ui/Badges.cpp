/*
 * Puts animated badges on nodes and takes them off again. The public functions work out a position
 * from the node's size and ignore a null node; placeBadge() then adds or removes the sprite. The
 * badge's tag on the node is the only record of its state, so repeated calls with the same flag
 * change nothing.
 */
#include "ui/Badges.h"

#include <map>

#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/scene/Sprite.h"
#include "ui/Animations.h"

namespace {

constexpr int kBadgeDepth = 9;
// One loop lasts a second whatever the frame count: 6 frames show for 1/6 second each, 16 for
// 1/16.
constexpr float kLoopSeconds = 1.0f;

engine::Sprite* loopingBadge(const char* firstFrame, const char* format, int frames) {
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName(firstFrame);
    // When no frame of the run is found there is no animation, and the badge stays still on its
    // first frame.
    if (engine::Animate* animate = getAnimateWithPlist(format, 1, frames, kLoopSeconds, false)) {
        badge->runAction(engine::RepeatForever::create(animate));
    }
    return badge;
}

// Adds the badge under `tag` when `on` and the node has none, removes it when off.
void placeBadge(engine::Node* node, bool on, int tag, const engine::Vec2& position, const char* firstFrame,
                const char* format, int frames) {
    if (!on) {
        node->removeChildByTag(tag);
        return;
    }
    // A badge already there is left alone, so its loop doesn't restart; it also keeps its old
    // position.
    if (node->getChildByTag(tag) != nullptr) {
        return;
    }
    engine::Sprite* badge = loopingBadge(firstFrame, format, frames);
    badge->setPosition(position);
    node->addChild(badge, kBadgeDepth, tag);
}

void placeNewsBadge(engine::Node* node, bool on, const engine::Vec2& position) {
    placeBadge(node, on, kNewsBadgeTag, position, "texiao/UI-8/1.png", "texiao/UI-8/%d.png", 6);
}

const std::map<int, engine::Vec2>& buildingOffsets() {
    // Offsets from the middle of the building's node, keyed by building number.
    static const std::map<int, engine::Vec2> offsets = {
        {1, {130, 20}}, {2, {70, 40}}, {3, {45, 0}},    {4, {40, 6}},    {5, {80, 30}}, {6, {74, 30}},    {7, {70, 50}},
        {8, {-65, 0}},  {9, {75, 40}}, {30, {-10, 20}}, {31, {-15, 60}}, {32, {70, 0}}, {33, {-27, 100}},
    };
    return offsets;
}

}  // namespace

void refreshNotice(engine::Node* node, bool on, bool centred) {
    if (node == nullptr) {
        return;
    }
    const engine::Size size = node->getContentSize();
    // On a button of 100 by 60 this gives (40, 30) when centred and (20, 0) otherwise.
    const engine::Vec2 position = centred ? engine::Vec2(size.width / 2 - 10, size.height / 2)
                                          : engine::Vec2(size.width / 2 - 30, size.height / 2 - 30);
    placeNewsBadge(node, on, position);
}

void refreshBuildingNotice(engine::Node* node, bool on, int building) {
    if (node == nullptr) {
        return;
    }
    const auto& offsets = buildingOffsets();
    auto found = offsets.find(building);
    // A building not in the table gets its badge in the middle of the node.
    const engine::Vec2 offset = found != offsets.end() ? found->second : engine::Vec2::ZERO;
    const engine::Size size = node->getContentSize();
    // Building 8 on a node of 200 by 100 lands at (100 - 65, 50 + 0), that is (35, 50).
    placeNewsBadge(node, on, engine::Vec2(size.width / 2 + offset.x, size.height / 2 + offset.y));
}

void showAlert(engine::Node* node, bool on) {
    if (node == nullptr) {
        return;
    }
    const engine::Size size = node->getContentSize();
    placeBadge(node, on, kAlertBadgeTag, engine::Vec2(size.width / 2, size.height / 2), "texiao/UI-11/1.png",
               "texiao/UI-11/%d.png", 16);
}
