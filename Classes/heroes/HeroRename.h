// Checking a new hero name before it is stored.
#pragma once

#include <string>

// kNotUtf8: the text is not well-formed UTF-8 (refused with the page's message).
enum class HeroNameCheck { kEmpty, kTooLong, kNotUtf8, kAccepted };

constexpr std::size_t kMaxHeroNameBytes = 20;  // as stored, UTF-8

HeroNameCheck checkHeroName(const std::string& name);
