/*
 * Draws coloured and textured triangles through SDL, into a window or an offscreen surface, and
 * saves work by keeping pictures of what has not changed. Upright quads of one colour go out as
 * fills or copies; other triangles gather in a batch, which flush() must send before the target,
 * the clip or the order of drawing changes. Drawing calls are also hashed into drawn_, so that
 * drawKeptPart() can try a part without drawing it and compare the result with its saved picture.
 * A frame runs from beginFrame(), which resets clip and hash, to endFrame(), which drops unused
 * pictures and presents the window.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

// Goes up with each successful init, across all Renderer objects, so two SDL renderers do not
// share a number.
uint64_t nextGeneration = 1;

SDL_Color toSdl(const Color4B& c) {
    return SDL_Color{c.r, c.g, c.b, c.a};
}

// Used for fingerprints. Alpha 255 with red 16, green 32 and blue 48 gives 0xFF102030.
uint32_t packed(const Color4B& c) {
    return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
}

// The exact bit pattern goes into the fingerprint, so even the smallest change of a coordinate
// counts. memcpy is the defined way to read a float's bits.
uint32_t bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof(u));
    return u;
}

// Markers of the calls in a fingerprint, beside their arguments.
enum class Call : uint64_t { Clear = 1, Triangles, Cached, PushClip, PopClip, PushLayer, TakeLayer, Masked, Kept };

// Frame and part fingerprints start from the same value, so equal calls in equal order give equal
// results.
constexpr uint64_t kFingerprintStart = 14695981039346656037ULL;

// Drops the pictures not drawn in the frame that ends; the others start the next one undrawn.
template <typename Picture>
void dropUndrawn(std::unordered_map<const void*, Picture>& pictures) {
    // erase() returns the next entry, as the iterator to the erased one may no longer be used.
    for (auto it = pictures.begin(); it != pictures.end();) {
        if (!it->second.drawn) {
            SDL_DestroyTexture(it->second.texture);
            it = pictures.erase(it);
        } else {
            it->second.drawn = false;
            ++it;
        }
    }
}

}  // namespace

Renderer::~Renderer() {
    shutdown();
}

// Also serves a half-built renderer, since each handle is tested and then nulled: both init
// methods call it first and again when they fail later on. The SDL renderer goes before the
// surface or window it draws to.
void Renderer::shutdown() {
    for (Texture2D* texture : textures_) texture->forgetRenderer();
    textures_.clear();
    kept_.clear();  // destroyed with the renderer
    keptParts_.clear();
    layerStack_.clear();
    layersInUse_.clear();
    layerPool_.clear();  // destroyed with the renderer
    composed_ = nullptr;
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

bool Renderer::initWindow(const std::string& title, int width, int height) {
    shutdown();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logWarning("Renderer: no video: %s", SDL_GetError());
        return false;
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
        logWarning("Renderer: cannot open a window: %s", SDL_GetError());
        return false;
    }
    // Layers, cached pictures and kept parts are all render targets, so target support is asked
    // for along with acceleration. If no driver offers both, the software renderer is tried.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        logWarning("Renderer: no renderer for the window: %s", SDL_GetError());
        shutdown();
        return false;
    }
    // The real output size counts, not the size asked for: layers and pixel buffers are made from
    // these two fields.
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    generation_ = nextGeneration++;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // drawBlends_ mirrors SDL's own state. A new SDL renderer starts without blending, so both are
    // set together here.
    drawBlends_ = true;
    return true;
}

// Leaves window_ null, which is how resize() and endFrame() tell this mode from a window.
bool Renderer::initOffscreen(int width, int height) {
    shutdown();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        logError("Renderer: cannot make a %dx%d surface: %s", width, height, SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        logError("Renderer: no software renderer: %s", SDL_GetError());
        shutdown();
        return false;
    }
    width_ = width;
    height_ = height;
    generation_ = nextGeneration++;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    drawBlends_ = true;
    return true;
}

void Renderer::resize(int width, int height) {
    if (!renderer_) return;
    if (window_) {
        flush();
        // Layers are made at the output size: the old ones no longer fit.
        for (SDL_Texture* layer : layerPool_) SDL_DestroyTexture(layer);
        layerPool_.clear();
        if (composed_) SDL_DestroyTexture(composed_);
        composed_ = nullptr;
        // Kept parts span the whole output and go as well. The pictures in kept_ are sized by
        // their own box, so they stay.
        for (auto& [owner, part] : keptParts_) SDL_DestroyTexture(part.texture);
        keptParts_.clear();
        SDL_GetRendererOutputSize(renderer_, &width_, &height_);
        return;
    }
    // The surface has a fixed size, so the whole renderer is made anew, with a new generation and
    // without any kept picture.
    initOffscreen(width, height);
}

void Renderer::beginFrame(const Color4B& clearColor) {
    if (!renderer_) return;
    releaseFrameLayers();
    SDL_SetRenderTarget(renderer_, nullptr);
    clipStack_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    SDL_RenderClear(renderer_);
    drawn_ = kFingerprintStart;
    note(static_cast<uint64_t>(Call::Clear));
    note(packed(clearColor));
    // The fingerprint of a frame that holds nothing but the clear. paintKeptPart() compares with
    // it to see whether it can clear its picture instead of reading the screen back.
    clearedOnly_ = drawn_;
    clearColor_ = clearColor;
}

// Multiplying after each value makes the order count, not just the set of values. A product
// carries changes only towards the high bits, so the shift brings some of them back down.
void Renderer::note(uint64_t value) {
    drawn_ = (drawn_ ^ value) * 1099511628211ULL;
    drawn_ ^= drawn_ >> 29;
}

// Positions are noted after the view transform, so moving the view changes the fingerprint even
// when the vertices stay the same. Drawing without a texture is noted as serial 0.
void Renderer::noteTriangles(Texture2D* texture, const RenderVertex* vertices, size_t vertexCount, const int* indices,
                             size_t indexCount) {
    note(static_cast<uint64_t>(Call::Triangles));
    note(texture ? texture->serial() : 0);
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vec2 p = view_.apply(vertices[i].position);
        note((uint64_t{bits(p.x)} << 32) | bits(p.y));
        note((uint64_t{bits(vertices[i].uv.x)} << 32) | bits(vertices[i].uv.y));
        note(packed(vertices[i].color));
    }
    for (size_t i = 0; i < indexCount; ++i) note(static_cast<uint64_t>(indices[i]));
}

// Pictures are dropped only after the last drawing, when their drawn marks are complete. Layers
// taken here and ignored are not lost: they stay in layersInUse_ until the next beginFrame() puts
// them back in the pool.
void Renderer::endFrame() {
    if (!renderer_) return;
    flush();
    while (!layerStack_.empty()) takeLayer();  // unbalanced layers: drop them
    dropUndrawn(kept_);
    dropUndrawn(keptParts_);
    if (window_) SDL_RenderPresent(renderer_);
}

// Governs fills and triangles without a texture; textured drawing follows the texture's own mode.
// Changing SDL's mode elsewhere would leave drawBlends_ out of step, and the early return would
// then skip a needed change.
void Renderer::setDrawBlending(bool blend) {
    if (blend == drawBlends_) return;
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    drawBlends_ = blend;
}

// Sends the batch to the current target under the current clip, then empties it even if the
// texture could not be had. Call it before changing either of them, or before drawing anything
// past the batch.
void Renderer::flush() {
    if (!renderer_ || batchIndices_.empty()) return;
    SDL_Texture* texture = batchTexture_ ? batchTexture_->sdlTexture(*this) : nullptr;
    if (batchTexture_ && !texture) {
        // No GPU copy could be made: skip rather than draw solid quads.
    } else {
        // Triangles carry their colour in the vertices and always blend.
        if (batchTexture_) {
            // White, because the tint is already in the vertices. Blending is off while a cached
            // picture is painted: its colours must be stored unmultiplied, as the picture is
            // blended when it is copied out.
            batchTexture_->setDrawState(Color4B::WHITE, !paintingKept_);
        } else {
            setDrawBlending(!paintingKept_);
        }
        SDL_RenderGeometryRaw(renderer_, texture, batchXY_.data(), sizeof(float) * 2,
                              reinterpret_cast<const SDL_Color*>(batchColors_.data()), sizeof(SDL_Color),
                              batchUV_.data(), sizeof(float) * 2, static_cast<int>(batchXY_.size() / 2),
                              batchIndices_.data(), static_cast<int>(batchIndices_.size()), sizeof(int));
    }
    batchXY_.clear();
    batchColors_.clear();
    batchUV_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
}

// A batch has one texture, so another one sends it first, as does growth past 60000 vertices:
// 59998 waiting and 4 more would make 60002. Indices count from the caller's first vertex and are
// shifted: with 8 vertices waiting, index 2 becomes 10.
void Renderer::batchTriangles(Texture2D* texture, const RenderVertex* vertices, size_t vertexCount, const int* indices,
                              size_t indexCount) {
    if (texture != batchTexture_ || batchXY_.size() / 2 + vertexCount > 60000) flush();
    batchTexture_ = texture;
    const int base = static_cast<int>(batchXY_.size() / 2);
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vec2 p = toPixels(vertices[i].position);
        batchXY_.push_back(p.x);
        batchXY_.push_back(p.y);
        const SDL_Color c = toSdl(vertices[i].color);
        // memcpy keeps the bytes in SDL_Color's order on any machine, which flush() relies on when
        // it casts them back. The packed() function has another layout and would not do here.
        uint32_t packed;
        static_assert(sizeof(SDL_Color) == sizeof(uint32_t));
        std::memcpy(&packed, &c, sizeof(packed));
        batchColors_.push_back(packed);
        batchUV_.push_back(vertices[i].uv.x);
        batchUV_.push_back(vertices[i].uv.y);
    }
    for (size_t i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
}

// Looks through the index list for pairs of triangles that form an upright rectangle and draws
// those directly; the runs between them go to the batch. Drawing order stays that of the indices.
void Renderer::drawTriangles(Texture2D* texture, const RenderVertex* vertices, size_t vertexCount, const int* indices,
                             size_t indexCount) {
    if (!renderer_ || vertexCount == 0 || indexCount == 0) return;
    // What a cached picture's painting draws is noted as the picture.
    if (!paintingKept_) noteTriangles(texture, vertices, vertexCount, indices, indexCount);
    // A trial run for drawKeptPart() needs only the fingerprint.
    if (fingerprinting_) return;
    // Indices are checked before they are used to read the vertices.
    const auto valid = [&](int index) { return index >= 0 && static_cast<size_t>(index) < vertexCount; };
    // Triangles from `runStart` up to the current one have not been drawn yet.
    size_t runStart = 0;
    // A rectangle goes to SDL at once, so everything before it must go out first or it would land
    // on top. This holds for batches of earlier calls too, hence the flush even when the run is
    // empty.
    const auto batchRun = [&](size_t end) {
        if (end > runStart) batchTriangles(texture, vertices, vertexCount, indices + runStart, end - runStart);
        flush();
    };
    size_t i = 0;
    while (i + 6 <= indexCount) {
        const int* t = indices + i;
        // The pattern of drawQuad(), 0 1 2 0 2 3: the second triangle repeats the first and third
        // corner of the first one. Corners t[0], t[1], t[2] and t[5] then go around the quad.
        if (t[3] == t[0] && t[4] == t[2] && valid(t[0]) && valid(t[1]) && valid(t[2]) && valid(t[5])) {
            const RenderVertex* q[4] = {&vertices[t[0]], &vertices[t[1]], &vertices[t[2]], &vertices[t[5]]};
            const Color4B color = q[0]->color;
            // A fill or copy has a single colour, so quads with a gradient stay triangles.
            if (q[1]->color == color && q[2]->color == color && q[3]->color == color) {
                Vec2 corners[4];
                Vec2 uvs[4];
                for (int k = 0; k < 4; ++k) {
                    corners[k] = toPixels(q[k]->position);
                    uvs[k] = q[k]->uv;
                }
                bool drawn = false;
                if (texture) {
                    const auto copy = axisAlignedCopy(corners, uvs, texture->getPixelsWide(), texture->getPixelsHigh());
                    if (copy) {
                        batchRun(i);
                        // A box without pixels still counts as drawn: the quad covers nothing, and
                        // its triangles are left out.
                        if (!copy->target.empty()) copyRectangle(texture, *copy, color);
                        drawn = true;
                    }
                } else if (const auto box = axisAlignedPixelBox(corners)) {
                    batchRun(i);
                    if (!box->empty()) fillRectangle(*box, color);
                    drawn = true;
                }
                if (drawn) {
                    i += 6;
                    runStart = i;
                    continue;
                }
            }
        }
        // Moves by one triangle, so a quad may start at any of them. With a lone triangle at 0 and
        // a quad at 3, the second round finds the quad and batchRun(3) sends the lone one first.
        i += 3;
    }
    // The rest stays in the batch unsent, so that a following call with the same texture can join
    // it.
    if (indexCount > runStart)
        batchTriangles(texture, vertices, vertexCount, indices + runStart, indexCount - runStart);
}

void Renderer::fillRectangle(const PixelBox& box, const Color4B& color) {
    // An opaque fill replaces what is there, so blending would be wasted. In a cached picture the
    // alpha itself is to be stored, so blending is off there too.
    setDrawBlending(color.a != 255 && !paintingKept_);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    const SDL_Rect rect{box.x, box.y, box.w, box.h};
    SDL_RenderFillRect(renderer_, &rect);
}

// Blends only when the texture or the tint can let something show through. Callers flush first, as
// this draws past the batch.
void Renderer::copyRectangle(Texture2D* texture, const RectCopy& copy, const Color4B& color) {
    SDL_Texture* sdlTexture = texture->sdlTexture(*this);
    if (!sdlTexture) return;
    texture->setDrawState(color, !(texture->isOpaque() && color.a == 255) && !paintingKept_);
    const SDL_Rect source{copy.source.x, copy.source.y, copy.source.w, copy.source.h};
    const SDL_Rect target{copy.target.x, copy.target.y, copy.target.w, copy.target.h};
    if (!copy.flipX && !copy.flipY) {
        SDL_RenderCopy(renderer_, sdlTexture, &source, &target);
        return;
    }
    const int flip = (copy.flipX ? SDL_FLIP_HORIZONTAL : 0) | (copy.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer_, sdlTexture, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

// A cached picture has its own origin. With its box at (100, 50), a point at output pixel (130,
// 60) is painted at (30, 10).
Vec2 Renderer::toPixels(const Vec2& world) const {
    const Vec2 p = view_.apply(world);
    return paintingKept_ ? Vec2(p.x - keptOrigin_.x, p.y - keptOrigin_.y) : p;
}

// Runs `paint` only when the picture is missing, its size changed or its key differs, so `key` has
// to change whenever `paint` would draw something else. The tint is applied when copying, so a
// fade needs no repainting. False means nothing was drawn and the caller must draw by itself; true
// includes a box that covers no pixel.
bool Renderer::drawCached(const void* owner, uint64_t key, const Vec2 corners[4], const Color4B& color,
                          const std::function<void()>& paint) {
    if (!renderer_ || paintingKept_) return false;
    Vec2 pixels[4];
    for (int k = 0; k < 4; ++k) pixels[k] = view_.apply(corners[k]);
    const std::optional<PixelBox> box = axisAlignedPixelBox(pixels);
    if (!box) return false;
    if (box->empty()) return true;
    // Where the picture sits within its first pixel, and which way it faces, change what the
    // rasteriser makes of it; whole-pixel moves do not.
    const float minX = std::min({pixels[0].x, pixels[1].x, pixels[2].x, pixels[3].x});
    const float minY = std::min({pixels[0].y, pixels[1].y, pixels[2].y, pixels[3].y});
    // Counts in steps of 1/4096 pixel: a left edge at 10.25 has the offset 0.25 and gives 1024. An
    // edge at 9.9995 counts as pixel 10, so its offset is slightly negative, and the mask turns -2
    // into 0xFFFFE.
    const auto quantised = [](float v) { return static_cast<uint64_t>(std::lround(v * 4096.0f)) & 0xFFFFF; };
    uint64_t placed = key;
    for (uint64_t part : {quantised(minX - static_cast<float>(box->x)), quantised(minY - static_cast<float>(box->y)),
                          uint64_t{pixels[0].x < pixels[1].x}, uint64_t{pixels[0].y < pixels[3].y},
                          uint64_t{pixels[0].x < pixels[3].x}}) {
        placed = placed * 1099511628211ULL ^ part;
    }
    note(static_cast<uint64_t>(Call::Cached));
    note(placed);
    // The whole-pixel place is noted for the frame but kept out of `placed`: a moved picture
    // changes what the frame shows, not what the picture holds.
    note((uint64_t(uint32_t(box->x)) << 32) | uint32_t(box->y));
    note((uint64_t(uint32_t(box->w)) << 32) | uint32_t(box->h));
    note(packed(color));
    if (fingerprinting_) {
        // A kept part that is copied instead of drawn still shows the picture.
        if (auto it = kept_.find(owner); it != kept_.end()) it->second.drawn = true;
        return true;
    }

    KeptPicture& kept = kept_[owner];
    if (kept.texture && (kept.width != box->w || kept.height != box->h)) {
        SDL_DestroyTexture(kept.texture);
        kept.texture = nullptr;
    }
    if (!kept.texture || kept.key != placed) {
        // The waiting triangles belong to the target that is about to be replaced, and must be
        // blended before paintingKept_ turns that off.
        flush();
        if (!kept.texture) {
            kept.texture =
                SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box->w, box->h);
            if (!kept.texture) {
                // The new entry goes again, so the map keeps none without a texture.
                kept_.erase(owner);
                return false;
            }
            SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_BLEND);
            kept.width = box->w;
            kept.height = box->h;
        }
        // The target may be a layer rather than the output, so it is remembered and put back.
        SDL_Texture* target = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, kept.texture);
        // The clips on the stack are in output pixels and mean nothing inside the picture.
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        paintingKept_ = true;
        keptOrigin_ = Vec2(static_cast<float>(box->x), static_cast<float>(box->y));
        paint();
        // The last batch must go out while the picture is the target and paintingKept_ is still
        // set, since both decide how it is drawn.
        flush();
        paintingKept_ = false;
        SDL_SetRenderTarget(renderer_, target);
        applyClip();
        kept.key = placed;
    }
    kept.drawn = true;
    // Triangles drawn before the picture must lie beneath it.
    flush();
    SDL_SetTextureColorMod(kept.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(kept.texture, color.a);
    const SDL_Rect target{box->x, box->y, box->w, box->h};
    SDL_RenderCopy(renderer_, kept.texture, nullptr, &target);
    return true;
}

// Runs `drawPart` once without drawing, to get its fingerprint, and a second time only if the
// saved picture no longer matches. It must therefore make the same calls each time. On false the
// caller has to draw the part itself: inside another kept part, a cached picture or a layer, when
// the part uses layers, or when no picture could be made.
bool Renderer::drawKeptPart(const void* owner, const std::function<void()>& drawPart) {
    if (!renderer_ || fingerprinting_ || paintingKeptPart_ || paintingKept_ || !layerStack_.empty()) return false;
    flush();
    // The picture includes what lies beneath the part, so an unchanged part on a changed
    // background still has to be repainted.
    const uint64_t below = drawn_;
    fingerprinting_ = true;
    fingerprintUsedLayers_ = false;
    // The part is hashed from a fresh start, so `content` depends on its own calls alone; the
    // frame's fingerprint is put back afterwards.
    drawn_ = kFingerprintStart;
    drawPart();
    fingerprinting_ = false;
    const uint64_t content = drawn_;
    drawn_ = below;
    auto it = keptParts_.find(owner);
    if (fingerprintUsedLayers_) {
        // Masks are composed from what the layers hold: draw such a part directly.
        if (it != keptParts_.end()) {
            SDL_DestroyTexture(it->second.texture);
            keptParts_.erase(it);
        }
        return false;
    }
    KeptPart& kept = it != keptParts_.end() ? it->second : keptParts_[owner];
    if (!kept.texture || kept.below != below || kept.content != content) {
        const bool painted = paintKeptPart(kept, below, drawPart);
        // Painting noted the part's calls a second time. They are taken back, so that a repainted
        // part and a copied one leave the same fingerprint.
        drawn_ = below;
        if (!painted) {
            if (kept.texture) SDL_DestroyTexture(kept.texture);
            keptParts_.erase(owner);
            return false;
        }
        kept.below = below;
        kept.content = content;
    }
    kept.drawn = true;
    // The picture holds what lay below too: copied whole, within the clip.
    SDL_RenderCopy(renderer_, kept.texture, nullptr, nullptr);
    note(static_cast<uint64_t>(Call::Kept));
    // One value stands for the whole part, so later parts see a change here in their own `below`.
    note(content);
    return true;
}

bool Renderer::paintKeptPart(KeptPart& kept, uint64_t below, const std::function<void()>& drawPart) {
    if (!kept.texture) {
        kept.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!kept.texture) return false;
        // The copy replaces the pixels of the output, which the picture already contains.
        SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_NONE);
    }
    // On a frame that was only cleared, a clear gives the same background without the slow reading
    // back of pixels.
    if (below == clearedOnly_) {
        SDL_SetRenderTarget(renderer_, kept.texture);
        SDL_SetRenderDrawColor(renderer_, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
        SDL_RenderClear(renderer_);
    } else {
        // The current target is the output here, as drawKeptPart() refuses to work inside a layer
        // and has flushed. A row takes 4 bytes a pixel, 3200 for a width of 800. On failure the
        // target has not been switched yet, so returning leaves nothing to restore.
        std::vector<uint32_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_));
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width_ * 4) != 0 ||
            SDL_UpdateTexture(kept.texture, nullptr, pixels.data(), width_ * 4) != 0) {
            return false;
        }
        SDL_SetRenderTarget(renderer_, kept.texture);
    }
    applyClip();
    // Makes a drawKeptPart() call inside this part return false, so the inner part is drawn
    // straight into this picture.
    paintingKeptPart_ = true;
    drawPart();
    flush();
    paintingKeptPart_ = false;
    SDL_SetRenderTarget(renderer_, nullptr);
    applyClip();
    return true;
}

void Renderer::drawQuad(Texture2D* texture, const Vec2 corners[4], const Vec2 uvs[4], const Color4B& color) {
    const RenderVertex v[4] = {{corners[0], color, uvs[0]},
                               {corners[1], color, uvs[1]},
                               {corners[2], color, uvs[2]},
                               {corners[3], color, uvs[3]}};
    // The two triangles share the diagonal from corner 0 to corner 2, in the order drawTriangles()
    // recognises as a quad.
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    drawTriangles(texture, v, 4, indices, 6);
}

void Renderer::drawSolidQuad(const Vec2 corners[4], const Color4B& color) {
    // Without a texture these are not sampled.
    const Vec2 uvs[4] = {};
    drawQuad(nullptr, corners, uvs, color);
}

// --- clipping --------------------------------------------------------------------------------

void Renderer::pushClipRect(const Rect& worldRect) {
    if (!renderer_) return;
    // What was drawn so far belongs under the old clip.
    flush();
    const Rect px = view_.apply(worldRect);
    // Rounds to the nearest pixel with halves going up, below zero too: 10.4 gives 10, 10.5 gives
    // 11 and -0.5 gives 0. Two clips that share an edge thus neither overlap nor leave a gap.
    int x0 = static_cast<int>(std::floor(px.getMinX() + 0.5f));
    int y0 = static_cast<int>(std::floor(px.getMinY() + 0.5f));
    int x1 = static_cast<int>(std::floor(px.getMaxX() + 0.5f));
    int y1 = static_cast<int>(std::floor(px.getMaxY() + 0.5f));
    // A clip can only narrow the one around it: 30 to 80 inside 10 to 50 leaves 30 to 50. Without
    // overlap the size is held at 0 instead of going negative.
    if (!clipStack_.empty()) {
        const PixelRect& outer = clipStack_.back();
        x0 = std::max(x0, outer.x);
        y0 = std::max(y0, outer.y);
        x1 = std::min(x1, outer.x + outer.w);
        y1 = std::min(y1, outer.y + outer.h);
    }
    clipStack_.push_back(PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)});
    const PixelRect& clip = clipStack_.back();
    note(static_cast<uint64_t>(Call::PushClip));
    note((uint64_t(uint32_t(clip.x)) << 32) | uint32_t(clip.y));
    note((uint64_t(uint32_t(clip.w)) << 32) | uint32_t(clip.h));
    applyClip();
}

void Renderer::popClipRect() {
    if (!renderer_ || clipStack_.empty()) return;
    flush();
    note(static_cast<uint64_t>(Call::PopClip));
    clipStack_.pop_back();
    applyClip();
}

// Follows each push and pop, and also the switch back to a target, since SDL does not carry the
// clip from one target to another.
void Renderer::applyClip() {
    if (clipStack_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& c = clipStack_.back();
    if (c.w == 0 || c.h == 0) {
        // SDL treats an empty rect as "no clipping": clip to a pixel outside the output instead.
        const SDL_Rect outside{-2, -2, 1, 1};
        SDL_RenderSetClipRect(renderer_, &outside);
        return;
    }
    const SDL_Rect rect{c.x, c.y, c.w, c.h};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// --- layers for clipping ---------------------------------------------------------------------

SDL_Texture* Renderer::createLayerTexture() {
    // A pooled layer still holds its old drawing; pushLayer() clears it.
    if (!layerPool_.empty()) {
        SDL_Texture* t = layerPool_.back();
        layerPool_.pop_back();
        return t;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// Layers wait for the next frame before reuse, because takeLayer() hands them out and the caller
// may still compose them.
void Renderer::releaseFrameLayers() {
    layerPool_.insert(layerPool_.end(), layersInUse_.begin(), layersInUse_.end());
    layersInUse_.clear();
}

void Renderer::pushLayer() {
    if (!renderer_) return;
    if (fingerprinting_) {
        // Nothing is drawn in a trial run; the mark makes drawKeptPart() give up on this part.
        fingerprintUsedLayers_ = true;
        return;
    }
    note(static_cast<uint64_t>(Call::PushLayer));
    flush();
    SDL_Texture* layer = createLayerTexture();
    // A layer that could not be made is pushed as null, so pushes and takes stay paired. Its
    // drawing goes to the target already set.
    layerStack_.push_back(layer);
    if (!layer) return;
    layersInUse_.push_back(layer);
    SDL_SetRenderTarget(renderer_, layer);
    applyClip();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

// The texture stays with the renderer, so the caller must not destroy it. Null means there was no
// open layer or it could not be made.
SDL_Texture* Renderer::takeLayer() {
    if (!renderer_ || fingerprinting_ || layerStack_.empty()) return nullptr;
    note(static_cast<uint64_t>(Call::TakeLayer));
    flush();
    SDL_Texture* layer = layerStack_.back();
    layerStack_.pop_back();
    SDL_Texture* below = nullptr;
    // Null entries are passed over to find the nearest real layer. If there is none, `below` stays
    // null, which is the output itself.
    for (auto it = layerStack_.rbegin(); it != layerStack_.rend(); ++it) {
        if (*it) {
            below = *it;
            break;
        }
    }
    SDL_SetRenderTarget(renderer_, below);
    applyClip();
    return layer;
}

// Multiplies the alpha of `content` by that of `mask`, pixel by pixel on the CPU, and blends the
// result into the target that was set at the call.
void Renderer::composeMasked(SDL_Texture* content, SDL_Texture* mask, bool inverted, float alphaThreshold) {
    if (!renderer_ || fingerprinting_ || !content) return;
    note(static_cast<uint64_t>(Call::Masked));
    note((uint64_t{inverted} << 32) | bits(alphaThreshold));
    note(mask != nullptr);
    flush();
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    std::vector<uint32_t> pixels(count);
    // A missing mask reads as transparent: with a threshold of 0 or more the content vanishes, or
    // stays whole when inverted.
    std::vector<uint32_t> maskPixels(count, 0);
    // SDL reads pixels only from the current target, so each layer is made the target in turn.
    SDL_SetRenderTarget(renderer_, content);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width_ * 4);
    if (mask) {
        SDL_SetRenderTarget(renderer_, mask);
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, maskPixels.data(), width_ * 4);
    }
    SDL_SetRenderTarget(renderer_, target);
    applyClip();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t p = pixels[i];
        const uint32_t a = p >> 24;
        uint32_t m = maskPixels[i] >> 24;
        // Below 1 the threshold makes the mask all or nothing: 0.5 gives a limit of 127.5, so
        // alpha 128 becomes 255 and 127 becomes 0. From 1 up the mask's own alpha is used.
        if (alphaThreshold < 1) m = static_cast<float>(m) > alphaThreshold * 255.0f ? 255 : 0;
        if (inverted) m = 255 - m;
        const uint32_t outA = a * m / 255;
        // Also keeps the divisions below from dividing by zero, since a content alpha of 0 ends
        // here.
        if (outA == 0) {
            pixels[i] = 0;
            continue;
        }
        // Drawing into a transparent layer premultiplied the colour: undo it.
        const uint32_t r = std::min<uint32_t>(255, ((p >> 16) & 0xFF) * 255 / a);
        // Green 64 at alpha 128 becomes 127. A stored 130 at alpha 128 would give 258 and spill
        // into the next channel, hence the cap.
        const uint32_t g = std::min<uint32_t>(255, ((p >> 8) & 0xFF) * 255 / a);
        const uint32_t b = std::min<uint32_t>(255, (p & 0xFF) * 255 / a);
        pixels[i] = (outA << 24) | (r << 16) | (g << 8) | b;
    }
    // One streaming texture is kept for all masks and refilled by each call; resize() drops it as
    // it has the output's size.
    if (!composed_) {
        composed_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
        if (!composed_) return;
        SDL_SetTextureBlendMode(composed_, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(composed_, nullptr, pixels.data(), width_ * 4);
    SDL_RenderCopy(renderer_, composed_, nullptr, nullptr);
}

// --- screenshots -----------------------------------------------------------------------------

bool Renderer::saveScreenshot(const std::string& path) {
    if (!renderer_) return false;
    flush();
    // The picture is taken from the output even while a layer is open, and the layer becomes the
    // target again afterwards.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok =
        shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    if (ok) {
        // The frame is opaque: a PNG viewer should not show the clear colour's alpha.
        SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
        // The pitch is in bytes and may include padding, so rows are stepped by pitch / 4 pixels
        // and not by the width.
        auto* p = static_cast<uint32_t*>(shot->pixels);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) p[y * (shot->pitch / 4) + x] |= 0xFF000000u;
        }
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    if (!ok) logError("Renderer: cannot write screenshot %s: %s", path.c_str(), SDL_GetError());
    // The surface is freed whether or not saving worked, after the log has read the error.
    if (shot) SDL_FreeSurface(shot);
    SDL_SetRenderTarget(renderer_, target);
    applyClip();
    return ok;
}

}  // namespace engine
