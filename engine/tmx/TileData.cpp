/*
 * Decodes the text of one layer's tile data into a flat list of 32-bit gids. decode chooses the
 * path: CSV is parsed straight to numbers, while base64 becomes bytes, is inflated if a
 * compression is named, and is then read four bytes per tile. Each path demands exactly the
 * expected number of tiles and otherwise returns false with the reason in error. Values come out
 * unmasked, with any flag bits still in them.
 */
#include "engine/tmx/TileData.h"

#include <zlib.h>

#include <cctype>
#include <charconv>

namespace engine::tiledata {
namespace {

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) {
    // The cast matters: std::isspace is undefined for a negative char, which non-ASCII bytes can
    // be.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Accepts blanks and line breaks around cells and one comma after the last: "1, 2,\n" gives two
// tiles. An empty cell between commas is an error. On failure gids may hold the cells read so far.
bool decodeCsv(std::string_view text, size_t count, std::vector<uint32_t>& gids, std::string& error) {
    gids.clear();
    gids.reserve(count);
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isSpace(text[pos])) ++pos;
        if (pos == text.size()) break;
        size_t end = text.find(',', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view cell = text.substr(pos, end - pos);
        while (!cell.empty() && isSpace(cell.back())) cell.remove_suffix(1);
        uint32_t value = 0;
        auto [stop, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
        // from_chars stops at the first non-digit, so "12x" is caught by the stop test; a minus
        // sign or a value above 32 bits sets ec.
        if (cell.empty() || ec != std::errc() || stop != cell.data() + cell.size()) {
            error = "CSV cell " + std::to_string(gids.size() + 1) + " is not a tile number: '" +
                    std::string(cell.substr(0, 20)) + "'";
            return false;
        }
        if (gids.size() == count) {
            error = "more than the " + std::to_string(count) + " tiles the layer holds";
            return false;
        }
        gids.push_back(value);
        // After the last cell this is one past the text's size, which still ends the loop.
        pos = end + 1;
    }
    if (gids.size() != count) {
        error = "expected " + std::to_string(count) + " tiles, found " + std::to_string(gids.size());
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> decodeBase64(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    uint32_t buffer = 0;
    int bits = 0;
    size_t padding = 0;
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int v = base64Value(c);
        if (v < 0 || padding > 0) {
            return std::nullopt;
        }
        // Only the low `bits` bits are pending; older ones shift out harmlessly. For "TWE=", T and
        // W give 12 bits, of which 8 become 'M' and 4 wait; E makes 10, giving 'a' and leaving 2
        // zero bits.
        buffer = (buffer << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xff));
        }
    }
    // Leftover bits must be the zero fill of a final partial group.
    if (padding > 2 || bits >= 6 || (buffer & ((1u << bits) - 1)) != 0) {
        // Six leftover bits mean a lone character in the last group, too few for a byte. Padding
        // may be left out: "TWE" decodes like "TWE=".
        return std::nullopt;
    }
    return out;
}

bool inflate(std::string_view compressed, bool gzip, size_t expectedSize, std::string& out, std::string& error) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip wrapper instead of its own.
    if (inflateInit2(&stream, gzip ? 15 + 16 : 15) != Z_OK) {
        error = "cannot start decompression";
        return false;
    }
    // The output is fixed at the expected size, so a small input cannot expand without limit.
    out.assign(expectedSize, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    int result = ::inflate(&stream, Z_FINISH);
    if (result != Z_STREAM_END && stream.avail_out == 0) {
        // The layer is full; the stream may only have its trailer left.
        char extra;
        stream.next_out = reinterpret_cast<Bytef*>(&extra);
        // One spare byte tells the cases apart: if it gets filled there is too much data,
        // otherwise zlib can read the trailer and report the end.
        stream.avail_out = 1;
        result = ::inflate(&stream, Z_FINISH);
        if (stream.avail_out == 0) {
            inflateEnd(&stream);
            error = "decompressed data is larger than the layer";
            return false;
        }
    }
    const size_t produced = stream.total_out;
    inflateEnd(&stream);
    // Truncated input also lands here, because the stream never reaches its end.
    if (result != Z_STREAM_END) {
        error = std::string(gzip ? "gzip" : "zlib") + " data is corrupt" +
                (stream.msg ? std::string(": ") + stream.msg : "");
        return false;
    }
    // Only too little data can get this far; a surplus returned above.
    if (produced != expectedSize) {
        error = "decompressed " + std::to_string(produced) + " bytes, the layer needs " + std::to_string(expectedSize);
        return false;
    }
    return true;
}

bool decode(std::string_view text, std::string_view encoding, std::string_view compression, size_t count,
            std::vector<uint32_t>& gids, std::string& error) {
    if (encoding == "csv") {
        if (!compression.empty()) {
            error = "CSV data cannot be compressed";
            return false;
        }
        return decodeCsv(text, count, gids, error);
    }
    if (encoding != "base64") {
        error = "unknown encoding '" + std::string(encoding) + "'";
        return false;
    }
    auto raw = decodeBase64(text);
    if (!raw) {
        error = "invalid base64 data";
        return false;
    }
    std::string bytes;
    if (compression.empty()) {
        bytes = std::move(*raw);
    } else if (compression == "zlib" || compression == "gzip") {
        if (!inflate(*raw, compression == "gzip", count * 4, bytes, error)) {
            return false;
        }
    } else {
        error = "unsupported compression '" + std::string(compression) + "'";
        return false;
    }
    // Matters for uncompressed data, as inflate has already checked its size. With count 4, 14
    // bytes are reported as 3 tiles and a partial one.
    if (bytes.size() != count * 4) {
        error = "expected " + std::to_string(count) + " tiles, found " + std::to_string(bytes.size() / 4) +
                (bytes.size() % 4 ? " and a partial one" : "");
        return false;
    }
    gids.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + i * 4);
        // Little-endian whatever the host's byte order: 05 01 00 80 gives 0x80000105. Reading
        // through unsigned char avoids sign extension.
        gids[i] = static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
                  static_cast<uint32_t>(b[3]) << 24;
    }
    return true;
}

}  // namespace engine::tiledata
