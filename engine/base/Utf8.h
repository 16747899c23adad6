// Strict UTF-8: well-formed sequences only (no overlong forms, no surrogates, nothing above
// U+10FFFF).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The code point starting at `at` and the bytes it takes; 0 bytes when no well-formed sequence
// starts there.
struct Utf8Step {
    uint32_t codePoint = 0;
    size_t bytes = 0;
};
Utf8Step decodeUtf8At(std::string_view text, size_t at);

bool isValidUtf8(std::string_view text);

// The text with every byte that starts no well-formed sequence replaced by U+FFFD.
std::string toValidUtf8(std::string_view text);

}  // namespace engine
