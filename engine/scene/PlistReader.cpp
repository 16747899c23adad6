/*
 * Parses XML property lists into a tree of PlistValue and reads the brace-and-comma number strings
 * stored in them. parsePlist() loads the document, takes the first element inside <plist> and
 * hands it to parseValue(), which recurses through arrays directly and through dicts by way of
 * parseDict(). The first failure stops the descent, and its message gains the enclosing keys on
 * the way back up. The resulting values own their text, so they outlive the XML document.
 */
#include "engine/scene/PlistReader.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

bool parseValue(const pugi::xml_node& node, PlistValue& out, std::string& error);

// Walks the children as alternating <key> and value elements; `haveKey` records whether a key is
// waiting for its value. Comments and whitespace between them are skipped because they are not
// elements.
bool parseDict(const pugi::xml_node& node, PlistValue& out, std::string& error) {
    out.kind = PlistValue::Kind::Dict;
    std::string key;
    bool haveKey = false;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::strcmp(child.name(), "key") == 0) {
            key = child.text().get();
            haveKey = true;
            continue;
        }
        if (!haveKey) {
            error = "a <" + std::string(child.name()) + "> in a <dict> has no <key>";
            return false;
        }
        PlistValue value;
        if (!parseValue(child, value, error)) {
            // Each enclosing dict prepends its key, so a deep failure reads like: in key "a": in
            // key "b": unknown element <c>. Arrays add nothing to the message.
            error = "in key \"" + key + "\": " + error;
            return false;
        }
        // A repeated key replaces the earlier value.
        out.dict[key] = std::move(value);
        haveKey = false;
    }
    return true;
}

// Fills `out` according to the element name. On false `out` may be half filled, and the callers
// here drop it.
bool parseValue(const pugi::xml_node& node, PlistValue& out, std::string& error) {
    const std::string name = node.name();
    if (name == "dict") return parseDict(node, out, error);
    if (name == "array") {
        out.kind = PlistValue::Kind::Array;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            PlistValue value;
            if (!parseValue(child, value, error)) return false;
            out.array.push_back(std::move(value));
        }
        return true;
    }
    if (name == "string") {
        out.kind = PlistValue::Kind::String;
        out.text = node.text().get();
        return true;
    }
    if (name == "integer" || name == "real") {
        out.kind = name == "integer" ? PlistValue::Kind::Integer : PlistValue::Kind::Real;
        // The literal is kept beside the double, which cannot hold every integer above 2^53
        // exactly.
        out.text = node.text().get();
        char* end = nullptr;
        out.number = std::strtod(out.text.c_str(), &end);
        // The empty test is needed on its own: for "" strtod() stops at the terminator, which
        // looks like a complete parse. "12px" and "12 " fail because characters remain after the
        // number.
        if (out.text.empty() || (end && *end != '\0')) {
            error = "<" + name + "> holds \"" + out.text + "\", not a number";
            return false;
        }
        return true;
    }
    if (name == "true" || name == "false") {
        out.kind = PlistValue::Kind::Boolean;
        out.boolean = name == "true";
        return true;
    }
    error = "unknown element <" + name + ">";
    return false;
}

// The numbers of "{{1,2},{3,4}}" in order.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    while (*p) {
        if (*p == '-' || *p == '+' || *p == '.' || (*p >= '0' && *p <= '9')) {
            char* end = nullptr;
            const float value = std::strtof(p, &end);
            // A lone sign or dot is not a number; without this return `p` would not advance and
            // the loop would never end.
            if (end == p) return {};
            numbers.push_back(value);
            p = end;
        } else if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
        } else {
            // Any other character voids the whole text. The empty result then fails the count
            // checks in the parsePlist...() functions, which return nullopt. Braces are only
            // separators, so "1,2" reads the same as "{1,2}".
            return {};
        }
    }
    return numbers;
}

}  // namespace

const PlistValue* PlistValue::find(const std::string& key) const {
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : &it->second;
}

double PlistValue::asNumber(double fallback) const {
    switch (kind) {
        case Kind::Integer:
        case Kind::Real: return number;
        case Kind::Boolean: return boolean ? 1 : 0;
        case Kind::String: {
            char* end = nullptr;
            const double v = std::strtod(text.c_str(), &end);
            // A numeric prefix is enough here, unlike in parseValue(): "12px" gives 12, while "px"
            // gives the fallback.
            return end != text.c_str() ? v : fallback;
        }
        default: return fallback;
    }
}

// A string is true when it starts with a nonzero number; dicts and arrays are false through the
// fallback of 0.
bool PlistValue::asBool() const {
    if (kind == Kind::Boolean) return boolean;
    return asNumber(0) != 0;
}

std::optional<PlistValue> parsePlist(const std::string& xml, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        error = std::string("not XML: ") + result.description() + " at byte " + std::to_string(result.offset);
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("plist");
    if (!root) {
        error = "no <plist> element";
        return std::nullopt;
    }
    // Comments and text may come before the top value, so the search goes on to the first element;
    // elements after it are not read.
    pugi::xml_node top = root.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) {
        error = "empty <plist>";
        return std::nullopt;
    }
    PlistValue value;
    if (!parseValue(top, value, error)) return std::nullopt;
    return value;
}

std::optional<Vec2> parsePlistPoint(const std::string& text) {
    const auto n = numbersIn(text);
    if (n.size() != 2) return std::nullopt;
    return Vec2(n[0], n[1]);
}

std::optional<Size> parsePlistSize(const std::string& text) {
    const auto n = numbersIn(text);
    if (n.size() != 2) return std::nullopt;
    return Size(n[0], n[1]);
}

std::optional<Rect> parsePlistRect(const std::string& text) {
    const auto n = numbersIn(text);
    if (n.size() != 4) return std::nullopt;
    return Rect(n[0], n[1], n[2], n[3]);
}

}  // namespace engine
