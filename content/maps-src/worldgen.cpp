// worldgen: writes the world maps map01.tmx .. map25.tmx, the fog map blackCloud2.tmx and the
// overview data/bigmap.tmx from content/maps-src/campaign.txt.
//
//   worldgen PLAN RESOURCES_DIR
//
// The maps were generated once with it; since then the TMX files are the sources and are edited
// in Tiled. Rerunning overwrites them (the output is deterministic: every map is seeded by its id).
//
// Object positions: the engine reads an object's y as map pixel height - file y - object height
// (engine/tilemap/README.md), tile objects included. So an object meant for game position (X, Y),
// the lower-left corner of its 128 x 128 cell, is written at file y = map height - Y - 128. On maps
// 8..23 except 17 the game adds 128 to every object's y, so those files carry Y - 128 instead of Y.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kTile = 128;
constexpr int kFogSize = 100;  // tiles; wider and taller than every world map plus one

// Object kinds are the gids of the 16-tile marker set (firstgid 1).
enum Kind { kShadow = 5, kBlock = 9, kCamp = 10, kEquipChest = 11, kPortal = 13, kResChest = 14, kStronghold = 16 };

// Ground tileset (firstgid 17), local tile indices; artgen draws them in this order.
enum Ground {
    kGrass, kGrassFlowers, kDirtRoad, kForestFloor, kSand, kDunes, kSnow, kIce,
    kAsh, kLavaCrack, kSwamp, kMud, kRuinStone, kCobble, kRock, kTree
};
// The marker set takes gids 1 to 16, so the ground tiles start at 17. A ground cell is stored as
// this value plus the Ground index: kGrass (0) becomes 17 and kRock (14) becomes 31.
constexpr int kGroundFirstGid = 17;

struct Theme {
    int base, variant, road, block, shadow;
};

const std::map<std::string, Theme> kThemes = {
    {"grass", {kGrass, kGrassFlowers, kDirtRoad, kRock, kForestFloor}},
    {"forest", {kForestFloor, kGrass, kDirtRoad, kTree, kTree}},
    {"swamp", {kSwamp, kMud, kDirtRoad, kTree, kTree}},
    {"desert", {kSand, kDunes, kCobble, kRock, kRuinStone}},
    {"snow", {kSnow, kIce, kCobble, kRock, kTree}},
    {"volcano", {kAsh, kLavaCrack, kCobble, kRock, kRuinStone}},
    {"ruins", {kRuinStone, kGrass, kCobble, kRock, kTree}},
};

struct Placed {
    int kind;
    int x, y;  // game coordinates (lower-left of the object's cell, y up)
    std::string name;
};

// One line of the plan. Id 0 together with width 0 means that neither key was given, which is how
// readPlan recognises a line to skip.
struct MapPlan {
    int id = 0;
    int width = 0, height = 0;
    std::string theme;
    // Numbers of objects wanted. In Layout::build, camps and chests that find no place end the run
    // with an error, while blocks and shadows stop early and leave fewer on the map.
    int camps = 0, equip = 0, res = 0, blocks = 0, shadows = 0;
    std::vector<int> strongholds;
    // Stronghold id to game position in pixels, not cells. The map is ordered by id, so its first
    // entry is the lowest id, and build turns the route towards that one.
    std::map<int, std::pair<int, int>> fixed;
    std::vector<int> fieldCamps;
    int line = 0;
};

class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        // An xorshift state of 0 would stay 0 for good, since shifts and xors of zero give zero.
        if (state_ == 0) state_ = 1;
    }
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // For n of 0 or less this returns 0 without drawing a number. A draw moves the state on, so
    // adding or dropping a call changes whatever is placed after it.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }

private:
    uint32_t state_;
};

// Ends the process through std::exit rather than by throwing, so a call inside a try block does
// not end up in its catch clause.
[[noreturn]] void fail(const std::string& where, const std::string& why) {
    std::cerr << "worldgen: " << where << ": " << why << "\n";
    std::exit(1);
}

// Splits at commas and expands ranges, keeping the order: "1-3,7" gives 1, 2, 3, 7. Empty text
// gives an empty list. A piece with a leading minus is taken as a range with an empty start and
// fails, so negative ids cannot be entered.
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

