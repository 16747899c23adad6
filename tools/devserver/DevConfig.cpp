/*
 * Turns the JSON config into the joined strings that the login reply carries. load() reads the
 * whole file and passes it to parse(), which walks the top-level members and hands each known one
 * to the converter for its shape. A converter appends to a text and reports trouble through its
 * error parameter. The first problem ends the walk and discards what was converted before it, so a
 * caller gets a complete config or none. Separators inside a text are refused, since the joined
 * form has no way to quote them.
 */
#include "DevConfig.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <fstream>
#include <sstream>

namespace {

using rapidjson::Value;

// A member that must be a text without the separators of the wire form.
bool plainText(const Value& v, const std::string& where, std::string& out, std::string& error) {
    if (v.IsString()) {
        out.assign(v.GetString(), v.GetStringLength());
    } else if (v.IsInt64()) {
        // Integers become decimal text, so 50000 and "50000" give the same result. Fractions,
        // booleans and null end in the error below.
        out = std::to_string(v.GetInt64());
    } else {
        error = where + ": must be a text or an integer";
        return false;
    }
    if (out.find_first_of("&#") != std::string::npos) {
        error = where + ": may not contain '&' or '#'";
        return false;
    }
    return true;
}

// Two pages A/x and B/y become "A&x#B&y". An empty list succeeds with an empty text, which parse()
// still stores, so the login reply then has an empty member rather than none.
bool announcements(const Value& list, std::string& out, std::string& error) {
    if (!list.IsArray()) {
        error = "announcements: must be a list of {\"title\", \"body\"}";
        return false;
    }
    for (rapidjson::SizeType i = 0; i < list.Size(); ++i) {
        const std::string where = "announcements[" + std::to_string(i) + "]";
        const Value& page = list[i];
        if (!page.IsObject() || !page.HasMember("title") || !page.HasMember("body")) {
            error = where + ": needs \"title\" and \"body\"";
            return false;
        }
        std::string title;
        std::string body;
        if (!plainText(page["title"], where + ".title", title, error) ||
            !plainText(page["body"], where + ".body", body, error)) {
            return false;
        }
        out += (i > 0 ? "#" : "") + title + "&" + body;
    }
    return true;
}

// Members keep their order in the JSON: {"a": "no", "b": 5} becomes "a&no#b&5". Names get the same
// separator check as values.
bool parameters(const Value& map, std::string& out, std::string& error) {
    if (!map.IsObject()) {
        error = "parameters: must be an object of name: value";
        return false;
    }
    bool first = true;
    for (auto it = map.MemberBegin(); it != map.MemberEnd(); ++it) {
        const std::string name(it->name.GetString(), it->name.GetStringLength());
        std::string value;
        if (name.empty() || name.find_first_of("&#") != std::string::npos) {
            error = "parameters: name \"" + name + "\" is empty or contains '&' or '#'";
            return false;
        }
        if (!plainText(it->value, "parameters." + name, value, error)) {
            return false;
        }
        out += (first ? "" : "#") + name + "&" + value;
        first = false;
    }
    return true;
}

bool activity(const Value& a, std::string& out, std::string& error) {
    // This order is the order of the output, however the JSON is arranged. Left out fields count
    // as 0: {"gemAddition": 20, "type": 3} gives "3&0&20&0&0".
    static const char* const kFields[] = {"type", "discount", "gemAddition", "start", "end"};
    if (!a.IsObject()) {
        error = "activity: must be an object";
        return false;
    }
    // Unknown names are refused before any value is read, so a misspelt field is reported instead
    // of turning into a 0.
    for (auto it = a.MemberBegin(); it != a.MemberEnd(); ++it) {
        bool known = false;
        for (const char* field : kFields) {
            known = known || it->name == field;
        }
        if (!known) {
            error = std::string("activity: unknown member \"") + it->name.GetString() + "\"";
            return false;
        }
    }
    for (const char* field : kFields) {
        int64_t value = 0;
        if (a.HasMember(field)) {
            if (!a[field].IsInt64()) {
                error = std::string("activity.") + field + ": must be an integer";
                return false;
            }
            value = a[field].GetInt64();
        }
        // Here `out` is empty only before the first field, so it must be passed in empty for the
        // separators to come out right.
        out += (out.empty() ? "" : "&") + std::to_string(value);
    }
    return true;
}

}  // namespace

std::optional<DevConfig> DevConfig::parse(const std::string& json, const std::string& fileName, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError()) {
        error = fileName + ": offset " + std::to_string(doc.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(doc.GetParseError());
        return std::nullopt;
    }
    if (!doc.IsObject()) {
        error = fileName + ": must hold one JSON object";
        return std::nullopt;
    }
    DevConfig config;
    std::string problem;
    // The walk stops as soon as `problem` is set, so the message is about the first bad member.
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd() && problem.empty(); ++it) {
        std::string text;
        if (it->name == "announcements") {
            if (announcements(it->value, text, problem)) config.gonggao = text;
        } else if (it->name == "parameters") {
            if (parameters(it->value, text, problem)) config.config = text;
        } else if (it->name == "activity") {
            if (activity(it->value, text, problem)) config.huodong = text;
        } else {
            problem = std::string("unknown member \"") + it->name.GetString() + "\"";
        }
    }
    if (!problem.empty()) {
        error = fileName + ": " + problem;
        return std::nullopt;
    }
    return config;
}

std::optional<DevConfig> DevConfig::load(const std::string& path, std::string& error) {
    // Binary mode keeps the bytes as they are on disk, so the offset in a parse error matches the
    // file on platforms that translate line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty text, which parse() reports as a parse error.
    text << in.rdbuf();
    return parse(text.str(), path, error);
}
