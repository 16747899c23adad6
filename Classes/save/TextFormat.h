// printf-style formatting into a std::string, for texts built from language-table formats.
#pragma once

#include <string>

std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