std::vector<MapPlan> readPlan(const std::string& path) {
    std::ifstream in(path);
    if (!in) fail(path, "cannot read");
    std::vector<MapPlan> plans;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::stringstream tokens(line);
        std::string token;
        MapPlan plan;
        plan.line = number;
        const std::string where = path + ":" + std::to_string(number);
        // Keys may come in any order, since the checks that combine them wait until the whole line
        // is read. A repeated key replaces the earlier value, except fixed, which keeps one entry
        // per stronghold id.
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
                    plan.fixed[std::stoi(value.substr(0, colon))] = {std::stoi(value.substr(colon + 1, comma - colon - 1)),
                                                                     std::stoi(value.substr(comma + 1))};
                } else {
                    fail(where, "unknown key " + key);
                }
            } catch (const std::logic_error&) {
                fail(where, "bad number in '" + token + "'");
            }
        }
        if (plan.id == 0 && plan.width == 0) continue;  // blank or comment line
        if (plan.id < 1 || plan.id > 25) fail(where, "map id must be 1..25");
        if (plan.width < 6 || plan.height < 11) fail(where, "a map must cover the screen (at least 6 x 11 tiles)");
        if (plan.width + 1 > kFogSize || plan.height + 1 > kFogSize) fail(where, "map larger than the fog map");
        if (plan.theme.empty()) fail(where, "missing theme");
        for (const auto& [id, pos] : plan.fixed) {
            if (std::find(plan.strongholds.begin(), plan.strongholds.end(), id) == plan.strongholds.end())
                fail(where, "fixed stronghold " + std::to_string(id) + " is not in the stronghold list");
            // The object's whole cell has to lie on the map, and column 0 and row 0 are excluded:
            // on a map 40 tiles wide, x may run from 128 to 4992.
            if (pos.first < kTile || pos.second < kTile || pos.first + kTile > plan.width * kTile ||
                pos.second + kTile > plan.height * kTile)
                fail(where, "fixed stronghold outside the map");
        }
        plans.push_back(plan);
    }
    return plans;
}

// Has to agree with the rule in the game. An id listed on one side alone would put the objects of
// that map one tile too high or too low.
bool isShiftedMap(int id) { return id >= 8 && id <= 23 && id != 17; }

// Cell bookkeeping for one map: what is placed where, and the road.
class Layout {
public:
    // Keeps a reference to the plan, so the plan must outlive the Layout. The seed depends on the
    // id alone, so editing one map's entry leaves the other world maps as they were.
    Layout(const MapPlan& plan) : plan_(plan), rng_(static_cast<uint32_t>(plan.id) * 7919u), used_(plan.width * plan.height, 0),
                                  road_(plan.width * plan.height, 0) {}

    std::vector<Placed> build(std::vector<int>& ground);

private:
    bool inside(int cx, int cy) const { return cx >= 1 && cy >= 1 && cx < plan_.width - 1 && cy < plan_.height - 1; }
    // Row 0 is the bottom row here, as in game coordinates, whereas the ground vector starts with
    // the top row. There is no range check, so the cell must be on the map.
    int index(int cx, int cy) const { return cy * plan_.width + cx; }

