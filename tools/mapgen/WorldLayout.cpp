/*
 * Lays out one world map from its plan, giving the object list and the ground gids. buildWorldMap
 * sends the activity map to its own short routine and the others through Layout::build, which
 * places the portal, the strongholds with the road between them, field camps, camps and chests,
 * then paints the ground and sets blocks and shadows into it. Later steps read the used and road
 * grids that earlier ones filled. Random choices come from one generator per map, so adding,
 * dropping or reordering a draw changes what is drawn after it.
 */
#include "WorldLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

#include "GroundThemes.h"
#include "MapgenError.h"
#include "map/WorldMapRules.h"

namespace mapgen {
namespace {

using namespace worldmap;

class Rng {
public:
    explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {
        // Shifting and xoring 0 gives 0 again, so a zero state would repeat the same number at
        // each draw.
        if (state_ == 0) state_ = 1;
    }
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // n <= 0 gives 0 without a draw, so the sequence does not advance. range includes both ends:
    // range(1, 3) gives 1, 2 or 3.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint32_t>(n)); }
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }

private:
    uint32_t state_;
};

// Cell bookkeeping for one map: what is placed where, and the road.
class Layout {
public:
    // Keeps a reference to plan, which must outlive the Layout. Call build once per Layout, since
    // the grids and the object list are not reset.
    Layout(const MapPlan& plan)
        : plan_(plan), rng_(static_cast<uint32_t>(plan.id) * 7919u), used_(plan.width * plan.height, 0),
          road_(plan.width * plan.height, 0) {}

    std::vector<Placed> build(std::vector<int>& ground);

private:
    bool inside(int cx, int cy) const { return cx >= 1 && cy >= 1 && cx < plan_.width - 1 && cy < plan_.height - 1; }
    int index(int cx, int cy) const { return cy * plan_.width + cx; }

