// Checking a new hero name before it is stored.
#pragma once

#include <string>

enum class HeroNameCheck { kEmpty, kTooLong, kAccepted };

constexpr std::size_t kMaxHeroNameBytes = 20;  // as stored, UTF-8

HeroNameCheck checkHeroName(const std::string& name);