    // No used cell within `radius` cells (Chebyshev distance).
    bool clearAround(int cx, int cy, int radius) const {
        // Cells beyond the edge count as free. The centre is tested too, so radius 0 asks about
        // that cell alone, and radius 1 demands that the nearest used cell is at least 2 away.
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const int x = cx + dx, y = cy + dy;
                if (x >= 0 && y >= 0 && x < plan_.width && y < plan_.height && used_[index(x, y)]) return false;
            }
        return true;
    }
    bool nearRoad(int cx, int cy, int radius) const {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const int x = cx + dx, y = cy + dy;
                if (x >= 0 && y >= 0 && x < plan_.width && y < plan_.height && road_[index(x, y)]) return true;
            }
        return false;
    }
    void mark(int cx, int cy) { used_[index(cx, cy)] = 1; }
    void place(int kind, int cx, int cy, const std::string& name = "") {
        mark(cx, cy);
        placed_.push_back({kind, cx * kTile, cy * kTile, name});
    }
    // A free cell at least `spacing` cells from everything placed, optionally near the road.
    bool findCell(int spacing, int roadRadius, bool avoidRoad, int& outX, int& outY) {
        // Random tries instead of a full scan, so false means that no try succeeded, not that the
        // map is full. On failure outX and outY keep what they held.
        for (int attempt = 0; attempt < 4000; ++attempt) {
            const int cx = rng_.range(1, plan_.width - 2), cy = rng_.range(1, plan_.height - 2);
            if (!clearAround(cx, cy, spacing)) continue;
            if (avoidRoad && nearRoad(cx, cy, 1)) continue;
            if (roadRadius > 0 && !nearRoad(cx, cy, roadRadius)) continue;
            outX = cx;
            outY = cy;
            return true;
        }
        return false;
    }
    // Walks one cell at a time, and each step shortens one of the two distances, so the path stays
    // in the rectangle between its ends and takes |dx| + |dy| steps. Both ends must be on the map,
    // as the index is not checked here.
    void drawRoad(int x0, int y0, int x1, int y1) {
        int x = x0, y = y0;
        while (x != x1 || y != y1) {
            road_[index(x, y)] = 1;
            // Once one distance is down to 0 the test below picks the other axis, so the walk
            // cannot stall. On equal distances y goes first, apart from about one time in four.
            const int dx = (x1 > x) - (x1 < x), dy = (y1 > y) - (y1 < y);
            // Step along the longer remaining axis, with a little wander.
            if (std::abs(x1 - x) > std::abs(y1 - y) || (dx != 0 && rng_.below(4) == 0)) x += dx;
            else y += dy;
        }
        road_[index(x1, y1)] = 1;
    }

    const MapPlan& plan_;
    Rng rng_;
    // Set to 1 for cells that hold an object or have to stay free around one. The road is kept
    // apart in road_, so an object may stand on it.
    std::vector<char> used_;
    std::vector<char> road_;
    std::vector<Placed> placed_;
};

