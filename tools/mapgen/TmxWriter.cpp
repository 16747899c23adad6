/*
 * Builds the TMX text of the world maps, the fog map and the overview as strings and leaves saving
 * them to the caller. Each public function streams mapHeader, then its tilesets, one tile layer as
 * CSV and, except for the fog, an object group. Game positions count y from the bottom and the
 * file counts it from the top, so object positions are flipped on the way out, while ground
 * vectors must arrive with the top row first.
 */
#include "TmxWriter.h"

#include <cmath>
#include <map>
#include <sstream>

#include "GroundThemes.h"
#include "map/WorldMapRules.h"

namespace mapgen {
namespace {

// A comma follows each gid but the last, even at the end of a row: 1, 2, 3, 4 with width 2 gives
// "1,2," and then "3,4" on the next line. width must not be 0, as it divides.
std::string csvRows(const std::vector<int>& gids, int width) {
    std::string out;
    for (size_t i = 0; i < gids.size(); ++i) {
        out += std::to_string(gids[i]);
        if (i + 1 < gids.size()) out += ',';
        if ((i + 1) % width == 0) out += '\n';
    }
    return out;
}

std::string tilesetXml(int firstGid, const std::string& name, int tileW, int tileH, int count, int columns,
                       const std::string& image) {
    // Rounds up so that a partly filled last row counts: 17 tiles in 4 columns make (17 + 3) / 4 =
    // 5 rows, 16 make 4.
    const int rows = (count + columns - 1) / columns;
    std::ostringstream out;
    out << " <tileset firstgid=\"" << firstGid << "\" name=\"" << name << "\" tilewidth=\"" << tileW
        << "\" tileheight=\"" << tileH << "\" tilecount=\"" << count << "\" columns=\"" << columns << "\">\n"
        << "  <image source=\"" << image << "\" width=\"" << columns * tileW << "\" height=\"" << rows * tileH
        << "\"/>\n"
        << " </tileset>\n";
    return out.str();
}

// nextLayer and nextObject are the first free ids, so they must be above each id the caller writes
// after the header.
std::string mapHeader(int width, int height, int tileW, int tileH, int nextLayer, int nextObject) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.10\" tiledversion=\"1.10.2\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\""
        << width << "\" height=\"" << height << "\" tilewidth=\"" << tileW << "\" tileheight=\"" << tileH
        << "\" infinite=\"0\" nextlayerid=\"" << nextLayer << "\" nextobjectid=\"" << nextObject << "\">\n";
    return out.str();
}

}  // namespace

std::string worldMapXml(const MapPlan& plan, const std::vector<Placed>& objects, const std::vector<int>& ground) {
    const int pixelHeight = plan.height * worldmap::kTileSize;
    const int shift = worldmap::objectYShift(plan.id);
    std::ostringstream out;
    out << mapHeader(plan.width, plan.height, worldmap::kTileSize, worldmap::kTileSize, 3,
                     static_cast<int>(objects.size()) + 1)
        << tilesetXml(1, "markers", worldmap::kTileSize, worldmap::kTileSize, 16, 4, "markers.png")
        << tilesetXml(kGroundFirstGid, "ground", worldmap::kTileSize, worldmap::kTileSize, 16, 4, "ground.png")
        << " <layer id=\"1\" name=\"ground\" width=\"" << plan.width << "\" height=\"" << plan.height << "\">\n"
        << "  <data encoding=\"csv\">\n"
        << csvRows(ground, plan.width) << "</data>\n </layer>\n"
        << " <objectgroup id=\"2\" name=\"" << worldmap::kObjectGroup << "\">\n";
    int id = 1;
    for (const Placed& o : objects) {
        out << "  <object id=\"" << id++ << "\"";
        if (!o.name.empty()) out << " name=\"" << o.name << "\"";
        // The kind is written as the gid, so objectkind numbers are tile numbers in the markers
        // tileset, whose gids start at 1. One more tile comes off y because o.y is the lower edge
        // of the cell: with 10 rows, no shift and o.y at 2 tiles, the file gets 10 - 2 - 1 = 7
        // tiles.
        out << " gid=\"" << o.kind << "\" x=\"" << o.x << "\" y=\"" << pixelHeight - (o.y - shift) - worldmap::kTileSize
            << "\" width=\"" << worldmap::kTileSize << "\" height=\"" << worldmap::kTileSize << "\"/>\n";
    }
    out << " </objectgroup>\n</map>\n";
    return out.str();
}

