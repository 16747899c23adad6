// A bitmap font in BMFont's text format (.fnt) with its page pictures.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class Texture2D;

class BitmapFont {
public:
    struct Glyph {
        Rect rect;  // pixels in the page, y from the top
        float xOffset = 0;
        float yOffset = 0;  // from the top of the line to the top of the glyph
        float xAdvance = 0;
        int page = 0;
    };

    // Cached by path; nullptr (logged) when the file or a page cannot be read.
    static std::shared_ptr<BitmapFont> load(const std::string& fntPath);
    // Parses .fnt text; pages are resolved relative to `fntPath`. nullptr with `error` set.
    static std::shared_ptr<BitmapFont> parse(const std::string& text, const std::string& fntPath, std::string& error);
    static void clearCache();
    ~BitmapFont();

    float lineHeight() const { return lineHeight_; }
    float base() const { return base_; }
    const Glyph* glyph(uint32_t codepoint) const;
    float kerning(uint32_t first, uint32_t second) const;
    Texture2D* page(int index) const;

private:
    float lineHeight_ = 0;
    float base_ = 0;
    std::map<uint32_t, Glyph> glyphs_;
    std::map<uint64_t, float> kerning_;
    std::vector<Texture2D*> pages_;  // retained
};

// The code points of UTF-8 text; invalid bytes become U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text);

}  // namespace engine
