// Reads orthogonal Tiled maps (.tmx) with embedded or external (.tsx) tilesets.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tilemap/TmxMap.h"

namespace engine {

class TmxReader {
public:
    // Fetches a file the map refers to (an external tileset) by asset path; nullopt when absent.
    using FileSource = std::function<std::optional<std::string>(const std::string& path)>;

    // Reads `path` and its tilesets through the file service. On failure returns nullopt and
    // error() names the file, the place in it and the reason.
    std::optional<TmxMap> readFile(const std::string& path);

    // Parses map text; `path` names it in errors and anchors the tileset and image paths.
    std::optional<TmxMap> parse(std::string_view text, const std::string& path, const FileSource& files);

    const std::string& error() const { return error_; }

    // Largest map accepted, in tiles per layer.
    static constexpr long long kMaxTiles = 1 << 24;

private:
    std::string error_;
};

}  // namespace engine
