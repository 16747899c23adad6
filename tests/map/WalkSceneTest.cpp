// The camera and the walking party on a running map: taps, drags and pinches, zoom bounds and
// following, blocked ground, steps and stamina, the offer to go home and death on the road.
#include <cmath>

#include "MapSceneTest.h"
#include "data/LocalLanguage.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/ui/WidgetLayer.h"
#include "map/ScaleLayer.h"
#include "save/TextFormat.h"
#include "support/LogCommits.h"
#include "ui/TipLayer.h"

namespace map_test {
namespace {

constexpr int kPortal = worldmap::objectkind::kPortal;
constexpr int kBlock = worldmap::objectkind::kBlock;
constexpr int kChest = worldmap::objectkind::kResChest;

class WalkSceneTest : public MapSceneTest {
protected:
    // A 24 × 30 map: the portal at (1408, 1408) (the party starts at (1478, 1468)), a block two
    // tiles east of it, a chest far away.
    MapLayer* openTestMap(int id = 1) {
        writeMap(id, 24, 30, {{kPortal, 1408, 1408, ""}, {kBlock, 1664, 1408, ""}, {kChest, 256, 256, ""}});
        return openMap(id);
    }

    engine::Vec2 party(MapLayer* map) const { return map->getSelfSprite()->getPosition(); }

    std::string tipText() const {
        TipLayer* tip = shownTip();
        return tip != nullptr ? tip->getLayout()->getWidgetByName("Label_1")->getDisplayedText().value_or("") : "";
    }

    void confirmTip() {
        engine::Node* button = shownTip()->getLayout()->getWidgetByName("Button_2");
        driver_->tap(
            button->convertToWorldSpace({button->getContentSize().width / 2, button->getContentSize().height / 2}));
        driver_->step(2);
    }

