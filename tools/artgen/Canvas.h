// Drawing on 32-bit RGBA surfaces without a display: shapes, gradients and labels in a CJK font.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    Rgba scaled(float factor) const;  // lighter (> 1) or darker (< 1), alpha kept
    Rgba withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
};

// "#rrggbb" or "#rrggbbaa"; false when malformed.
bool parseColor(const std::string& text, Rgba& out);

// A label rendered once: its outline and its fill, both centred on the same point.
struct RenderedLabel {
    SDL_Surface* edge = nullptr;
    SDL_Surface* fill = nullptr;
};

// Opens fonts by pixel size from one font file, keeping each size open, and keeps every label
// it rendered: troop sheets repeat the same captions thousands of times.
class FontCache {
public:
    explicit FontCache(std::string path) : path_(std::move(path)) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    TTF_Font* get(int pixelSize);  // nullptr when the file cannot be opened
    const std::string& path() const { return path_; }

    // The label shrunk until it fits maxWidth x maxHeight; fill is nullptr when nothing renders.
    const RenderedLabel& label(const std::string& text, int maxWidth, int maxHeight, int preferredSize, Rgba color,
                               Rgba outline);

private:
    std::string path_;
    std::map<int, TTF_Font*> fonts_;
    std::map<std::string, RenderedLabel> labels_;
};

// One owned surface plus drawing operations. Coordinates are pixels, y down.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(Canvas&& other) noexcept;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    SDL_Surface* surface() const { return surface_; }

    void clear(Rgba color);
    void blend(int x, int y, Rgba color);  // source-over one pixel
    void fillRect(int x, int y, int w, int h, Rgba color);
    void fillRoundRect(int x, int y, int w, int h, int radius, Rgba color);
    void strokeRoundRect(int x, int y, int w, int h, int radius, int thickness, Rgba color);
    void fillEllipse(float cx, float cy, float rx, float ry, Rgba color);
    void verticalGradient(Rgba top, Rgba bottom);
    // Radial glow: alpha falls from `color.a` at the centre to 0 at `radius`.
    void glow(float cx, float cy, float radius, Rgba color);

    // Text centred on (cx, cy), wrapped to maxWidth, shrunk until it fits maxHeight. Outlined.
    void label(FontCache& fonts, const std::string& text, float cx, float cy, int maxWidth, int maxHeight,
               int preferredSize, Rgba color, Rgba outline);

    // Copies `source` into this canvas with its top-left at (x, y), blending alpha.
    void draw(const Canvas& source, int x, int y);

    bool savePng(const std::string& path) const;
    bool saveJpg(const std::string& path) const;

private:
    SDL_Surface* surface_;
};
