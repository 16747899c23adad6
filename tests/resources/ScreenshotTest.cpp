// Pictures of the resource-point screen with an owned row counting down, the workshop panel and
// both field camps, with the shipped texts, written into the build tree (tests/resources/*.png).
#include <filesystem>
#include <string>

#include "city/CastleLoop.h"
#include "city_screens/CityScreenTest.h"
#include "resources/FieldCampPanel.h"
#include "resources/GongfangLayer.h"
#include "resources/ZiyuanLayer.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace city_test {
namespace {

// Renders the resource screens with the shipped texts and saves a picture of each, so a person can
// look at them after the run. The test builds up a player with workshops, an owned point and both
// camp keys, then opens one panel at a time, lets it settle, and shoots it. Each city panel is
// removed before the next button is tapped, so that it does not cover the city. The castle loop
// runs as the director's frame hook meanwhile and has to be taken off at the end.
class ResourceScreenshotTest : public CityScreenTest {
protected:
    bool useContentTables() const override { return true; }
    bool render() const override { return true; }

    // Creates the output folder on demand. The size floor of 10000 bytes catches a file that was
    // written but holds next to no picture. A failed ASSERT here leaves this helper, not the
    // calling test.
    void shoot(const char* name) {
        const std::filesystem::path dir = std::filesystem::path(BRENMARCH_BINARY_DIR) / "tests" / "resources";
        std::filesystem::create_directories(dir);
        const std::string file = (dir / name).string();
        ASSERT_TRUE(driver_->screenshot(file)) << file;
        EXPECT_GT(std::filesystem::file_size(file), 10000u) << file;
    }
};

TEST_F(ResourceScreenshotTest, PointsWorkshopsAndCamps) {
    ASSERT_NE(driver_->renderer(), nullptr) << "no offscreen renderer";
    player_->unlockMap(2);
    player_->unlockMap(3);
    player_->buildBuilding(8);
    player_->buildBuilding(10);
    player_->buildBuilding(11);
    player_->buildBuilding(12);
    // Owning the first point of the offer gives the screen a row with a running countdown.
    player_->ownZiyuandian(rowInt(player_->getZiyuandianVector(-1).front(), "seq"));
    resetCastleLoop();
    // The loop is reset before it is hooked in, so it starts without state from an earlier test.
    engine::Director::getInstance()->setFrameHook(castleLoop);
    showCity();
    driver_->advance(2);

    tapWidget(button(8));
    driver_->advance(2);
    ASSERT_NE(city()->getChildByTag(MainCityLayer::kResourceOfficeTag), nullptr);
    shoot("resource_points.png");
    city()->removeChildByTag(MainCityLayer::kResourceOfficeTag);

    tapWidget(button(6));
    driver_->advance(2);
    ASSERT_NE(city()->getChildByTag(MainCityLayer::kWorkshopTag), nullptr);
    shoot("workshops.png");
    city()->removeChildByTag(MainCityLayer::kWorkshopTag);

    player_->setItemCount(itemtype::kGoods, goods::kFieldTavernKey, 1);
    player_->setItemCount(itemtype::kGoods, goods::kFieldBarracksKey, 1);
    // Heroes 1, 2 and 3 fill the first three slots; zero leaves the other three empty.
    for (int slot = 1; slot <= 6; ++slot) player_->setItemCount(itemtype::kFieldTavernSlot, slot, slot <= 3 ? slot : 0);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    FieldCampPanel* tavern = FieldCampPanel::openFieldCamp(135, scene);
    ASSERT_NE(tavern, nullptr);
    driver_->advance(1);
    shoot("field_tavern.png");
    tavern->removeSelf();
    FieldCampPanel* barracks = FieldCampPanel::openFieldCamp(127, scene);
    ASSERT_NE(barracks, nullptr);
    driver_->advance(1);
    shoot("field_barracks.png");
    // The director outlives this test, so the hook would go on running in later ones if it were
    // left in place.
    engine::Director::getInstance()->setFrameHook(nullptr);
    resetCastleLoop();
}

}  // namespace
}  // namespace city_test
