/*
 * Sets up a page that takes touches over the whole panel, and ties its back button to the panel's
 * life: removeSelf acts on the parent, not just on the page.
 */
#include "city/BuildingPageFrame.h"

#include "engine/scene/Sprite.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kPictureTag = 1;
constexpr int kPictureDepth = 5;
constexpr float kPictureBelowTop = 290;

}  // namespace

BuildingPageFrame* BuildingPageFrame::create() {
    auto* frame = new BuildingPageFrame();
    if (!frame->init()) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

bool BuildingPageFrame::init() {
    if (!LayerBg::init()) {
        return false;
    }
    // Priority and swallowing are set first, so the page has both in place when it begins to
    // listen.
    setTouchPriority(kCatchAllPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void BuildingPageFrame::setPicture(const char* file) {
    // Drops the picture of an earlier call, so that calling again replaces it instead of stacking
    // a second one.
    removeChildByTag(kPictureTag);
    engine::Sprite* picture = engine::Sprite::create(file);
    picture->setPosition(375, visibleTop() - kPictureBelowTop);
    addChild(picture, kPictureDepth, kPictureTag);
}

void BuildingPageFrame::removeSelf() {
    // Removing the parent takes this page along with it; a page without a parent falls back to the
    // base class.
    if (engine::Node* panel = getParent()) {
        panel->removeFromParent();
    } else {
        LayerBg::removeSelf();
    }
}
