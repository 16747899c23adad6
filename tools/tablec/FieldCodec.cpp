/*
 * Converts one table field at a time between its bytes in a row and the text of a CSV cell.
 * encodeField and decodeField both add field.offset to the row pointer and switch on field.type;
 * the encode helpers check the cell, write field.width bytes and return an empty string or the
 * error text. Decoding is held to what encoding accepts: decoded texts and lists pass through
 * encodeText again, and floats with no finite decimal form come out as hex bits. No state is kept
 * between calls, and the caller's row must reach at least offset + width bytes.
 */
#include "tablec/FieldCodec.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// Used for numeric and raw cells only; in text cells spaces are content and stay. The result is a
// view into the caller's characters, not a copy.
std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// from_chars takes a leading minus but no plus sign or leading space. The end check rejects
// trailing characters, so "12a" fails instead of reading as 12, and a value beyond int64_t fails
// too.
bool parseInteger(std::string_view text, int64_t& value) {
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// List entries pass this before parseInteger, which on its own would let "-5" through.
bool isDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs exactly two digits per byte, the first being the high half: "1F" gives 1 * 16 + 15 = 31. A
// wrong length leaves out untouched, but a bad digit stops the loop after the earlier bytes are
// already written, so the output counts only when this returns true.
bool parseHex(std::string_view text, uint8_t* out, size_t bytes) {
    if (text.size() != bytes * 2) {
        return false;
    }
    for (size_t i = 0; i < bytes; ++i) {
        const int high = hexDigit(text[2 * i]);
        const int low = hexDigit(text[2 * i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        out[i] = static_cast<uint8_t>(high * 16 + low);
    }
    return true;
}

std::string toHex(const uint8_t* bytes, size_t count) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

// Strict check: besides the byte pattern it rejects overlong forms, surrogates and code points
// above 0x10FFFF. Lead bytes 0xC0 and 0xC1 could only start overlong forms and 0xF5 upwards would
// exceed the limit, so they fall into the final else.
bool isValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, before the loop below would read
        // past it.
        if (i + length > text.size()) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            // Each continuation byte adds six bits. E4 B8 AD starts as 4, becomes 0x138, then
            // 0x4E2D.
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        const uint32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below the three-byte
        // minimum 0x800, ED A0 80 gives the surrogate 0xD800, and F4 90 80 80 gives 0x110000.
        if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// "1#2#3": ids (0..65535) joined by '#'.
bool isIdList(std::string_view text) {
    size_t start = 0;
    while (true) {
        const size_t end = text.find('#', start);
        const std::string_view id =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        int64_t value = 0;
        // An empty entry has no digits, so "1##2", a trailing '#' and an empty text all fail;
        // encodeText lets an empty list through before calling this. Spaces are refused as well.
        if (!isDigits(id) || !parseInteger(id, value) || value > 0xFFFF) {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        start = end + 1;
    }
}

// "1#5000:117#2": id#count pairs (id 0..65535, count 0..2^31-1) joined by ':'.
bool isPairList(std::string_view text) {
    size_t start = 0;
    while (true) {
        const size_t end = text.find(':', start);
        const std::string_view pair =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        const size_t mark = pair.find('#');
        if (mark == std::string_view::npos) {
            return false;
        }
        // The split is at the first '#', so in "1#2#3" the count would be "2#3", which isDigits
        // refuses.
        const std::string_view id = pair.substr(0, mark);
        const std::string_view count = pair.substr(mark + 1);
        int64_t idValue = 0;
        int64_t countValue = 0;
        if (!isDigits(id) || !parseInteger(id, idValue) || idValue > 0xFFFF || !isDigits(count) ||
            !parseInteger(count, countValue) || countValue > std::numeric_limits<int32_t>::max()) {
            return false;
        }
        if (end == std::string_view::npos) {
            return true;
        }
        start = end + 1;
    }
}

// Inclusive bounds, held in 64 bits so that the full unsigned and signed 32-bit ranges both fit.
struct IntegerRange {
    int64_t low;
    int64_t high;
};

IntegerRange rangeOf(FieldType type) {
    switch (type) {
        case FieldType::U8: return {0, 0xFF};
        case FieldType::U16: return {0, 0xFFFF};
        case FieldType::U32: return {0, 0xFFFFFFFFLL};
        case FieldType::I16: return {-32768, 32767};
        case FieldType::I32: return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
        default: return {0, 0};
    }
}

std::string fieldLabel(const TableField& field) {
    return std::string(fieldTypeName(field.type)) + " field '" + field.name + "'";
}

// Checking the range before the copy keeps a value from wrapping: -1 in a U16 field is an error,
// not 65535. An empty cell skips the parse and leaves value at 0, which lies in every range. On
// error the row is not touched.
std::string encodeInteger(const TableField& field, std::string_view cell, uint8_t* out) {
    const std::string_view text = trimSpaces(cell);
    int64_t value = 0;
    if (!text.empty() && !parseInteger(text, value)) {
        return "'" + std::string(text) + "' is not a whole number (" + fieldLabel(field) + ")";
    }
    const IntegerRange range = rangeOf(field.type);
    if (value < range.low || value > range.high) {
        return std::string(text) + " is out of range for " + fieldLabel(field) + " (" + std::to_string(range.low) +
               ".." + std::to_string(range.high) + ")";
    }
    // Little-endian host (checked by the records): the low bytes of the value are the field.
    const uint64_t bits = static_cast<uint64_t>(value);
    // For an I16 field, -2 becomes 0xFFFFFFFFFFFFFFFE and its two lowest bytes, FE FF, are stored.
    std::memcpy(out, &bits, field.width);
    return {};
}

// Takes a decimal number or the exact bit pattern, the form decodeField uses for infinities and
// NaNs. An empty cell stores 0.0.
std::string encodeFloat(const TableField& field, std::string_view cell, uint8_t* out) {
    const std::string_view text = trimSpaces(cell);
    float value = 0.0f;
    if (text.size() == 10 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        uint8_t big[4];
        if (!parseHex(text.substr(2), big, 4)) {
            return "'" + std::string(text) + "' is not 0x and 8 hex digits (" + fieldLabel(field) + ")";
        }
        // The digits read from the most significant byte down, as a number is written:
        // "0x3F800000" stores the bits of 1.0.
        const uint32_t bits = (uint32_t{big[0]} << 24) | (uint32_t{big[1]} << 16) | (uint32_t{big[2]} << 8) | big[3];
        std::memcpy(out, &bits, 4);
        return {};
    }
    if (!text.empty()) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error == std::errc::result_out_of_range) {
            return std::string(text) + " is out of range for " + fieldLabel(field);
        }
        // from_chars also understands "inf" and "nan"; isfinite refuses them, so such values can
        // be given only as hex bits.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            return "'" + std::string(text) + "' is not a number (" + fieldLabel(field) + ")";
        }
    }
    std::memcpy(out, &value, 4);
    return {};
}

// Every check comes before the first write, so a refused cell leaves the row as it was. The limit
// counts bytes, not characters: a width of 16 leaves 15 bytes, enough for five three-byte
// characters.
std::string encodeText(const TableField& field, std::string_view cell, uint8_t* out) {
    if (cell.size() > field.width - 1) {
        return "text of " + std::to_string(cell.size()) + " bytes leaves no terminating zero in " + fieldLabel(field) +
               " (at most " + std::to_string(field.width - 1) + " bytes)";
    }
    if (cell.find('\0') != std::string_view::npos) {
        return "text holds a zero byte (" + fieldLabel(field) + ")";
    }
    if (!isValidUtf8(cell)) {
        return "text is not valid UTF-8 (" + fieldLabel(field) + ")";
    }
    if (field.type == FieldType::IdList && !cell.empty() && !isIdList(cell)) {
        return "malformed list '" + std::string(cell) + "' in " + fieldLabel(field) +
               ": expected ids joined by '#', such as 3#8";
    }
    if (field.type == FieldType::PairList && !cell.empty() && !isPairList(cell)) {
        return "malformed list '" + std::string(cell) + "' in " + fieldLabel(field) +
               ": expected id#count pairs joined by ':', such as 1#5000:117#2";
    }
    // Clearing the whole field first supplies the terminating zero and wipes whatever the row held
    // behind a shorter text; decodeField insists on that zero tail.
    std::memset(out, 0, field.width);
    std::memcpy(out, cell.data(), cell.size());
    return {};
}

std::string encodeRaw(const TableField& field, std::string_view cell, uint8_t* out) {
    const std::string_view text = trimSpaces(cell);
    if (text.empty()) {
        std::memset(out, 0, field.width);
        return {};
    }
    if (!parseHex(text, out, field.width)) {
        return fieldLabel(field) + " takes " + std::to_string(field.width * 2) + " hex digits, or nothing for zeros";
    }
    return {};
}

}  // namespace

