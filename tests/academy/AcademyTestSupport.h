// Shared fixture of the academy tests: the map-scene fixture (a fresh game on the fixture tables,
// a test driver, the layouts and placeholder art, a trusted clock) with a running scene, the
// academy built and helpers for the rules the technologies change.
#pragma once

#include "academy/KejiRules.h"
#include "save/BuildingIds.h"
#include "map/MapSceneTest.h"

namespace academy_test {

class AcademyTest : public map_test::MapSceneTest {
protected:
    void SetUp() override {
        MapSceneTest::SetUp();
        addShippedLayouts();
        driver_->runScene(engine::Scene::create());
        driver_->step();
        setAcademyLevel(1);
    }

    void setAcademyLevel(int level) { player_->setItemCount(itemtype::kBuildingLevel, building::kAcademy, level); }
    int state(int id) const { return player_->getItemCountOnly(itemtype::kTechState, id); }
    int gold() const { return goods(goods::kGold); }
    int gems() const { return goods(goods::kGems); }
    int now() const { return NetTime::getIns()->getTime(); }
};

}  // namespace academy_test
