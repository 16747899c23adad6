// MD5 digest in the game's text form.
#pragma once

#include <string>

// The MD5 of the bytes of `text` as 32 uppercase hexadecimal digits.
std::string md5_Cpp(const std::string& text);
