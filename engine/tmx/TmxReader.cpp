/*
 * Turns TMX text into a TmxMap. TmxReader::parse makes a MapParser for one document, which reads
 * the map's attributes first, then the tilesets, then layers and object groups. That order
 * matters: a layer without a size takes the map's, and object y is computed from the map's pixel
 * height. Code at any depth reports a problem by throwing Failure, which TmxReader::parse turns
 * into nullopt and an error text. Files are reached only through the caller's FileSource, for the
 * map itself and for external tilesets.
 */
#include "engine/tmx/TmxReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/tmx/TileData.h"

namespace engine {
namespace {

// A failure on the way down; `where` says in which element.
struct Failure {
    // An element, or a file and line; the map's path is left out because TmxReader::parse puts it
    // in front.
    std::string where;
    std::string why;
};

// Keeps the slash so that a name can be appended directly: "maps/a.tmx" gives "maps/", and "a.tmx"
// gives "".
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Folder "maps/" with "../tiles/a.png" joins to "maps/../tiles/a.png"; ".." removes "maps" and the
// result is "tiles/a.png". An empty or absolute name comes back as given, without folding.
std::string resolve(const std::string& folder, const std::string& relative) {
    if (relative.empty() || relative.front() == '/') {
        return relative;
    }
    std::string joined = folder + relative;
    // Fold "dir/../" so assets resolve through the search paths like any other name.
    std::vector<std::string> parts;
    size_t start = 0;
    // With a trailing slash, start reaches size() and yields one empty part, which is dropped
    // below; the next start is size() + 1 and ends the loop.
    while (start <= joined.size()) {
        size_t end = joined.find('/', start);
        if (end == std::string::npos) end = joined.size();
        std::string part = joined.substr(start, end - start);
        if (part == "..") {
            // A ".." with no folder left to cancel is kept, so "a/" with "../../x" gives "../x"
            // rather than losing a level.
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
            } else {
                parts.push_back(part);
            }
        } else if (part != "." && !part.empty()) {
            parts.push_back(part);
        }
        start = end + 1;
    }
    // The joined path is not empty here, since an empty relative name returned early, so front()
    // is valid.
    std::string out = joined.front() == '/' ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        out += (i ? "/" : "") + parts[i];
    }
    return out;
}

int lineOf(std::string_view text, ptrdiff_t offset) {
    offset = std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

std::string quoted(const char* name) {
    return std::string("'") + name + "'";
}

// Without a properties element, pugixml hands back a null node with no children, so the map stays
// empty. When a name is repeated, the last value wins.
TmxProperties readProperties(const pugi::xml_node& owner) {
    TmxProperties properties;
    for (pugi::xml_node p : owner.child("properties").children("property")) {
        // The value sits in the attribute or, when that is absent, in the element's text, as Tiled
        // does for multi-line strings.
        pugi::xml_attribute value = p.attribute("value");
        properties[p.attribute("name").as_string()] = value ? value.as_string() : p.child_value();
    }
    return properties;
}

int positiveAttribute(const pugi::xml_node& node, const char* name, const std::string& where) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) {
        throw Failure{where, std::string("missing attribute ") + name};
    }
    // Text that is no number reads as 0, so it fails the same test as a real 0; the message quotes
    // the raw text to tell them apart.
    const int value = a.as_int();
    if (value <= 0) {
        throw Failure{where, std::string(name) + " must be positive, not " + quoted(a.as_string())};
    }
    return value;
}

