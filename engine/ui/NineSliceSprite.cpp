/*
 * Finds a picture and draws it at the node's size as a 4 by 4 grid of vertices. findPicture turns
 * a source into a sprite frame, and setSpriteFrame gives that frame to the node and to an inner
 * sprite, which supplies the corners and texture coordinates. At draw time these go to drawPieces,
 * either for a picture the renderer keeps or directly. Without a frame, or when the inner sprite
 * has no quad, a magenta box is drawn.
 */
#include "engine/ui/NineSliceSprite.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/io/FileService.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {
namespace {

const Color4B kPlaceholderFill{255, 0, 255, 140};
const Color4B kPlaceholderEdge{120, 0, 120, 220};
constexpr float kPlaceholderEdgeWidth = 3;

}  // namespace

SpriteFrame* findPicture(const PictureSource& source) {
    if (source.empty()) {
        return nullptr;
    }
    if (source.kind == PictureSource::Kind::Frame) {
        return SpriteFrameCache::getInstance()->getSpriteFrameByName(source.name);
    }
    TextureCache* cache = TextureCache::getInstance();
    // The cache is asked before the disk, so a texture stored under this name counts as found even
    // without a file; addImage runs only for a file that exists.
    Texture2D* texture = cache->getTextureForKey(source.name);
    if (texture == nullptr && FileService::instance().exists(source.name)) {
        texture = cache->addImage(source.name);
    }
    return texture != nullptr ? SpriteFrame::create(texture) : nullptr;
}

NineSliceSprite* NineSliceSprite::create(const PictureSource& source, const CapInsets& insets) {
    auto* sprite = createAutoreleased<NineSliceSprite>();
    sprite->setCapInsets(insets);
    sprite->setPicture(source);
    return sprite;
}

NineSliceSprite::NineSliceSprite() : quadSource_(Sprite::create()) {
    quadSource_->retain();
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

NineSliceSprite::~NineSliceSprite() {
    quadSource_->release();
    if (frame_ != nullptr) frame_->release();
}

bool NineSliceSprite::setPicture(const PictureSource& source, bool keepSize) {
    SpriteFrame* frame = findPicture(source);
    setSpriteFrame(frame, keepSize);
    return frame != nullptr;
}

void NineSliceSprite::setSpriteFrame(SpriteFrame* frame, bool keepSize) {
    // Retaining comes first because the same frame may be set again, and releasing it first could
    // drop its last reference.
    if (frame != nullptr) frame->retain();
    if (frame_ != nullptr) frame_->release();
    frame_ = frame;
    quadSource_->setSpriteFrame(frame);
    if (!keepSize && frame != nullptr) {
        setContentSize(frame->getOriginalSize());
    }
}

Size NineSliceSprite::getOriginalSize() const {
    return frame_ != nullptr ? frame_->getOriginalSize() : Size::ZERO;
}

void NineSliceSprite::setFlippedX(bool flipped) {
    quadSource_->setFlippedX(flipped);
}

void NineSliceSprite::setFlippedY(bool flipped) {
    quadSource_->setFlippedY(flipped);
}

void NineSliceSprite::drawPlaceholder(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size s = getContentSize();
    auto quad = [&](float x0, float y0, float x1, float y1, const Color4B& color) {
        const Vec2 corners[4] = {nodeToWorld.apply({x0, y0}), nodeToWorld.apply({x1, y0}), nodeToWorld.apply({x1, y1}),
                                 nodeToWorld.apply({x0, y1})};
        renderer.drawSolidQuad(corners, color);
    };
    // At most half the box, so opposite edges do not overlap: a 4 x 40 node gets 2, not 3. The
    // side edges stop short of the top and bottom ones, since a translucent colour would show
    // stronger where painted twice.
    const float e = std::min({kPlaceholderEdgeWidth, s.width / 2, s.height / 2});
    quad(0, 0, s.width, s.height, kPlaceholderFill);
    quad(0, 0, s.width, e, kPlaceholderEdge);
    quad(0, s.height - e, s.width, s.height, kPlaceholderEdge);
    quad(0, e, e, s.height - e, kPlaceholderEdge);
    quad(s.width - e, e, s.width, s.height - e, kPlaceholderEdge);
}

void NineSliceSprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (getOpacity() == 0) return;
    Vec2 q[4];
    Vec2 uv[4];
    if (frame_ == nullptr || !quadSource_->quad(q, uv)) {
        drawPlaceholder(renderer, nodeToWorld);
        return;
    }
    const Color4B color(getColor(), getOpacity());
    // Unturned, the nine pieces are kept as one picture and copied while nothing of their look
    // (picture, size, insets, scale) changes.
    const Size size = getContentSize();
    const Vec2 corners[4] = {nodeToWorld.apply(Vec2(0, 0)), nodeToWorld.apply(Vec2(size.width, 0)),
                             nodeToWorld.apply(Vec2(size.width, size.height)), nodeToWorld.apply(Vec2(0, size.height))};
    // A running hash of what the pieces depend on. Each value is xored in before a multiplication,
    // so order counts. Flips are set on the inner sprite and reach the drawing only through q and
    // uv, so they need no entry of their own.
    uint64_t look = reinterpret_cast<uintptr_t>(frame_->getTexture());
    const auto mix = [&look](float value) {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof(bits));
        look = (look ^ bits) * 1099511628211ULL;
    };
    for (int k = 0; k < 4; ++k) {
        mix(q[k].x), mix(q[k].y), mix(uv[k].x), mix(uv[k].y);
    }
    for (float value : {size.width, size.height, insets_.left, insets_.top, insets_.right, insets_.bottom,
                        nineSlice_ ? 1.0f : 0.0f, nodeToWorld.a, nodeToWorld.d}) {
        mix(value);
    }
    // Position and colour are handed over apart from the look, so moving or fading the node does
    // not change it. That is why the pieces for the kept picture are drawn white; if none was
    // kept, they are drawn directly in the node's colour.
    const bool kept = renderer.drawCached(this, look, corners, color,
                                          [&] { drawPieces(renderer, nodeToWorld, q, uv, Color4B::WHITE); });
    if (!kept) drawPieces(renderer, nodeToWorld, q, uv, color);
}

