/*
 * Finds a font file for a font name, using a JSON table of candidates with default and system
 * fonts behind it. The first lookup loads fonts.json unless a configuration was loaded before.
 * Each answer is remembered by name, and loading a configuration discards those answers.
 */
#include "engine/scene/FontConfig.h"

#include <rapidjson/document.h>

#include "engine/base/Log.h"
#include "engine/io/FileService.h"

namespace engine {
namespace {

// CJK fonts Debian installs, most preferred first.
const std::vector<std::string> kSystemFonts = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
};

// The name must be longer than the suffix, so ".ttf" alone does not count. Matching is
// case-sensitive, with ".TTF" as the one upper-case form accepted.
bool isFontFileName(const std::string& name) {
    auto endsWith = [&](const char* suffix) {
        const std::string s(suffix);
        return name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    return endsWith(".ttf") || endsWith(".ttc") || endsWith(".otf") || endsWith(".TTF");
}

// Accepts one string or an array of strings. On failure `out` may already hold the earlier items,
// so callers must not use it.
bool readCandidates(const rapidjson::Value& value, std::vector<std::string>& out) {
    if (value.IsString()) {
        out.push_back(value.GetString());
        return true;
    }
    if (!value.IsArray()) return false;
    for (const auto& item : value.GetArray()) {
        if (!item.IsString()) return false;
        out.push_back(item.GetString());
    }
    return true;
}

}  // namespace

FontConfig& FontConfig::instance() {
    static FontConfig config;
    return config;
}

bool FontConfig::loadFromText(const std::string& json, const std::string& source) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject()) {
        logError("FontConfig: %s is not a JSON object (offset %zu)", source.c_str(), doc.GetErrorOffset());
        return false;
    }
    // Collects into locals and moves them into the members after the whole document has passed, so
    // a malformed one leaves the previous configuration in force.
    std::vector<std::string> defaults;
    std::map<std::string, std::vector<std::string>> fonts;
    if (doc.HasMember("default") && !readCandidates(doc["default"], defaults)) {
        logError("FontConfig: %s: \"default\" must be a file or a list of files", source.c_str());
        return false;
    }
    if (doc.HasMember("fonts")) {
        if (!doc["fonts"].IsObject()) {
            logError("FontConfig: %s: \"fonts\" must be an object", source.c_str());
            return false;
        }
        for (const auto& member : doc["fonts"].GetObject()) {
            std::vector<std::string> candidates;
            if (!readCandidates(member.value, candidates)) {
                logError("FontConfig: %s: font \"%s\" must be a file or a list of files", source.c_str(),
                         member.name.GetString());
                return false;
            }
            fonts[member.name.GetString()] = std::move(candidates);
        }
    }
    defaults_ = std::move(defaults);
    fonts_ = std::move(fonts);
    // Earlier answers came from the old tables and may no longer hold.
    resolved_.clear();
    loaded_ = true;
    return true;
}

void FontConfig::loadDefault() {
    // Set before reading, so a missing or malformed fonts.json is not tried again on each lookup;
    // the defaults and the table then stay empty and the system fonts serve.
    loaded_ = true;
    defaults_.clear();
    fonts_.clear();
    resolved_.clear();
    if (auto text = FileService::instance().readText("fonts.json")) loadFromText(*text, "fonts.json");
}

void FontConfig::ensureLoaded() {
    if (!loaded_) loadDefault();
}

// The list order is the preference: the first candidate that resolves wins, and an empty result
// means none did.
std::string FontConfig::firstExisting(const std::vector<std::string>& candidates) const {
    for (const std::string& candidate : candidates) {
        const std::string full = FileService::instance().fullPath(candidate);
        if (!full.empty()) return full;
    }
    return "";
}

// Tries the name itself if it looks like a font file, then its table entry, then the defaults,
// then the system fonts. A file name that does not resolve can therefore still be an alias in the
// table.
std::string FontConfig::fontFileFor(const std::string& name) {
    ensureLoaded();
    if (auto it = resolved_.find(name); it != resolved_.end()) return it->second;
    std::string file;
    if (isFontFileName(name)) file = firstExisting({name});
    if (file.empty()) {
        if (auto it = fonts_.find(name); it != fonts_.end()) file = firstExisting(it->second);
    }
    if (file.empty()) file = firstExisting(defaults_);
    if (file.empty()) file = firstExisting(kSystemFonts);
    if (file.empty()) logError("FontConfig: no font file for \"%s\" and no default font", name.c_str());
    // An empty result is stored too, so a name without any font logs its error once rather than on
    // each call, until a load clears the answers.
    resolved_[name] = file;
    return file;
}

}  // namespace engine
