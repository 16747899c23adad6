/*
 * Draws a retained bar sprite at the widget's full size and reveals part of it by clipping, so a
 * change of percentage uncovers the picture instead of squeezing it. Loading a picture resizes the
 * widget to it unless nine-slicing is on.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/ui/ClippedDrawing.h"

namespace engine::ui {

LoadingBar* LoadingBar::create() {
    return createAutoreleased<LoadingBar>();
}

LoadingBar* LoadingBar::create(const PictureSource& source, float percent) {
    LoadingBar* bar = create();
    bar->loadTexture(source);
    bar->setPercent(percent);
    return bar;
}

LoadingBar::LoadingBar() : bar_(createAutoreleased<NineSliceSprite>()) {
    bar_->retain();
    bar_->setNineSliceEnabled(false);
}

LoadingBar::~LoadingBar() {
    bar_->release();
}

bool LoadingBar::loadTexture(const PictureSource& source) {
    const bool found = bar_->setPicture(source, true);
    if (found && !bar_->isNineSliceEnabled()) {
        setContentSize(bar_->getOriginalSize());
    }
    return found;
}

void LoadingBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

Rect LoadingBar::filledRect() const {
    const Size s = getContentSize();
    const float w = s.width * percent_ / 100;
    // Right to left, a bar 200 wide at 25 percent has w = 50 and a filled part starting at x =
    // 150.
    return direction_ == Direction::LeftToRight ? Rect(0, 0, w, s.height) : Rect(s.width - w, 0, w, s.height);
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Clipping is needed only between the two ends: nothing shows at 0, everything at 100.
    if (percent_ <= 0) return;
    if (percent_ >= 100) {
        drawSkin(bar_, renderer, nodeToWorld);
        return;
    }
    drawClipped(renderer, nodeToWorld, filledRect(), [&] { drawSkin(bar_, renderer, nodeToWorld); });
}

}  // namespace engine::ui
