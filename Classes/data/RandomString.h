// Random strings over the game's 62-character alphabet.
#pragma once

#include <string>

// n characters, each alphabet[r % 62] for a fresh engine::Random number r; "" for n <= 0.
std::string getRandomString(int n);
