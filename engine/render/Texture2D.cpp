/*
 * Turns encoded pictures or ready surfaces into reference-counted textures, uploads them to a
 * renderer on demand and shares them by path. A deferred picture gives its size from its header,
 * is decoded by the first call that needs pixels or opacity, and loses its decoded surface once
 * uploaded. Its encoded bytes stay, so a change of renderer or generation leads back through the
 * decoder. Pictures made from surfaces have no such bytes and keep their pixels. The cache holds
 * one reference per entry, which each way of removing an entry gives back.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/base/Log.h"
#include "engine/io/FileService.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

Texture2D::PixelFormat defaultFormat = Texture2D::PixelFormat::RGBA8888;
// Handed out by both constructors and only ever counted up; it starts at 1, so no texture gets
// serial 0.
uint64_t nextSerial = 1;

// Width and height from a PNG's signature and IHDR chunk; false when the bytes do not start so.
bool pngSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes are the 8 of the signature plus a whole IHDR chunk: 4 length, 4 type, 13 data and 4
    // checksum. Every fixed index below is therefore in range.
    if (bytes.size() < 33 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return false;
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') return false;
    // PNG stores numbers with the high byte first: 00 00 01 00 gives 256. Each byte is widened to
    // 32 bits before its shift, so a top byte of 0x80 or more does not overflow a signed int.
    auto be32 = [&](size_t at) {
        return (uint32_t{bytes[at]} << 24) | (uint32_t{bytes[at + 1]} << 16) | (uint32_t{bytes[at + 2]} << 8) |
               uint32_t{bytes[at + 3]};
    };
    const uint32_t w = be32(16);
    const uint32_t h = be32(20);
    // PNG allows 2^31 - 1; no texture here comes near 1 << 15.
    constexpr uint32_t kLargest = 1u << 15;
    // Checked while still unsigned, so the casts to int below cannot turn negative. A refused size
    // makes createDeferred go on to decode at once.
    if (w == 0 || h == 0 || w > kLargest || h > kLargest) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// Width and height from a JPEG's frame header (the first SOF segment before the scan); false when
// the bytes are no JPEG or end before it.
bool jpegSize(const std::vector<uint8_t>& bytes, int& width, int& height) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return false;
    size_t at = 2;
    // Each round needs a marker and its two length bytes, four in all, to be present.
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return false;
        const uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) return false;  // the scan or the end, and no frame
        // The length counts its own two bytes but not the marker's two, hence the step of 2 +
        // length at the end of the loop. A segment at 2 with length 16 is followed by the next
        // marker at 20.
        const size_t length = (size_t{bytes[at + 2]} << 8) | bytes[at + 3];
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditions), which share the range but hold no size.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Seven covers the length, one byte of sample precision, the height and the width. The
            // last byte read is at + 8, so at + 9 bytes must exist.
            if (length < 7 || at + 9 > bytes.size()) return false;
            // Height comes before width, high byte first: 01 E0 02 80 is 480 high and 640 wide.
            const int h = (bytes[at + 5] << 8) | bytes[at + 6];
            const int w = (bytes[at + 7] << 8) | bytes[at + 8];
            if (w == 0 || h == 0) return false;
            width = w;
            height = h;
            return true;
        }
        at += 2 + length;
    }
    return false;
}

// The caller owns the returned surface; null means the failure has already been logged. `bytes` is
// read in place, so it has to stay alive only for this call.
SDL_Surface* decodeToFormat(const std::vector<uint8_t>& bytes, const std::string& name, Texture2D::PixelFormat format) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes SDL_image close `rw` itself, on failure too, so it must not be closed again
    // here.
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        logError("Texture2D: %s is not a readable picture: %s", name.c_str(), IMG_GetError());
        return nullptr;
    }
    // RGBA32 names a byte order in memory (R, G, B, A) on every platform, which everyPixelOpaque
    // relies on to find alpha.
    const Uint32 sdlFormat = format == Texture2D::PixelFormat::RGB565 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGBA32;
    if (decoded->format->format == sdlFormat) return decoded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, sdlFormat, 0);
    SDL_FreeSurface(decoded);
    if (!converted) logError("Texture2D: cannot convert %s: %s", name.c_str(), SDL_GetError());
    return converted;
}

bool everyPixelOpaque(SDL_Surface* surface, Texture2D::PixelFormat format) {
    // When the lock fails the answer is "not opaque": blending an opaque picture costs time but
    // looks right, while not blending a transparent one would draw it wrongly.
    if (format == Texture2D::PixelFormat::RGB565) return true;
    // RGBA32: alpha is the fourth byte of each pixel.
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        // Rows are stepped by pitch, not by width * 4, because SDL may pad them. The offset is
        // computed in ptrdiff_t so that a large surface does not overflow int.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            if (row[x * 4 + 3] != 0xFF) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

// The cache's own references, released when the process ends.
struct TextureStore {
    std::map<std::string, Texture2D*> textures;
    ~TextureStore() {
        for (auto& [key, texture] : textures) texture->release();
    }
};

// The store is made on first use and shared by all the cache's methods.
std::map<std::string, Texture2D*>& cachedTextures() {
    static TextureStore store;
    return store.textures;
}

}  // namespace

void Texture2D::setDefaultPixelFormat(PixelFormat format) {
    defaultFormat = format;
}

Texture2D::PixelFormat Texture2D::getDefaultPixelFormat() {
    return defaultFormat;
}

Texture2D* Texture2D::createWithImageData(const std::vector<uint8_t>& bytes, const std::string& name) {
    SDL_Surface* decoded = decodeToFormat(bytes, name, defaultFormat);
    if (!decoded) return nullptr;
    auto* texture = new Texture2D(decoded, defaultFormat, name);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createDeferred(std::vector<uint8_t> bytes, const std::string& name) {
    int width = 0;
    int height = 0;
    // `bytes` is moved only after a header has been read, so the fallback still gets the full
    // data. It handles other formats, and logs bytes that are no picture.
    if (!pngSize(bytes, width, height) && !jpegSize(bytes, width, height)) return createWithImageData(bytes, name);
    // The default format is captured here; changing the default later does not affect how this
    // picture is decoded.
    auto* texture = new Texture2D(std::move(bytes), width, height, defaultFormat, name);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface, const std::string& name) {
    return createWithSurface(surface, name, defaultFormat);
}

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface, const std::string& name, PixelFormat format) {
    if (!surface) return nullptr;
    const Uint32 sdlFormat = format == PixelFormat::RGB565 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* converted = surface;
    if (surface->format->format != sdlFormat) {
        converted = SDL_ConvertSurfaceFormat(surface, sdlFormat, 0);
        // The source is freed whether or not the conversion worked, so a caller never frees a
        // surface it has passed in.
        SDL_FreeSurface(surface);
        if (!converted) {
            logError("Texture2D: cannot convert %s: %s", name.c_str(), SDL_GetError());
            return nullptr;
        }
    }
    auto* texture = new Texture2D(converted, format, name);
    texture->autorelease();
    return texture;
}

Texture2D::Texture2D(SDL_Surface* surface, PixelFormat format, std::string name)
    : surface_(surface), serial_(nextSerial++), decoded_(true), width_(surface->w), height_(surface->h),
      format_(format), name_(std::move(name)), opaque_(everyPixelOpaque(surface, format)) {}

Texture2D::Texture2D(std::vector<uint8_t> encoded, int width, int height, PixelFormat format, std::string name)
    : surface_(nullptr), serial_(nextSerial++), encoded_(std::move(encoded)), width_(width), height_(height),
      format_(format), name_(std::move(name)) {}

// Makes surface_ available, for the first time or again after an upload dropped it. Surface-made
// textures return at the first line, since theirs is never dropped.
bool Texture2D::decode() {
    if (surface_) return true;
    if (decodeFailed_) return false;
    SDL_Surface* decoded = decodeToFormat(encoded_, name_, format_);
    // The header's size has already been given out by the getters, so pixels of another size count
    // as a failed decode rather than changing it.
    if (decoded && (decoded->w != width_ || decoded->h != height_)) {
        logError("Texture2D: %s decodes to %d x %d, its header says %d x %d", name_.c_str(), decoded->w, decoded->h,
                 width_, height_);
        SDL_FreeSurface(decoded);
        decoded = nullptr;
    }
    if (!decoded) {
        // Swapping with an empty vector frees the memory, which clear() need not do. decodeFailed_
        // then stops later calls from trying, and logging, again.
        std::vector<uint8_t>().swap(encoded_);
        decodeFailed_ = true;
        return false;
    }
    surface_ = decoded;
    // Opacity is scanned once. decoded_ stays true after the surface is dropped, so isOpaque
    // answers later without decoding anew.
    if (!decoded_) opaque_ = everyPixelOpaque(decoded, format_);
    decoded_ = true;
    return true;
}

SDL_Surface* Texture2D::surface() {
    decode();
    return surface_;
}

bool Texture2D::isOpaque() {
    if (!decoded_) decode();
    return opaque_;
}

Texture2D::~Texture2D() {
    // After forgetRenderer both pointers are null and the SDL texture is already gone, so there is
    // nothing to destroy here.
    if (gpu_ && gpuRenderer_) {
        SDL_DestroyTexture(gpu_);
        gpuRenderer_->forgetTexture(this);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

// Returns the existing copy only if it belongs to this renderer and to its current generation;
// otherwise it makes a new one. Null means decoding or uploading failed, and a failed upload is
// tried again on the next call.
SDL_Texture* Texture2D::sdlTexture(Renderer& renderer) {
    if (gpu_ && gpuRenderer_ == &renderer && gpuGeneration_ == renderer.generation()) return gpu_;
    if (gpu_ && gpuRenderer_) {
        // Made for another renderer that is still alive.
        SDL_DestroyTexture(gpu_);
        gpuRenderer_->forgetTexture(this);
        gpu_ = nullptr;
        gpuRenderer_ = nullptr;
    }
    if (!decode()) return nullptr;
    // Uploaded in the format the renderer draws into (ARGB8888), so that copies need no
    // conversion per pixel; the kept pixels stay in their own, smaller format.
    SDL_Surface* upload = surface_;
    if (surface_->format->format != SDL_PIXELFORMAT_ARGB8888) {
        upload = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
        // If the conversion fails, the original surface is uploaded and SDL converts it. The
        // temporary is freed below only when it is a separate surface.
        if (!upload) upload = surface_;
    }
    gpu_ = SDL_CreateTextureFromSurface(renderer.sdlRenderer(), upload);
    if (upload != surface_) SDL_FreeSurface(upload);
    gpuRenderer_ = gpu_ ? &renderer : nullptr;
    gpuGeneration_ = renderer.generation();
    if (!gpu_) {
        logError("Texture2D: cannot upload %s: %s", name_.c_str(), SDL_GetError());
        return nullptr;
    }
    // Encoded bytes are present only for deferred pictures, the ones that decode() can restore.
    if (!encoded_.empty()) {
        // The GPU copy holds the pixels now; the encoded bytes can make them again.
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    // These record the state of a new SDL texture, unmodulated and blending. setDrawState skips
    // calls that match the record, so a stale one would leave the new copy with wrong settings.
    gpuModulation_ = Color4B::WHITE;
    gpuBlends_ = true;
    renderer.rememberTexture(this);
    return gpu_;
}

void Texture2D::setDrawState(const Color4B& modulation, bool blend) {
    if (!gpu_) return;
    if (modulation.r != gpuModulation_.r || modulation.g != gpuModulation_.g || modulation.b != gpuModulation_.b) {
        SDL_SetTextureColorMod(gpu_, modulation.r, modulation.g, modulation.b);
    }
    if (modulation.a != gpuModulation_.a) SDL_SetTextureAlphaMod(gpu_, modulation.a);
    gpuModulation_ = modulation;
    if (blend != gpuBlends_) {
        SDL_SetTextureBlendMode(gpu_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        gpuBlends_ = blend;
    }
}

// --- TextureCache ----------------------------------------------------------------------------

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

std::string TextureCache::keyFor(const std::string& path) const {
    // One key for one file however the path is spelled ("a.png", "./a.png", "x/../a.png").
    const std::string full = FileService::instance().fullPath(path);
    // When the file service finds no full path, the path as given is normalised, so lookups still
    // get a usable key.
    return std::filesystem::path(full.empty() ? path : full).lexically_normal().string();
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string key = keyFor(path);
    auto& textures = cachedTextures();
    if (auto it = textures.find(key); it != textures.end()) return it->second;
    auto bytes = FileService::instance().readAll(path);
    if (!bytes) {
        logWarning("TextureCache: cannot read %s: %s", path.c_str(), FileService::instance().lastError().c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::createDeferred(std::move(*bytes), path);
    if (!texture) return nullptr;
    // The cache's own reference, beside the autoreleased one from creation; it keeps the texture
    // alive until its entry is removed. A failed load stores nothing, so the next call reads the
    // file again.
    texture->retain();
    textures.emplace(key, texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& path) const {
    auto& textures = cachedTextures();
    auto it = textures.find(keyFor(path));
    return it == textures.end() ? nullptr : it->second;
}

void TextureCache::removeTextureForKey(const std::string& path) {
    auto& textures = cachedTextures();
    auto it = textures.find(keyFor(path));
    if (it == textures.end()) return;
    Texture2D* texture = it->second;
    // The entry goes before the release, which may destroy the texture, so the map never holds a
    // dangling pointer.
    textures.erase(it);
    texture->release();
}

void TextureCache::removeTexture(Texture2D* texture) {
    auto& textures = cachedTextures();
    // The map is ordered by path, so finding a texture by pointer takes a walk through it. An
    // uncached texture changes nothing.
    for (auto it = textures.begin(); it != textures.end(); ++it) {
        if (it->second == texture) {
            textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeUnusedTextures() {
    auto& textures = cachedTextures();
    for (auto it = textures.begin(); it != textures.end();) {
        // A count of 1 is the cache's own reference: nobody else holds the texture.
        if (it->second->getReferenceCount() == 1) {
            it->second->release();
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    auto& textures = cachedTextures();
    std::map<std::string, Texture2D*> dropped;
    // The shared map is already empty while the textures are released, so nothing can look up one
    // that is being destroyed.
    dropped.swap(textures);
    for (auto& [key, texture] : dropped) texture->release();
}

size_t TextureCache::size() const {
    return cachedTextures().size();
}

}  // namespace engine