// Shared by embedded and external tilesets. `folder` must be that of the file holding this node,
// because the image path is relative to it. firstGid and source are left to the caller.
void readTilesetBody(const pugi::xml_node& node, const std::string& folder, const std::string& where, TmxTileset& set) {
    set.name = node.attribute("name").as_string();
    set.tileWidth = positiveAttribute(node, "tilewidth", where);
    set.tileHeight = positiveAttribute(node, "tileheight", where);
    // These four are optional: missing or negative values become 0, which keeps the column
    // arithmetic below free of negative terms.
    set.spacing = std::max(0, node.attribute("spacing").as_int());
    set.margin = std::max(0, node.attribute("margin").as_int());
    set.tileCount = std::max(0, node.attribute("tilecount").as_int());
    set.columns = std::max(0, node.attribute("columns").as_int());
    if (pugi::xml_node image = node.child("image")) {
        set.image = resolve(folder, image.attribute("source").as_string());
        set.imageWidth = std::max(0, image.attribute("width").as_int());
        set.imageHeight = std::max(0, image.attribute("height").as_int());
        // 64 bits: margin and spacing may be anything up to INT_MAX.
        const auto fits = [&](long long image, long long tile) {
            // An image size of 0 means it was not declared, and the check is skipped. Otherwise
            // one tile and both margins must fit: margin 2 and tile 32 need at least 36 pixels.
            return image == 0 || 2LL * set.margin + tile <= image;
        };
        if (!fits(set.imageWidth, set.tileWidth) || !fits(set.imageHeight, set.tileHeight)) {
            throw Failure{where, "margin " + std::to_string(set.margin) + " leaves no room for a " +
                                     std::to_string(set.tileWidth) + " x " + std::to_string(set.tileHeight) +
                                     " tile in the " + std::to_string(set.imageWidth) + " x " +
                                     std::to_string(set.imageHeight) + " image"};
        }
        // Derives the columns when the file gives none. The last tile has no spacing after it, so
        // one spacing is added before dividing: image 138, margin 2, spacing 2, tile 32 gives (138
        // - 4 + 2) / 34 = 4.
        if (set.columns == 0 && set.imageWidth > 0) {
            const long long across = (static_cast<long long>(set.imageWidth) - 2LL * set.margin + set.spacing) /
                                     (static_cast<long long>(set.tileWidth) + set.spacing);
            set.columns = static_cast<int>(std::max(1LL, across));
        }
    }
}

class MapParser {
public:
    // Keeps `files` by reference, so the source must outlive the parser.
    MapParser(const std::string& path, const TmxReader::FileSource& files)
        : path_(path), folder_(folderOf(path)), files_(files) {}

