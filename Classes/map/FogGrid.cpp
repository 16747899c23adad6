/*
 * Pure arithmetic between grid points, stored ids, corner values and tile gids; it keeps no state.
 */
#include "map/FogGrid.h"

namespace fog {

int gidForKind(int kind) {
    // Swaps the kind's two base-4 digits: kind 1 becomes 4 + 0 + 1 = 5, and kind 15 becomes 12 + 3
    // + 1 = 16.
    return (kind % 4) * 4 + kind / 4 + 1;
}

int fogId(GridPoint point, int width) {
    return point.x * width + point.y;
}

GridPoint pointOfFogId(int id, int width) {
    return {id / width, id % width};
}

std::vector<CornerChange> cornersOpenedBy(GridPoint point) {
    // Neighbours at x + 1 or y + 1 may lie off the map, so the caller has to check each tile.
    return {
        {{point.x, point.y}, kBottomRight},
        {{point.x + 1, point.y}, kBottomLeft},
        {{point.x, point.y + 1}, kTopRight},
        {{point.x + 1, point.y + 1}, kTopLeft},
    };
}

std::vector<GridPoint> revealArea(GridPoint centre, int radius, int width, int height) {
    std::vector<GridPoint> area;
    for (int dx = -radius; dx <= radius; ++dx) {
        for (int dy = -radius; dy <= radius; ++dy) {
            const GridPoint point{centre.x + dx, centre.y + dy};
            if (point.x >= 0 && point.x <= width - 1 && point.y >= 0 && point.y <= height - 1) {
                area.push_back(point);
            }
        }
    }
    return area;
}

}  // namespace fog
