// A picture. A PNG is decoded when it is first drawn (or its pixels are asked for): until then
// only its encoded bytes and its size from the header are held, so runs that never draw decode
// nothing. Once its GPU copy is made, a PNG's decoded pixels are dropped and its encoded bytes
// kept, so a renderer made anew (a lost graphics context) decodes it again; pictures made from
// pixels keep them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Renderer;

class Texture2D : public Ref {
public:
    enum class PixelFormat {
        RGBA8888,
        // 16-bit, no alpha: for opaque backgrounds.
        RGB565,
    };

    // The format pictures are loaded in; set it, load, restore it.
    static void setDefaultPixelFormat(PixelFormat format);
    static PixelFormat getDefaultPixelFormat();

    // Decodes PNG or JPG bytes; nullptr (logged with `name`) when they are not a picture.
    static Texture2D* createWithImageData(const std::vector<uint8_t>& bytes, const std::string& name);
    // The same, but a PNG whose header is sound is only decoded when first needed, in the
    // default format of now. Other pictures are decoded at once.
    static Texture2D* createDeferred(std::vector<uint8_t> bytes, const std::string& name);
    // Takes ownership of `surface`, converted to the default format.
    static Texture2D* createWithSurface(SDL_Surface* surface, const std::string& name);
    // The same in a given format (glyph textures are always RGBA8888).
    static Texture2D* createWithSurface(SDL_Surface* surface, const std::string& name, PixelFormat format);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
    PixelFormat getPixelFormat() const { return format_; }
    // Unique to this texture in the process: no two textures share it, even one after the other at
    // one address (kept pictures compare what was drawn by it).
    uint64_t serial() const { return serial_; }
    const std::string& getName() const { return name_; }
    // The pixels, decoded now if they were deferred; nullptr when they cannot be decoded.
    SDL_Surface* surface();
    // Whether the pixels have been decoded (a deferred picture not yet needed: false).
    bool isDecoded() const { return decoded_; }
    // No pixel lets anything show through (RGB565, or alpha 255 everywhere): drawn fully opaque,
    // it needs no blending.
    bool isOpaque();

    // The GPU copy for `renderer`, made on first use and after the renderer changed.
    SDL_Texture* sdlTexture(Renderer& renderer);
    // Sets the GPU copy's colour and alpha modulation and its blending, calling into SDL only
    // for what changed since the last draw. Call after sdlTexture.
    void setDrawState(const Color4B& modulation, bool blend);
    // Called by a renderer that is going away: its textures are gone with it.
    void forgetRenderer() {
        gpu_ = nullptr;
        gpuRenderer_ = nullptr;
    }

private:
    Texture2D(SDL_Surface* surface, PixelFormat format, std::string name);
    Texture2D(std::vector<uint8_t> encoded, int width, int height, PixelFormat format, std::string name);
    // Decodes the deferred bytes once; false (logged once) when they are not a picture.
    bool decode();

    SDL_Surface* surface_;  // null until decoded, and again once a PNG's GPU copy is made
    uint64_t serial_;
    bool decoded_ = false;
    std::vector<uint8_t> encoded_;  // a deferred picture's bytes
    bool decodeFailed_ = false;
    int width_;
    int height_;
    PixelFormat format_;
    std::string name_;
    SDL_Texture* gpu_ = nullptr;
    Renderer* gpuRenderer_ = nullptr;
    uint64_t gpuGeneration_ = 0;
    bool opaque_ = false;
    // What the GPU copy is set to.
    Color4B gpuModulation_ = Color4B::WHITE;
    bool gpuBlends_ = true;
};

// Textures by path, loaded through the file service. Sprites retain their texture, so removing
// one from the cache leaves them drawing.
class TextureCache {
public:
    static TextureCache* getInstance();

    // nullptr (logged) when the file is missing or not a picture.
    Texture2D* addImage(const std::string& path);
    Texture2D* getTextureForKey(const std::string& path) const;
    void removeTextureForKey(const std::string& path);
    void removeTexture(Texture2D* texture);
    // Drops the textures nobody else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t size() const;

private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;
};

}  // namespace engine