// The switch lists each field type without a default; the return after it is reached only by a
// type value outside that list.
std::string encodeField(const TableField& field, std::string_view cell, uint8_t* row) {
    uint8_t* out = row + field.offset;
    switch (field.type) {
        case FieldType::U8:
        case FieldType::U16:
        case FieldType::U32:
        case FieldType::I16:
        case FieldType::I32: return encodeInteger(field, cell, out);
        case FieldType::F32: return encodeFloat(field, cell, out);
        case FieldType::Text:
        case FieldType::IdList:
        case FieldType::PairList: return encodeText(field, cell, out);
        case FieldType::Raw: return encodeRaw(field, cell, out);
    }
    return "unknown field type";
}

std::string decodeField(const TableField& field, const uint8_t* row, std::string& cell) {
    const uint8_t* in = row + field.offset;
    switch (field.type) {
        case FieldType::U8: cell = std::to_string(in[0]); return {};
        case FieldType::U16: {
            uint16_t v;
            // memcpy reads the value whatever the alignment of field.offset within the row.
            std::memcpy(&v, in, 2);
            cell = std::to_string(v);
            return {};
        }
        case FieldType::U32: {
            uint32_t v;
            std::memcpy(&v, in, 4);
            cell = std::to_string(v);
            return {};
        }
        case FieldType::I16: {
            int16_t v;
            std::memcpy(&v, in, 2);
            cell = std::to_string(v);
            return {};
        }
        case FieldType::I32: {
            int32_t v;
            std::memcpy(&v, in, 4);
            cell = std::to_string(v);
            return {};
        }
        case FieldType::F32: {
            float value;
            std::memcpy(&value, in, 4);
            // to_chars would write "inf" or "nan", which encodeFloat refuses. The hex form is
            // accepted and also keeps the exact bits of a NaN.
            if (!std::isfinite(value)) {
                uint32_t bits;
                std::memcpy(&bits, in, 4);
                char text[16];
                std::snprintf(text, sizeof text, "0x%08X", bits);
                cell = text;
                return {};
            }
            char text[32];
            // Writes the shortest decimal that reads back as the same float, so 0.1f becomes
            // "0.1". No terminating zero is added, hence the assignment up to result.ptr.
            const auto result = std::to_chars(text, text + sizeof text, value);
            cell.assign(text, result.ptr);
            return {};
        }
        case FieldType::Text:
        case FieldType::IdList:
        case FieldType::PairList: {
            const void* end = std::memchr(in, 0, field.width);
            if (end == nullptr) {
                return "text without a terminating zero in " + fieldLabel(field);
            }
            const size_t length = static_cast<size_t>(static_cast<const uint8_t*>(end) - in);
            // encodeText always zeroes the tail, so leftover bytes here would be lost on the way
            // back; they are reported instead of dropped.
            for (size_t i = length; i < field.width; ++i) {
                if (in[i] != 0) {
                    return "bytes after the terminating zero of " + fieldLabel(field) + " are not zero";
                }
            }
            cell.assign(reinterpret_cast<const char*>(in), length);
            std::vector<uint8_t> check(field.width);
            // A trial encoding into a scratch buffer applies the UTF-8 and list rules to the
            // decoded text. The cell is already assigned by then, so callers must look at the
            // returned string before using it.
            return encodeText(field, cell, check.data());
        }
        case FieldType::Raw: {
            bool allZero = true;
            for (uint32_t i = 0; i < field.width; ++i) {
                allZero = allZero && in[i] == 0;
            }
            // An empty cell encodes back to all zeros, so this short form loses nothing.
            cell = allZero ? std::string() : toHex(in, field.width);
            return {};
        }
    }
    return "unknown field type";
}
