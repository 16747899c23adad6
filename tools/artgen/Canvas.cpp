/*
 * Draws simple art in software on a 32-bit RGBA surface and saves it as PNG or JPG. The shape
 * methods all end in blend, which clips and mixes one pixel, while label and draw copy whole
 * surfaces through SDL. Text comes from FontCache, which owns the opened fonts and the rendered
 * labels until it is destroyed, so callers only borrow them. The PNG is assembled by hand with
 * zlib; the JPG goes through SDL_image.
 */
#include "artgen/Canvas.h"

#include <SDL2/SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace {

// The clamp has to come before the cast, because converting an out-of-range float to a byte is
// undefined. Fractions are cut off, so 177.5 becomes 177.
uint8_t clampByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// Below 1 the colour moves towards black, above 1 towards white, and from 2 on it is white; alpha
// is kept. A channel of 100 gives 50 at 0.5 and 177 at 1.5.
Rgba Rgba::scaled(float factor) const {
    if (factor >= 1) {
        const float t = std::min(1.0f, factor - 1);
        return {clampByte(r + (255 - r) * t), clampByte(g + (255 - g) * t), clampByte(b + (255 - b) * t), a};
    }
    return {clampByte(r * factor), clampByte(g * factor), clampByte(b * factor), a};
}

// Accepts # followed by six or eight hex digits; without the last two, alpha is 255. The output is
// assigned only after all digits have passed, so a failure leaves it untouched.
bool parseColor(const std::string& text, Rgba& out) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        const int high = hexValue(text[i]), low = hexValue(text[i + 1]);
        if (high < 0 || low < 0) return false;
        bytes[k] = static_cast<uint8_t>(high * 16 + low);
    }
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return true;
}

// Closing fonts needs SDL_ttf still running, so the cache must be destroyed before TTF_Quit.
FontCache::~FontCache() {
    for (auto& [key, rendered] : labels_) {
        if (rendered.edge) SDL_FreeSurface(rendered.edge);
        if (rendered.fill) SDL_FreeSurface(rendered.fill);
    }
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* FontCache::get(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path_.c_str(), pixelSize);
    // Only successful opens are stored, so a failed size is tried again on the next call.
    if (font) fonts_[pixelSize] = font;
    return font;
}

// Looks for the largest tried size at which the wrapped text fits the box, and remembers the
// result under all inputs that affect it. The reference points into the cache, and the surfaces
// must not be freed by the caller.
const RenderedLabel& FontCache::label(const std::string& text, int maxWidth, int maxHeight, int preferredSize,
                                      Rgba color, Rgba outline) {
    char key[96];
    std::snprintf(key, sizeof key, "%d,%d,%d,%02x%02x%02x%02x,%02x%02x%02x%02x|", maxWidth, maxHeight, preferredSize,
                  color.r, color.g, color.b, color.a, outline.r, outline.g, outline.b, outline.a);
    // The text comes last, after the separator, so nothing in it can be mistaken for one of the
    // numbers.
    const std::string cacheKey = key + text;
    if (auto it = labels_.find(cacheKey); it != labels_.end()) return it->second;
    // The entry is made before rendering, so a failure is remembered as well and later calls get
    // the same incomplete label.
    RenderedLabel& out = labels_[cacheKey];
    // Steps down by an eighth, at least 1: from 24 the sizes are 21, 19, 17, 15, 14 and then one
    // less each time. Below 16 the step is 1, so size 6 is always reached if nothing larger fits.
    for (int size = std::max(6, preferredSize); size >= 6; size -= std::max(1, size / 8)) {
        TTF_Font* font = get(size);
        if (!font) break;
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        TTF_SetFontOutline(font, 0);
        SDL_Surface* fill = TTF_RenderUTF8_Blended_Wrapped(
            font, text.c_str(), SDL_Color{color.r, color.g, color.b, color.a}, static_cast<Uint32>(maxWidth));
        if (!fill) break;
        // At size 6 the text is taken even if it is too big, so the label overflows its box rather
        // than vanishing.
        if ((fill->w > maxWidth || fill->h > maxHeight) && size > 6) {
            SDL_FreeSurface(fill);
            continue;
        }
        const int outlineWidth = std::max(1, size / 14);
        TTF_SetFontOutline(font, outlineWidth);
        // The wrap width grows by the outline on both sides, because outlined text is that much
        // wider and could otherwise break its lines elsewhere than the fill.
        out.edge =
            TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{outline.r, outline.g, outline.b, outline.a},
                                           static_cast<Uint32>(maxWidth + 2 * outlineWidth));
        TTF_SetFontOutline(font, 0);
        out.fill = fill;
        for (SDL_Surface* s : {out.edge, out.fill})
            if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        break;
    }
    return out;
}