    TipLayer* shownTip() const {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* tip = dynamic_cast<TipLayer*>(child)) return tip;
        return nullptr;
    }
};

TEST_F(WalkSceneTest, TheCameraCentresOnThePartyWhenTheMapOpens) {
    MapLayer* map = openTestMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(party(map), engine::Vec2(1478, 1468));
    EXPECT_TRUE(map->mapPointToScreen(party(map)).equals(engine::Vec2(375, 667), 0.01f));
}

TEST_F(WalkSceneTest, ThePartysPlaceIsSavedForTheNextStartAndUsedOnTheNextEntry) {
    MapLayer* map = openTestMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(engine::Settings::instance().getInt("crashInMap"), 0);  // the map finished opening
    tapMap(map, party(map) + engine::Vec2(-200, 150));
    walkUntilStill(map);
    const engine::Vec2 stood = party(map);
    ASSERT_TRUE(DBUtil::getInstance()->checkpoint());
    MapLayer::saveOpenMapPosition();                                        // what going to the background does
    EXPECT_EQ(test_support::logCommits(DBUtil::getInstance()->path()), 1);  // both coordinates or neither
    EXPECT_EQ(player_->getMacrosCount(counter::kPartyX), static_cast<int>(stood.x));
    EXPECT_EQ(player_->getMacrosCount(counter::kPartyY), static_cast<int>(stood.y));
    leaveMap();
    map = openTestMap();
    EXPECT_EQ(party(map), engine::Vec2(static_cast<float>(static_cast<int>(stood.x)),
                                       static_cast<float>(static_cast<int>(stood.y))));
}

TEST_F(WalkSceneTest, ATapWalksButADragOrAPinchDoesNot) {
    const engine::Vec2 centre(375, 667);
    const struct {
        const char* gesture;
        bool walks;
    } cases[] = {{"tap", true}, {"short drag", true}, {"drag", false}, {"pinch", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gesture);
        MapLayer* map = openTestMap();
        ASSERT_NE(map, nullptr);
        const engine::Vec2 at = map->getPosition();
        const std::string gesture = c.gesture;
        const engine::Vec2 north = centre + engine::Vec2(0, 300);
        if (gesture == "tap") {
            driver_->tap(north);
        } else if (gesture == "short drag") {
            driver_->drag(north, north + engine::Vec2(9, -9), 3);
        } else if (gesture == "drag") {
            driver_->drag(north, north + engine::Vec2(-120, -60), 4);
        } else {
            driver_->pinch(centre, 200, 120, 4);
        }
        driver_->step(2);
        EXPECT_EQ(map->isWalking(), c.walks);
        if (gesture == "drag") {
            EXPECT_TRUE(map->getPosition().equals(at + engine::Vec2(-120, -60), 0.5f));
        }
        if (gesture == "pinch") {
            EXPECT_LT(map->getScale(), 1.0f);
        }
        leaveMap();
    }
}

TEST_F(WalkSceneTest, DraggingStopsAtTheMapEdges) {
    MapLayer* map = openTestMap();
    ASSERT_NE(map, nullptr);
    for (int i = 0; i < 3; ++i) driver_->drag({10, 600}, {740, 600}, 4);  // far right: the left edge
    driver_->step();
    EXPECT_FLOAT_EQ(map->getPositionX(), 0);
    for (int i = 0; i < 4; ++i) driver_->drag({740, 600}, {10, 600}, 4);  // far left: the right edge
    driver_->step();
    EXPECT_FLOAT_EQ(map->getPositionX(), 750 - 24 * 128);
    EXPECT_FALSE(map->isWalking());
}

TEST_F(WalkSceneTest, PinchingStopsAtTheZoomBoundsAndAZoomedOutCameraNoLongerFollows) {
    MapLayer* map = openTestMap();
    ASSERT_NE(map, nullptr);
    const engine::Vec2 centre(375, 667);
    driver_->pinch(centre, 100, 10, 5);  // would be 0.1
    driver_->step();
    EXPECT_FLOAT_EQ(map->getScaleLayer()->getScale(), 0.2f);
    EXPECT_FLOAT_EQ(map->getScale(), 0.2f);
    driver_->pinch(centre, 100, 1000, 5);  // would be 2.0
    driver_->step();
    EXPECT_FLOAT_EQ(map->getScale(), 1.0f);
    driver_->pinch(centre, 200, 100, 5);
    driver_->step();
    EXPECT_FLOAT_EQ(map->getScale(), 0.5f);

    // Zoomed out: the party walks but the camera stays.
    const engine::Vec2 cameraAt = map->getPosition();
    map->selfMove(map->mapPointToScreen(party(map) + engine::Vec2(0, 400)));
    driver_->advance(1.0);
    ASSERT_TRUE(map->isWalking());
    EXPECT_EQ(map->getPosition(), cameraAt);

    // At full size it follows.
    leaveMap();
    map = openTestMap();
    map->selfMove(map->mapPointToScreen(party(map) + engine::Vec2(0, 400)));
    driver_->advance(1.0);
    EXPECT_TRUE(map->mapPointToScreen(party(map)).equals(engine::Vec2(375, 667), 1.0f));
}

TEST_F(WalkSceneTest, TheWalkFacesItsDirectionAndStandsStillOnArrival) {
    MapLayer* map = openTestMap();
    ASSERT_NE(map, nullptr);
    const engine::Vec2 start = party(map);
    tapMap(map, start + engine::Vec2(-300, 0));  // west: the east frames mirrored
    driver_->step(2);
    EXPECT_TRUE(map->isWalking());
    EXPECT_FLOAT_EQ(map->getSelfSprite()->getScaleX(), -1.0f);
    walkUntilStill(map);
    EXPECT_FALSE(map->isWalking());
    EXPECT_TRUE(party(map).equals(start + engine::Vec2(-300, 0), 0.5f));
}

TEST_F(WalkSceneTest, AWalkIntoABlockIsRefusedOrStoppedAtTheBlock) {
    MapLayer* map = openTestMap();
    ASSERT_NE(map, nullptr);
    // The block circle is centred at (1728, 1472).
    tapMap(map, engine::Vec2(1900, 1472));  // beyond the block, straight through it
    walkUntilStill(map);
    EXPECT_FALSE(map->isWalking());
    // The party stops at the first check whose 20-pixel probe meets the circle (edge at 1664).
    EXPECT_GT(party(map).x, 1664 - 20);
    EXPECT_LT(party(map).x, 1664 + 5);
    // Standing there, a tap further east is refused with the blocked notice.
    const engine::Vec2 stopped = party(map);
    tapMap(map, engine::Vec2(1900, 1472));
    driver_->step(2);
    EXPECT_FALSE(map->isWalking());
    EXPECT_EQ(party(map), stopped);
    bool blockedSound = false;
    for (const std::string& call : driver_->audioCalls())
        blockedSound |= call.find("ms/zudang.mp3") != std::string::npos;
    EXPECT_TRUE(blockedSound);
}

TEST_F(WalkSceneTest, EveryThirtyTwoPixelsCostAStepAndTheRestCarriesOver) {
    player_->setMacros(counter::kEncounterFactor, 1);  // no random encounter stops a walk
    MapLayer* map = openTestMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getSteps(), 400);
    EXPECT_EQ(map->getMaxSteps(), 400);
    tapMap(map, party(map) + engine::Vec2(0, 100));
    walkUntilStill(map);
    const int afterFirst = 400 - map->getSteps();
    EXPECT_GE(afterFirst, 2);
    EXPECT_LE(afterFirst, 3);
    EXPECT_EQ(player_->getMacrosCount(counter::kStamina), map->getSteps());
    // Nine more walks of 100 pixels on: 1000 pixels cost at most 31 steps, and the remainders
    // of the walks add up.
    for (int i = 0; i < 9; ++i) {
        tapMap(map, party(map) + engine::Vec2(0, 100));
        walkUntilStill(map);
    }
    // At most one step per check: what is walked beyond waits for the next checks.
    EXPECT_GE(400 - map->getSteps(), 26);
    EXPECT_LE(400 - map->getSteps(), 31);
}

