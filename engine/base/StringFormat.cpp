/*
 * Formats in two passes: one to measure the text, one to write it.
 */
#include "engine/base/StringFormat.h"

#include <cstdio>
#include <vector>

namespace engine {

std::string formatStringV(const char* format, va_list args) {
    va_list copy;
    // Measuring uses up a va_list, so it gets a copy and `args` stays fresh for the second pass.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) {
        return {};
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
}

std::string formatString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = formatStringV(format, args);
    va_end(args);
    return text;
}

}  // namespace engine
