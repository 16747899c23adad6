// Pictures of the barracks, the recruitment pop-up, the map selection and both lineup pages with
// the shipped texts, written into the build tree (tests/expedition/*.png) for people to look at.
#include <filesystem>
#include <string>

#include "city_screens/CityScreenTest.h"
#include "engine/scene/Menu.h"
#include "map/BigMapLayer.h"
#include "save/BuildingIds.h"
#include "save/HeroData.h"
#include "save/SaveIds.h"
#include "story/Dialogue.h"
#include "troops/BSoliderUpdateLayer.h"
#include "troops/HeroChooseLayerFight.h"
#include "troops/SoliderChooseLayer.h"
#include "troops/SoliderItem.h"

namespace {

// Walks through the expedition pages with the shipped tables and a real renderer and saves a
// picture of each. The first test prepares a save, then goes from the barracks over the map
// selection to the hero and soldier lineups; each page is opened from the one before, so the order
// of steps matters. The second shows two lines of one dialogue. Beyond the pointer checks, the
// pictures are judged only by their file size.
class ExpeditionScreenshotTest : public city_test::CityScreenTest {
protected:
    bool useContentTables() const override { return true; }
    bool render() const override { return true; }

    // Creates the output directory on each call, which does nothing when it already exists, and
    // returns the full path of the picture.
    static std::string picture(const char* name) {
        const std::filesystem::path dir = std::filesystem::path(BRENMARCH_BINARY_DIR) / "tests" / "expedition";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }

    // Lets a second pass so the page has settled, then saves it. The floor of 10000 bytes catches
    // an empty or nearly uniform picture. A failed ASSERT ends only this helper, not the calling
    // test.
    void shoot(const char* name) {
        driver_->advance(1);
        const std::string shot = picture(name);
        ASSERT_TRUE(driver_->screenshot(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 10000u);
    }

    // A hero is gained in two steps: the candidate is filled from the template first and then
    // taken into the save.
    void ownHero(int templateId) {
        JiuguanHeroData candidate;
        player_->createJiuguanHero(templateId, 3, &candidate);
        player_->ownInitHero(&candidate);
    }
};

TEST_F(ExpeditionScreenshotTest, BarracksMapSelectionAndLineups) {
    ASSERT_NE(driver_->renderer(), nullptr) << "no offscreen renderer";
    player_->buildBuilding(building::kBarracks);
    player_->buildBuilding(building::kBarracks);
    player_->setItemCount(itemtype::kGoods, goods::kGold, 5000);
    player_->setItemCount(itemtype::kSoldiersHome, 5001, 30);
    player_->setItemCount(itemtype::kSoldiersHome, 5002, 12);
    player_->unlockMap(2);
    // Exploration is stored per map at kExploration + map number; 95 % on map 1 puts a reward on
    // the selection page.
    player_->setMacros(counter::kExploration + 1, 95);
    ownHero(2);
    ownHero(5);
    showCity();
    driver_->advance(1);

    tapWidget(button(4));
    shoot("barracks.png");
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Added to the scene by hand, with the depth and tag that SoliderItem defines for this pop-up,
    // instead of through a tap in the list.
    BSoliderUpdateLayer* recruit = BSoliderUpdateLayer::create();
    recruit->setId(5002);
    scene->addChild(recruit, SoliderItem::kRecruitPopupDepth, SoliderItem::kRecruitPopupTag);
    shoot("recruit.png");
    recruit->close();
    // The barracks page is taken away so that it does not cover the city button tapped next.
    city()->removeChildByTag(MainCityLayer::kBarracksTag);

    tapWidget(button(13));
    auto* selection = dynamic_cast<BigMapLayer*>(city()->getChildByTag(MainCityLayer::kBigMapTag));
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(selection->getMapButton(1), nullptr);
    shoot("map_selection.png");

    selection->onTouchMenu(selection->getMapButton(1));
    auto* heroes = dynamic_cast<HeroChooseLayerFight*>(city()->getChildByTag(BigMapLayer::kHeroLineupTag));
    ASSERT_NE(heroes, nullptr);
    // Button_2 fills the lineup. This has to come before Button_1, because the soldier page does
    // not open without leadership from placed heroes.
    heroes->touchTarget(heroes->getLayout()->getWidgetByName("Button_2"));
    shoot("hero_lineup.png");

    heroes->touchTarget(heroes->getLayout()->getWidgetByName("Button_1"));
    SoliderChooseLayer* soldiers = SoliderChooseLayer::getSoliderChoooseLayer();
    ASSERT_NE(soldiers, nullptr);
    soldiers->touchTarget(soldiers->getLayout()->getWidgetByName("Button_2"));
    shoot("soldier_lineup.png");
}

TEST_F(ExpeditionScreenshotTest, StoryLinesOnBothSides) {
    ASSERT_NE(driver_->renderer(), nullptr) << "no offscreen renderer";
    showCity();
    driver_->advance(1);
    // Two lines of the same dialogue, 4, are shown one after the other; they supply the left and
    // the right picture.
    showDialogue(4, 1);
    shoot("dialogue_left.png");
    showDialogue(4, 2);
    shoot("dialogue_right.png");
}

}  // namespace
