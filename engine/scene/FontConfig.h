// Font names the game uses ("Helvetica", "Yahei", "微软雅黑", ...) mapped to font files.
//
// The map is read from "fonts.json" through the file service when present:
//   { "default": ["fonts/Main.ttf", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"],
//     "fonts": { "Helvetica": "...", "Yahei": ["...", "..."] } }
// Each entry is a file or a list of candidates; the first that exists wins. A name that is itself
// a font file (.ttf, .ttc, .otf) is used directly when it exists. Unknown names, and names whose
// files are all missing, use the default; without a usable default, a CJK font found on the system.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

class FontConfig {
public:
    static FontConfig& instance();

    // Replaces the map with the JSON text; false (logged, map unchanged) when it is invalid.
    bool loadFromText(const std::string& json, const std::string& source);
    // Reads "fonts.json" through the file service; the built-in map when absent.
    void loadDefault();

    // Absolute path of the font file for `name`; "" when no font at all can be found.
    std::string fontFileFor(const std::string& name);

private:
    FontConfig() = default;
    std::string firstExisting(const std::vector<std::string>& candidates) const;
    void ensureLoaded();

    bool loaded_ = false;
    std::vector<std::string> defaults_;
    std::map<std::string, std::vector<std::string>> fonts_;
    std::map<std::string, std::string> resolved_;
};

}  // namespace engine
