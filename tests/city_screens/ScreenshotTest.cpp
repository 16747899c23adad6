// Pictures of the city and of the domestic hall panel with the shipped texts, written into the
// build tree (tests/city_screens/*.png) for people to look at.
#include <filesystem>
#include <string>

#include "CityScreenTest.h"
#include "city/BNeizhengLayer.h"
#include "heroes/ZhushouHeroLayer.h"
#include "city/CastleLoop.h"
#include "engine/scene/Label.h"

namespace city_test {
namespace {

class CityScreenshotTest : public CityScreenTest {
protected:
    bool useContentTables() const override { return true; }
    bool render() const override { return true; }

    static std::string picture(const char* name) {
        const std::filesystem::path dir = std::filesystem::path(BRENMARCH_BINARY_DIR) / "tests" / "city_screens";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }
};

TEST_F(CityScreenshotTest, CityAndDomesticHall) {
    ASSERT_NE(driver_->renderer(), nullptr) << "no offscreen renderer";
    for (int id : {2, 3, 4, 5, 7, 8, 9, 11, 30, 31, 32, 33}) {
        player_->buildBuilding(id);
    }
    player_->unlockBuilding(10);
    resetCastleLoop();
    engine::Director::getInstance()->setFrameHook(castleLoop);
    showCity();
    driver_->advance(3);
    const std::string city = picture("city.png");
    ASSERT_TRUE(driver_->screenshot(city));
    EXPECT_GT(std::filesystem::file_size(city), 10000u);

    tapWidget(button(1));
    auto* hall = dynamic_cast<BNeizhengLayer*>(this->city()->getChildByTag(BNeizhengLayer::kTag));
    ASSERT_NE(hall, nullptr);
    driver_->advance(1);
    // The right subtitle counts down to the next gold payout, every second.
    const std::string countdown = hall->getPage()->getRightTitle()->getString();
    EXPECT_EQ(countdown.rfind("下次收获：0分", 0), 0u) << countdown;
    const std::string shot = picture("domestic_hall.png");
    ASSERT_TRUE(driver_->screenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    engine::Director::getInstance()->setFrameHook(nullptr);
    resetCastleLoop();
}

}  // namespace
}  // namespace city_test
