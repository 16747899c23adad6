/*
 * Turns a label's text into lines, a content size and something to draw. Setters that change the
 * text, font, box or alignment end in layout(), which wraps and measures the text and sets the
 * content size straight away. For a bitmap font, layout() also fixes a quad for each visible
 * glyph, which draw() then only transforms. For a system font it marks the textures dirty, and the
 * next draw() paints the lines into a fill texture and, with an outline, a stroke texture. Opened
 * system fonts sit in one cache shared by all labels, so measuring and filling use the same font.
 */
#include "engine/scene/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/BitmapFont.h"
#include "engine/scene/FontConfig.h"

namespace engine {
namespace {

// A font file mapped into memory once: the font renderer reads its tables from there instead of
// seeking and reading the file in small pieces. Empty when the file cannot be mapped.
class MappedFile {
public:
    // Any failure leaves data_ null, so reader() gives nullptr and FontCache::open falls back to
    // opening the file by path. An empty file is skipped because a mapping of length zero is an
    // error. The descriptor can be closed at once, since a mapping stays valid without it.
    explicit MappedFile(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && info.st_size > 0) {
            void* data = ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (data != MAP_FAILED) {
                data_ = data;
                size_ = static_cast<size_t>(info.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (data_ != nullptr) ::munmap(data_, size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // A reader over the mapping (nullptr when there is none); the caller closes it.
    SDL_RWops* reader() const {
        return data_ != nullptr ? SDL_RWFromConstMem(data_, static_cast<int>(size_)) : nullptr;
    }

private:
    void* data_ = nullptr;
    size_t size_ = 0;
};

// Open TrueType fonts by (file, pixel size, outline width), closed when the process ends.
class FontCache {
public:
    // The order matters: fonts are closed while the library is still running, and the mappings go
    // last, when files_ is destroyed after this body.
    ~FontCache() {
        for (auto& [key, font] : fonts_) {
            if (font) TTF_CloseFont(font);
        }
        if (initialised_) TTF_Quit();
    }

    // Starts the font library on first use and retries on a later call if that failed. The
    // returned font belongs to the cache, so callers must not close it.
    TTF_Font* open(const std::string& file, int size, int outline) {
        if (!initialised_) {
            if (TTF_Init() != 0) {
                logError("Label: cannot start the font renderer: %s", TTF_GetError());
                return nullptr;
            }
            initialised_ = true;
        }
        // The outline width is part of the key because it is a setting of the font object: sharing
        // one font between fill and stroke would change how the plain text is measured and
        // painted.
        const auto key = std::make_tuple(file, size, outline);
        if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        auto& mapped = files_[file];
        if (!mapped) mapped = std::make_unique<MappedFile>(file);
        SDL_RWops* reader = mapped->reader();
        // The 1 hands the reader to the font, which closes it with itself. Each font gets its own
        // reader, while all sizes of a file share one mapping.
        TTF_Font* font = reader != nullptr ? TTF_OpenFontRW(reader, 1, size) : TTF_OpenFont(file.c_str(), size);
        if (!font) {
            logError("Label: cannot open font %s: %s", file.c_str(), TTF_GetError());
        } else if (outline > 0) {
            TTF_SetFontOutline(font, outline);
        }
        // A failed open is stored too, as nullptr, so a broken font is logged once per size and
        // outline rather than at every layout.
        fonts_[key] = font;
        return font;
    }

private:
    bool initialised_ = false;
    std::map<std::string, std::unique_ptr<MappedFile>> files_;  // outlive the fonts read from them
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
};

TTF_Font* openFont(const std::string& file, int size, int outline) {
    static FontCache cache;
    return cache.open(file, size, outline);
}

// Rounds to whole pixels, at least 1: 12.5 becomes 13 and 0.2 becomes 1. Sizes that round alike
// share one cached font.
int pixelSize(float fontSize) {
    return std::max(1, static_cast<int>(std::lround(fontSize)));
}

float textWidth(TTF_Font* font, const std::string& text) {
    if (text.empty()) return 0;
    int w = 0, h = 0;
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return static_cast<float>(w);
}

// Characters from East Asian scripts, which are written without spaces, so a line may break on
// either side of them. Anything else, such as accented Latin, stays part of its word.
bool isWideCodepoint(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFFEF) || cp >= 0x20000;
}

// The inverse of decodeUtf8 for one code point: a lead byte that tells the length, then six bits
// per following byte. U+4E2D takes the three-byte branch and gives E4 B8 AD.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Units a line may break between: a run of non-space Latin text, one space, or one wide character.
std::vector<std::string> breakUnits(const std::string& paragraph) {
    // For "ab 中c" the units are "ab", " ", "中" and "c". Joined together they give the paragraph
    // back, so dropping spaces is left to wrapParagraph.
    std::vector<std::string> units;
    std::string word;
    for (uint32_t cp : decodeUtf8(paragraph)) {
        if (cp == ' ' || isWideCodepoint(cp)) {
            if (!word.empty()) units.push_back(std::move(word));
            word.clear();
            std::string single;
            appendUtf8(single, cp);
            units.push_back(single);
        } else {
            appendUtf8(word, cp);
        }
    }
    if (!word.empty()) units.push_back(word);
    return units;
}

// Empty paragraphs are kept, so blank lines take up height: "a\n\nb" gives "a", "" and "b", and
// "a\n" gives "a" and "". The '\r' of a "\r\n" ending is removed so that it is neither measured
// nor painted.
std::vector<std::string> splitParagraphs(const std::string& text) {
    std::vector<std::string> paragraphs;
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        std::string p = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!p.empty() && p.back() == '\r') p.pop_back();
        paragraphs.push_back(p);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return paragraphs;
}

// Greedy wrapping of one paragraph to `maxWidth` (0: no wrapping).
template <typename Measure>
std::vector<std::string> wrapParagraph(const std::string& paragraph, float maxWidth, Measure measure) {
    // A paragraph that fits is returned untouched, with its leading and trailing spaces. For one
    // that doesn't, take 10 units per character and a width of 50: "ab cd efghijk" becomes "ab
    // cd", "efghi" and "jk".
    if (maxWidth <= 0 || measure(paragraph) <= maxWidth) return {paragraph};
    std::vector<std::string> lines;
    std::string line;
    auto flush = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
        line.clear();
    };
    for (const std::string& unit : breakUnits(paragraph)) {
        if (line.empty() && unit == " ") continue;  // no leading spaces on wrapped lines
        // The joined text is measured, not the sum of its parts, because kerning between
        // neighbours can change the width.
        if (measure(line + unit) <= maxWidth) {
            line += unit;
            continue;
        }
        if (!line.empty()) flush();
        if (unit == " ") continue;
        if (measure(unit) <= maxWidth) {
            line = unit;
            continue;
        }
        // A word wider than the box: break it between characters.
        for (uint32_t cp : decodeUtf8(unit)) {
            std::string next = line;
            appendUtf8(next, cp);
            // A character goes onto an empty line even when it is wider than the box. This
            // guarantees progress and avoids pushing empty lines.
            if (!line.empty() && measure(next) > maxWidth) {
                flush();
                appendUtf8(line, cp);
            } else {
                line = std::move(next);
            }
        }
    }
    // What is left of a broken word stays in `line`, so later units could still join it. A
    // paragraph of nothing but spaces reaches this point with no lines and still yields one empty
    // line.
    if (!line.empty() || lines.empty()) flush();
    return lines;
}

// Offset of a line from the left edge of the box: with a box of 100 and a line of 60, Center gives
// 20 and Right gives 40. A line wider than the box gives a negative offset and sticks out.
float alignedX(TextHAlignment alignment, float boxWidth, float lineWidth) {
    switch (alignment) {
        case TextHAlignment::Center: return (boxWidth - lineWidth) / 2;
        case TextHAlignment::Right: return boxWidth - lineWidth;
        default: return 0;
    }
}

float alignedTop(TextVAlignment alignment, float boxHeight, float textHeight) {
    // Distance from the box top to the text top.
    switch (alignment) {
        case TextVAlignment::Center: return (boxHeight - textHeight) / 2;
        case TextVAlignment::Bottom: return boxHeight - textHeight;
        default: return 0;
    }
}

}  // namespace

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    // Fields are set directly instead of through the setters, so layout() runs once, when
    // everything it reads is in place.
    Label* label = createAutoreleased<Label>();
    label->fontName_ = fontName;
    label->fontSize_ = fontSize;
    label->dimensions_ = dimensions;
    label->hAlignment_ = hAlignment;
    label->vAlignment_ = vAlignment;
    label->text_ = text;
    label->layout();
    return label;
}

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    return createWithSystemFont(text, fontName, fontSize);
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment) {
    Label* label = createAutoreleased<Label>();
    // Set whether or not the font loads: a failed load stays a bitmap label of size zero and
    // doesn't fall back to a system font.
    label->bitmap_ = true;
    label->bitmapFont_ = BitmapFont::load(fntFile);
    label->fontName_ = fntFile;
    label->hAlignment_ = hAlignment;
    label->text_ = text;
    label->layout();
    return label;
}

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Label::~Label() {
    dropTextures();
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setSystemFontName(const std::string& fontName) {
    // A bitmap label keeps its .fnt path in fontName_, so the name must not be replaced here.
    if (bitmap_ || fontName == fontName_) return;
    fontName_ = fontName;
    layout();
}

void Label::setSystemFontSize(float fontSize) {
    if (bitmap_ || fontSize == fontSize_) return;
    fontSize_ = fontSize;
    layout();
}

void Label::setDimensions(const Size& dimensions) {
    // Lines, glyph quads and textures all depend on the box, so everything is laid out again.
    dimensions_ = dimensions;
    layout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    hAlignment_ = alignment;
    layout();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    vAlignment_ = alignment;
    layout();
}

// Only the textures depend on the outline. The content size stays the same, and the stroke reaches
// outside the box.
void Label::enableOutline(const Color4B& color, int width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(0, width);
    texturesDirty_ = true;
}

void Label::disableOutline() {
    outlineWidth_ = 0;
    texturesDirty_ = true;
}

// Everything derived from the text is emptied first, since breakLines and layoutBitmapFont append.
// Textures are only marked here, so several changes before a draw cost one repaint.
void Label::layout() {
    lines_.clear();
    lineWidths_.clear();
    glyphs_.clear();
    texturesDirty_ = true;
    if (bitmap_) {
        if (bitmapFont_) {
            layoutBitmapFont();
        } else {
            setContentSize(Size::ZERO);
        }
    } else {
        layoutSystemFont();
    }
}

void Label::layoutSystemFont() {
    const std::string file = FontConfig::instance().fontFileFor(fontName_);
    // Opened without an outline, so the stroke doesn't count towards line widths or wrapping.
    TTF_Font* font = file.empty() ? nullptr : openFont(file, pixelSize(fontSize_), 0);
    // Without a font, lines_ stays empty and draw() stops early, while the node still takes the
    // size of the requested box.
    if (!font) {
        lineHeight_ = 0;
        setContentSize(dimensions_);
        return;
    }
    // Must be set before breakLines, which uses it through textHeight() when the box has no fixed
    // height.
    lineHeight_ = static_cast<float>(TTF_FontLineSkip(font));
    auto measure = [font](const std::string& s) { return textWidth(font, s); };
    setContentSize(breakLines(measure));
}

// Each axis of the box is chosen on its own: dimensions (200, 0) with three lines of height 20
// give (200, 60). Empty text makes no lines, so an axis without a fixed size becomes 0.
Size Label::breakLines(const std::function<float(const std::string&)>& measure) {
    if (!text_.empty()) {
        for (const std::string& paragraph : splitParagraphs(text_)) {
            for (std::string& line : wrapParagraph(paragraph, dimensions_.width, measure)) {
                // Measured before the next statement moves the string away. Both vectors grow
                // together, so one index serves both.
                lineWidths_.push_back(measure(line));
                lines_.push_back(std::move(line));
            }
        }
    }
    float widest = 0;
    for (float w : lineWidths_) widest = std::max(widest, w);
    return Size(dimensions_.width > 0 ? dimensions_.width : widest,
                dimensions_.height > 0 ? dimensions_.height : textHeight());
}

void Label::layoutBitmapFont() {
    const BitmapFont& font = *bitmapFont_;
    lineHeight_ = font.lineHeight();
    // Must advance exactly as the pen does in the loop below, or wrapping and alignment would not
    // match the placed glyphs. A character the font lacks adds no width but still counts as the
    // previous one for kerning.
    auto advanceOf = [&font](const std::string& s) {
        float width = 0;
        uint32_t previous = 0;
        for (uint32_t cp : decodeUtf8(s)) {
            if (const BitmapFont::Glyph* g = font.glyph(cp)) {
                width += g->xAdvance + (previous ? font.kerning(previous, cp) : 0);
            }
            previous = cp;
        }
        return width;
    };
    const Size box = breakLines(advanceOf);
    setContentSize(box);

    // Node space has y pointing up, so lines go down from the top edge. With a box height of 60
    // and two centred lines of 20, alignedTop gives 10: the first line's top is at 50, the
    // second's at 30.
    const float top = box.height - alignedTop(vAlignment_, box.height, textHeight());
    for (size_t i = 0; i < lines_.size(); ++i) {
        float penX = alignedX(hAlignment_, box.width, lineWidths_[i]);
        const float lineTop = top - lineHeight_ * static_cast<float>(i);
        uint32_t previous = 0;
        for (uint32_t cp : decodeUtf8(lines_[i])) {
            const BitmapFont::Glyph* g = font.glyph(cp);
            if (!g) {
                previous = cp;
                continue;
            }
            if (previous) penX += font.kerning(previous, cp);
            const Texture2D* page = font.page(g->page);
            const float pw = static_cast<float>(page->getPixelsWide());
            const float ph = static_cast<float>(page->getPixelsHigh());
            // Glyphs without a picture, such as a typical space, get no quad but still move the
            // pen.
            if (g->rect.size.width > 0 && g->rect.size.height > 0) {
                GlyphQuad q;
                // yOffset runs down from the line top, while a Rect starts at its bottom edge, so
                // the height is subtracted too: line top 50, offset 3 and height 12 put the bottom
                // at 35.
                q.rect = Rect(penX + g->xOffset, lineTop - g->yOffset - g->rect.size.height, g->rect.size.width,
                              g->rect.size.height);
                q.uv = Rect(g->rect.origin.x / pw, g->rect.origin.y / ph, g->rect.size.width / pw,
                            g->rect.size.height / ph);
                q.page = g->page;
                glyphs_.push_back(q);
            }
            penX += g->xAdvance;
            previous = cp;
        }
    }
}

// Gives up the references taken in renderTextures. The pointers are cleared so that a second call
// does nothing and draw() sees there is no picture.
void Label::dropTextures() {
    if (fillTexture_) fillTexture_->release();
    if (strokeTexture_) strokeTexture_->release();
    fillTexture_ = nullptr;
    strokeTexture_ = nullptr;
}

void Label::renderTextures() {
    // Cleared before any early return, so a label that can't be painted isn't tried again each
    // frame, only after its next change.
    texturesDirty_ = false;
    dropTextures();
    if (bitmap_ || lines_.empty()) return;
    const std::string file = FontConfig::instance().fontFileFor(fontName_);
    if (file.empty()) return;
    const Size& box = getContentSize();
    const int margin = outlineWidth_;
    // The margin leaves room for the stroke on every side: a box of 100 x 30 with outline 2 needs
    // a canvas of 104 x 34.
    const int width = static_cast<int>(std::ceil(box.width)) + 2 * margin;
    const int height = static_cast<int>(std::ceil(box.height)) + 2 * margin;
    if (width <= 0 || height <= 0) return;
    const float top = alignedTop(vAlignment_, box.height, textHeight());

    // Lines do not overlap, so glyph pictures are copied as they are (no blending onto the
    // transparent canvas, which would darken their edges).
    auto paint = [&](TTF_Font* font, const SDL_Color& color, int shift) -> Texture2D* {
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!canvas) return nullptr;
        SDL_FillRect(canvas, nullptr, 0);
        for (size_t i = 0; i < lines_.size(); ++i) {
            // An empty line has nothing to render but keeps its place, because the vertical
            // position comes from the index.
            if (lines_[i].empty()) continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, lines_[i].c_str(), color);
            if (!glyphs) continue;
            SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
            // Text rendered with an outline is larger by that width on each side, so the stroke is
            // shifted back by it. With outline 2 the fill starts at 2 and the stroke at 0, and the
            // letters line up.
            SDL_Rect at{
                static_cast<int>(std::lround(alignedX(hAlignment_, box.width, lineWidths_[i]))) + margin - shift,
                static_cast<int>(std::lround(top + lineHeight_ * static_cast<float>(i))) + margin - shift, 0, 0};
            SDL_BlitSurface(glyphs, nullptr, canvas, &at);
            SDL_FreeSurface(glyphs);
        }
        Texture2D* texture = Texture2D::createWithSurface(canvas, "label:" + text_, Texture2D::PixelFormat::RGBA8888);
        // Keeps the texture for this label until dropTextures releases it.
        if (texture) texture->retain();
        return texture;
    };

    if (TTF_Font* fill = openFont(file, pixelSize(fontSize_), 0)) {
        // White, so that draw() can tint it with the node's colour; a colour change then needs no
        // repaint.
        fillTexture_ = paint(fill, SDL_Color{255, 255, 255, 255}, 0);
    }
    if (outlineWidth_ > 0) {
        if (TTF_Font* stroke = openFont(file, pixelSize(fontSize_), outlineWidth_)) {
            // The stroke's colour is painted in, fully opaque; its alpha is applied in draw().
            strokeTexture_ =
                paint(stroke, SDL_Color{outlineColor_.r, outlineColor_.g, outlineColor_.b, 255}, outlineWidth_);
        }
    }
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (getOpacity() == 0 || lines_.empty()) return;
    const uint8_t opacity = getOpacity();
    if (bitmap_) {
        const Color4B color(getColor(), opacity);
        for (const GlyphQuad& q : glyphs_) {
            const Vec2 corners[4] = {nodeToWorld.apply(Vec2(q.rect.getMinX(), q.rect.getMinY())),
                                     nodeToWorld.apply(Vec2(q.rect.getMaxX(), q.rect.getMinY())),
                                     nodeToWorld.apply(Vec2(q.rect.getMaxX(), q.rect.getMaxY())),
                                     nodeToWorld.apply(Vec2(q.rect.getMinX(), q.rect.getMaxY()))};
            // Texture rows run from the top down, so the bottom corners take the larger v.
            const Vec2 uvs[4] = {Vec2(q.uv.getMinX(), q.uv.getMaxY()), Vec2(q.uv.getMaxX(), q.uv.getMaxY()),
                                 Vec2(q.uv.getMaxX(), q.uv.getMinY()), Vec2(q.uv.getMinX(), q.uv.getMinY())};
            renderer.drawQuad(bitmapFont_->page(q.page), corners, uvs, color);
        }
        return;
    }
    if (texturesDirty_) renderTextures();
    if (!fillTexture_) return;
    const float margin = static_cast<float>(outlineWidth_);
    const float w = static_cast<float>(fillTexture_->getPixelsWide());
    const float h = static_cast<float>(fillTexture_->getPixelsHigh());
    // Starting at -margin puts the text box exactly over the content box, with the stroke around
    // it.
    const Vec2 corners[4] = {nodeToWorld.apply(Vec2(-margin, -margin)), nodeToWorld.apply(Vec2(w - margin, -margin)),
                             nodeToWorld.apply(Vec2(w - margin, h - margin)),
                             nodeToWorld.apply(Vec2(-margin, h - margin))};
    const Vec2 uvs[4] = {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)};
    // Stroke first, so the fill covers its inner part. Its alpha is scaled by the node's opacity:
    // 128 and 128 give 64.
    if (strokeTexture_) {
        renderer.drawQuad(strokeTexture_, corners, uvs,
                          Color4B(255, 255, 255, static_cast<uint8_t>(opacity * outlineColor_.a / 255)));
    }
    renderer.drawQuad(fillTexture_, corners, uvs, Color4B(getColor(), opacity));
}

}  // namespace engine
