/*
 * Turns BMFont text into lookup tables for glyphs, kerning pairs and page textures, and shares the
 * finished fonts through one cache. A load resolves the path, tries the cache, then reads the text
 * and hands it to the parser, which splits each line into a tag and key=value fields. The font
 * holds one reference on each page texture from parsing until its destructor. The lookups
 * afterwards just read the tables, so a font does not change once it is parsed.
 */
#include "engine/scene/BitmapFont.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/io/FileService.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<BitmapFont>>& fontCache() {
    static std::map<std::string, std::shared_ptr<BitmapFont>> cache;
    return cache;
}

// key=value pairs of one line; quoted values keep their spaces.
std::map<std::string, std::string> fieldsOf(const std::string& line) {
    std::map<std::string, std::string> fields;
    // Starting at the first space skips the tag; a line without a space yields no fields. For
    // example, `char id=65 x=2` gives id -> "65" and x -> "2".
    size_t i = line.find(' ');
    while (i != std::string::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        const std::string key = line.substr(i, eq - i);
        size_t start = eq + 1;
        std::string value;
        if (start < line.size() && line[start] == '"') {
            const size_t close = line.find('"', start + 1);
            // An unclosed quote takes the rest of the line as its value, and i then moves to the
            // end so the loop stops.
            value = line.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            const size_t end = line.find(' ', start);
            value = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
            i = end;
        }
        fields[key] = value;
    }
    return fields;
}

// Succeeds only when the whole value is a number: for "12px" stoi consumes 2 of 4 characters, so
// the result is false. A missing key leaves `out` untouched, which lets callers preset a default
// for optional fields.
bool intField(const std::map<std::string, std::string>& fields, const char* key, int& out) {
    auto it = fields.find(key);
    if (it == fields.end()) return false;
    try {
        size_t used = 0;
        out = std::stoi(it->second, &used);
        return used == it->second.size();
    } catch (...) {
        return false;
    }
}

// Keeps the trailing slash so a file name can be appended directly: "fonts/a.fnt" gives "fonts/",
// and "a.fnt" gives an empty string.
std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

std::vector<uint32_t> decodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    for (size_t at = 0; at < text.size();) {
        const Utf8Step step = decodeUtf8At(text, at);
        out.push_back(step.bytes == 0 ? 0xFFFD : step.codePoint);
        // A step of zero bytes marks invalid input; moving on by one byte keeps the loop from
        // standing still and resumes decoding at the next byte.
        at += step.bytes == 0 ? 1 : step.bytes;
    }
    return out;
}

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& fntPath) {
    const std::string full = FileService::instance().fullPath(fntPath);
    // Keying by the resolved path lets different spellings of one file share a font. The given
    // path serves as key when nothing resolves.
    const std::string key = full.empty() ? fntPath : full;
    auto& cache = fontCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto text = FileService::instance().readText(fntPath);
    if (!text) {
        logWarning("BitmapFont: cannot read %s: %s", fntPath.c_str(), FileService::instance().lastError().c_str());
        return nullptr;
    }
    std::string error;
    auto font = parse(*text, fntPath, error);
    if (!font) {
        logError("BitmapFont: %s: %s", fntPath.c_str(), error.c_str());
        return nullptr;
    }
    // Failures are not cached, so a later call tries the file again.
    cache[key] = font;
    return font;
}

