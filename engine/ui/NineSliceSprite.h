// A picture drawn at any size: split in nine by cap insets (corners kept, edges and centre
// stretched), or stretched whole when nine-slicing is off. A picture that could not be found
// draws a magenta placeholder of the node's size instead, so a missing asset shows on screen.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class SpriteFrame;

// Borders in picture units, kept unscaled. All zero = a third of the picture on each side.
struct CapInsets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool isZero() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
};

// Where a picture comes from: a file, or a frame of a loaded atlas.
struct PictureSource {
    enum class Kind { None, File, Frame };
    Kind kind = Kind::None;
    std::string name;

    static PictureSource file(std::string path) { return {Kind::File, std::move(path)}; }
    static PictureSource frame(std::string frameName) { return {Kind::Frame, std::move(frameName)}; }
    bool empty() const { return kind == Kind::None || name.empty(); }
};

// The frame a source names, or nullptr when the file or frame does not exist. Nothing is logged.
SpriteFrame* findPicture(const PictureSource& source);

class NineSliceSprite : public Node {
public:
    static NineSliceSprite* create(const PictureSource& source, const CapInsets& insets = {});
    static NineSliceSprite* create(const std::string& file, const CapInsets& insets = {}) {
        return create(PictureSource::file(file), insets);
    }
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frame, const CapInsets& insets = {}) {
        return create(PictureSource::frame(frame), insets);
    }
    NineSliceSprite();
    ~NineSliceSprite() override;

    // Shows `source`; false (a placeholder is drawn) when it does not exist. The content size
    // becomes the picture's size unless keepSize.
    bool setPicture(const PictureSource& source, bool keepSize = false);
    // nullptr shows the placeholder.
    void setSpriteFrame(SpriteFrame* frame, bool keepSize = false);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    bool isPlaceholder() const { return frame_ == nullptr; }
    // The picture's own size (0 x 0 for a placeholder).
    Size getOriginalSize() const;

    void setCapInsets(const CapInsets& insets) { insets_ = insets; }
    const CapInsets& getCapInsets() const { return insets_; }
    void setNineSliceEnabled(bool enabled) { nineSlice_ = enabled; }
    bool isNineSliceEnabled() const { return nineSlice_; }
    void setPreferredSize(const Size& size) { setContentSize(size); }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void drawPlaceholder(Renderer& renderer, const AffineTransform& nodeToWorld);
    // The nine pieces (or the stretched picture) of the frame's quad `q` with texture corners `uv`.
    void drawPieces(Renderer& renderer, const AffineTransform& nodeToWorld, const Vec2 q[4], const Vec2 uv[4],
                    const Color4B& color);

    SpriteFrame* frame_ = nullptr;
    Sprite* quadSource_;  // not in the tree: gives the frame's corners and texture coordinates
    CapInsets insets_;
    bool nineSlice_ = true;
};

}  // namespace engine