// Places things in a fixed order, each group avoiding what was marked before it: portal,
// strongholds with their road, field camps, camps and chests, then blocks and shadows. The order
// also fixes the sequence of random numbers, so moving a step changes the map. Call it once per
// Layout, because marks, road and objects stay in the members.
std::vector<Placed> Layout::build(std::vector<int>& ground) {
    const Theme& theme = kThemes.at(plan_.theme);
    const int w = plan_.width, h = plan_.height;

    // Route: from the start corner to the opposite one (towards a fixed stronghold when there is one).
    int corner = plan_.id % 4;
    if (!plan_.fixed.empty()) {
        const auto [fx, fy] = plan_.fixed.begin()->second;
        const bool right = fx / kTile > w / 2, top = fy / kTile > h / 2;
        // Corners 0 to 3 are lower left, lower right, upper left and upper right. A fixed point in
        // the upper right gives 0, so the route starts at the lower left and heads for it.
        corner = right ? (top ? 0 : 2) : (top ? 1 : 3);  // start opposite the fixed point
    }
    const int sx = (corner == 0 || corner == 2) ? 2 : w - 3;
    const int sy = (corner == 0 || corner == 1) ? 2 : h - 3;
    const int ex = w - 1 - sx, ey = h - 1 - sy;

    place(kPortal, sx, sy);
    // The whole 5 x 5 square counts as used. An object that asks for spacing 1 therefore lands at
    // least 4 cells from the portal, and one that asks for 2 at least 5.
    for (int dy = -2; dy <= 2; ++dy)  // keep the portal's surroundings open
        for (int dx = -2; dx <= 2; ++dx)
            if (inside(sx + dx, sy + dy)) mark(sx + dx, sy + dy);

    // Strongholds along a winding line; the last one lands near the far corner.
    const int count = static_cast<int>(plan_.strongholds.size());
    int px = sx, py = sy;
    const double len = std::hypot(ex - sx, ey - sy);
    // Unit vector at right angles to the line from start to end; the wave below shifts the
    // strongholds along it.
    const double nx = len > 0 ? -(ey - sy) / len : 0, ny = len > 0 ? (ex - sx) / len : 0;
    const double amplitude = 0.22 * std::min(w, h);
    for (int k = 0; k < count; ++k) {
        const int id = plan_.strongholds[k];
        int cx, cy;
        if (auto it = plan_.fixed.find(id); it != plan_.fixed.end()) {
            cx = it->second.first / kTile;
            cy = it->second.second / kTile;
        } else {
            // With 4 strongholds t is 0.25, 0.5, 0.75 and 1, and the sine gives about 0.92, 0.71,
            // -0.38 and -1, so the line swings to one side and then to the other. On a 40 x 40 map
            // starting at (2, 2) the first one lands near (5, 16.5) before jitter.
            const double t = count == 1 ? 1.0 : static_cast<double>(k + 1) / count;
            const double wave = std::sin(t * M_PI * 1.5) * amplitude;
            bool found = false;
            for (int attempt = 0; attempt < 200 && !found; ++attempt) {
                // The search widens by one cell after every 20 failed tries, from 1 up to 10.
                const int jitter = 1 + attempt / 20;
                cx = static_cast<int>(std::lround(sx + t * (ex - sx) + nx * wave)) + rng_.range(-jitter, jitter);
                cy = static_cast<int>(std::lround(sy + t * (ey - sy) + ny * wave)) + rng_.range(-jitter, jitter);
                cx = std::clamp(cx, 1, w - 2);
                cy = std::clamp(cy, 1, h - 2);
                found = clearAround(cx, cy, 1);
            }
            if (!found) fail("map " + std::to_string(plan_.id), "no room for stronghold " + std::to_string(id));
        }
        // Joins this stop to the previous one, the first time to the portal, so the road is one
        // connected line through the strongholds in plan order.
        drawRoad(px, py, cx, cy);
        px = cx;
        py = cy;
        if (auto it = plan_.fixed.find(id); it != plan_.fixed.end()) {
            mark(cx, cy);
            // Keeps the exact pixel position, which place() would snap to the cell: x = 1300 lies
            // in cell 10, and place() would store 1280.
            placed_.push_back({kStronghold, it->second.first, it->second.second, std::to_string(id)});
        } else {
            place(kStronghold, cx, cy, std::to_string(id));
        }
    }

    // Field camps sit just beside the portal, where a returning party passes.
    for (const int camp : plan_.fieldCamps) {
        const int stepX = sx < w / 2 ? 1 : -1, stepY = sy < h / 2 ? 1 : -1;
        bool found = false;
        // Searches towards the middle of the map. Ring 3 still touches the marked square around
        // the portal, so with nothing else nearby the camp takes ring 4 with k = 0, four cells
        // beside the portal in the same row.
        for (int ring = 3; ring < 8 && !found; ++ring)
            for (int k = 0; k <= ring && !found; ++k) {
                const int cx = sx + stepX * ring, cy = sy + stepY * k;
                if (!inside(cx, cy) || !clearAround(cx, cy, 1)) continue;
                place(kStronghold, cx, cy, std::to_string(camp));
                found = true;
            }
        if (!found) fail("map " + std::to_string(plan_.id), "no room for field camp " + std::to_string(camp));
    }

    auto scatter = [&](int kind, int n, int spacing, int roadRadius) {
        for (int i = 0; i < n; ++i) {
            int cx, cy;
            if (!findCell(spacing, roadRadius, false, cx, cy) && !findCell(1, 0, false, cx, cy))
                fail("map " + std::to_string(plan_.id), "no room for object kind " + std::to_string(kind));
            place(kind, cx, cy);
        }
    };
    // Half the camps guard the road, the rest and the chests wait off it.
    scatter(kCamp, (plan_.camps + 1) / 2, 1, 3);
    scatter(kCamp, plan_.camps / 2, 1, 0);
    scatter(kEquipChest, plan_.equip, 2, 0);
    scatter(kResChest, plan_.res, 1, 0);

    // Ground: base tiles with a sprinkle of the variant, the road on top.
    ground.assign(w * h, 0);
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx) {
            const int tile = road_[index(cx, cy)] ? theme.road : (rng_.below(5) == 0 ? theme.variant : theme.base);
            // TMX rows run from the top, cells from the bottom: on a map 20 tiles high, cy = 0
            // goes to row 19.
            ground[(h - 1 - cy) * w + cx] = kGroundFirstGid + tile;
        }

    // Blocks in small clumps off the road, never next to an object, so nothing can be walled in.
    std::vector<Placed> areas;
    for (int made = 0, attempt = 0; made < plan_.blocks && attempt < 20000; ++attempt) {
        int cx, cy;
        if (!findCell(2, 0, true, cx, cy)) break;
        // Capped by what is still wanted, so the total cannot go past plan_.blocks.
        const int clump = std::min(plan_.blocks - made, rng_.range(1, 3));
        for (int j = 0; j < clump; ++j) {
            // j = 0 is the cell found, 1 its right neighbour and 2 the one above, so three blocks
            // make an L. The found cell is at least 3 cells from anything used, which leaves its
            // neighbours at least 2 away.
            const int bx = cx + (j == 1), by = cy + (j == 2);
            if (!inside(bx, by) || road_[index(bx, by)] || !clearAround(bx, by, j == 0 ? 2 : 0)) continue;
            areas.push_back({kBlock, bx * kTile, by * kTile, ""});
            ground[(h - 1 - by) * w + bx] = kGroundFirstGid + theme.block;
            ++made;
        }
        for (int j = 0; j < clump; ++j) {
            const int bx = cx + (j == 1), by = cy + (j == 2);
            // The first cell of the next clump has to stay 3 cells from these, which leaves a gap
            // between clumps.
            if (inside(bx, by)) mark(bx, by);
        }
    }
    for (int i = 0; i < plan_.shadows; ++i) {
        int cx, cy;
        if (!findCell(1, 0, true, cx, cy)) break;
        areas.push_back({kShadow, cx * kTile, cy * kTile, ""});
        ground[(h - 1 - cy) * w + cx] = kGroundFirstGid + theme.shadow;
    }
    placed_.insert(placed_.end(), areas.begin(), areas.end());
    return placed_;
}

