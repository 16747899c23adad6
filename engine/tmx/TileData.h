// Decoding of a TMX layer's <data>: CSV, base64, base64 + zlib, base64 + gzip.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::tiledata {

// Fills `gids` with exactly `count` raw cell values (flip flags still set). On failure returns
// false and says why in `error`.
bool decode(std::string_view text, std::string_view encoding, std::string_view compression, size_t count,
            std::vector<uint32_t>& gids, std::string& error);

// Standard base64; whitespace is skipped. nullopt on any other character or bad padding.
std::optional<std::string> decodeBase64(std::string_view text);

// Inflates a zlib or gzip stream that must produce exactly `expectedSize` bytes.
bool inflate(std::string_view compressed, bool gzip, size_t expectedSize, std::string& out, std::string& error);

}  // namespace engine::tiledata
