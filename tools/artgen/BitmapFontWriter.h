// The battle's number font: a BMFont text file and its page, glyphs 0-9, '-' and '+'.
#pragma once

#include <string>

#include "artgen/Canvas.h"

// Writes <root>/<fntPath> and its page (<stem>.png beside it); false with `error` on failure.
bool writeNumberFont(const std::string& root, const std::string& fntPath, FontCache& fonts, std::string& error);