// The daily-activity map holds only the portal and resource chests.
std::vector<Placed> buildActivityMap(const MapPlan& plan, std::vector<int>& ground) {
    Rng rng(static_cast<uint32_t>(plan.id) * 7919u);
    const Theme& theme = kThemes.at(plan.theme);
    const int w = plan.width, h = plan.height;
    std::vector<Placed> placed = {{kPortal, (w / 2) * kTile, 2 * kTile, ""}};
    std::set<std::pair<int, int>> used = {{w / 2, 2}};
    // Runs until the portal and plan.res chests are placed, so res has to be small enough for that
    // many chests to fit with a free cell between them.
    while (static_cast<int>(placed.size()) < plan.res + 1) {
        const int cx = rng.range(2, w - 3), cy = rng.range(4, h - 3);
        bool free = true;
        for (const auto& [ux, uy] : used) free = free && (std::abs(ux - cx) > 1 || std::abs(uy - cy) > 1);
        if (!free) continue;
        used.insert({cx, cy});
        placed.push_back({kResChest, cx * kTile, cy * kTile, ""});
    }
    ground.assign(w * h, 0);
    for (int i = 0; i < w * h; ++i) ground[i] = kGroundFirstGid + (rng.below(4) == 0 ? theme.variant : theme.base);
    return placed;
}

// A comma follows each gid but the last, at row ends too: four gids of 1 at width 2 give the rows
// "1,1," and "1,1".
std::string csvRows(const std::vector<int>& gids, int width) {
    std::string out;
    for (size_t i = 0; i < gids.size(); ++i) {
        out += std::to_string(gids[i]);
        if (i + 1 < gids.size()) out += ',';
        if ((i + 1) % width == 0) out += '\n';
    }
    return out;
}

void writeFile(const std::string& path, const std::string& text) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // Binary mode keeps the line ends as they are in the text, so Windows gets the same bytes as
    // other systems.
    std::ofstream out(path, std::ios::binary);
    if (!out || !(out << text)) fail(path, "cannot write");
}

