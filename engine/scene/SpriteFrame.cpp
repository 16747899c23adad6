/*
 * Holds atlas frames that each keep their texture alive, and a cache that loads them by name from
 * plists. Loading from a file finds the texture and passes the text on to addSpriteFramesWithData,
 * which registers each valid frame under its name and aliases. The cache's data sits in one store:
 * a map that owns a reference per name, and a record per plist of the names and frames it added.
 * That record decides whether a plist counts as loaded and what its removal takes away.
 */
#include "engine/scene/SpriteFrame.h"

#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/FileService.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/PlistReader.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    // The constructor retains the texture without a check, so null has to stop here.
    if (!texture) return nullptr;
    return createAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::create(Texture2D* texture) {
    if (!texture) return nullptr;
    const Size size = texture->getContentSize();
    return create(texture, Rect(Vec2::ZERO, size), false, Vec2::ZERO, size);
}

SpriteFrame::SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize)
    : texture_(texture), rect_(rect), rotated_(rotated), offset_(offset), originalSize_(originalSize) {
    texture_->retain();
}

SpriteFrame::~SpriteFrame() {
    texture_->release();
}

// --- SpriteFrameCache ------------------------------------------------------------------------

namespace {

// Only `frames` owns references. The pointers in `byPlist` are not retained and may outlive their
// frames, so they must not be dereferenced.
struct FrameStore {
    std::map<std::string, SpriteFrame*> frames;
    // plist key -> the frames it added, by name
    std::map<std::string, std::vector<std::pair<std::string, const SpriteFrame*>>> byPlist;
    // The cache's references, released when the process ends.
    ~FrameStore() {
        for (auto& [name, frame] : frames) frame->release();
    }
};

// Created on first use and shared by all the cache methods; SpriteFrameCache itself has no data
// members.
FrameStore& store() {
    static FrameStore s;
    return s;
}

// Paths that resolve to the same full path share one record. A path that resolves to nothing is
// its own key, so text loaded under a made-up source name can still be recorded and removed.
std::string plistKey(const std::string& path) {
    const std::string full = FileService::instance().fullPath(path);
    return full.empty() ? path : full;
}

// Keeps the slash so that a file name can be appended: "ui/main.plist" gives "ui/", and
// "main.plist" gives an empty string.
std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

struct ParsedFrame {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::vector<std::string> aliases;
};

// A missing key and a value that is not a string both give an empty string, which callers treat as
// absent.
std::string stringAt(const PlistValue& dict, const char* key) {
    const PlistValue* v = dict.find(key);
    return v && v->kind == PlistValue::Kind::String ? v->text : std::string();
}

// One frame's dict, by the atlas format (1, 2 or 3).
bool parseFrame(const PlistValue& dict, int format, ParsedFrame& out, std::string& error) {
    const char* rectKey = format == 3 ? "textureRect" : "frame";
    const char* offsetKey = format == 3 ? "spriteOffset" : "offset";
    const char* sizeKey = format == 3 ? "spriteSourceSize" : "sourceSize";
    const char* rotatedKey = format == 3 ? "textureRotated" : "rotated";

    // The rect is the one required value. An absent offset keeps its default and an absent
    // original size becomes the rect's size, but either one fails the frame if it is present and
    // malformed.
    const auto rect = parsePlistRect(stringAt(dict, rectKey));
    if (!rect) {
        error = std::string("no valid \"") + rectKey + "\"";
        return false;
    }
    out.rect = *rect;
    const std::string offsetText = stringAt(dict, offsetKey);
    if (!offsetText.empty()) {
        const auto offset = parsePlistPoint(offsetText);
        if (!offset) {
            error = std::string("bad \"") + offsetKey + "\": " + offsetText;
            return false;
        }
        out.offset = *offset;
    }
    const std::string sizeText = stringAt(dict, sizeKey);
    if (sizeText.empty()) {
        out.originalSize = out.rect.size;
    } else {
        const auto size = parsePlistSize(sizeText);
        if (!size) {
            error = std::string("bad \"") + sizeKey + "\": " + sizeText;
            return false;
        }
        out.originalSize = *size;
    }
    // Format 1 does not read the flag, so its frames are always unrotated.
    if (format >= 2) {
        if (const PlistValue* r = dict.find(rotatedKey)) out.rotated = r->asBool();
    }
    if (format == 3) {
        if (const PlistValue* aliases = dict.find("aliases"); aliases && aliases->kind == PlistValue::Kind::Array) {
            for (const PlistValue& a : aliases->array) out.aliases.push_back(a.text);
        }
    }
    return true;
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath) {
    const std::string key = plistKey(plistPath);
    // The record alone decides this. Removing single frames by name leaves it in place, so loading
    // them again from the file needs removeSpriteFramesFromFile first.
    if (store().byPlist.count(key)) return true;
    auto text = FileService::instance().readText(plistPath);
    if (!text) {
        logWarning("SpriteFrameCache: cannot read %s: %s", plistPath.c_str(),
                   FileService::instance().lastError().c_str());
        return false;
    }
    std::string error;
    auto plist = parsePlist(*text, error);
    if (!plist) {
        logError("SpriteFrameCache: %s: %s", plistPath.c_str(), error.c_str());
        return false;
    }
    std::string textureName;
    if (const PlistValue* meta = plist->find("metadata")) {
        textureName = stringAt(*meta, "realTextureFileName");
        if (textureName.empty()) textureName = stringAt(*meta, "textureFileName");
    }
    std::string texturePath;
    // Without a name in the metadata, "ui/main.plist" looks for "ui/main.png". A named texture is
    // looked up in the plist's own directory.
    if (textureName.empty()) {
        const auto dot = plistPath.find_last_of('.');
        texturePath = (dot == std::string::npos ? plistPath : plistPath.substr(0, dot)) + ".png";
    } else {
        texturePath = directoryOf(plistPath) + textureName;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePath);
    if (!texture) {
        logWarning("SpriteFrameCache: %s: its texture %s cannot be loaded", plistPath.c_str(), texturePath.c_str());
        return false;
    }
    // The parse above only serves to find the texture; the text is parsed again there. Passing
    // plistPath as the source makes the record use the key that was checked at the start.
    return addSpriteFramesWithData(*text, texture, plistPath);
}

bool SpriteFrameCache::addSpriteFramesWithData(const std::string& plistText, Texture2D* texture,
                                               const std::string& source) {
    if (!texture) return false;
    std::string error;
    auto plist = parsePlist(plistText, error);
    if (!plist) {
        logError("SpriteFrameCache: %s: %s", source.c_str(), error.c_str());
        return false;
    }
    const PlistValue* frames = plist->find("frames");
    if (!frames || frames->kind != PlistValue::Kind::Dict) {
        logError("SpriteFrameCache: %s: no \"frames\" dictionary", source.c_str());
        return false;
    }
    // Stays 0 when the plist gives no format, and is then refused below.
    double formatNumber = 0;
    if (const PlistValue* meta = plist->find("metadata")) {
        if (const PlistValue* f = meta->find("format")) formatNumber = f->asNumber(0);
    }
    // Checked as a number first: a value outside int (or NaN) must not reach the cast.
    if (!(formatNumber >= 1 && formatNumber < 4)) {
        logError("SpriteFrameCache: %s: atlas format %g is not supported (1, 2 or 3)", source.c_str(), formatNumber);
        return false;
    }
    // A fraction is dropped, so 2.5 is read as format 2.
    const int format = static_cast<int>(formatNumber);
    // Loading the same source again through this method appends to its existing record.
    auto& names = store().byPlist[plistKey(source)];
    size_t added = 0;
    for (const auto& [name, dict] : frames->dict) {
        ParsedFrame parsed;
        // A bad frame is logged and skipped, and the rest of the plist still loads.
        if (dict.kind != PlistValue::Kind::Dict || !parseFrame(dict, format, parsed, error)) {
            logError("SpriteFrameCache: %s: frame \"%s\": %s", source.c_str(), name.c_str(),
                     dict.kind != PlistValue::Kind::Dict ? "not a dictionary" : error.c_str());
            continue;
        }
        SpriteFrame* frame =
            SpriteFrame::create(texture, parsed.rect, parsed.rotated, parsed.offset, parsed.originalSize);
        // create() returns an autoreleased frame, so the references taken here and for each alias
        // are what keep it alive.
        addSpriteFrame(frame, name);
        names.emplace_back(name, frame);
        for (const std::string& alias : parsed.aliases) {
            addSpriteFrame(frame, alias);
            names.emplace_back(alias, frame);
        }
        ++added;
    }
    // An empty dictionary counts as success; one whose entries were all rejected does not.
    return added > 0 || frames->dict.empty();
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retaining comes before the release below, because the same frame may be added again under
    // its own name. Its count then goes from 1 to 2 and back, instead of reaching 0 and freeing
    // the frame being stored.
    frame->retain();
    auto& frames = store().frames;
    auto it = frames.find(name);
    if (it != frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames.emplace(name, frame);
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    auto& byPlist = store().byPlist;
    auto it = byPlist.find(plistKey(plistPath));
    if (it == byPlist.end()) return;
    // The list is moved out because the next line destroys the record that holds it. Without the
    // record, the plist can be loaded again.
    const auto names = std::move(it->second);
    byPlist.erase(it);
    // A name another plist has loaded since then keeps that plist's frame.
    for (const auto& [name, frame] : names) {
        // The recorded pointer is only compared, since its frame may have been freed in the
        // meantime.
        if (getSpriteFrameByName(name) == frame) removeSpriteFrameByName(name);
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto& frames = store().frames;
    auto it = frames.find(name);
    if (it == frames.end()) return;
    SpriteFrame* frame = it->second;
    // The entry goes before the release, so the map never holds a pointer to a destroyed frame.
    frames.erase(it);
    frame->release();
}

void SpriteFrameCache::removeAllSpriteFrames() {
    std::map<std::string, SpriteFrame*> frames;
    // Swapping empties the shared map before the first release, so anything run by a frame's
    // destruction finds no stale entries.
    frames.swap(store().frames);
    store().byPlist.clear();
    for (auto& [name, frame] : frames) frame->release();
}

// The pointer is borrowed. A caller that keeps it beyond the frame's removal from the cache has to
// retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto& frames = store().frames;
    auto it = frames.find(name);
    return it == frames.end() ? nullptr : it->second;
}

// Tells whether a record exists, not whether the plist's frames are still in the cache.
bool SpriteFrameCache::isPlistLoaded(const std::string& plistPath) const {
    return store().byPlist.count(plistKey(plistPath)) > 0;
}

// Counts names, not distinct frames: a frame with two aliases counts as three.
size_t SpriteFrameCache::size() const {
    return store().frames.size();
}

}  // namespace engine
