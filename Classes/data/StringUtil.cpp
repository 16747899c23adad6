/*
 * Splits text by moving a cursor from one separator to the next, and formats integers with
 * std::to_string.
 */
#include "data/StringUtil.h"

#include <cstring>

StringUtil* StringUtil::sharedStrUtil() {
    static StringUtil* instance = new StringUtil();
    return instance;
}

std::vector<std::string> StringUtil::split(const char* text, const char* separator) const {
    std::vector<std::string> pieces;
    const char mark = separator[0];
    const char* rest = text;
    while (true) {
        // strchr for '\0' would find the terminator, and the cursor would then step past the end,
        // so an empty separator counts as not found.
        const char* found = mark == '\0' ? nullptr : std::strchr(rest, mark);
        if (found == nullptr || found == rest) {
            if (*rest != '\0') {
                pieces.emplace_back(rest);
            }
            return pieces;
        }
        pieces.emplace_back(rest, found);
        rest = found + 1;
    }
}

std::string StringUtil::transIntToCCStr(int value) const {
    return std::to_string(value);
}

std::string StringUtil::transIntToStr(int value) const {
    return transIntToCCStr(value);
}
