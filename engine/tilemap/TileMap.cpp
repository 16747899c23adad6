/*
 * Builds a node tree from a parsed Tiled map and draws its tiles. The map's constructor makes one
 * child per layer and gives it copies of the gid and flag arrays; afterwards cells are read and
 * changed in the layers alone. While drawing, a layer asks its parent map for each gid's texture
 * and pixel rectangle, and the map loads a tileset's texture on first demand and holds it until
 * destroyed. Rows count from the top but node space has y upwards, so drawing converts between the
 * two.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/io/FileService.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/tmx/TmxReader.h"

namespace engine {
namespace {

const Color4B kMissingTile{255, 0, 255, 140};

// Layers draw below every child the game adds.
constexpr int kFirstLayerZ = std::numeric_limits<int>::min() / 2;

}  // namespace

TileMap* TileMap::create(const std::string& tmxPath) {
    TmxReader reader;
    FileService& files = FileService::instance();
    std::optional<TmxMap> map =
        reader.readFile(tmxPath, [&files](const std::string& path) { return files.readText(path); });
    if (!map) {
        logError("tilemap: %s", reader.error().c_str());
        return nullptr;
    }
    return createAutoreleased<TileMap>(std::move(*map), tmxPath);
}

TileMap::TileMap(TmxMap map, std::string path) : map_(std::move(map)), path_(std::move(path)) {
    setAnchorPoint(Vec2::ZERO);
    setContentSize(
        Size(static_cast<float>(map_.width * map_.tileWidth), static_cast<float>(map_.height * map_.tileHeight)));
    // Both arrays run parallel to map_.tilesets, so that vector must keep its size and order:
    // tileImage uses a tileset's position in it as the index here.
    textures_.assign(map_.tilesets.size(), nullptr);
    textureTried_.assign(map_.tilesets.size(), false);
    int z = kFirstLayerZ;
    for (const TmxLayer& layer : map_.layers) {
        auto* node = createAutoreleased<TileMapLayer>(*this, layer);
        layers_.push_back(node);
        // Counting z upwards keeps the file's order, so a later layer draws over an earlier one.
        addChild(node, z++);
    }
    // The layers hold the tiles now.
    for (TmxLayer& layer : map_.layers) {
        // This must follow the loop above: each layer copies these arrays in its constructor, and
        // would otherwise start with empty ones that its lookups index past.
        layer.gids.clear();
        layer.flags.clear();
    }
}

TileMap::~TileMap() {
    for (Texture2D* t : textures_) {
        if (t != nullptr) t->release();
    }
}

TileMapLayer* TileMap::getLayer(const std::string& name) const {
    for (TileMapLayer* layer : layers_) {
        if (layer->getLayerName() == name) return layer;
    }
    return nullptr;
}

Texture2D* TileMap::tilesetTexture(size_t index) {
    if (!textureTried_[index]) {
        // Set before loading, so a missing picture is looked for and logged once per tileset, not
        // for each tile in each frame. Later calls just return nullptr.
        textureTried_[index] = true;
        const TmxTileset& set = map_.tilesets[index];
        if (!set.image.empty() && FileService::instance().exists(set.image)) {
            textures_[index] = TextureCache::getInstance()->addImage(set.image);
            // Our own reference keeps the texture alive even if the cache lets go of it; the
            // destructor gives it back.
            if (textures_[index] != nullptr) textures_[index]->retain();
        }
        if (textures_[index] == nullptr) {
            logWarning("tilemap: %s: tileset '%s': missing picture %s", path_.c_str(), set.name.c_str(),
                       set.image.empty() ? "(none)" : set.image.c_str());
        }
    }
    return textures_[index];
}

bool TileMap::tileImage(uint32_t gid, TileImage& out) {
    const TmxTileset* set = map_.tilesetFor(gid);
    if (set == nullptr) return false;
    // Filled before the texture lookup, so the placeholder for a missing picture still has the
    // tileset's tile size.
    out.size = Size(static_cast<float>(set->tileWidth), static_cast<float>(set->tileHeight));
    Texture2D* texture = tilesetTexture(static_cast<size_t>(set - map_.tilesets.data()));
    if (texture == nullptr) return false;
    // For example, gid 120 in a tileset with firstGid 101 and 8 columns has index 19: column 3,
    // row 2. With 32-pixel tiles, margin 1 and spacing 2, its rectangle starts at x = 1 + 3 * 34 =
    // 103 and y = 1 + 2 * 34 = 69.
    const int index = static_cast<int>(gid) - set->firstGid;
    const int columns = std::max(1, set->columns);
    const int column = index % columns;
    const int row = index / columns;
    out.texture = texture;
    const auto offset = [](int margin, int cell, int tile, int spacing) {
        // Widened to long long because a large cell number times the tile size could overflow int.
        return static_cast<float>(margin + static_cast<long long>(cell) * (static_cast<long long>(tile) + spacing));
    };
    out.pixels = Rect(offset(set->margin, column, set->tileWidth, set->spacing),
                      offset(set->margin, row, set->tileHeight, set->spacing), out.size.width, out.size.height);
    // A gid past the end of the picture gives a rectangle outside the texture; false makes the
    // layer draw the placeholder.
    return out.pixels.getMaxX() <= texture->getPixelsWide() && out.pixels.getMaxY() <= texture->getPixelsHigh();
}

TileMapLayer::TileMapLayer(TileMap& map, const TmxLayer& layer)
    : map_(map), name_(layer.name), width_(layer.width), height_(layer.height), gids_(layer.gids), flags_(layer.flags) {
    setAnchorPoint(Vec2::ZERO);
    setVisible(layer.visible);
    // Clamped first, since converting an out-of-range float to uint8_t is undefined. 0.5 becomes
    // 127.
    setOpacity(static_cast<uint8_t>(std::clamp(layer.opacity, 0.0f, 1.0f) * 255));
    setContentSize(map.getContentSize());
}

uint32_t TileMapLayer::getTileGIDAt(int column, int row) const {
    return inside(column, row) ? gids_[static_cast<size_t>(row) * width_ + column] : 0;
}

void TileMapLayer::setTileGID(uint32_t gid, int column, int row) {
    if (!inside(column, row)) return;
    const size_t i = static_cast<size_t>(row) * width_ + column;
    // Flag bits passed in are dropped, not turned into flips. Stored gids must be bare, because
    // tileImage computes the tile index from them.
    gids_[i] = gid & ~TmxLayer::kFlagMask;
    flags_[i] = 0;
}

void TileMapLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (getOpacity() == 0) return;
    const Size tile = map_.getTileSize();
    if (tile.width <= 0 || tile.height <= 0) return;

    // Only the cells that can reach the visible part of the design area.
    const Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    const AffineTransform worldToNode = nodeToWorld.inverse();
    const Rect view = worldToNode.apply(Rect(origin, visible));
    const float mapHeight = tile.height * static_cast<float>(height_);
    // Tiles taller or wider than a cell reach into the cells above and to the right.
    const int firstColumn = std::max(0, static_cast<int>(std::floor(view.getMinX() / tile.width)) - 2);
    const int lastColumn = std::min(width_ - 1, static_cast<int>(std::floor(view.getMaxX() / tile.width)));
    // Rows run down while y runs up, so the view's top edge gives the first row. With 20 rows of
    // 32 pixels (height 640) and a view from y 100 to 400, the first row is floor(240 / 32) = 7
    // and the last is floor(540 / 32) + 2 = 18. The two spare rows and columns cover tiles up to
    // three cells in size. A view beside the map leaves first greater than last, and nothing is
    // drawn.
    const int firstRow = std::max(0, static_cast<int>(std::floor((mapHeight - view.getMaxY()) / tile.height)));
    const int lastRow =
        std::min(height_ - 1, static_cast<int>(std::floor((mapHeight - view.getMinY()) / tile.height)) + 2);

    const Color4B tint(getColor(), getOpacity());
    TileMap::TileImage image;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const size_t i = static_cast<size_t>(row) * width_ + column;
            const uint32_t gid = gids_[i];
            if (gid == 0) continue;
            // Bottom-left of the cell; bigger tiles grow up and to the right.
            const float x = tile.width * static_cast<float>(column);
            const float y = mapHeight - tile.height * static_cast<float>(row + 1);
            const bool found = map_.tileImage(gid, image);
            const Size size = image.size.width > 0 ? image.size : tile;
            const Vec2 corners[4] = {nodeToWorld.apply({x, y}), nodeToWorld.apply({x + size.width, y}),
                                     nodeToWorld.apply({x + size.width, y + size.height}),
                                     nodeToWorld.apply({x, y + size.height})};
            if (!found) {
                // The tint is not applied, so a placeholder keeps its colour and alpha in a faded
                // or coloured layer.
                renderer.drawSolidQuad(corners, kMissingTile);
                continue;
            }
            const float tw = static_cast<float>(image.texture->getPixelsWide());
            const float th = static_cast<float>(image.texture->getPixelsHigh());
            float u0 = image.pixels.getMinX() / tw, u1 = image.pixels.getMaxX() / tw;
            float v0 = image.pixels.getMinY() / th, v1 = image.pixels.getMaxY() / th;  // v0: top
            // Corners bottom-left, bottom-right, top-right, top-left.
            Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
            const uint8_t f = flags_[i];
            // The diagonal flip must come first, as the flips do not commute. Diagonal then
            // horizontal is a clockwise quarter turn: the picture's top-left (u0, v0) ends at the
            // top-right corner. The masks are shifted by 28 to match the flags stored in one byte.
            if (f & (TmxLayer::kFlipDiagonal >> 28)) std::swap(uvs[0], uvs[2]);
            if (f & (TmxLayer::kFlipHorizontal >> 28)) {
                std::swap(uvs[0], uvs[1]);
                std::swap(uvs[2], uvs[3]);
            }
            if (f & (TmxLayer::kFlipVertical >> 28)) {
                std::swap(uvs[0], uvs[3]);
                std::swap(uvs[1], uvs[2]);
            }
            renderer.drawQuad(image.texture, corners, uvs, tint);
        }
    }
}

}  // namespace engine
