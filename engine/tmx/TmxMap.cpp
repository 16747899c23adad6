/*
 * Linear searches over a parsed map; a returned pointer aims into the map's own vectors, so it
 * lasts only as long as they do.
 */
#include "engine/tmx/TmxMap.h"

namespace engine {

const TmxLayer* TmxMap::layer(const std::string& name) const {
    for (const TmxLayer& l : layers) {
        if (l.name == name) {
            return &l;
        }
    }
    return nullptr;
}

const TmxObjectGroup* TmxMap::objectGroup(const std::string& name) const {
    for (const TmxObjectGroup& g : objectGroups) {
        if (g.name == name) {
            return &g;
        }
    }
    return nullptr;
}

const TmxTileset* TmxMap::tilesetFor(uint32_t gid) const {
    const TmxTileset* found = nullptr;
    if (gid == 0) {
        return nullptr;
    }
    // Needs ascending firstGid: with sets at 1 and 101, gid 150 matches both and the later stays.
    for (const TmxTileset& t : tilesets) {
        if (static_cast<uint32_t>(t.firstGid) <= gid) {
            found = &t;
        }
    }
    return found;
}

}  // namespace engine