TEST_F(WalkSceneTest, TheLastTwoStepsOfferTheWayHomeAndTheLastOneKills) {
    const struct {
        const char* held;
        int scrolls;
        int gems;
        std::string offer;
    } cases[] = {
        {"a return scroll", 1, 0, formatText(localLanguage(238), 2)},
        {"gems for a scroll (10)", 0, 10, formatText(localLanguage(239), 10, 2)},
        {"neither", 0, 9, formatText(localLanguage(240), 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        player_->setItemCount(itemtype::kGoods, goods::kReturnScroll, c.scrolls);
        player_->setItemCount(itemtype::kGoods, goods::kGems, c.gems);
        player_->setMacros(counter::kStamina, 3);
        MapLayer* map = openTestMap();
        ASSERT_NE(map, nullptr);
        ASSERT_EQ(map->getSteps(), 3);
        EXPECT_FALSE(map->useOneTili());
        ASSERT_NE(shownTip(), nullptr);
        EXPECT_EQ(tipText(), c.offer);
        // Confirming: home with the bag (paying with the scroll or its gems), or the gem page.
        player_->setItemCount(itemtype::kBag, 3, 7);
        player_->setItemCount(itemtype::kGoods, 3, 0);
        confirmTip();
        driver_->advance(1.5);
        const bool home = c.scrolls > 0 || c.gems >= 10;
        EXPECT_EQ(MapLayer::getMapLayer() == nullptr, home);
        EXPECT_EQ(goods(3), home ? 7 : 0);
        EXPECT_EQ(goods(goods::kReturnScroll), 0);
        EXPECT_EQ(goods(goods::kGems), c.scrolls > 0 ? c.gems : c.gems >= 10 ? c.gems - 10 : c.gems);
        if (home) {
            EXPECT_EQ(player_->getMacrosCount(counter::kPartyX), -1);
        }
        leaveMap();
    }
}

TEST_F(WalkSceneTest, WalkingBackOntoThePortalTakesTheBagHome) {
    player_->setMacros(counter::kEncounterFactor, 1);
    player_->setItemCount(itemtype::kBag, goods::kGold, 120);
    player_->setItemCount(itemtype::kGoods, goods::kGold, 0);
    MapLayer* map = openTestMap();
    ASSERT_NE(map, nullptr);
    const engine::Vec2 start = party(map);
    // Standing on the portal where the party starts does not end the expedition.
    tapMap(map, start + engine::Vec2(0, 30));
    walkUntilStill(map);
    ASSERT_EQ(MapLayer::getMapLayer(), map);
    tapMap(map, start + engine::Vec2(0, 250));
    walkUntilStill(map);
    tapMap(map, start);
    walkUntilStill(map);
    driver_->advance(1.5);
    EXPECT_EQ(MapLayer::getMapLayer(), nullptr);
    EXPECT_EQ(goods(goods::kGold), 120);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kBag, goods::kGold), 0);
}

TEST_F(WalkSceneTest, AStepFromTwoOffersAgainAndAStepFromOneKillsTheParty) {
    player_->setMacros(counter::kStamina, 2);
    player_->setMacros(counter::kEncounterFactor, 1);
    player_->setItemCount(itemtype::kGoods, goods::kGems, 0);
    player_->setItemCount(itemtype::kSoldiersMarching, 5001, 30);
    player_->setItemCount(itemtype::kBag, goods::kGold, 500);
    MapLayer* map = openTestMap();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->useOneTili());
    EXPECT_EQ(map->getSteps(), 1);
    ASSERT_NE(shownTip(), nullptr);
    EXPECT_EQ(tipText(), formatText(localLanguage(240), 1));
    shownTip()->removeFromParent();

    // The last step walked: the party dies on the road.
    player_->setMacros(counter::kPartyX, 900);
    player_->setMacros(counter::kPartyY, 900);
    tapMap(map, party(map) + engine::Vec2(0, 200));
    walkUntilStill(map);
    EXPECT_EQ(map->getSteps(), 0);
    EXPECT_FALSE(map->isWalking());
    EXPECT_EQ(player_->getMacrosCount(counter::kStamina), 0);
    EXPECT_EQ(player_->getMacrosCount(counter::kPartyX), -1);
    EXPECT_EQ(player_->getMacrosCount(counter::kPartyY), -1);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kSoldiersMarching, 5001), 0);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kBag, goods::kGold), 0);
    ASSERT_NE(shownTip(), nullptr);
    EXPECT_EQ(tipText(), localLanguage(246));

    // Confirming goes home; the next expedition starts at the portal.
    confirmTip();
    driver_->advance(1.5);
    EXPECT_EQ(MapLayer::getMapLayer(), nullptr);
    player_->setMacros(counter::kStamina, 400);
    map = openTestMap();
    EXPECT_EQ(party(map), engine::Vec2(1478, 1468));
}

}  // namespace
}  // namespace map_test