Canvas::Canvas(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32)) {
    // Stopping here means that every constructed canvas has a surface, and the drawing methods use
    // it without a check. Sizes below 1 were already raised to 1.
    if (!surface_) {
        SDL_Log("artgen: cannot create a %dx%d surface: %s", width, height, SDL_GetError());
        std::abort();
    }
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
    clear({0, 0, 0, 0});
}

Canvas::~Canvas() {
    if (surface_) SDL_FreeSurface(surface_);
}

// Clearing the source's pointer keeps the surface from being freed twice. A moved-from canvas may
// only be destroyed.
Canvas::Canvas(Canvas&& other) noexcept : surface_(other.surface_) {
    other.surface_ = nullptr;
}

// Overwrites the pixels, alpha included, instead of blending, which is how a canvas can be made
// transparent again.
void Canvas::clear(Rgba color) {
    SDL_FillRect(surface_, nullptr, SDL_MapRGBA(surface_->format, color.r, color.g, color.b, color.a));
}

// Source-over mixing with straight alpha, so the colour sum is divided by the resulting alpha. A
// channel of 200 at alpha 128 over an opaque 100 gives 150; over an empty pixel it stays 200 or
// just about, with only the alpha at 128. Points outside the canvas are ignored, so shapes may
// overlap its border.
void Canvas::blend(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h || c.a == 0) return;
    auto* p = static_cast<uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;  // R, G, B, A in memory
    const float sa = c.a / 255.0f, da = p[3] / 255.0f;
    const float outA = sa + da * (1 - sa);
    if (outA <= 0) return;
    const auto mix = [&](uint8_t s, uint8_t d) { return clampByte((s * sa + d * da * (1 - sa)) / outA); };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = clampByte(outA * 255);
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba color) {
    for (int yy = std::max(0, y); yy < std::min(height(), y + h); ++yy)
        for (int xx = std::max(0, x); xx < std::min(width(), x + w); ++xx) blend(xx, yy, color);
}

void Canvas::fillRoundRect(int x, int y, int w, int h, int radius, Rgba color) {
    // Limiting the radius to half the shorter side keeps opposite corners from overlapping.
    radius = std::min({radius, w / 2, h / 2});
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            // Steps into the corner zone, 0 between the corners. With width 20 and radius 4, x 0
            // to 3 give 4 to 1 and x 16 to 19 give 1 to 4. Only where both distances are large
            // does the sum exceed the squared radius: 4 and 4 give 32 against 16, so that pixel is
            // left out.
            const int dx = xx < radius ? radius - xx : (xx >= w - radius ? xx - (w - radius - 1) : 0);
            const int dy = yy < radius ? radius - yy : (yy >= h - radius ? yy - (h - radius - 1) : 0);
            if (dx * dx + dy * dy <= radius * radius) blend(x + xx, y + yy, color);
        }
}

void Canvas::strokeRoundRect(int x, int y, int w, int h, int radius, int thickness, Rgba color) {
    radius = std::min({radius, w / 2, h / 2});
    const int inner = std::max(0, radius - thickness);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx) {
            const bool edge = xx < thickness || yy < thickness || xx >= w - thickness || yy >= h - thickness;
            const int dx = xx < radius ? radius - xx : (xx >= w - radius ? xx - (w - radius - 1) : 0);
            const int dy = yy < radius ? radius - yy : (yy >= h - radius ? yy - (h - radius - 1) : 0);
            const int d2 = dx * dx + dy * dy;
            const bool corner = dx > 0 && dy > 0;
            // Corners use a ring between two radii, straight sides the plain thickness test.
            // Radius 10 with thickness 3 has an inner radius of 7 and draws squared distances from
            // 50 to 100.
            if (corner ? (d2 <= radius * radius && d2 > inner * inner) : edge) blend(x + xx, y + yy, color);
        }
}

void Canvas::fillEllipse(float cx, float cy, float rx, float ry, Rgba color) {
    // Also guards the divisions by both radii below.
    if (rx <= 0 || ry <= 0) return;
    for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry) + 1; ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx) + 1; ++x) {
            // Measured at the pixel's centre and scaled so that 1 is the rim.
            const float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
            const float d = nx * nx + ny * ny;
            // The outer band from 0.9 to 1 fades out to soften the rim: at 0.95 half of the alpha
            // is left.
            if (d <= 1) blend(x, y, d > 0.9f ? color.withAlpha(static_cast<uint8_t>(color.a * (1 - d) * 10)) : color);
        }
}

void Canvas::verticalGradient(Rgba top, Rgba bottom) {
    for (int y = 0; y < height(); ++y) {
        // Runs from 0 in the top row to 1 in the bottom row. A canvas one pixel high would divide
        // by zero and takes the top colour instead.
        const float t = height() > 1 ? static_cast<float>(y) / (height() - 1) : 0;
        const Rgba c{clampByte(top.r + (bottom.r - top.r) * t), clampByte(top.g + (bottom.g - top.g) * t),
                     clampByte(top.b + (bottom.b - top.b) * t), clampByte(top.a + (bottom.a - top.a) * t)};
        fillRect(0, y, width(), 1, c);
    }
}

