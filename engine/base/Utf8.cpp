/*
 * Decodes, checks and repairs UTF-8. One decoder makes every judgement, and the two whole-text
 * functions step through the input by the byte count it returns. A count of zero means malformed:
 * the check stops there, while the repair substitutes a character and goes on.
 */
#include "engine/base/Utf8.h"

namespace engine {

namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

Utf8Step decodeUtf8At(std::string_view text, size_t at) {
    if (at >= text.size()) {
        return {};
    }
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    size_t extra = 0;
    uint32_t codePoint = 0;
    uint32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, codePoint = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, codePoint = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, codePoint = lead & 0x07, smallest = 0x10000;
    } else {
        return {};
    }
    // At least extra + 1 bytes must remain, or the loop below would read past the end.
    if (text.size() - at <= extra) {
        return {};
    }
    for (size_t k = 1; k <= extra; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!isContinuation(byte)) {
            return {};
        }
        // Each continuation byte adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    // `smallest` rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes
    // require.
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return {};
    }
    return {codePoint, extra + 1};
}

bool isValidUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const Utf8Step step = decodeUtf8At(text, at);
        if (step.bytes == 0) {
            return false;
        }
        at += step.bytes;
    }
    return true;
}

std::string toValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const Utf8Step step = decodeUtf8At(text, at);
        if (step.bytes == 0) {
            out += kReplacement;
            // Skipping one byte keeps valid text after a broken sequence: E4 41 becomes U+FFFD
            // followed by "A".
            ++at;
        } else {
            out.append(text.substr(at, step.bytes));
            at += step.bytes;
        }
    }
    return out;
}

}  // namespace engine