// Each cell holds gid 1, the first tile of the tileset. With one layer and no objects, the next
// free ids are 2 and 1.
std::string fogMapXml() {
    std::ostringstream out;
    out << mapHeader(kFogSize, kFogSize, worldmap::kTileSize, worldmap::kTileSize, 2, 1)
        << tilesetXml(1, "fog", worldmap::kTileSize, worldmap::kTileSize, 16, 4, "blackCloud2.png")
        << " <layer id=\"1\" name=\"cloudLayer\" width=\"" << kFogSize << "\" height=\"" << kFogSize << "\">\n"
        << "  <data encoding=\"csv\">\n"
        << csvRows(std::vector<int>(kFogSize * kFogSize, 1), kFogSize) << "</data>\n </layer>\n</map>\n";
    return out.str();
}

// The overview: 20 x 17 tiles of 100 px (2000 x 1700) with one button point per map 1..24,
// laid out as a road from the south-west (map 1) to the north-east (map 23).
std::string overviewXml(const std::vector<MapPlan>& plans) {
    constexpr int w = 20, h = 17, tile = 100;
    std::map<int, std::string> themeOf;
    for (const MapPlan& p : plans) themeOf[p.id] = p.theme;
    // Button positions in overview coordinates (y up), hand-placed along the campaign road.
    const std::map<int, std::pair<int, int>> buttons = {
        {1, {230, 180}},    {2, {430, 250}},    {3, {620, 200}},    {4, {820, 290}},    {5, {1010, 230}},
        {6, {1210, 300}},   {7, {1400, 420}},   {8, {1230, 560}},   {9, {1020, 520}},   {10, {820, 600}},
        {11, {610, 560}},   {12, {420, 660}},   {13, {300, 850}},   {14, {500, 960}},   {15, {710, 900}},
        {16, {910, 1000}},  {17, {1600, 240}},  {18, {1110, 1080}}, {19, {1310, 1220}}, {20, {1320, 990}},
        {21, {1520, 1080}}, {22, {1700, 1230}}, {23, {1780, 1470}}, {24, {180, 420}},
    };
    // Ground of the overview: each region painted with the theme of its maps (nearest button).
    std::vector<int> ground(w * h);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            // The centre of the cell with y up, to match the buttons: row 0, column 0 gives (50,
            // 1650), whose nearest button is map 14 at about 824 px, just ahead of map 13 at about
            // 838. On a tie the lower id wins.
            const int px = col * tile + tile / 2, py = (h - 1 - row) * tile + tile / 2;
            int best = 1;
            double bestDist = 1e18;
            for (const auto& [id, pos] : buttons) {
                const double d = std::hypot(pos.first - px, pos.second - py);
                if (d < bestDist) bestDist = d, best = id;
            }
            const Theme& theme = kThemes.at(themeOf.count(best) ? themeOf[best] : "grass");
            // Theme tiles count from 0 and gids from 1. The formula picks the variant for one
            // column in five and moves one column right per row: 0, 5, 10, 15 in row 0, then 1, 6,
            // 11, 16 in row 1.
            ground[row * w + col] = 1 + ((row * 7 + col * 3) % 5 == 0 ? theme.variant : theme.base);
        }
    std::ostringstream out;
    out << mapHeader(w, h, tile, tile, 3, static_cast<int>(buttons.size()) + 1)
        << tilesetXml(1, "overview", tile, tile, 16, 4, "bigmap.png") << " <layer id=\"1\" name=\"ground\" width=\""
        << w << "\" height=\"" << h << "\">\n"
        << "  <data encoding=\"csv\">\n"
        << csvRows(ground, w) << "</data>\n </layer>\n"
        << " <objectgroup id=\"2\" name=\"objects\">\n";
    int id = 1;
    // No tile comes off y here, since a point has no height: map 1 at y 180 is written at 1700 -
    // 180 = 1520.
    for (const auto& [map, pos] : buttons)
        out << "  <object id=\"" << id++ << "\" name=\"" << map << "\" x=\"" << pos.first << "\" y=\""
            << h * tile - pos.second << "\">\n   <point/>\n  </object>\n";
    out << " </objectgroup>\n</map>\n";
    return out.str();
}

}  // namespace mapgen
