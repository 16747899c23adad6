// A Tiled map as a node: one child per tile layer (drawn below every other child), object
// groups as read from the file. Anchored at its bottom-left corner; content size = map pixels.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tmx/TmxMap.h"

namespace engine {

class Texture2D;
class TileMap;

// One tile layer. Tile coordinates count columns from the left and rows from the top.
class TileMapLayer : public Node {
public:
    TileMapLayer(TileMap& map, const TmxLayer& layer);

    const std::string& getLayerName() const { return name_; }
    Size getLayerSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }

    // 0 for an empty cell or a coordinate outside the layer.
    uint32_t getTileGIDAt(int column, int row) const;
    // Ignored outside the layer. Flip flags of the cell are cleared.
    void setTileGID(uint32_t gid, int column, int row);
    void removeTileAt(int column, int row) { setTileGID(0, column, row); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    bool inside(int column, int row) const { return column >= 0 && row >= 0 && column < width_ && row < height_; }

    TileMap& map_;  // the parent; outlives its layers
    std::string name_;
    int width_;
    int height_;
    std::vector<uint32_t> gids_;
    std::vector<uint8_t> flags_;
};

class TileMap : public Node {
public:
    // nullptr when the map cannot be read; the reason is logged (file, place, why).
    static TileMap* create(const std::string& tmxPath);
    TileMap(TmxMap map, std::string path);
    ~TileMap() override;

    // In tiles, and in pixels per tile.
    Size getMapSize() const { return Size(static_cast<float>(map_.width), static_cast<float>(map_.height)); }
    Size getTileSize() const { return Size(static_cast<float>(map_.tileWidth), static_cast<float>(map_.tileHeight)); }
    const std::string& getPath() const { return path_; }

    TileMapLayer* getLayer(const std::string& name) const;
    const std::vector<TileMapLayer*>& getLayers() const { return layers_; }
    // Objects with y from the map's bottom edge; nullptr when absent.
    const TmxObjectGroup* getObjectGroup(const std::string& name) const { return map_.objectGroup(name); }
    const TmxProperties& getProperties() const { return map_.properties; }

    // Drawing support for the layers: where a gid's picture is. false when the gid belongs to no
    // tileset or its picture is missing (then the tile is drawn as a placeholder).
    struct TileImage {
        Texture2D* texture = nullptr;
        Rect pixels;  // in the texture, y from the top
        Size size;    // drawn size
    };
    bool tileImage(uint32_t gid, TileImage& out);

private:
    Texture2D* tilesetTexture(size_t tilesetIndex);

    TmxMap map_;
    std::string path_;
    std::vector<TileMapLayer*> layers_;  // children
    std::vector<Texture2D*> textures_;   // retained, per tileset; nullptr until loaded or missing
    std::vector<bool> textureTried_;
};

}  // namespace engine
