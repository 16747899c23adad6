/*
 * Turns printf-style arguments into a string through engine::formatStringV; a null format gives an
 * empty string.
 */
#include "save/TextFormat.h"

#include <cstdarg>

#include "engine/base/StringFormat.h"

std::string formatText(const char* format, ...) {
    if (format == nullptr) {
        return {};
    }
    va_list args;
    va_start(args, format);
    std::string text = engine::formatStringV(format, args);
    va_end(args);
    return text;
}
