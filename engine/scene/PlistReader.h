// Property lists in their XML form: dict, array, string, integer, real, true, false.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct PlistValue {
    enum class Kind { String, Integer, Real, Boolean, Dict, Array };
    Kind kind = Kind::String;
    std::string text;  // string, or the literal of a number
    double number = 0;
    bool boolean = false;
    std::map<std::string, PlistValue> dict;
    std::vector<PlistValue> array;

    const PlistValue* find(const std::string& key) const;
    // Numbers and booleans as numbers, strings parsed; `fallback` otherwise.
    double asNumber(double fallback = 0) const;
    bool asBool() const;
};

// Parses plist XML; nullopt with `error` set (where and why) when it is not one.
std::optional<PlistValue> parsePlist(const std::string& xml, std::string& error);

// "{x,y}" and "{{x,y},{w,h}}" as the atlases write them.
std::optional<Vec2> parsePlistPoint(const std::string& text);
std::optional<Size> parsePlistSize(const std::string& text);
std::optional<Rect> parsePlistRect(const std::string& text);

}  // namespace engine
