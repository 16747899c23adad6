// Pictures of the two sign-in pop-ups and of the achievement page with the shipped texts, written
// into the build tree (tests/rewards/*.png) for people to look at.
#include <filesystem>
#include <string>

#include "RewardsTest.h"
#include "rewards/Chengjiu.h"
#include "rewards/DayRewardLayer.h"
#include "rewards/MonthRewardLayer.h"

namespace rewards_test {
namespace {

class RewardsScreenshotTest : public RewardsTest {
protected:
    bool useContentTables() const override { return true; }
    bool render() const override { return true; }

    void shoot(const char* name) {
        const std::filesystem::path dir = std::filesystem::path(BRENMARCH_BINARY_DIR) / "tests" / "rewards";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / name).string();
        ASSERT_TRUE(driver_->screenshot(path)) << path;
        EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
    }
};

TEST_F(RewardsScreenshotTest, SignInPopupsAndTheAchievementPage) {
    ASSERT_NE(driver_->renderer(), nullptr) << "no offscreen renderer";
    player_->buildBuilding(2);
    // Day 4 of the streak and day 14 of the tally are due.
    player_->setMacros(counter::kSignInDay, 3);
    player_->setMacros(counter::kNextSignIn, now() - 60);
    player_->setMacros(counter::kMonthlySignInDay, 13);
    player_->setMacros(counter::kNextMonthlySignIn, now() - 60);
    showCity();
    driver_->advance(0.5);

    tapWidget(city()->getChildByTag(MainCityLayer::kQiandaoTag)->getChildren().front());
    auto* week = dynamic_cast<DayRewardLayer*>(city()->getChildByTag(MainCityLayer::kDayRewardTag));
    ASSERT_NE(week, nullptr);
    EXPECT_EQ(week->getSignIn().day, 4);
    driver_->advance(0.5);
    shoot("day_reward.png");

    tapWidget(week->getLayout()->getWidgetByName("Button_1"));
    auto* month = dynamic_cast<MonthRewardLayer*>(city()->getChildByTag(MonthRewardLayer::kTag));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->getSignIn().day, 14);
    driver_->advance(6);  // the tips of the bundle's goods have risen away
    shoot("month_reward.png");
    month->close();

    // Claimed goals among open ones with some progress.
    for (int id : {1, 4, 10, 16, 29, 33}) {
        player_->getAchieve(id);
    }
    player_->setMacros(counter::kTrialWins, 4);
    player_->setMacros(counter::kGamblesWon, 3);
    player_->setSystemConfig(2, "banhaoReviewing&no");
    driver_->advance(6);  // the claims' toasts and tips have gone
    tapWidget(button(2));
    ASSERT_NE(city()->getChildByTag(MainCityLayer::kAchievementsTag), nullptr);
    driver_->advance(0.5);
    shoot("achievements.png");
}

}  // namespace
}  // namespace rewards_test
