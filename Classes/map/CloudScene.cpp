/*
 * Keeps the fog picture and the set of opened grid points in step. A map point becomes a grid
 * point, each newly opened point sets corners on up to four tiles, and each touched tile is
 * redrawn from the sum of its corners. Both restoring and revealing go through setGridValue and
 * share opened_. The map id has to be set and the stored ids restored before the first reveal, or
 * the sight radius, the storing and the list of new ids would be wrong.
 */
#include "map/CloudScene.h"

#include "academy/KejiEffects.h"
#include "engine/base/Log.h"
#include "engine/tilemap/TileMap.h"
#include "map/WorldMapRules.h"
#include "save/PlayData.h"

namespace {
// Map 25 sees one cell whatever the party's sight.
constexpr int kNarrowSightMap = 25;
}  // namespace

CloudScene* CloudScene::create() {
    auto* fog = new CloudScene();
    // The node is not yet in the autorelease pool here, so a failed init has to delete it
    // directly.
    if (!fog->init()) {
        delete fog;
        return nullptr;
    }
    fog->autorelease();
    return fog;
}

bool CloudScene::init() {
    if (!Node::init()) {
        return false;
    }
    map_ = engine::TileMap::create(worldmap::kFogMapFile);
    if (map_ == nullptr) {
        return false;
    }
    layer_ = map_->getLayer(kFogLayerName);
    if (layer_ == nullptr) {
        engine::logError("%s: no tile layer \"%s\"", worldmap::kFogMapFile, kFogLayerName);
        return false;
    }
    width_ = static_cast<int>(map_->getMapSize().width);
    height_ = static_cast<int>(map_->getMapSize().height);
    addChild(map_);
    setPosition(kOffset, kOffset);
    return true;
}

void CloudScene::restoreOpened(const std::vector<int>& ids) {
    for (int id : ids) {
        // Kept in the set even when outside, so that it is never stored twice.
        opened_.insert(id);
        const fog::GridPoint point = fog::pointOfFogId(id, width_);
        if (id >= 0 && inside(point)) {
            setGridValue(point);
        }
    }
}

void CloudScene::setGridValue(fog::GridPoint point) {
    for (const fog::CornerChange& change : fog::cornersOpenedBy(point)) {
        changeCloudTiled(change.tile, change.corner);
    }
}

std::vector<int> CloudScene::setMapOpen(const engine::Vec2& mapPoint) {
    fog::GridPoint centre = getMapTiledPos(mapPoint);
    // Grid point (x, y) is the bottom-right corner of fog tile (x, y), and the node sits half a
    // tile low, so a map tile's centre is computed one row too far down. With 10 rows of 128, a
    // centre at y = 64 gives row 9, then 8, whose lower edge lies at 128 - 64 = 64 on the map.
    centre.y -= 1;
    const int radius = mapId_ == kNarrowSightMap ? 1 : keji::sightRadius();
    std::vector<int> opened;
    for (const fog::GridPoint& point : fog::revealArea(centre, radius, width_, height_)) {
        const int id = fog::fogId(point, width_);
        // insert reports false for a point that is already open, so overlapping reveals neither
        // redraw it nor pass it to the save again.
        if (!opened_.insert(id).second) {
            continue;
        }
        opened.push_back(id);
        setGridValue(point);
    }
    if (!opened.empty() && storesFog() && !PlayData::data()->setFogOpen(mapId_, opened)) {
        engine::logError("map %d: %zu opened fog positions were not stored", mapId_, opened.size());
    }
    return opened;
}

TiledFourCell& CloudScene::getCellByTiledPos(fog::GridPoint tile) {
    return cells_[tile.x * width_ + tile.y];
}

fog::GridPoint CloudScene::getMapTiledPos(const engine::Vec2& point) const {
    const engine::Size tile = map_->getTileSize();
    // Points grow upward but tile rows count from the top, so y is measured down from the map's
    // upper edge.
    return {static_cast<int>(point.x / tile.width), static_cast<int>((tile.height * height_ - point.y) / tile.height)};
}

void CloudScene::setGidByTotalNum(fog::GridPoint tile, int kind) {
    layer_->setTileGID(static_cast<uint32_t>(fog::gidForKind(kind)), tile.x, tile.y);
}

void CloudScene::changeCloudTiled(fog::GridPoint tile, int corner) {
    if (!inside(tile)) {
        return;
    }
    // A corner is assigned its fixed value, not added, so opening it twice leaves the sum right.
    // With bottom-right (4) and top-left (2) open the kind is 6, drawn as gid 10.
    TiledFourCell& cell = getCellByTiledPos(tile);
    switch (corner) {
        case fog::kTopRight: cell.iRightTop = corner; break;
        case fog::kTopLeft: cell.iLeftTop = corner; break;
        case fog::kBottomRight: cell.iRightBottom = corner; break;
        case fog::kBottomLeft: cell.iLeftBottom = corner; break;
        default: return;
    }
    setGidByTotalNum(tile, cell.getiTotalNum());
}

int CloudScene::gidAt(fog::GridPoint tile) const {
    return static_cast<int>(layer_->getTileGIDAt(tile.x, tile.y));
}
