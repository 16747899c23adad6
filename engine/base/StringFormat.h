// printf-style formatting into a std::string.
#pragma once

#include <cstdarg>
#include <string>

namespace engine {

std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));
// `args` is consumed as by vsnprintf.
std::string formatStringV(const char* format, va_list args);

}  // namespace engine
