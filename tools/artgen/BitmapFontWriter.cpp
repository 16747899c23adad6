/*
 * Renders each glyph twice, once as a wide dark edge and once as a white fill, and lays them in a
 * single row on one page described by a BMFont text file. The first loop renders and measures,
 * because the page size must be known before the canvas exists; the second draws, writes the
 * metrics and frees the surfaces.
 */
#include "artgen/BitmapFontWriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "artgen/AtlasWriter.h"

namespace {

constexpr int kPixelSize = 44;
constexpr int kOutline = 3;
// Plain ASCII, so each byte is one glyph and its code serves as the character id.
const char kGlyphs[] = "0123456789-+";

}  // namespace

bool writeNumberFont(const std::string& root, const std::string& fntPath, FontCache& fonts, std::string& error) {
    TTF_Font* font = fonts.get(kPixelSize);
    if (!font) {
        error = "cannot open font " + fonts.path();
        return false;
    }
    struct Glyph {
        char c;
        SDL_Surface* fill;
        SDL_Surface* edge;
    };
    std::vector<Glyph> glyphs;
    int pageW = 0, pageH = 0;
    for (const char* p = kGlyphs; *p; ++p) {
        const char text[2] = {*p, 0};
        TTF_SetFontOutline(font, 0);
        SDL_Surface* fill = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
        TTF_SetFontOutline(font, kOutline);
        SDL_Surface* edge = TTF_RenderUTF8_Blended(font, text, SDL_Color{40, 20, 20, 255});
        // The outline is a setting of the font object, which the cache shares with other callers.
        // It is reset before the failure check so that an early return leaves the font plain too.
        TTF_SetFontOutline(font, 0);
        if (!fill || !edge) {
            error = std::string("cannot render glyph ") + *p;
            return false;
        }
        glyphs.push_back({*p, fill, edge});
        // The gap of 2 must match the step of x in the drawing loop, or the last glyphs would miss
        // the page.
        pageW += edge->w + 2;
        pageH = std::max(pageH, edge->h);
    }
    Canvas page(pageW, pageH);
    std::ostringstream fnt;
    const std::filesystem::path fntFile = std::filesystem::path(root) / fntPath;
    std::filesystem::path pageFile = fntFile;
    pageFile.replace_extension(".png");
    // The base is the ascent plus the outline, since the outline pushes the glyph down by that
    // much.
    fnt << "info face=\"numbers\" size=" << kPixelSize
        << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 "
        << "aa=1 padding=0,0,0,0 spacing=2,0\n"
        << "common lineHeight=" << pageH << " base=" << TTF_FontAscent(font) + kOutline << " scaleW=" << pageW
        << " scaleH=" << pageH << " pages=1 packed=0\n"
        << "page id=0 file=\"" << pageFile.filename().string() << "\"\n"
        << "chars count=" << glyphs.size() << "\n";
    int x = 0;
    for (const Glyph& g : glyphs) {
        SDL_Rect to{x, 0, g.edge->w, g.edge->h};
        SDL_SetSurfaceBlendMode(g.edge, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(g.edge, nullptr, page.surface(), &to);
        // Centres the fill in its edge: an edge 30 wide and a fill 24 wide give an inset of 3.
        SDL_Rect inner{x + (g.edge->w - g.fill->w) / 2, (g.edge->h - g.fill->h) / 2, g.fill->w, g.fill->h};
        SDL_SetSurfaceBlendMode(g.fill, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(g.fill, nullptr, page.surface(), &inner);
        // The advance is shorter than the glyph by one outline width, so neighbouring outlines
        // overlap: a width of 30 advances 27.
        fnt << "char id=" << static_cast<int>(g.c) << " x=" << x << " y=0 width=" << g.edge->w
            << " height=" << g.edge->h << " xoffset=0 yoffset=0 xadvance=" << g.edge->w - kOutline
            << " page=0 chnl=15\n";
        x += g.edge->w + 2;
        SDL_FreeSurface(g.fill);
        SDL_FreeSurface(g.edge);
    }
    if (!makeParentDirectories(fntFile.string()) || !page.savePng(pageFile.string())) {
        error = "cannot write " + pageFile.string();
        return false;
    }
    std::ofstream out(fntFile, std::ios::binary);
    if (!out || !(out << fnt.str())) {
        error = "cannot write " + fntFile.string();
        return false;
    }
    return true;
}
