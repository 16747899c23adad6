// Drawing on SDL_Renderer: a window or an offscreen surface. World coordinates are design
// units; the view maps them to pixels with the director's no-border mapping.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/AxisAlignedQuad.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Texture2D;

// One vertex in design space, with a texture coordinate in [0, 1].
struct RenderVertex {
    Vec2 position;
    Color4B color;
    Vec2 uv;
};

class Renderer {
public:
    Renderer() = default;
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // A resizable window of `width` x `height` pixels. Needs a video driver.
    bool initWindow(const std::string& title, int width, int height);
    // A software surface of `width` x `height` pixels; works with no display.
    bool initOffscreen(int width, int height);
    bool isWindow() const { return window_ != nullptr; }
    SDL_Window* window() const { return window_; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    // The window was resized: the output is `width` x `height` pixels now.
    void resize(int width, int height);

    // Design units -> pixels (y down).
    void setViewTransform(const AffineTransform& view) { view_ = view; }
    const AffineTransform& viewTransform() const { return view_; }

    void beginFrame(const Color4B& clearColor);
    // Flushes and shows the frame (window) or leaves it in the surface (offscreen).
    void endFrame();

    // Triangles (`indices` into `vertices`); texture may be null for solid colour. Pairs of
    // triangles (a, b, c), (a, c, d) that make an axis-aligned rectangle of one colour are drawn
    // as rectangle copies or fills, like drawQuad's.
    void drawTriangles(Texture2D* texture, const RenderVertex* vertices, size_t vertexCount, const int* indices,
                       size_t indexCount);
    // A textured quad: corners bottom-left, bottom-right, top-right, top-left. Unturned (or
    // mirrored) quads of whole texels are rectangle copies; others are two triangles.
    void drawQuad(Texture2D* texture, const Vec2 corners[4], const Vec2 uvs[4], const Color4B& color);
    void drawSolidQuad(const Vec2 corners[4], const Color4B& color);

    // A picture kept from frame to frame at its drawn size, for nodes whose look rarely changes
    // (nine-slice frames): `corners` (design units, around the picture) must make an
    // axis-aligned rectangle, else nothing is drawn and false comes back (draw it directly).
    // When no picture is kept for `owner` with `key` at this place on the pixel grid, `paint`
    // first draws it, exactly as it would draw on the screen, into the kept picture; the kept
    // picture is then copied to the screen modulated by `color`. `paint` must not overlap itself
    // (it is copied, not blended, into the picture). Pictures not drawn in a frame are dropped
    // at its end.
    bool drawCached(const void* owner, uint64_t key, const Vec2 corners[4], const Color4B& color,
                    const std::function<void()>& paint);

    // A part of the frame kept as a whole-output picture from frame to frame (static layers).
    // `drawPart` draws the part with the calls above; it is first run without drawing, to compare
    // what it would draw with what the kept picture shows. When the part draws the same as when
    // the picture was painted, over the same drawing below it, the picture is copied to the
    // output; otherwise `drawPart` paints it anew, over a copy of what lies below, exactly as it
    // would draw on the output. false when no picture can be kept here (inside a layer, another
    // kept part or a cached picture, or a part that uses layers): then draw the part directly.
    // Parts not drawn in a frame are dropped at its end.
    bool drawKeptPart(const void* owner, const std::function<void()>& drawPart);

    // Axis-aligned clipping (a scissor): drawing is limited to `worldRect` (design units)
    // intersected with the enclosing clip, until the matching popClipRect.
    void pushClipRect(const Rect& worldRect);
    void popClipRect();

    // Offscreen layers for clipping beyond rectangles: everything drawn between pushLayer and popLayer goes to a
    // transparent layer; popLayer masks it by the alpha of `mask` (or its inverse) and draws
    // it onto what lies below. A mask is a layer made with pushLayer / takeLayer.
    void pushLayer();
    // Ends the current layer and returns its pixels' texture (owned by the renderer until the
    // end of the frame).
    SDL_Texture* takeLayer();
    // `alphaThreshold` below 1: mask pixels count fully where their alpha exceeds it, else not
    // at all; 1: the mask's alpha is the coverage.
    void composeMasked(SDL_Texture* content, SDL_Texture* mask, bool inverted, float alphaThreshold = 1);

    // Writes what has been drawn so far as PNG. For a window, call it before endFrame (the
    // director's saveScreenshot does); offscreen, any time.
    bool saveScreenshot(const std::string& path);

    SDL_Renderer* sdlRenderer() const { return renderer_; }
    // Changes each time a new SDL renderer is made: textures rebuild their GPU copies.
    uint64_t generation() const { return generation_; }

    void forgetTexture(Texture2D* texture) { textures_.erase(texture); }
    void rememberTexture(Texture2D* texture) { textures_.insert(texture); }

private:
    // What is drawn on the output, noted as a fingerprint of the calls that draw it.
    void note(uint64_t value);
    void noteTriangles(Texture2D* texture, const RenderVertex* vertices, size_t vertexCount, const int* indices,
                       size_t indexCount);
    struct KeptPart;
    // Paints `kept` over what the output shows now.
    bool paintKeptPart(KeptPart& kept, uint64_t below, const std::function<void()>& drawPart);
    // Rectangles that need no triangles (drawn at once: the batch must be flushed first).
    void copyRectangle(Texture2D* texture, const RectCopy& copy, const Color4B& color);
    // Design units to pixels of the current target.
    Vec2 toPixels(const Vec2& world) const;
    void fillRectangle(const PixelBox& box, const Color4B& color);
    // Adds triangles to the batch (vertices in design units).
    void batchTriangles(Texture2D* texture, const RenderVertex* vertices, size_t vertexCount, const int* indices,
                        size_t indexCount);
    void setDrawBlending(bool blend);
    void flush();
    void shutdown();
    SDL_Texture* createLayerTexture();
    void releaseFrameLayers();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    uint64_t generation_ = 0;
    AffineTransform view_;
    bool drawBlends_ = true;  // the SDL renderer's draw blend mode is BLEND (else NONE)

    // Batched geometry of one texture.
    Texture2D* batchTexture_ = nullptr;
    std::vector<float> batchXY_;
    std::vector<uint32_t> batchColors_;  // SDL_Color bytes
    std::vector<float> batchUV_;
    std::vector<int> batchIndices_;

    void applyClip();

    struct PixelRect {
        int x, y, w, h;
    };
    std::vector<PixelRect> clipStack_;
    std::vector<SDL_Texture*> layerStack_;
    std::vector<SDL_Texture*> layerPool_;
    std::vector<SDL_Texture*> layersInUse_;
    SDL_Texture* composed_ = nullptr;  // masked pixels on their way to the target, at the output size
    std::unordered_set<Texture2D*> textures_;

    struct KeptPicture {
        SDL_Texture* texture = nullptr;
        uint64_t key = 0;
        int width = 0;
        int height = 0;
        bool drawn = false;  // in the current frame
    };
    std::unordered_map<const void*, KeptPicture> kept_;
    // While a kept picture is painted: its pixel origin on the screen, and no blending.
    bool paintingKept_ = false;
    Vec2 keptOrigin_;

    // The fingerprint of what has been drawn on the output in this frame, and of a frame that
    // is only cleared.
    uint64_t drawn_ = 0;
    uint64_t clearedOnly_ = 0;
    Color4B clearColor_;
    bool fingerprinting_ = false;  // calls are noted, not drawn
    bool fingerprintUsedLayers_ = false;
    bool paintingKeptPart_ = false;
    struct KeptPart {
        SDL_Texture* texture = nullptr;  // output-sized
        uint64_t below = 0;              // fingerprint of what lay below when it was painted
        uint64_t content = 0;            // fingerprint of what the part drew
        bool drawn = false;              // in the current frame
    };
    std::unordered_map<const void*, KeptPart> keptParts_;
};

}  // namespace engine
