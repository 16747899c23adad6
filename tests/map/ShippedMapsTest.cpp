// Every shipped world map opens on a new save: the party stands on its portal, and every camp,
// chest and stronghold entrance of its object layer is on the map (each camp with a monster of
// the map's pool).
#include "MapSceneTest.h"
#include "engine/tilemap/TileMap.h"

namespace map_test {
namespace {

class ShippedMapsTest : public MapSceneTest {
protected:
    bool useContent() const override { return true; }
};

TEST_F(ShippedMapsTest, EveryMapOpensWithAllItsObjects) {
    player_->setMacros(counter::kMaxTeamPower, 3000);  // map 17's pool follows the party's power
    for (int id = worldmap::kFirstMap; id <= worldmap::kLastMap; ++id) {
        SCOPED_TRACE("map " + std::to_string(id));
        driver_->clearLog();
        MapLayer* map = openMap(id);
        ASSERT_NE(map, nullptr);
        int shown = 0;
        for (const engine::TmxObject& object : map->getTileMap()->getObjectGroup(worldmap::kObjectGroup)->objects) {
            const int kind = static_cast<int>(object.gid);
            if (kind == worldmap::objectkind::kShadow || kind == worldmap::objectkind::kBlock) continue;
            if (id == worldmap::kActivityMap && kind != worldmap::objectkind::kPortal &&
                kind != worldmap::objectkind::kResChest)
                continue;
            ++shown;
        }
        EXPECT_EQ(map->getObjects().size(), static_cast<size_t>(shown));
        EXPECT_GT(map->getExploreTotal(), 0);
        EXPECT_FALSE(driver_->logContains("has no monster"));
        for (const auto& [key, object] : map->getObjects()) {
            if (object.kind != worldmap::objectkind::kCamp) continue;
            const std::vector<int>& pool = map->getMonsterPool();
            EXPECT_NE(std::find(pool.begin(), pool.end(), object.sprite->getTag()), pool.end())
                << key.first << "," << key.second;
        }
        leaveMap();
    }
}

}  // namespace
}  // namespace map_test
