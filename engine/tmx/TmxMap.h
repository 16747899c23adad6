// A Tiled map as read from a TMX file: tilesets, tile layers (gids, flip bits cleared) and
// object groups. Object y is already in the engine's bottom-left origin (see README.md).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

using TmxProperties = std::map<std::string, std::string>;

struct TmxTileset {
    int firstGid = 1;
    std::string name;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int tileCount = 0;
    int columns = 0;
    std::string image;  // asset path, relative to the map's folder already resolved
    int imageWidth = 0;
    int imageHeight = 0;
    std::string source;  // the external .tsx it came from, "" when embedded
};

struct TmxLayer {
    // Flip flags as stored in the file's top bits.
    static constexpr uint32_t kFlipHorizontal = 0x80000000u;
    static constexpr uint32_t kFlipVertical = 0x40000000u;
    static constexpr uint32_t kFlipDiagonal = 0x20000000u;
    static constexpr uint32_t kRotateHexagonal = 0x10000000u;
    static constexpr uint32_t kFlagMask = 0xf0000000u;

    std::string name;
    int width = 0;
    int height = 0;
    bool visible = true;
    float opacity = 1;
    std::vector<uint32_t> gids;  // row-major, top row first, flags cleared
    std::vector<uint8_t> flags;  // the cleared top four bits of each cell, shifted down by 28
    TmxProperties properties;
};

struct TmxObject {
    int id = 0;
    std::string name;
    std::string type;
    uint32_t gid = 0;  // flags cleared; 0 for shapes that are not tiles
    double x = 0;
    double y = 0;  // bottom-left origin: map pixel height - file y - height
    double width = 0;
    double height = 0;
    TmxProperties properties;
    int line = 0;  // of the object in the map file, for messages
};

struct TmxObjectGroup {
    std::string name;
    std::vector<TmxObject> objects;
    TmxProperties properties;
};

struct TmxMap {
    int width = 0;  // in tiles
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<TmxTileset> tilesets;  // ascending firstGid
    std::vector<TmxLayer> layers;
    std::vector<TmxObjectGroup> objectGroups;
    TmxProperties properties;

    const TmxLayer* layer(const std::string& name) const;
    const TmxObjectGroup* objectGroup(const std::string& name) const;
    // The tileset a gid belongs to (the last with firstGid <= gid), nullptr for 0 or none.
    const TmxTileset* tilesetFor(uint32_t gid) const;
};

}  // namespace engine