    // Good for one call per parser, since the result is moved out of map_ at the end.
    TmxMap parse(std::string_view text) {
        // Kept as a view for the line numbers of objects; the caller's text must stay alive until
        // parsing ends.
        text_ = text;
        pugi::xml_document doc;
        // load_buffer works on its own copy, so `text` stays unchanged and can still be searched
        // for line numbers.
        pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
        if (!parsed) {
            throw Failure{"line " + std::to_string(lineOf(text, parsed.offset)),
                          std::string("not XML: ") + parsed.description()};
        }
        pugi::xml_node root = doc.child("map");
        if (!root) {
            throw Failure{"document", "no <map> element"};
        }
        const std::string orientation = root.attribute("orientation").as_string("orthogonal");
        if (orientation != "orthogonal") {
            throw Failure{"map", "orientation " + quoted(orientation.c_str()) + " is not supported, only orthogonal"};
        }
        if (root.attribute("infinite").as_int() != 0) {
            throw Failure{"map", "infinite maps are not supported; save it with a fixed size"};
        }
        map_.width = positiveAttribute(root, "width", "map");
        map_.height = positiveAttribute(root, "height", "map");
        map_.tileWidth = positiveAttribute(root, "tilewidth", "map");
        map_.tileHeight = positiveAttribute(root, "tileheight", "map");
        // The product is taken in 64 bits, as 65536 x 65536 would overflow an int. The limit is
        // 16777216, so 4096 x 4096 is just accepted.
        if (static_cast<long long>(map_.width) * map_.height > TmxReader::kMaxTiles) {
            throw Failure{"map",
                          "too large: " + std::to_string(map_.width) + " x " + std::to_string(map_.height) + " tiles"};
        }
        map_.properties = readProperties(root);
        for (pugi::xml_node ts : root.children("tileset")) {
            readTileset(ts);
        }
        // tilesetFor depends on this order. The stable sort leaves sets with equal firstGid in
        // file order, so the later one is found.
        std::stable_sort(map_.tilesets.begin(), map_.tilesets.end(),
                         [](const TmxTileset& a, const TmxTileset& b) { return a.firstGid < b.firstGid; });
        readLayers(root);
        // A member is not moved implicitly on return; without std::move the whole map would be
        // copied.
        return std::move(map_);
    }

private:
    // firstgid always comes from the map, because it is the map that assigns gid ranges. With a
    // source attribute, the rest comes from the external file.
    void readTileset(const pugi::xml_node& node) {
        // A reference to an external file often has no name, so messages fall back to its source.
        const std::string where =
            "tileset " + quoted(node.attribute("name").as_string(node.attribute("source").as_string()));
        TmxTileset set;
        set.firstGid = positiveAttribute(node, "firstgid", where);
        pugi::xml_attribute source = node.attribute("source");
        if (!source) {
            readTilesetBody(node, folder_, where, set);
            map_.tilesets.push_back(std::move(set));
            return;
        }
        set.source = resolve(folder_, source.as_string());
        // Calling an empty std::function would throw bad_function_call; an absent source counts as
        // an unreadable file instead.
        std::optional<std::string> text = files_ ? files_(set.source) : std::nullopt;
        if (!text) {
            throw Failure{where, "external tileset " + set.source + " cannot be read"};
        }
        pugi::xml_document doc;
        pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size());
        const std::string tsxWhere = set.source + " line " + std::to_string(lineOf(*text, parsed.offset));
        if (!parsed) {
            throw Failure{tsxWhere, std::string("not XML: ") + parsed.description()};
        }
        pugi::xml_node root = doc.child("tileset");
        if (!root) {
            throw Failure{set.source, "no <tileset> element"};
        }
        // Resolves against the external file's folder, not the map's: "a.png" in "tiles/a.tsx"
        // becomes "tiles/a.png".
        readTilesetBody(root, folderOf(set.source), set.source, set);
        map_.tilesets.push_back(std::move(set));
    }

    // Tile layers and object groups in file order; group layers are flattened.
    void readLayers(const pugi::xml_node& parent) {
        // Layers and object groups land in separate vectors, so the order between the two kinds is
        // not kept. A group passes on only its children, not its own attributes or properties;
        // other elements are skipped.
        for (pugi::xml_node child : parent.children()) {
            const std::string kind = child.name();
            if (kind == "layer") {
                readTileLayer(child);
            } else if (kind == "objectgroup") {
                readObjectGroup(child);
            } else if (kind == "group") {
                readLayers(child);
            }
        }
    }

    void readTileLayer(const pugi::xml_node& node) {
        TmxLayer layer;
        layer.name = node.attribute("name").as_string();
        const std::string where = "layer " + quoted(layer.name.c_str());
        // A missing size falls back to the map's, while one that is present but not positive is an
        // error.
        layer.width = node.attribute("width") ? positiveAttribute(node, "width", where) : map_.width;
        layer.height = node.attribute("height") ? positiveAttribute(node, "height", where) : map_.height;
        // A layer may declare its own size, so the map's check does not cover it. This has to come
        // before `count` is used to size the vectors.
        if (static_cast<long long>(layer.width) * layer.height > TmxReader::kMaxTiles) {
            throw Failure{where, "too many tiles"};
        }
        layer.visible = node.attribute("visible").as_int(1) != 0;
        layer.opacity = node.attribute("opacity").as_float(1);
        layer.properties = readProperties(node);
        pugi::xml_node data = node.child("data");
        if (!data) {
            throw Failure{where, "no <data>"};
        }
        if (data.child("chunk")) {
            throw Failure{where, "chunked data (an infinite map) is not supported"};
        }
        const size_t count = static_cast<size_t>(layer.width) * static_cast<size_t>(layer.height);
        std::vector<uint32_t> raw;
        pugi::xml_attribute encoding = data.attribute("encoding");
        // No encoding means one tile element per cell, and a missing gid reads as 0, an empty
        // cell.
        if (!encoding) {
            for (pugi::xml_node tile : data.children("tile")) {
                // Tested before the push, so an overlong list stops at once and `raw` never grows
                // past `count`.
                if (raw.size() == count) {
                    throw Failure{where, "more than the " + std::to_string(count) + " tiles the layer holds"};
                }
                // Read as unsigned because the flip flags use the top bits: a horizontally flipped
                // tile 1 is stored as 2147483649, more than an int holds.
                raw.push_back(tile.attribute("gid").as_uint());
            }
            if (raw.size() != count) {
                throw Failure{where,
                              "expected " + std::to_string(count) + " tiles, found " + std::to_string(raw.size())};
            }
        } else {
            std::string error;
            if (!tiledata::decode(data.child_value(), encoding.as_string(), data.attribute("compression").as_string(),
                                  count, raw, error)) {
                throw Failure{where, error};
            }
        }
        layer.gids.resize(count);
        layer.flags.resize(count);
        // Both branches above leave exactly `count` values in `raw`, which makes the indexing
        // valid. 0xA0000005 splits into gid 5 and flags 0xA, horizontal plus diagonal.
        for (size_t i = 0; i < count; ++i) {
            layer.gids[i] = raw[i] & ~TmxLayer::kFlagMask;
            layer.flags[i] = static_cast<uint8_t>(raw[i] >> 28);
        }
        map_.layers.push_back(std::move(layer));
    }

    void readObjectGroup(const pugi::xml_node& node) {
        TmxObjectGroup group;
        group.name = node.attribute("name").as_string();
        group.properties = readProperties(node);
        // The base for turning y around, computed in double so that the product cannot overflow an
        // int.
        const double mapPixelHeight = static_cast<double>(map_.height) * map_.tileHeight;
        for (pugi::xml_node o : node.children("object")) {
            TmxObject object;
            object.id = o.attribute("id").as_int();
            object.name = o.attribute("name").as_string();
            // The type may be stored under either attribute; "type" wins when both are present.
            object.type = o.attribute("type") ? o.attribute("type").as_string() : o.attribute("class").as_string();
            object.gid = o.attribute("gid").as_uint() & ~TmxLayer::kFlagMask;
            object.x = o.attribute("x").as_double();
            object.width = o.attribute("width").as_double();
            object.height = o.attribute("height").as_double();
            object.y = mapPixelHeight - o.attribute("y").as_double() - object.height;
            object.properties = readProperties(o);
            // The offset refers to the buffer given to load_buffer, so text_ has to be that same
            // text.
            object.line = lineOf(text_, o.offset_debug());
            group.objects.push_back(std::move(object));
        }
        map_.objectGroups.push_back(std::move(group));
    }

    std::string path_;
    std::string folder_;
    std::string_view text_;
    const TmxReader::FileSource& files_;
    TmxMap map_;
};

}  // namespace

