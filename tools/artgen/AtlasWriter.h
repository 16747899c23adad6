// Packs frames into one texture page per atlas and writes the page and a TexturePacker-style
// plist (format 2) naming every frame.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "artgen/Canvas.h"

class AtlasWriter {
public:
    void add(const std::string& atlas, const std::string& frameName, Canvas frame);

    // Writes <root>/<atlas> and its page (<atlas stem>.png beside it). Failures are appended to
    // `errors`; returns the number of atlases written.
    int writeAll(const std::string& root, std::vector<std::string>& errors);

private:
    std::map<std::string, std::vector<std::pair<std::string, Canvas>>> atlases_;
};

// Creates the directories leading to `path` (a file path).
bool makeParentDirectories(const std::string& path);
