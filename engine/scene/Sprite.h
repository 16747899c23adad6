// A textured quad showing a sprite frame. Default anchor (0.5, 0.5); content size = the frame's
// original (untrimmed) size.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

class Sprite : public Node {
public:
    static Sprite* create();
    // A picture file. A missing file logs an error and gives an empty sprite (size 0).
    static Sprite* create(const std::string& file);
    // An atlas frame. A missing frame logs an error and gives an empty sprite.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    Sprite();
    ~Sprite() override;

    void setSpriteFrame(SpriteFrame* frame);
    // false (and nothing changes) when the frame is absent.
    bool setSpriteFrame(const std::string& frameName);
    // Shows a picture file; false when it cannot be loaded.
    bool setTexture(const std::string& file);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    Texture2D* getTexture() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const { return frame_ == frame; }

    // Texture flips; scale is untouched.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // The drawn quad in node space (bottom-left, bottom-right, top-right, top-left) and its
    // texture coordinates; empty sprites give false.
    bool quad(Vec2 corners[4], Vec2 uvs[4]) const;

private:
    SpriteFrame* frame_ = nullptr;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
