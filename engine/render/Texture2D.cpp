#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>

#include "engine/base/Log.h"
#include "engine/io/FileService.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

Texture2D::PixelFormat defaultFormat = Texture2D::PixelFormat::RGBA8888;

// The cache's own references, released when the process ends.
struct TextureStore {
    std::map<std::string, Texture2D*> textures;
    ~TextureStore() {
        for (auto& [key, texture] : textures) texture->release();
    }
};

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
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        log("Texture2D: %s is not a readable picture: %s", name.c_str(), IMG_GetError());
        return nullptr;
    }
    return createWithSurface(decoded, name);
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
        SDL_FreeSurface(surface);
        if (!converted) {
            log("Texture2D: cannot convert %s: %s", name.c_str(), SDL_GetError());
            return nullptr;
        }
    }
    auto* texture = new Texture2D(converted, format, name);
    texture->autorelease();
    return texture;
}

Texture2D::Texture2D(SDL_Surface* surface, PixelFormat format, std::string name)
    : surface_(surface), width_(surface->w), height_(surface->h), format_(format), name_(std::move(name)) {}

Texture2D::~Texture2D() {
    if (gpu_ && gpuRenderer_) {
        SDL_DestroyTexture(gpu_);
        gpuRenderer_->forgetTexture(this);
    }
    SDL_FreeSurface(surface_);
}

SDL_Texture* Texture2D::sdlTexture(Renderer& renderer) {
    if (gpu_ && gpuRenderer_ == &renderer && gpuGeneration_ == renderer.generation()) return gpu_;
    if (gpu_ && gpuRenderer_) {
        // Made for another renderer that is still alive.
        SDL_DestroyTexture(gpu_);
        gpuRenderer_->forgetTexture(this);
    }
    gpu_ = SDL_CreateTextureFromSurface(renderer.sdlRenderer(), surface_);
    gpuRenderer_ = gpu_ ? &renderer : nullptr;
    gpuGeneration_ = renderer.generation();
    if (!gpu_) {
        log("Texture2D: cannot upload %s: %s", name_.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
    renderer.rememberTexture(this);
    return gpu_;
}

// --- TextureCache ----------------------------------------------------------------------------

TextureCache* TextureCache::getInstance() {
    static TextureCache cache;
    return &cache;
}

std::string TextureCache::keyFor(const std::string& path) const {
    const std::string full = FileService::instance().fullPath(path);
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    const std::string key = keyFor(path);
    auto& textures = cachedTextures();
    if (auto it = textures.find(key); it != textures.end()) return it->second;
    auto bytes = FileService::instance().readAll(path);
    if (!bytes) {
        log("TextureCache: cannot read %s: %s", path.c_str(), FileService::instance().lastError().c_str());
        return nullptr;
    }
    Texture2D* texture = Texture2D::createWithImageData(*bytes, path);
    if (!texture) return nullptr;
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
    textures.erase(it);
    texture->release();
}

void TextureCache::removeTexture(Texture2D* texture) {
    auto& textures = cachedTextures();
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
    dropped.swap(textures);
    for (auto& [key, texture] : dropped) texture->release();
}

size_t TextureCache::size() const {
    return cachedTextures().size();
}

}  // namespace engine