void Canvas::glow(float cx, float cy, float radius, Rgba color) {
    for (int y = static_cast<int>(cy - radius); y <= static_cast<int>(cy + radius); ++y)
        for (int x = static_cast<int>(cx - radius); x <= static_cast<int>(cx + radius); ++x) {
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            // The squared falloff leaves a quarter of the alpha at half the radius.
            if (d < 1) blend(x, y, color.withAlpha(clampByte(color.a * (1 - d) * (1 - d))));
        }
}

void Canvas::label(FontCache& fonts, const std::string& text, float cx, float cy, int maxWidth, int maxHeight,
                   int preferredSize, Rgba color, Rgba outline) {
    if (text.empty() || maxWidth < 4 || maxHeight < 4) return;
    const RenderedLabel& rendered = fonts.label(text, maxWidth, maxHeight, preferredSize, color, outline);
    // The edge goes first so that the fill lies on top, and both are centred on the same point.
    // Either may be null after a failed render.
    for (SDL_Surface* s : {rendered.edge, rendered.fill}) {
        if (!s) continue;
        SDL_Rect to{static_cast<int>(cx - s->w / 2.0f), static_cast<int>(cy - s->h / 2.0f), s->w, s->h};
        SDL_BlitSurface(s, nullptr, surface_, &to);
    }
}

void Canvas::draw(const Canvas& source, int x, int y) {
    SDL_Rect to{x, y, source.width(), source.height()};
    // Copies alpha as it is instead of mixing it with the page. The mode stays set on the source's
    // surface, although the source is passed as const.
    SDL_SetSurfaceBlendMode(source.surface_, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source.surface_, nullptr, surface_, &to);
}

// RGBA PNG, rows unfiltered, deflated at zlib's fastest level: placeholder pages are mostly
// flat colour, and the build writes thousands of frames.
bool Canvas::savePng(const std::string& path) const {
    const int w = surface_->w, h = surface_->h;
    // Each row has one filter byte before its pixels: a picture 2 wide needs 9 bytes per row.
    std::vector<unsigned char> raw(static_cast<size_t>(h) * (static_cast<size_t>(w) * 4 + 1));
    for (int y = 0; y < h; ++y) {
        unsigned char* row = raw.data() + static_cast<size_t>(y) * (static_cast<size_t>(w) * 4 + 1);
        row[0] = 0;  // filter: none
        // Rows are copied one at a time because the surface's pitch may exceed the width times 4.
        std::memcpy(row + 1, static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch,
                    static_cast<size_t>(w) * 4);
    }
    // The bound covers the worst case, so the buffer is large enough. compress2 then replaces it
    // with the real size, which becomes the IDAT length.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK)
        return false;
    std::ofstream out(path, std::ios::binary);
    // PNG stores its integers with the highest byte first.
    const auto be32 = [&](uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                                    static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
        out.write(reinterpret_cast<const char*>(b), 4);
    };
    const auto chunk = [&](const char* type, const unsigned char* data, size_t size) {
        be32(static_cast<uint32_t>(size));
        // The checksum covers the type and the data but not the length. The size test matters for
        // IEND: given a null buffer, crc32 would return its start value and lose the type's part.
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
        if (size) crc = crc32(crc, data, static_cast<uInt>(size));
        out.write(type, 4);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        be32(static_cast<uint32_t>(crc));
    };
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.write(reinterpret_cast<const char*>(kSignature), 8);
    const unsigned char header[13] = {static_cast<unsigned char>(w >> 24),
                                      static_cast<unsigned char>(w >> 16),
                                      static_cast<unsigned char>(w >> 8),
                                      static_cast<unsigned char>(w),
                                      static_cast<unsigned char>(h >> 24),
                                      static_cast<unsigned char>(h >> 16),
                                      static_cast<unsigned char>(h >> 8),
                                      static_cast<unsigned char>(h),
                                      8,
                                      6,
                                      0,
                                      0,
                                      0};  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    chunk("IHDR", header, sizeof header);
    chunk("IDAT", packed.data(), packedSize);
    chunk("IEND", nullptr, 0);
    // A failed open or write leaves the stream in a failed state, so this one test covers the
    // writes above.
    return static_cast<bool>(out);
}

bool Canvas::saveJpg(const std::string& path) const {
    // JPG has no alpha, so it is dropped and not blended: an untouched, transparent canvas comes
    // out black.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    if (!rgb) return false;
    const bool ok = IMG_SaveJPG(rgb, path.c_str(), 88) == 0;
    SDL_FreeSurface(rgb);
    return ok;
}
