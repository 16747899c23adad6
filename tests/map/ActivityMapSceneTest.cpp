// The daily activity map (24): what its chests give by weekday, and the chests coming back after
// the day of the first one taken.
#include "MapSceneTest.h"
#include "net/NetTime.h"

namespace map_test {
namespace {

constexpr int kPortal = worldmap::objectkind::kPortal;
constexpr int kChest = worldmap::objectkind::kResChest;
constexpr int kActivityMap = worldmap::kActivityMap;
// Objects on the map are looked up by their exact corner position, so the count checks below need
// the same numbers that writeMap was given.
constexpr int kChestX = 1664;
constexpr int kRowY = 1408;

class ActivityMapSceneTest : public MapSceneTest {
protected:
    void SetUp() override {
        MapSceneTest::SetUp();
        writeMap(kActivityMap, 24, 30,
                 {{kPortal, 1408, kRowY, ""}, {kChest, kChestX, kRowY, ""}, {kChest, kChestX + 256, kRowY, ""}});
    }

    // Taps 60 pixels in from the chest's left edge at the party's own height, so the walk is
    // level; the chest is opened only once that walk has run.
    void openChest(MapLayer* map, int x) {
        tapMap(map, engine::Vec2(static_cast<float>(x + 60), map->getSelfSprite()->getPositionY()));
        walkUntilStill(map);
    }

    int heroes() { return static_cast<int>(player_->getAllHeroVector(0).size()); }
};

TEST_F(ActivityMapSceneTest, EachWeekdayHasItsChestAndTheChestsComeBackTheNextDay) {
    struct Gain {
        int bagGold, bagGems, bagEquipment, heroes;
    };
    // Seven passes, each a day later, meet every weekday once whatever day the clock starts on.
    // The same player goes through all of them, so a chest taken yesterday must be there again
    // today.
    for (int day = 0; day < 7; ++day) {
        const int weekday = NetTime::getIns()->getWeekDayIndex();
        SCOPED_TRACE("weekday " + std::to_string(weekday));
        // With the bag emptied, its counts below are this chest's gain alone. Heroes are not
        // cleared, so their gain is taken as a difference.
        player_->clearItems(itemtype::kBag);
        const int heroesBefore = heroes();
        MapLayer* map = openMap(kActivityMap);
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->getObjects().size(), 3u) << "the chests are back";
        openChest(map, kChestX);
        EXPECT_EQ(map->getObjects().count({kChestX, kRowY}), 0u);
        Gain gain{player_->getItemCountOnly(itemtype::kBag, goods::kGold),
                  player_->getItemCountOnly(itemtype::kBag, goods::kGems), 0, heroes() - heroesBefore};
        for (const DbRow& row : player_->getItemVector(itemtype::kBag))
            if (std::stoi(row.at("id")) < 0) ++gain.bagEquipment;
        // Weekdays count from 1 to 7, so an index of 0 lands in the default and fails.
        switch (weekday) {
            case 1:
            case 3:
            case 5: EXPECT_TRUE(gain.bagGold >= 50 && gain.bagGold <= 100) << gain.bagGold; break;
            case 2:
            case 4: EXPECT_TRUE(gain.bagGems >= 2 && gain.bagGems <= 5) << gain.bagGems; break;
            case 6: EXPECT_EQ(gain.bagEquipment, 1); break;
            case 7: EXPECT_EQ(gain.heroes, 1); break;
            default: ADD_FAILURE() << "no weekday";
        }
        // The same day the opened chest stays gone.
        leaveMap();
        map = openMap(kActivityMap);
        EXPECT_EQ(map->getObjects().count({kChestX, kRowY}), 0u);
        // The untouched chest shows that the map did get its objects again and only the opened one
        // is withheld.
        EXPECT_EQ(map->getObjects().count({kChestX + 256, kRowY}), 1u);
        leaveMap();
        // The day changes only after the map is left, so the next opening is the first to see it.
        driver_->clock().advance(24 * 3600);
    }
}

}  // namespace
}  // namespace map_test