// Clears the old message first, so error() is empty after a success. Only Failure is caught; other
// exceptions, such as bad_alloc, reach the caller. A message reads like "maps/a.tmx: layer
// 'ground': too many tiles".
std::optional<TmxMap> TmxReader::parse(std::string_view text, const std::string& path, const FileSource& files) {
    error_.clear();
    try {
        return MapParser(path, files).parse(text);
    } catch (const Failure& f) {
        error_ = path + ": " + f.where + ": " + f.why;
        return std::nullopt;
    }
}

std::optional<TmxMap> TmxReader::readFile(const std::string& path, const FileSource& files) {
    std::optional<std::string> text = files ? files(path) : std::nullopt;
    if (!text) {
        error_ = path + ": cannot be read";
        return std::nullopt;
    }
    // The text is local, but the map holds its own strings and no views into it.
    return parse(*text, path, files);
}

// "assets" becomes "assets/", while "" stays empty so that no slash turns relative paths into
// absolute ones.
TmxReader::FileSource TmxReader::filesUnder(std::string root) {
    if (!root.empty() && root.back() != '/') {
        root += '/';
    }
    // Captures root by value, so the returned source remains usable after this call.
    return [root](const std::string& path) -> std::optional<std::string> {
        // Binary mode keeps the bytes as stored, with no newline translation.
        std::ifstream in(root + path, std::ios::binary);
        if (!in) {
            return std::nullopt;
        }
        std::ostringstream text;
        // An empty file sets failbit on `text`, but str() still gives "", so it counts as present,
        // not absent.
        text << in.rdbuf();
        return std::move(text).str();
    };
}

}  // namespace engine
