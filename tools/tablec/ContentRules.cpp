/*
 * Helpers the rules share: they split packed text fields into numbers, read files and tile maps,
 * and report missing ids. World maps are reduced to their sizes and the objects of one named
 * group. A tile map that can't be parsed is reported to the diagnostics and also shows in the
 * result, so callers can carry on without it.
 */
#include "tablec/ContentRules.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/tmx/TmxReader.h"
#include "map/WorldMapRules.h"

namespace content_rules {

std::optional<engine::TmxMap> readTileMap(const std::string& path, Diagnostics& diagnostics) {
    engine::TmxReader reader;
    std::optional<engine::TmxMap> map = reader.readFile(path, engine::TmxReader::filesUnder(""));
    if (!map) {
        const std::string prefix = path + ": ";
        const std::string& why = reader.error();
        // The location already names the file, so a leading "path: " is cut from the reader's
        // message to avoid printing it twice.
        diagnostics.error({path, 0, 0}, why.rfind(prefix, 0) == 0 ? why.substr(prefix.size()) : why);
    }
    return map;
}

// "3#5##8" gives 3, 5, 8: empty pieces are skipped, and an empty text gives an empty list.
std::vector<int> idList(const std::string& list) {
    std::vector<int> ids;
    std::stringstream in(list);
    std::string piece;
    while (std::getline(in, piece, '#'))
        if (!piece.empty()) ids.push_back(std::stoi(piece));
    return ids;
}

// "1#20:2#5" gives (1, 20) and (2, 5); a piece without '#' is left out.
std::vector<std::pair<int, int>> pairList(const std::string& list) {
    std::vector<std::pair<int, int>> pairs;
    std::stringstream in(list);
    std::string piece;
    while (std::getline(in, piece, ':')) {
        const auto hash = piece.find('#');
        if (hash != std::string::npos)
            pairs.push_back({std::stoi(piece.substr(0, hash)), std::stoi(piece.substr(hash + 1))});
    }
    return pairs;
}

size_t characters(const std::string& s) {
    size_t n = 0;
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx. Skipping those
    // counts characters, so a two-byte "é" adds 1.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string readFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    // Tells whether the file opened, so an empty file counts as read and gives empty text.
    ok = static_cast<bool>(in);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

WorldMap loadWorldMap(const std::string& path, int id, Diagnostics& diagnostics) {
    WorldMap map;
    map.id = id;
    map.file = path;
    // An absent file gives a map with loaded left unset and no error here, while a file that fails
    // to parse is reported by readTileMap.
    if (!std::filesystem::exists(path)) return map;
    const std::optional<engine::TmxMap> tmx = readTileMap(path, diagnostics);
    if (!tmx) return map;
    map.loaded = true;
    map.width = tmx->width;
    map.height = tmx->height;
    map.tileWidth = tmx->tileWidth;
    map.tileHeight = tmx->tileHeight;
    for (const engine::TmxObjectGroup& group : tmx->objectGroups) {
        if (group.name != worldmap::kObjectGroup) continue;
        map.hasObjectGroup = true;
        for (const engine::TmxObject& object : group.objects) {
            MapObject o;
            o.kind = static_cast<int>(object.gid);
            // The casts drop the fraction, so 95.9 becomes 95; y is shifted by a per-map amount
            // after that.
            o.x = static_cast<int>(object.x);
            o.y = static_cast<int>(object.y) + worldmap::objectYShift(id);
            o.name = object.name;
            o.line = object.line;
            map.objects.push_back(o);
        }
    }
    return map;
}

void requireIds(Content& c, const SourceLocation& file, const std::string& what, const std::vector<int>& ids,
                const std::function<bool(int)>& has) {
    // All missing ids go into one error, such as "maps missing: 3, 7".
    std::string missing;
    for (int id : ids)
        if (!has(id)) missing += (missing.empty() ? "" : ", ") + std::to_string(id);
    if (!missing.empty()) c.error(file, what + " missing: " + missing);
}

std::vector<int> range(int from, int to) {
    std::vector<int> v;
    // The upper end is included: range(1, 3) is 1, 2, 3, and from > to gives an empty list.
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

}  // namespace content_rules
