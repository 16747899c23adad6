// The fog grid's arithmetic: which corners an opened grid point sets, the tile drawn for a set of
// open corners, fog ids and the area a reveal covers. Grid coordinates are fog-map tile
// coordinates (y grows downward).
#pragma once

#include <vector>

namespace fog {

// Corner values of a fog tile once open; a tile's kind is the sum of its open corners (0 .. 15).
constexpr int kTopRight = 1;
constexpr int kTopLeft = 2;
constexpr int kBottomRight = 4;
constexpr int kBottomLeft = 8;
constexpr int kAllCorners = kTopRight + kTopLeft + kBottomRight + kBottomLeft;

struct GridPoint {
    int x = 0;
    int y = 0;
    bool operator==(const GridPoint& other) const { return x == other.x && y == other.y; }
};

// The fog tileset's gid for a kind: gid 1 is full fog, gid 16 is clear.
int gidForKind(int kind);

// The stored id of a grid point on a fog map `width` tiles wide, and back.
int fogId(GridPoint point, int width);
GridPoint pointOfFogId(int id, int width);

// One corner set on one tile by opening a grid point.
struct CornerChange {
    GridPoint tile;
    int corner = 0;
};
// Opening (x, y) sets bottom-right on (x, y), bottom-left on (x + 1, y), top-right on (x, y + 1)
// and top-left on (x + 1, y + 1).
std::vector<CornerChange> cornersOpenedBy(GridPoint point);

// The grid points within `radius` (a square) of `centre` that lie on a width × height grid, row
// by row of dx, then dy, as a reveal visits them.
std::vector<GridPoint> revealArea(GridPoint centre, int radius, int width, int height);

}  // namespace fog
