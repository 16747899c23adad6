// Reads orthogonal Tiled maps (.tmx) with embedded or external (.tsx) tilesets. Needs no window,
// renderer or file service: the caller says where files come from.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tmx/TmxMap.h"

namespace engine {

class TmxReader {
public:
    // Fetches a file (the map, an external tileset) by asset path; nullopt when absent.
    using FileSource = std::function<std::optional<std::string>(const std::string& path)>;

    // Plain files below `root` (asset path appended to it; "" reads the paths as given).
    static FileSource filesUnder(std::string root);

    // Reads `path` and its tilesets through `files`. On failure returns nullopt and error()
    // names the file, the place in it and the reason.
    std::optional<TmxMap> readFile(const std::string& path, const FileSource& files);

    // Parses map text; `path` names it in errors and anchors the tileset and image paths.
    std::optional<TmxMap> parse(std::string_view text, const std::string& path, const FileSource& files);

    const std::string& error() const { return error_; }

    // Largest map accepted, in tiles per layer.
    static constexpr long long kMaxTiles = 1 << 24;

private:
    std::string error_;
};

}  // namespace engine
