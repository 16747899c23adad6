/*
 * Reads the plan file into one checked MapPlan per map, each line holding key=value tokens in any
 * order. A line is parsed completely before its values are checked against each other, so a fixed
 * position may come before the stronghold list it refers to. Problems are reported with the file
 * and line number, and the plans keep the order of the file.
 */
#include "MapPlan.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "GroundThemes.h"
#include "MapgenError.h"
#include "map/WorldMapRules.h"

namespace mapgen {
namespace {

// Expands a comma list with ranges: "1,3-5" gives 1, 3, 4, 5. Empty text gives an empty list,
// while an empty piece between commas is an error. A leading minus counts as a range with no
// start, so negative ids are refused.
std::vector<int> parseIdList(const std::string& text, const std::string& where) {
    std::vector<int> ids;
    std::stringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ',')) {
        const auto dash = piece.find('-');
        try {
            if (dash == std::string::npos) {
                ids.push_back(std::stoi(piece));
            } else {
                const int from = std::stoi(piece.substr(0, dash));
                const int to = std::stoi(piece.substr(dash + 1));
                if (to < from) fail(where, "descending range " + piece);
                for (int i = from; i <= to; ++i) ids.push_back(i);
            }
        } catch (const std::logic_error&) {
            fail(where, "bad id list '" + text + "'");
        }
    }
    return ids;
}

}  // namespace

std::vector<MapPlan> readPlan(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail(path, "cannot read");
    std::vector<MapPlan> plans;
    std::string line;
    // Counts blank and comment lines as well, so the reported number matches the one in an editor.
    for (int number = 1; std::getline(in, line); ++number) {
        const auto hash = line.find('#');
        // Cuts from the # to the end, so a comment may follow the settings on the same line.
        if (hash != std::string::npos) line.erase(hash);
        std::stringstream tokens(line);
        std::string token;
        MapPlan plan;
        plan.line = number;
        const std::string where = path + ":" + std::to_string(number);
        while (tokens >> token) {
            const auto eq = token.find('=');
            if (eq == std::string::npos) fail(where, "expected key=value, got '" + token + "'");
            const std::string key = token.substr(0, eq);
            const std::string value = token.substr(eq + 1);
            try {
                if (key == "map") {
                    plan.id = std::stoi(value);
                } else if (key == "size") {
                    const auto x = value.find('x');
                    // Checked before the split because npos + 1 wraps to 0, which would read the
                    // width a second time as the height.
                    if (x == std::string::npos) fail(where, "size must be WxH");
                    plan.width = std::stoi(value.substr(0, x));
                    plan.height = std::stoi(value.substr(x + 1));
                } else if (key == "theme") {
                    if (!kThemes.count(value)) fail(where, "unknown theme " + value);
                    plan.theme = value;
                } else if (key == "camps") {
                    plan.camps = std::stoi(value);
                } else if (key == "equip") {
                    plan.equip = std::stoi(value);
                } else if (key == "res") {
                    plan.res = std::stoi(value);
                } else if (key == "blocks") {
                    plan.blocks = std::stoi(value);
                } else if (key == "shadows") {
                    plan.shadows = std::stoi(value);
                } else if (key == "strongholds") {
                    plan.strongholds = parseIdList(value, where);
                } else if (key == "field") {
                    plan.fieldCamps = parseIdList(value, where);
                } else if (key == "fixed") {
                    const auto colon = value.find(':');
                    const auto comma = value.find(',');
                    if (colon == std::string::npos || comma == std::string::npos) fail(where, "fixed must be ID:X,Y");
                    // For "3:200,400" the colon is at 1 and the comma at 5, so the id is 3, x is
                    // the three characters from 2, and y is 400. Giving the same id again replaces
                    // its position.
                    plan.fixed[std::stoi(value.substr(0, colon))] = {
                        std::stoi(value.substr(colon + 1, comma - colon - 1)), std::stoi(value.substr(comma + 1))};
                } else {
                    fail(where, "unknown key " + key);
                }
            } catch (const std::logic_error&) {
                fail(where, "bad number in '" + token + "'");
            }
        }
        if (plan.id == 0 && plan.width == 0) continue;  // blank or comment line
        if (plan.id < worldmap::kFirstMap || plan.id > worldmap::kLastMap) fail(where, "map id must be 1..25");
        if (plan.width < 6 || plan.height < 11) fail(where, "a map must cover the screen (at least 6 x 11 tiles)");
        // The fog map must be at least one tile larger than the map in each direction.
        if (plan.width + 1 > kFogSize || plan.height + 1 > kFogSize) fail(where, "map larger than the fog map");
        if (plan.theme.empty()) fail(where, "missing theme");
        for (const auto& [id, pos] : plan.fixed) {
            if (std::find(plan.strongholds.begin(), plan.strongholds.end(), id) == plan.strongholds.end())
                fail(where, "fixed stronghold " + std::to_string(id) + " is not in the stronghold list");
            constexpr int tile = worldmap::kTileSize;
            // Positions use the same unit as width * tile, not tile numbers. Each must stay a full
            // tile away from every edge: on a map 6 tiles wide, x may run from 1 * tile to 5 *
            // tile.
            if (pos.first < tile || pos.second < tile || pos.first + tile > plan.width * tile ||
                pos.second + tile > plan.height * tile)
                fail(where, "fixed stronghold outside the map");
        }
        // A plain scan is enough, since the id range check above keeps the list short.
        for (const MapPlan& earlier : plans)
            if (earlier.id == plan.id) fail(where, "map listed twice");
        plans.push_back(plan);
    }
    return plans;
}

}  // namespace mapgen