std::string tilesetXml(int firstGid, const std::string& name, int tileW, int tileH, int count, int columns,
                       const std::string& image) {
    // Rounds up, so a partly filled last row counts: 16 tiles in 4 columns give 4 rows, and 17
    // would give 5.
    const int rows = (count + columns - 1) / columns;
    std::ostringstream out;
    out << " <tileset firstgid=\"" << firstGid << "\" name=\"" << name << "\" tilewidth=\"" << tileW << "\" tileheight=\""
        << tileH << "\" tilecount=\"" << count << "\" columns=\"" << columns << "\">\n"
        << "  <image source=\"" << image << "\" width=\"" << columns * tileW << "\" height=\"" << rows * tileH << "\"/>\n"
        << " </tileset>\n";
    return out.str();
}

// nextLayer and nextObject have to be above the ids used in the map, because Tiled gives them to
// the next layer and object added. That is why a caller with objects passes their count plus one.
std::string mapHeader(int width, int height, int tileW, int tileH, int nextLayer, int nextObject) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.10\" tiledversion=\"1.10.2\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\""
        << width << "\" height=\"" << height << "\" tilewidth=\"" << tileW << "\" tileheight=\"" << tileH
        << "\" infinite=\"0\" nextlayerid=\"" << nextLayer << "\" nextobjectid=\"" << nextObject << "\">\n";
    return out.str();
}

std::string worldMapXml(const MapPlan& plan, const std::vector<Placed>& objects, const std::vector<int>& ground) {
    const int pixelHeight = plan.height * kTile;
    // On a map 20 tiles high (2560 px) an object at y = 256 is written as 2176. On a shifted map
    // it is written as 2304, which the engine reads as 128 and the game raises to 256.
    const int shift = isShiftedMap(plan.id) ? kTile : 0;
    std::ostringstream out;
    out << mapHeader(plan.width, plan.height, kTile, kTile, 3, static_cast<int>(objects.size()) + 1)
        << tilesetXml(1, "markers", kTile, kTile, 16, 4, "markers.png")
        << tilesetXml(kGroundFirstGid, "ground", kTile, kTile, 16, 4, "ground.png")
        << " <layer id=\"1\" name=\"ground\" width=\"" << plan.width << "\" height=\"" << plan.height << "\">\n"
        << "  <data encoding=\"csv\">\n" << csvRows(ground, plan.width) << "</data>\n </layer>\n"
        << " <objectgroup id=\"2\" name=\"object\">\n";
    int id = 1;
    for (const Placed& o : objects) {
        out << "  <object id=\"" << id++ << "\"";
        if (!o.name.empty()) out << " name=\"" << o.name << "\"";
        out << " gid=\"" << o.kind << "\" x=\"" << o.x << "\" y=\"" << pixelHeight - (o.y - shift) - kTile
            << "\" width=\"" << kTile << "\" height=\"" << kTile << "\"/>\n";
    }
    out << " </objectgroup>\n</map>\n";
    return out.str();
}

std::string fogMapXml() {
    std::ostringstream out;
    out << mapHeader(kFogSize, kFogSize, kTile, kTile, 2, 1)
        << tilesetXml(1, "fog", kTile, kTile, 16, 4, "blackCloud2.png")
        << " <layer id=\"1\" name=\"cloudLayer\" width=\"" << kFogSize << "\" height=\"" << kFogSize << "\">\n"
        << "  <data encoding=\"csv\">\n" << csvRows(std::vector<int>(kFogSize * kFogSize, 1), kFogSize)
        << "</data>\n </layer>\n</map>\n";
    return out.str();
}

