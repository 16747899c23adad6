/*
 * Turns a sprite frame into a textured quad and hands it to the renderer. The factories and
 * setters that supply a picture all end in setSpriteFrame(SpriteFrame*), which holds one reference
 * to the frame and takes the content size from it. Drawing asks quad() for corners and texture
 * coordinates in node space, then moves the corners to world space. A sprite without a frame is a
 * valid state: it has no texture and draws nothing.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

Sprite* Sprite::create() {
    return createAutoreleased<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    if (!sprite->setTexture(file)) logWarning("Sprite: missing picture %s", file.c_str());
    return sprite;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    Sprite* sprite = create();
    if (!sprite->setSpriteFrame(frameName)) logWarning("Sprite: missing frame %s", frameName.c_str());
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = create();
    sprite->setSpriteFrame(frame);
    return sprite;
}

// A null texture gives a null frame, and so an empty sprite rather than a null result.
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWithSpriteFrame(SpriteFrame::create(texture));
}

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite::~Sprite() {
    if (frame_) frame_->release();
}

// The sprite owns one reference to the frame it shows. Setting the same frame again returns early,
// so a content size changed by other code stays as it is. Null drops the frame and sets the size
// to zero.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == frame_) return;
    if (frame) frame->retain();
    if (frame_) frame_->release();
    frame_ = frame;
    setContentSize(frame ? frame->getOriginalSize() : Size::ZERO);
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    setSpriteFrame(SpriteFrame::create(texture));
    return true;
}

Texture2D* Sprite::getTexture() const {
    return frame_ ? frame_->getTexture() : nullptr;
}

bool Sprite::quad(Vec2 corners[4], Vec2 uvs[4]) const {
    if (!frame_) return false;
    const Texture2D* texture = frame_->getTexture();
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    // Guards the divisions by tw and th below.
    if (tw <= 0 || th <= 0) return false;
    const Rect& r = frame_->getRect();
    const Size& original = frame_->getOriginalSize();
    const float w = r.size.width;
    const float h = r.size.height;

    // The trimmed rect inside the original box; a flip mirrors its place too.
    float x0 = (original.width - w) / 2 + frame_->getOffset().x;
    float y0 = (original.height - h) / 2 + frame_->getOffset().y;
    // With an original width of 100, a rect 60 wide and an offset of 10, x0 is 20 + 10 = 30, which
    // leaves a gap of 10 on the right. Flipped, x0 becomes 100 - 90 = 10, so the two gaps change
    // sides.
    if (flippedX_) x0 = original.width - (x0 + w);
    if (flippedY_) y0 = original.height - (y0 + h);
    corners[0] = Vec2(x0, y0);
    corners[1] = Vec2(x0 + w, y0);
    corners[2] = Vec2(x0 + w, y0 + h);
    corners[3] = Vec2(x0, y0 + h);

    const float rx = r.origin.x;
    const float ry = r.origin.y;
    if (frame_->isRotated()) {
        // Stored turned 90° clockwise: the picture's left edge runs along the region's top.
        uvs[0] = Vec2(rx / tw, ry / th);
        // The stored region is h wide and w high, so u advances by h and v by w. A rect at (10,
        // 20) with w = 30 and h = 40 covers u from 10 to 50 and v from 20 to 50 before division.
        uvs[1] = Vec2(rx / tw, (ry + w) / th);
        uvs[2] = Vec2((rx + h) / tw, (ry + w) / th);
        uvs[3] = Vec2((rx + h) / tw, ry / th);
    } else {
        // Corners count y upwards but v grows down the picture, so the bottom corners take ry + h.
        uvs[0] = Vec2(rx / tw, (ry + h) / th);
        uvs[1] = Vec2((rx + w) / tw, (ry + h) / th);
        uvs[2] = Vec2((rx + w) / tw, ry / th);
        uvs[3] = Vec2(rx / tw, ry / th);
    }
    // Only the texture coordinates are swapped, so the corners keep their order. The uvs are
    // indexed by displayed corner, so the same swaps serve rotated frames.
    if (flippedX_) {
        std::swap(uvs[0], uvs[1]);
        std::swap(uvs[2], uvs[3]);
    }
    if (flippedY_) {
        std::swap(uvs[0], uvs[3]);
        std::swap(uvs[1], uvs[2]);
    }
    return true;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (getOpacity() == 0) return;
    Vec2 corners[4];
    Vec2 uvs[4];
    if (!quad(corners, uvs)) return;
    for (Vec2& c : corners) c = nodeToWorld.apply(c);
    renderer.drawQuad(frame_->getTexture(), corners, uvs, Color4B(getColor(), getOpacity()));
}

}  // namespace engine
