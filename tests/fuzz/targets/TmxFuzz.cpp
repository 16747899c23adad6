// Tiled maps: XML, every layer encoding, external tilesets (one fixed .tsx is available).
#include <optional>
#include <string>

#include "FuzzTarget.h"
#include "engine/tmx/TmxReader.h"

FUZZ_TARGET(tmx) {
    // Static, so it is built once; the resolver returns a copy of it on each request.
    static const std::string tileset =
        "<tileset name=\"t\" tilewidth=\"8\" tileheight=\"8\" tilecount=\"4\" columns=\"2\">"
        "<image source=\"t.png\" width=\"16\" height=\"16\"/></tileset>";
    engine::TmxReader reader;
    // The resolver answers only for "maps/t.tsx" and gives nullopt for other paths, so it never
    // reads a file from disk.
    reader.parse(std::string_view(reinterpret_cast<const char*>(data), size), "maps/fuzz.tmx",
                 [](const std::string& path) -> std::optional<std::string> {
                     if (path == "maps/t.tsx") return tileset;
                     return std::nullopt;
                 });
    return 0;
}
