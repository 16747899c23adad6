// The shipped first map played through as a player would: walk from the portal to each
// stronghold in turn (around blocks, through whatever stands in the way), pay, read the
// stories, win the battles, and come out with map 2 open and the map explored as far as walked.
#include <algorithm>

#include "MapSceneTest.h"
#include "battle/WinLayer.h"
#include "engine/ui/WidgetLayer.h"
#include "story/Dialogue.h"

namespace map_test {
namespace {

class Map1PlaythroughTest : public MapSceneTest {
protected:
    bool useContent() const override { return true; }

    engine::Scene* running() const { return engine::Director::getInstance()->getRunningScene(); }

    // Dismisses stories, fights battles to their end and closes their victory screens until the
    // map waits for the player again; false when a battle was lost.
    bool settle(MapLayer* map) {
        for (int guard = 0; guard < 400; ++guard) {
            driver_->step(2);
            if (running()->getChildByTag(Dialogue::kSceneTag) != nullptr) {
                driver_->tap({375, 300});
                continue;
            }
            if (FightLayer* fight = shownBattle()) {
                for (int second = 0; second < 300 && !fight->isOver(); ++second) driver_->advance(1);
                WinLayer* win = nullptr;
                for (engine::Node* child : fight->getChildren())
                    if (auto* w = dynamic_cast<WinLayer*>(child)) win = w;
                if (win == nullptr) return false;
                engine::Node* button = win->getLayout()->getWidgetByName("Button_1");
                driver_->tap(button->convertToWorldSpace(
                    {button->getContentSize().width / 2, button->getContentSize().height / 2}));
                continue;
            }
            if (map->isIdle()) return true;
            driver_->advance(0.5);
        }
        return false;
    }

    // Walks to `target`: straight when it can, else around the block, one leg after the other.
    void walkTo(MapLayer* map, const engine::Vec2& target) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            const engine::Vec2 from = map->getSelfSprite()->getPosition();
            if (from.distance(target) < 40) return;
            const engine::Vec2 corner =
                attempt % 2 == 0 ? engine::Vec2(target.x, from.y) : engine::Vec2(from.x, target.y);
            tapMap(map, attempt == 0 ? target : corner);
            walkUntilStill(map, 30);
            ASSERT_TRUE(settle(map));
            if (attempt > 0) {
                tapMap(map, target);
                walkUntilStill(map, 30);
                ASSERT_TRUE(settle(map));
            }
        }
    }
};

TEST_F(Map1PlaythroughTest, FromThePortalThroughEveryStrongholdToMap2) {
    player_->setMacros(counter::kEncounterFactor, 1);
    player_->setItemCount(itemtype::kSoldiersMarching, 5001, 5000);
    player_->setItemCount(itemtype::kGoods, 5, 200);  // provisions for the entry costs
    player_->setMacros(counter::kMaxStamina, 5000);
    player_->setMacros(counter::kStamina, 5000);
    MapLayer* map = openMap(1);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(settle(map));  // the first-entry story

    std::vector<std::pair<int, engine::Vec2>> entrances;
    for (const auto& [key, object] : map->getObjects())
        if (object.kind == worldmap::objectkind::kEntrance)
            entrances.push_back({object.sprite->getTag(), engine::Vec2(static_cast<float>(key.first + 60),
                                                                       static_cast<float>(key.second + 60))});
    std::sort(entrances.begin(), entrances.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ASSERT_EQ(entrances.size(), 3u);

    for (const auto& [id, at] : entrances) {
        SCOPED_TRACE("stronghold " + std::to_string(id));
        walkTo(map, at);
        if (HasFatalFailure()) return;
        EXPECT_EQ(player_->getJudianStatus(1, static_cast<int>(at.x) - 60, static_cast<int>(at.y) - 60), 2);
    }
    EXPECT_TRUE(player_->isMapOpen(2));
    EXPECT_EQ(MapLayer::getMapLayer(), map);
    EXPECT_GT(map->getExploreDone(), 3);
}

}  // namespace
}  // namespace map_test