void NineSliceSprite::drawPieces(Renderer& renderer, const AffineTransform& nodeToWorld, const Vec2 q[4],
                                 const Vec2 uv[4], const Color4B& color) {
    const Size target = getContentSize();
    const Size original = frame_->getOriginalSize();
    const float qw = q[1].x - q[0].x;
    const float qh = q[3].y - q[0].y;
    // Guards the divisions by qw, qh and the original size below.
    if (qw <= 0 || qh <= 0 || original.width <= 0 || original.height <= 0) return;

    // Texture coordinate of a point of the drawn (trimmed) quad, in picture units.
    auto uvAt = [&](float x, float y) {
        // Steps along the quad's two edges from corner 0, so it also holds for texture coordinates
        // that are turned or mirrored.
        const float fx = (x - q[0].x) / qw;
        const float fy = (y - q[0].y) / qh;
        return uv[0] + (uv[1] - uv[0]) * fx + (uv[3] - uv[0]) * fy;
    };

    float srcX[4];
    float srcY[4];
    float dstX[4];
    float dstY[4];
    if (nineSlice_) {
        CapInsets in = insets_;
        if (in.isZero()) {
            in = {qw / 3, qh / 3, qw / 3, qh / 3};
        }
        // Borders never exceed the picture or the target.
        const float sx = std::min(
            {1.0f, qw / std::max(in.left + in.right, 1e-6f), target.width / std::max(in.left + in.right, 1e-6f)});
        const float sy = std::min(
            {1.0f, qh / std::max(in.top + in.bottom, 1e-6f), target.height / std::max(in.top + in.bottom, 1e-6f)});
        // The same lengths serve source and target, so corners keep their scale and are cut when
        // space is short. With a quad 100 wide, insets of 20 and 20 and a target of 30, sx is
        // 0.75: both become 15 and the middle column has no width.
        const float l = in.left * sx, r = in.right * sx, b = in.bottom * sy, t = in.top * sy;
        const float srcXs[4] = {q[0].x, q[0].x + l, q[1].x - r, q[1].x};
        const float srcYs[4] = {q[0].y, q[0].y + b, q[3].y - t, q[3].y};
        const float dstXs[4] = {0, l, target.width - r, target.width};
        const float dstYs[4] = {0, b, target.height - t, target.height};
        std::copy(srcXs, srcXs + 4, srcX);
        std::copy(srcYs, srcYs + 4, srcY);
        std::copy(dstXs, dstXs + 4, dstX);
        std::copy(dstYs, dstYs + 4, dstY);
    } else {
        // Stretched whole: the trimmed quad keeps its place inside the scaled picture box.
        const float kx = target.width / original.width;
        const float ky = target.height / original.height;
        // Repeated values leave the outer cells empty, so the same grid draws one whole picture.
        // For a picture 100 wide whose quad runs from 10 to 90, a target of 200 puts the quad at
        // 20 to 180.
        const float xs[4] = {q[0].x, q[0].x, q[1].x, q[1].x};
        const float ys[4] = {q[0].y, q[0].y, q[3].y, q[3].y};
        for (int i = 0; i < 4; ++i) {
            srcX[i] = xs[i];
            srcY[i] = ys[i];
            dstX[i] = xs[i] * kx;
            dstY[i] = ys[i] * ky;
        }
    }

    RenderVertex vertices[16];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            RenderVertex& v = vertices[row * 4 + col];
            v.position = nodeToWorld.apply(Vec2(dstX[col], dstY[row]));
            v.color = color;
            v.uv = uvAt(srcX[col], srcY[row]);
        }
    }
    int indices[54];
    int n = 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int a = row * 4 + col;
            // Two triangles per cell; a + 4 is the vertex one row up. The middle cell has a = 5
            // and uses 5, 6, 10 and 5, 10, 9.
            for (int k : {a, a + 1, a + 5, a, a + 5, a + 4}) indices[n++] = k;
        }
    }
    renderer.drawTriangles(frame_->getTexture(), vertices, 16, indices, static_cast<size_t>(n));
}

}  // namespace engine
