// Shared string helpers: splitting at a separator and integer-to-text conversion.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

class StringUtil : public engine::Ref {
public:
    // The process-wide instance; never destroyed.
    static StringUtil* sharedStrUtil();

    // Pieces of `text` between occurrences of the first character of `separator`. Splitting stops
    // at an empty piece, and the remainder from there is kept as the last element unless it is
    // empty: "1#2#3" -> 1, 2, 3; "1#2#" -> 1, 2; "a##b" -> a, #b; "#1" -> #1; "" -> nothing.
    std::vector<std::string> split(const char* text, const char* separator) const;

    // The decimal form ("%d").
    std::string transIntToCCStr(int value) const;
    std::string transIntToStr(int value) const;
};