    // Some cell of `cells` within `radius` cells (Chebyshev distance) is set.
    bool anySetWithin(const std::vector<char>& cells, int cx, int cy, int radius) const {
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const int x = cx + dx, y = cy + dy;
                // Cells outside the map count as not set, so the edge itself never blocks a spot.
                if (x >= 0 && y >= 0 && x < plan_.width && y < plan_.height && cells[index(x, y)]) return true;
            }
        return false;
    }
    bool clearAround(int cx, int cy, int radius) const { return !anySetWithin(used_, cx, cy, radius); }
    bool nearRoad(int cx, int cy, int radius) const { return anySetWithin(road_, cx, cy, radius); }
    void mark(int cx, int cy) { used_[index(cx, cy)] = 1; }
    void place(int kind, int cx, int cy, const std::string& name = "") {
        mark(cx, cy);
        placed_.push_back({kind, cx * worldmap::kTileSize, cy * worldmap::kTileSize, name});
    }
    // A free cell at least `spacing` cells from everything placed, optionally near the road.
    bool findCell(int spacing, int roadRadius, bool avoidRoad, int& outX, int& outY) {
        // The tries are capped, so a crowded map ends in false with outX and outY untouched. A
        // spacing of 2 asks for a free 5 x 5 square. Road cells are not in used_, so the road
        // matters only through the two tests below.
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
    void drawRoad(int x0, int y0, int x1, int y1) {
        int x = x0, y = y0;
        while (x != x1 || y != y1) {
            road_[index(x, y)] = 1;
            const int dx = (x1 > x) - (x1 < x), dy = (y1 > y) - (y1 < y);
            // Step along the longer remaining axis, with a little wander.
            if (std::abs(x1 - x) > std::abs(y1 - y) || (dx != 0 && rng_.below(4) == 0)) x += dx;
            else y += dy;
        }
        road_[index(x1, y1)] = 1;
    }

    const MapPlan& plan_;
    Rng rng_;
    std::vector<char> used_;
    std::vector<char> road_;
    std::vector<Placed> placed_;
};

std::vector<Placed> Layout::build(std::vector<int>& ground) {
    const Theme& theme = kThemes.at(plan_.theme);
    const int w = plan_.width, h = plan_.height;

    // Route: from the start corner to the opposite one (towards a fixed stronghold when there is one).
    int corner = plan_.id % 4;
    // Uses the fixed stronghold with the lowest id. Corners 0 to 3 are lower left, lower right,
    // upper left and upper right, so a point at the upper right gives a start in corner 0.
    if (!plan_.fixed.empty()) {
        const auto [fx, fy] = plan_.fixed.begin()->second;
        const bool right = fx / worldmap::kTileSize > w / 2, top = fy / worldmap::kTileSize > h / 2;
        corner = right ? (top ? 0 : 2) : (top ? 1 : 3);  // start opposite the fixed point
    }
    const int sx = (corner == 0 || corner == 2) ? 2 : w - 3;
    const int sy = (corner == 0 || corner == 1) ? 2 : h - 3;
    const int ex = w - 1 - sx, ey = h - 1 - sy;

    place(objectkind::kPortal, sx, sy);
    // With clearAround's radius of 1 on top, objects placed by a search end up at least four cells
    // from the portal.
    for (int dy = -2; dy <= 2; ++dy)  // keep the portal's surroundings open
        for (int dx = -2; dx <= 2; ++dx)
            if (inside(sx + dx, sy + dy)) mark(sx + dx, sy + dy);

    // Strongholds along a winding line; the last one lands near the far corner.
    const int count = static_cast<int>(plan_.strongholds.size());
    int px = sx, py = sy;
    const double len = std::hypot(ex - sx, ey - sy);
    // A unit vector at right angles to the route, along which the wave pushes the strongholds
    // aside.
    const double nx = len > 0 ? -(ey - sy) / len : 0, ny = len > 0 ? (ex - sx) / len : 0;
    const double amplitude = 0.22 * std::min(w, h);
    for (int k = 0; k < count; ++k) {
        const int id = plan_.strongholds[k];
        int cx, cy;
        if (auto it = plan_.fixed.find(id); it != plan_.fixed.end()) {
            cx = it->second.first / worldmap::kTileSize;
            cy = it->second.second / worldmap::kTileSize;
        } else {
            const double t = count == 1 ? 1.0 : static_cast<double>(k + 1) / count;
            // Three strongholds have t = 1/3, 2/3 and 1, where the sine is 1, 0 and -1: one to one
            // side, one on the line, the last to the other side. On a 40 x 30 map the swing is
            // 0.22 * 30 = 6.6 cells.
            const double wave = std::sin(t * M_PI * 1.5) * amplitude;
            bool found = false;
            for (int attempt = 0; attempt < 200 && !found; ++attempt) {
                // The jitter widens from 1 cell to 10 over the 200 tries, so a crowded spot moves
                // the stronghold before the map fails.
                const int jitter = 1 + attempt / 20;
                cx = static_cast<int>(std::lround(sx + t * (ex - sx) + nx * wave)) + rng_.range(-jitter, jitter);
                cy = static_cast<int>(std::lround(sy + t * (ey - sy) + ny * wave)) + rng_.range(-jitter, jitter);
                cx = std::clamp(cx, 1, w - 2);
                cy = std::clamp(cy, 1, h - 2);
                found = clearAround(cx, cy, 1);
            }
            if (!found) fail("map " + std::to_string(plan_.id), "no room for stronghold " + std::to_string(id));
        }
        // Joins each stronghold to the one before it and the first to the portal, so the order in
        // the plan is the order along the road.
        drawRoad(px, py, cx, cy);
        px = cx;
        py = cy;
        if (auto it = plan_.fixed.find(id); it != plan_.fixed.end()) {
            // Keeps the planned pixel position, which place() would round to the corner of its
            // cell.
            mark(cx, cy);
            placed_.push_back({objectkind::kEntrance, it->second.first, it->second.second, std::to_string(id)});
        } else {
            place(objectkind::kEntrance, cx, cy, std::to_string(id));
        }
    }

    // Field camps sit just beside the portal, where a returning party passes.
    for (const int camp : plan_.fieldCamps) {
        const int stepX = sx < w / 2 ? 1 : -1, stepY = sy < h / 2 ? 1 : -1;
        bool found = false;
        // Goes column by column towards the middle of the map, starting at the portal's row. Each
        // camp marks its cell, so on free ground the first lands (4, 0) cells from the portal and
        // the second (4, 2).
        for (int ring = 3; ring < 8 && !found; ++ring)
            for (int k = 0; k <= ring && !found; ++k) {
                const int cx = sx + stepX * ring, cy = sy + stepY * k;
                if (!inside(cx, cy) || !clearAround(cx, cy, 1)) continue;
                place(objectkind::kEntrance, cx, cy, std::to_string(camp));
                found = true;
            }
        if (!found) fail("map " + std::to_string(plan_.id), "no room for field camp " + std::to_string(camp));
    }

    auto scatter = [&](int kind, int n, int spacing, int roadRadius) {
        for (int i = 0; i < n; ++i) {
            int cx, cy;
            // If no cell meets both wishes, one with a gap of a single cell will do, and only then
            // does the map fail. A roadRadius of 0 asks nothing about the road.
            if (!findCell(spacing, roadRadius, false, cx, cy) && !findCell(1, 0, false, cx, cy))
                fail("map " + std::to_string(plan_.id), "no room for object kind " + std::to_string(kind));
            place(kind, cx, cy);
        }
    };
    // Half the camps guard the road, the rest and the chests wait off it.
    scatter(objectkind::kCamp, (plan_.camps + 1) / 2, 1, 3);
    scatter(objectkind::kCamp, plan_.camps / 2, 1, 0);
    scatter(objectkind::kEquipChest, plan_.equip, 2, 0);
    scatter(objectkind::kResChest, plan_.res, 1, 0);

    // Ground: base tiles with a sprinkle of the variant, the road on top.
    ground.assign(w * h, 0);
    for (int cy = 0; cy < h; ++cy)
        for (int cx = 0; cx < w; ++cx) {
            const int tile = road_[index(cx, cy)] ? theme.road : (rng_.below(5) == 0 ? theme.variant : theme.base);
            // Row 0 of ground is the top while cell row 0 is the bottom: with h = 30, cy 0 goes to
            // row 29.
            ground[(h - 1 - cy) * w + cx] = kGroundFirstGid + tile;
        }

    // Blocks in small clumps off the road, never next to an object, so nothing can be walled in.
    std::vector<Placed> areas;
    // A clump is a cell, then its right neighbour, then the cell above it, cut to the number still
    // due. Where findCell gives up, the map keeps the blocks it has and does not fail.
    for (int made = 0, attempt = 0; made < plan_.blocks && attempt < 20000; ++attempt) {
        int cx, cy;
        if (!findCell(2, 0, true, cx, cy)) break;
        const int clump = std::min(plan_.blocks - made, rng_.range(1, 3));
        for (int j = 0; j < clump; ++j) {
            const int bx = cx + (j == 1), by = cy + (j == 2);
            // findCell has already cleared the 5 x 5 square and the road next to the centre, so
            // what can still drop a cell is the border of the map.
            if (!inside(bx, by) || road_[index(bx, by)] || !clearAround(bx, by, j == 0 ? 2 : 0)) continue;
            areas.push_back({objectkind::kBlock, bx * worldmap::kTileSize, by * worldmap::kTileSize, ""});
            ground[(h - 1 - by) * w + bx] = kGroundFirstGid + theme.block;
            ++made;
        }
        for (int j = 0; j < clump; ++j) {
            const int bx = cx + (j == 1), by = cy + (j == 2);
            if (inside(bx, by)) mark(bx, by);
        }
    }
    for (int i = 0; i < plan_.shadows; ++i) {
        int cx, cy;
        if (!findCell(1, 0, true, cx, cy)) break;
        areas.push_back({objectkind::kShadow, cx * worldmap::kTileSize, cy * worldmap::kTileSize, ""});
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
    std::vector<Placed> placed = {{objectkind::kPortal, (w / 2) * worldmap::kTileSize, 2 * worldmap::kTileSize, ""}};
    std::set<std::pair<int, int>> used = {{w / 2, 2}};
    // The extra 1 counts the portal. A chest must be two cells or more from each used cell in x or
    // in y, so objects never touch, even at a corner.
    while (static_cast<int>(placed.size()) < plan.res + 1) {
        const int cx = rng.range(2, w - 3), cy = rng.range(4, h - 3);
        bool free = true;
        for (const auto& [ux, uy] : used) free = free && (std::abs(ux - cx) > 1 || std::abs(uy - cy) > 1);
        if (!free) continue;
        used.insert({cx, cy});
        placed.push_back({objectkind::kResChest, cx * worldmap::kTileSize, cy * worldmap::kTileSize, ""});
    }
    ground.assign(w * h, 0);
    // There is no road and each tile is drawn on its own, so the row order needs no flip.
    for (int i = 0; i < w * h; ++i) ground[i] = kGroundFirstGid + (rng.below(4) == 0 ? theme.variant : theme.base);
    return placed;
}

}  // namespace

std::vector<Placed> buildWorldMap(const MapPlan& plan, std::vector<int>& ground) {
    return plan.id == kActivityMap ? buildActivityMap(plan, ground) : Layout(plan).build(ground);
}

}  // namespace mapgen
