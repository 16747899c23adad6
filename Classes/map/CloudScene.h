// The fog of war over a world map: a tile map ("blackCloud2.tmx", layer "cloudLayer") offset by
// half a tile so that its grid points fall on map tile centres. Each fog tile is drawn from its
// four corners; opening a grid point opens one corner of each of the four tiles around it.
// The open positions of a map are stored (table `mapfog`), except on maps 17 and 24.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "map/FogGrid.h"

namespace engine {
class TileMap;
class TileMapLayer;
}  // namespace engine

// The open corners of one fog tile (each 0 while fogged, its corner value once open).
struct TiledFourCell {
    int iLeftTop = 0;
    int iLeftBottom = 0;
    int iRightTop = 0;
    int iRightBottom = 0;
    int getiTotalNum() const { return iLeftTop + iLeftBottom + iRightTop + iRightBottom; }
};

class CloudScene : public engine::Node {
public:
    static constexpr const char* kFogLayerName = "cloudLayer";
    // Where the fog node sits on the map.
    static constexpr float kOffset = -64;

    // nullptr when the fog map cannot be read (logged).
    static CloudScene* create();
    bool init() override;

    void setMapId(int mapId) { mapId_ = mapId; }
    int getMapId() const { return mapId_; }
    // Whether this map's fog is kept in the save.
    bool storesFog() const { return mapId_ != 17 && mapId_ != 24; }

    // Opens the stored positions of the map again (no save write); ids outside the fog map open
    // nothing.
    void restoreOpened(const std::vector<int>& ids);
    // Opens one grid point (fog tile coordinates): one corner of each tile around it.
    void setGridValue(fog::GridPoint point);
    // Reveals the sight radius around a map point and stores what opened, in one statement.
    // Answers the ids that opened.
    std::vector<int> setMapOpen(const engine::Vec2& mapPoint);

    // The corner record of a fog tile, created on first use.
    TiledFourCell& getCellByTiledPos(fog::GridPoint tile);
    // The fog tile holding a point of the fog map's own space.
    fog::GridPoint getMapTiledPos(const engine::Vec2& point) const;
    // Draws a tile's kind.
    void setGidByTotalNum(fog::GridPoint tile, int kind);
    // Sets one corner of a tile and redraws it; tiles outside the fog map are skipped.
    void changeCloudTiled(fog::GridPoint tile, int corner);

    bool isOpen(int fogId) const { return opened_.count(fogId) != 0; }
    size_t openCount() const { return opened_.size(); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    // The gid drawn at a fog tile (tests, screenshots).
    int gidAt(fog::GridPoint tile) const;

private:
    bool inside(fog::GridPoint tile) const { return tile.x >= 0 && tile.y >= 0 && tile.x < width_ && tile.y < height_; }

    engine::TileMap* map_ = nullptr;
    engine::TileMapLayer* layer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int mapId_ = 0;
    std::unordered_map<int, TiledFourCell> cells_;                   // by tile x × width + y
    std::unordered_set<int> opened_ = std::unordered_set<int>(100);  // fog ids already open
};