// On any failure the half-built font is dropped, and its destructor releases the pages retained so
// far.
std::shared_ptr<BitmapFont> BitmapFont::parse(const std::string& text, const std::string& fntPath, std::string& error) {
    auto font = std::make_shared<BitmapFont>();
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    bool sawCommon = false;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Files with CRLF line ends leave a '\r' after getline, which would otherwise stick to the
        // last value and make intField reject it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string tag = line.substr(0, line.find(' '));
        const auto fields = fieldsOf(line);
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return nullptr;
        };
        if (tag == "common") {
            int lineHeight = 0, base = 0;
            if (!intField(fields, "lineHeight", lineHeight)) return fail("\"common\" without a lineHeight");
            intField(fields, "base", base);
            font->lineHeight_ = static_cast<float>(lineHeight);
            font->base_ = static_cast<float>(base);
            sawCommon = true;
        } else if (tag == "page") {
            int id = 0;
            auto file = fields.find("file");
            if (!intField(fields, "id", id) || id < 0 || id > 255 || file == fields.end()) {
                return fail("\"page\" needs an id (0..255) and a file");
            }
            Texture2D* texture = TextureCache::getInstance()->addImage(directoryOf(fntPath) + file->second);
            if (!texture) return fail("page picture " + file->second + " cannot be loaded");
            // Pages may come in any order. If id 2 comes first, the vector grows to three entries,
            // with 0 and 1 null until their lines are read.
            if (font->pages_.size() <= static_cast<size_t>(id))
                font->pages_.resize(static_cast<size_t>(id) + 1, nullptr);
            // Retain before releasing the previous page: if a repeated id names the same texture,
            // the count cannot drop to zero in between.
            texture->retain();
            if (font->pages_[static_cast<size_t>(id)]) font->pages_[static_cast<size_t>(id)]->release();
            font->pages_[static_cast<size_t>(id)] = texture;
        } else if (tag == "char") {
            int id, x, y, w, h, xo, yo, adv, page = 0;
            if (!intField(fields, "id", id) || !intField(fields, "x", x) || !intField(fields, "y", y) ||
                !intField(fields, "width", w) || !intField(fields, "height", h) || !intField(fields, "xoffset", xo) ||
                !intField(fields, "yoffset", yo) || !intField(fields, "xadvance", adv)) {
                return fail("\"char\" needs id, x, y, width, height, xoffset, yoffset and xadvance");
            }
            // Optional; a char line without a page uses page 0.
            intField(fields, "page", page);
            if (id < 0 || w < 0 || h < 0) return fail("\"char\" with a negative id or size");
            Glyph g;
            g.rect = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
            g.xOffset = static_cast<float>(xo);
            g.yOffset = static_cast<float>(yo);
            g.xAdvance = static_cast<float>(adv);
            g.page = page;
            font->glyphs_[static_cast<uint32_t>(id)] = g;
        } else if (tag == "kerning") {
            int first, second, amount;
            if (!intField(fields, "first", first) || !intField(fields, "second", second) ||
                !intField(fields, "amount", amount)) {
                return fail("\"kerning\" needs first, second and amount");
            }
            // Packs the pair into one key, first in the high 32 bits: 65 and 86 become
            // 0x0000004100000056. The casts through uint32_t stop a negative second from
            // sign-extending over the first. kerning() must build the key the same way.
            font->kerning_[(static_cast<uint64_t>(static_cast<uint32_t>(first)) << 32) |
                           static_cast<uint32_t>(second)] = static_cast<float>(amount);
        }
    }
    if (!sawCommon) {
        error = "no \"common\" line";
        return nullptr;
    }
    // Checked after the whole text because a page line may follow the chars that use it. Once this
    // passes, page(g.page) is non-null for each glyph.
    for (const auto& [id, g] : font->glyphs_) {
        if (g.page < 0 || static_cast<size_t>(g.page) >= font->pages_.size() ||
            !font->pages_[static_cast<size_t>(g.page)]) {
            error = "char " + std::to_string(id) + " is on page " + std::to_string(g.page) + ", which is not defined";
            return nullptr;
        }
    }
    return font;
}

// Drops just the cache's references; fonts still held elsewhere stay alive, and the next load
// parses a new instance.
void BitmapFont::clearCache() {
    fontCache().clear();
}

BitmapFont::~BitmapFont() {
    for (Texture2D* page : pages_) {
        if (page) page->release();
    }
}

// The pointer refers into the font's own map, so it is valid only while the font lives.
const BitmapFont::Glyph* BitmapFont::glyph(uint32_t codepoint) const {
    auto it = glyphs_.find(codepoint);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(uint32_t first, uint32_t second) const {
    auto it = kerning_.find((static_cast<uint64_t>(first) << 32) | second);
    return it == kerning_.end() ? 0 : it->second;
}

Texture2D* BitmapFont::page(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= pages_.size()) return nullptr;
    return pages_[static_cast<size_t>(index)];
}

}  // namespace engine
