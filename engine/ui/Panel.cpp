/*
 * Draws a background in the panel's box, the colour first and the picture over it, and can clip
 * the whole inherited visit to that box. The picture's sprite is made by the first
 * setBackGroundImage call, so its nine-slice and cap inset settings must come after that call.
 */
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"
#include "engine/ui/ClippedDrawing.h"

namespace engine::ui {

Panel* Panel::create() {
    return createAutoreleased<Panel>();
}

Panel::Panel() {
    setAnchorPoint(Vec2::ZERO);
}

Panel::~Panel() {
    if (image_ != nullptr) image_->release();
}

void Panel::setBackGroundColor(const Color3B& color) {
    hasColor_ = true;
    backgroundColor_ = color;
}

void Panel::setBackGroundColorOpacity(uint8_t opacity) {
    backgroundOpacity_ = opacity;
}

bool Panel::setBackGroundImage(const PictureSource& source) {
    if (image_ == nullptr) {
        image_ = createAutoreleased<NineSliceSprite>();
        image_->retain();
        image_->setNineSliceEnabled(false);
    }
    return image_->setPicture(source, true);
}

void Panel::setBackGroundImageScale9Enabled(bool enabled) {
    // Without a sprite the setting is dropped, not remembered.
    if (image_ != nullptr) image_->setNineSliceEnabled(enabled);
}

void Panel::setBackGroundImageCapInsets(const CapInsets& insets) {
    if (image_ != nullptr) image_->setCapInsets(insets);
}

void Panel::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clipping_) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    // The clip box is in the panel's own space and needs the panel's full transform, while the
    // inherited visit expects the parent's.
    drawClipped(renderer, parentToWorld * getNodeToParentTransform(), Rect(Vec2::ZERO, getContentSize()),
                [&] { Widget::visit(renderer, parentToWorld); });
}

void Panel::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (hasColor_) {
        const Size s = getContentSize();
        const Vec2 corners[4] = {nodeToWorld.apply({0, 0}), nodeToWorld.apply({s.width, 0}),
                                 nodeToWorld.apply({s.width, s.height}), nodeToWorld.apply({0, s.height})};
        // The product is computed in a type wider than uint8_t and fits a byte again after the
        // division: 128 * 128 / 255 gives 64.
        const uint8_t alpha = static_cast<uint8_t>(backgroundOpacity_ * getOpacity() / 255);
        renderer.drawSolidQuad(corners, Color4B(backgroundColor_, alpha));
    }
    drawSkin(image_, renderer, nodeToWorld);
}

}  // namespace engine::ui
