// A rectangle of a texture, as packed in an atlas: maybe trimmed and rotated.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Ref {
public:
    // `rect`: pixels in the texture, size as displayed (unrotated). `rotated`: stored turned 90°
    // clockwise, so it occupies rect.height x rect.width in the texture. `offset`: centre of
    // the trimmed rect relative to the centre of the original, y up. `originalSize`: the
    // untrimmed size, which is a sprite's content size.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    // The whole texture.
    static SpriteFrame* create(Texture2D* texture);
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

private:
    Texture2D* texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
};

// Frames by name from TexturePacker-style plists (formats 2 and 3).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Loads every frame of the plist; the texture is the one the plist names (or the plist's
    // own name with .png). Errors are logged; false when nothing could be loaded.
    bool addSpriteFramesWithFile(const std::string& plistPath);
    // The same from plist text, with the texture given.
    bool addSpriteFramesWithData(const std::string& plistText, Texture2D* texture, const std::string& source);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Removes the frames that `plistPath` added.
    void removeSpriteFramesFromFile(const std::string& plistPath);
    void removeSpriteFrameByName(const std::string& name);
    void removeAllSpriteFrames();
    // nullptr when absent.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool isPlistLoaded(const std::string& plistPath) const;
    size_t size() const;

private:
    SpriteFrameCache() = default;
};

}  // namespace engine