// The overview: 20 x 17 tiles of 100 px (2000 x 1700) with one button point per map 1..24,
// laid out as a road from the south-west (map 1) to the north-east (map 23).
std::string overviewXml(const std::vector<MapPlan>& plans) {
    constexpr int w = 20, h = 17, tile = 100;
    // A map that the plan does not list has no entry here, and its region falls back to grass
    // below.
    std::map<int, std::string> themeOf;
    for (const MapPlan& p : plans) themeOf[p.id] = p.theme;
    // Button positions in overview coordinates (y up), hand-placed along the campaign road.
    const std::map<int, std::pair<int, int>> buttons = {
        {1, {230, 180}}, {2, {430, 250}}, {3, {620, 200}}, {4, {820, 290}}, {5, {1010, 230}}, {6, {1210, 300}},
        {7, {1400, 420}}, {8, {1230, 560}}, {9, {1020, 520}}, {10, {820, 600}}, {11, {610, 560}}, {12, {420, 660}},
        {13, {300, 850}}, {14, {500, 960}}, {15, {710, 900}}, {16, {910, 1000}}, {17, {1600, 240}}, {18, {1110, 1080}},
        {19, {1310, 1220}}, {20, {1320, 990}}, {21, {1520, 1080}}, {22, {1700, 1230}}, {23, {1780, 1470}}, {24, {180, 420}},
    };
    // Ground of the overview: each region painted with the theme of its maps (nearest button).
    std::vector<int> ground(w * h);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            // Centre of the tile with y up, to compare with the buttons: row 16, col 0 gives (50,
            // 50).
            const int px = col * tile + tile / 2, py = (h - 1 - row) * tile + tile / 2;
            int best = 1;
            double bestDist = 1e18;
            for (const auto& [id, pos] : buttons) {
                const double d = std::hypot(pos.first - px, pos.second - py);
                if (d < bestDist) bestDist = d, best = id;
            }
            const Theme& theme = kThemes.at(themeOf.count(best) ? themeOf[best] : "grass");
            // A fixed pattern instead of random numbers: the variant appears where row and col
            // leave the same remainder when divided by 5, which makes diagonal stripes. The gids
            // start at 1 because this map has a single tileset.
            ground[row * w + col] = 1 + ((row * 7 + col * 3) % 5 == 0 ? theme.variant : theme.base);
        }
    std::ostringstream out;
    out << mapHeader(w, h, tile, tile, 3, static_cast<int>(buttons.size()) + 1)
        << tilesetXml(1, "overview", tile, tile, 16, 4, "bigmap.png")
        << " <layer id=\"1\" name=\"ground\" width=\"" << w << "\" height=\"" << h << "\">\n"
        << "  <data encoding=\"csv\">\n" << csvRows(ground, w) << "</data>\n </layer>\n"
        << " <objectgroup id=\"2\" name=\"objects\">\n";
    int id = 1;
    // Points have no height, so y is flipped without taking off a tile: map 1 at y = 180 is
    // written as 1700 - 180 = 1520.
    for (const auto& [map, pos] : buttons)
        out << "  <object id=\"" << id++ << "\" name=\"" << map << "\" x=\"" << pos.first << "\" y=\"" << h * tile - pos.second
            << "\">\n   <point/>\n  </object>\n";
    out << " </objectgroup>\n</map>\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: worldgen PLAN RESOURCES_DIR\n";
        return 2;
    }
    // The whole plan is parsed and its lines are checked before the first file is written, so a
    // malformed line leaves the existing maps untouched.
    const std::vector<MapPlan> plans = readPlan(argv[1]);
    const std::string root = argv[2];
    std::set<int> seen;
    for (const MapPlan& plan : plans) {
        // The id gives the file name, so a second entry with the same id would overwrite the first
        // map.
        if (!seen.insert(plan.id).second) fail(std::string(argv[1]) + ":" + std::to_string(plan.line), "map listed twice");
        std::vector<int> ground;
        const std::vector<Placed> objects = plan.id == 24 ? buildActivityMap(plan, ground) : Layout(plan).build(ground);
        char name[32];
        std::snprintf(name, sizeof name, "map%02d.tmx", plan.id);
        writeFile(root + "/data/map/map01/" + name, worldMapXml(plan, objects, ground));
    }
    writeFile(root + "/blackCloud2.tmx", fogMapXml());
    writeFile(root + "/data/bigmap.tmx", overviewXml(plans));
    std::cout << "worldgen: wrote " << plans.size() << " world maps, blackCloud2.tmx and data/bigmap.tmx\n";
    return 0;
}
