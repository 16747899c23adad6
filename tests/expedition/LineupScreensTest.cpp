// The hero and soldier lineups and the map selection: placing and removing heroes, the party
// going home, departure with and without a callback, exploration rewards, the walled map asking first.
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/LoadingLayer.h"
#include "city_screens/CityScreenTest.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableRecords.h"
#include "data/TableTexts.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/ui/Slider.h"
#include "heroes/HeroChooseList.h"
#include "map/BigMapLayer.h"
#include "map/ExplorationRewards.h"
#include "net/NetTime.h"
#include "save/BuildingIds.h"
#include "save/HeroData.h"
#include "save/SaveIds.h"
#include "troops/HeroChooseLayerFight.h"
#include "troops/SoliderChooseLayer.h"
#include "troops/SoliderUpItem.h"
#include "troops/SoliderUpList.h"
#include "ui/HeroItem.h"
#include "ui/TipLayer.h"
#include "ui/TitleLayer.h"
#include "ui/VisibleRect.h"

namespace {

// Plays the way from the city over the map selection to the hero and soldier lineups and on to
// departure, checking the save after each step. Counters and item counts are prepared first,
// because the pages open or refuse according to them: soldiers at home for the hero lineup,
// leadership from placed heroes for the soldier lineup. Pages are found by tag on the city, or
// through SoliderChooseLayer's static accessor. Some steps are real taps and drags, others call
// the page's handler directly.
class LineupScreensTest : public city_test::CityScreenTest {
protected:
    // The departure callback is static and outlives the page, so it is cleared before and after
    // each test; one left over would replace the normal departure.
    void SetUp() override {
        CityScreenTest::SetUp();
        SoliderChooseLayer::clearCallback();
    }
    void TearDown() override {
        SoliderChooseLayer::clearCallback();
        CityScreenTest::TearDown();
    }

    // Returns the new hero's seq, the key by which the tests ask about lineup positions.
    int ownHero(int templateId) {
        JiuguanHeroData candidate;
        player_->createJiuguanHero(templateId, 3, &candidate);
        return player_->ownInitHero(&candidate);
    }

    engine::ui::Widget* widget(BLayer* page, const char* name) { return page->getLayout()->getWidgetByName(name); }

    // The city with the map selection open and map 1 chosen: the hero lineup.
    HeroChooseLayerFight* openHeroLineup() {
        // Needs soldiers at home beforehand: without them the selection stays open and this
        // returns nullptr. The steps in between let the city and the new page run a frame.
        showCity();
        driver_->step();
        tapWidget(button(13));
        auto* selection = dynamic_cast<BigMapLayer*>(city()->getChildByTag(MainCityLayer::kBigMapTag));
        EXPECT_NE(selection, nullptr);
        if (selection == nullptr) return nullptr;
        selection->onTouchMenu(selection->getMapButton(1));
        driver_->step();
        return dynamic_cast<HeroChooseLayerFight*>(city()->getChildByTag(BigMapLayer::kHeroLineupTag));
    }
};

TEST_F(LineupScreensTest, ExplorationRewardsArePaidOncePerStep) {
    struct Case {
        int percent;
        bool taken90;
        bool taken100;
        int gems;
        bool marks90;
        bool marks100;
    };
    // The first reward starts above 90, not at it: 90 pays nothing and 91 pays 20. Reaching 100
    // with neither taken pays both at once, 20 + 40 = 60, and marks both. A step already taken
    // pays nothing and is not marked again.
    const Case cases[] = {
        {90, false, false, 0, false, false}, {91, false, false, 20, true, false}, {99, false, false, 20, true, false},
        {95, true, false, 0, false, false},  {100, true, false, 40, false, true}, {100, false, false, 60, true, true},
        {100, true, true, 0, false, false},  {50, false, false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.percent) + (c.taken90 ? " 90 taken" : "") + (c.taken100 ? " 100 taken" : ""));
        const exploration::Reward reward = exploration::rewardFor(c.percent, c.taken90, c.taken100);
        EXPECT_EQ(reward.gems, c.gems);
        EXPECT_EQ(reward.marks90, c.marks90);
        EXPECT_EQ(reward.marks100, c.marks100);
        // The offer and the payment must agree: a reward is offered exactly when it would pay
        // gems.
        EXPECT_EQ(exploration::rewardOffered(c.percent, c.taken90, c.taken100), c.gems > 0);
    }

    // A map at 95 %: 20 gems once, then nothing until 100 %, then 40.
    const int gems = player_->getItemCount(itemtype::kGoods, goods::kGems);
    // Unlike rewardFor, takeReward remembers in the save what map 3 has been paid, so the repeated
    // calls return 0.
    EXPECT_EQ(exploration::takeReward(3, 95).gems, 20);
    EXPECT_EQ(exploration::takeReward(3, 95).gems, 0);
    EXPECT_EQ(exploration::takeReward(3, 100).gems, 40);
    EXPECT_EQ(exploration::takeReward(3, 100).gems, 0);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGems), gems + 60);
}

TEST_F(LineupScreensTest, MapSelectionShowsOpenMapsWithTheirLabelsAndPaysTheReward) {
    player_->unlockMap(2);
    player_->unlockMap(5);
    // The percentage for map n is stored at kExploration + n, so these lines set maps 1 and 2.
    player_->setMacros(counter::kExploration + 1, 95);
    player_->setMacros(counter::kExploration + 2, 40);
    showCity();
    driver_->step();
    tapWidget(button(13));
    auto* selection = dynamic_cast<BigMapLayer*>(city()->getChildByTag(MainCityLayer::kBigMapTag));
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(player_->isMapOpen(17));  // with map 5
    EXPECT_TRUE(player_->isMapOpen(24));  // with map 2
    EXPECT_NE(selection->getMapButton(17), nullptr);
    // Map 17 is open and gets a button but no label, while map 3 was never unlocked and has no
    // button at all.
    EXPECT_EQ(selection->getMapLabel(17), nullptr);
    EXPECT_EQ(selection->getMapButton(3), nullptr);
    // The label is text 441 and the percentage. At 40 % no reward is due, so map 2 has no reward
    // button.
    EXPECT_EQ(selection->getMapLabel(2)->getString(), "L441 40 %");
    EXPECT_EQ(selection->getRewardButton(2), nullptr);
    ASSERT_NE(selection->getRewardButton(1), nullptr);

    const int gems = player_->getItemCount(itemtype::kGoods, goods::kGems);
    // The handler gets the button itself, which tells it the map. Claiming pays 20 gems, removes
    // the button and leaves the mark at kExplore90Claimed + 1.
    selection->onRewardTouch(selection->getRewardButton(1));
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGems), gems + 20);
    EXPECT_EQ(selection->getRewardButton(1), nullptr);
    EXPECT_GT(player_->getMacrosCount(counter::kExplore90Claimed + 1), 0);
}

TEST_F(LineupScreensTest, TheDailyMapShowsTheWeekdayAndMapsAbove24GetNoButton) {
    // The overview holds maps 1, 24 and 25; every map is open.
    const std::string dir = dir_ + "overview/";
    // A small overview map is written into the test's own directory and added to the search paths
    // before the city is shown. Its three point objects are named by map number.
    std::filesystem::create_directories(dir + "data");
    std::ofstream(dir + "data/bigmap.tmx")
        << "<?xml version=\"1.0\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" width=\"2\" height=\"2\" "
           "tilewidth=\"100\" tileheight=\"100\" infinite=\"0\">\n <objectgroup id=\"1\" name=\"objects\">\n"
           "  <object id=\"1\" name=\"1\" x=\"100\" y=\"100\"><point/></object>\n"
           "  <object id=\"2\" name=\"24\" x=\"200\" y=\"100\"><point/></object>\n"
           "  <object id=\"3\" name=\"25\" x=\"300\" y=\"100\"><point/></object>\n </objectgroup>\n</map>\n";
    engine::FileService::instance().addSearchPath(dir, true);
    // Opening each of the 25 maps makes sure that a missing button for map 25 comes from its
    // number and not from a lock.
    for (int map = 1; map <= 25; ++map) player_->setItemCount(itemtype::kMapOpen, map, 1);
    showCity();
    driver_->step();

    // kStartTime is a Tuesday in UTC, where the weekdays are counted here; the labels of
    // Sunday .. Saturday.
    struct UtcZone {
        // Member initialisers run before the constructor body, so the old zone, and whether there
        // was one, are saved before TZ is changed.
        std::string before = getenv("TZ") != nullptr ? getenv("TZ") : "";
        bool had = getenv("TZ") != nullptr;
        // The C library keeps its own copy of the zone, so tzset() has to follow the change for it
        // to count.
        UtcZone() { setenv("TZ", "UTC", 1), tzset(); }
        // The comma binds weaker than ?:, so tzset() runs after either branch, whether the old
        // value is put back or the variable is removed.
        ~UtcZone() { had ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ"), tzset(); }
    } utc;
    // Texts 443 to 449 stand for Sunday to Saturday. Five days after a Tuesday is a Sunday, so
    // text 443; no shift at all is Tuesday itself, text 445.
    const struct {
        int daysLater;
        int text;
    } days[] = {{5, 443}, {6, 444}, {0, 445}, {1, 446}, {2, 447}, {3, 448}, {4, 449}};
    for (const auto& day : days) {
        SCOPED_TRACE(day.daysLater);
        NetTime::getIns()->valid = true;
        // Shifts the game's clock by whole days in seconds; five days are 432000.
        NetTime::getIns()->delta = day.daysLater * 86400;
        // A new page is created for each day, after the clock has been moved, and is read without
        // being added to a scene.
        BigMapLayer* selection = BigMapLayer::create();
        ASSERT_NE(selection, nullptr);
        ASSERT_NE(selection->getMapLabel(24), nullptr);
        EXPECT_EQ(selection->getMapLabel(24)->getString(), "L" + std::to_string(day.text));
        EXPECT_NE(selection->getMapButton(1), nullptr);
        // Map 25 is open and drawn on the overview, yet it gets no button.
        EXPECT_EQ(selection->getMapButton(25), nullptr);
    }
}

TEST_F(LineupScreensTest, NoSoldiersAtAllKeepsTheSelectionOpen) {
    showCity();
    driver_->step();
    tapWidget(button(13));
    auto* selection = dynamic_cast<BigMapLayer*>(city()->getChildByTag(MainCityLayer::kBigMapTag));
    ASSERT_NE(selection, nullptr);
    // With no soldier at home the choice is refused: no hero lineup opens and map 1 is not stored
    // as the last map.
    selection->onTouchMenu(selection->getMapButton(1));
    EXPECT_EQ(city()->getChildByTag(BigMapLayer::kHeroLineupTag), nullptr);
    EXPECT_NE(player_->getMacrosCount(counter::kLastMap), 1);
}

TEST_F(LineupScreensTest, TheWalledMapAsksFirstAndOpensTheLineupOnlyWhenConfirmed) {
    // Soldiers are needed here, or the choice would be refused for their absence before the
    // question could matter.
    player_->setItemCount(itemtype::kSoldiersHome, 5001, 10);
    player_->setItemCount(itemtype::kMapOpen, 19, 1);
    showCity();
    driver_->step();
    tapWidget(button(13));
    auto* selection = dynamic_cast<BigMapLayer*>(city()->getChildByTag(MainCityLayer::kBigMapTag));
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(selection->getMapButton(19), nullptr);
    EXPECT_EQ(selection->getMapLabel(19), nullptr);  // no exploration on the walled map
    selection->onTouchMenu(selection->getMapButton(19));
    driver_->step();
    TipLayer* ask = nullptr;
    // The question hangs on the city, not on the running scene as on the gem page.
    for (engine::Node* child : city()->getChildren())
        if (auto* tip = dynamic_cast<TipLayer*>(child)) ask = tip;
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getLayout()->getWidgetByName("Label_1")->getDisplayedText().value_or(""), localLanguage(404));
    // Until the answer is given nothing has moved on: no lineup is open and the last map is
    // unchanged.
    EXPECT_EQ(city()->getChildByTag(BigMapLayer::kHeroLineupTag), nullptr);
    EXPECT_NE(player_->getMacrosCount(counter::kLastMap), 19);
    // A real tap at the confirm button's place on the screen; only after it are the lineup opened
    // and map 19 stored.
    driver_->tap(ask->getLayout()->getWidgetByName("Button_2")->getWorldPosition());
    driver_->step();
    EXPECT_NE(dynamic_cast<HeroChooseLayerFight*>(city()->getChildByTag(BigMapLayer::kHeroLineupTag)), nullptr);
    EXPECT_EQ(player_->getMacrosCount(counter::kLastMap), 19);
}

TEST_F(LineupScreensTest, PlacingAndRemovingHeroesAndTheFillButton) {
    player_->setItemCount(itemtype::kSoldiersHome, 5001, 10);
    // Opens the second position. Three heroes for two places show that filling stops at the number
    // of open positions.
    player_->setItemCount(itemtype::kFightPosition, 2, 1);
    const int first = ownHero(2);
    const int second = ownHero(5);
    const int third = ownHero(7);
    HeroChooseLayerFight* page = openHeroLineup();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(player_->getMacrosCount(counter::kLastMap), 1);

    // Without leadership the soldier lineup does not open.
    page->touchTarget(widget(page, "Button_1"));
    EXPECT_EQ(SoliderChooseLayer::getSoliderChoooseLayer(), nullptr);

    page->touchTarget(widget(page, "Button_2"));
    // Filling follows the list's own order, so its first hero takes position 1.
    EXPECT_EQ(player_->getHeroFightPos(HeroChooseList::heroOrder(0)[0]), 1);
    int placed = 0;
    for (int seq : {first, second, third}) placed += player_->isHeroInFightPos(seq) ? 1 : 0;
    EXPECT_EQ(placed, 2);  // two positions unlocked
    ASSERT_NE(page->getPositions().portrait(1), nullptr);
    ASSERT_NE(page->getPositions().portrait(2), nullptr);

    // Taking a hero out sends the party home.
    player_->setItemCount(itemtype::kSoldiersMarching, 5001, 4);
    player_->setItemCount(itemtype::kSoldiersHome, 5001, 6);
    // The seq is read before the removal, since the portrait is gone afterwards.
    const int leaving = page->getPositions().portrait(2)->getHeroSeq();
    page->removeFromLineup(leaving);
    EXPECT_FALSE(player_->isHeroInFightPos(leaving));
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersHome, 5001), 10);
    EXPECT_EQ(player_->getSumCount(itemtype::kSoldiersMarching), 0);
    EXPECT_EQ(page->getPositions().portrait(2), nullptr);

    // A tap on the portrait at its position takes that hero out too.
    HeroItem* portrait = page->getPositions().portrait(1);
    const int first1 = portrait->getHeroSeq();
    // The tap point lies 20 units inside the portrait's own rectangle and is turned into world
    // coordinates, because the driver taps on the screen.
    driver_->tap(portrait->convertToWorldSpace(portrait->getRect().origin + engine::Vec2(20, 20)));
    driver_->step();
    EXPECT_FALSE(player_->isHeroInFightPos(first1));
    EXPECT_EQ(page->getPositions().portrait(1), nullptr);

    // Both heroes were taken out above, so the lineup is filled again before the soldier page can
    // open.
    page->touchTarget(widget(page, "Button_2"));
    page->touchTarget(widget(page, "Button_1"));
    SoliderChooseLayer* soldiers = SoliderChooseLayer::getSoliderChoooseLayer();
    ASSERT_NE(soldiers, nullptr);
    // The hero page is only hidden and stays reachable as the soldier page's previous layer.
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(soldiers->getPrevLayer(), page);
}

TEST_F(LineupScreensTest, AHeroJoiningTheLineupShowsItsSkillCardsForThreeSeconds) {
    player_->setItemCount(itemtype::kSoldiersHome, 5001, 10);
    const int seq = ownHero(2);
    HeroChooseLayerFight* page = openHeroLineup();
    ASSERT_NE(page, nullptr);
    HeroItem* cell = page->getList()->itemForHero(seq);
    ASSERT_NE(cell, nullptr);
    page->heroTouched(cell);
    EXPECT_EQ(player_->getHeroFightPos(seq), 1);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // The overlay with the skill cards is a child of the running scene under tag 778, not of the
    // lineup page.
    engine::Node* overlay = scene->getChildByTag(778);
    ASSERT_NE(overlay, nullptr);
    int skills = 0;
    // Skill slots holding 0 or less are empty and get no card; each of the others adds two nodes.
    for (int skill : player_->getHero(seq).skill) skills += skill > 0 ? 1 : 0;
    EXPECT_EQ(static_cast<int>(overlay->getChildrenCount()), 2 * skills);  // a frame and a card each
    // The cards leave the title bar uncovered.
    for (engine::Node* card : overlay->getChildren()) {
        const engine::Size& size = card->getContentSize();
        // The card's box is turned into world coordinates, so scale and position count. Its top
        // edge may reach the bottom of the title bar, with half a unit of tolerance for rounding.
        const engine::Rect box = card->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
        EXPECT_LE(box.getMaxY(), visibleTop() - TitleLayer::kHeight + 0.5f);
    }
    // Just past the three seconds, when the overlay must have removed itself.
    driver_->advance(3.1);
    EXPECT_EQ(scene->getChildByTag(778), nullptr);

    page->heroTouched(cell);  // tapped again: out of the lineup
    EXPECT_FALSE(player_->isHeroInFightPos(seq));
}

TEST_F(LineupScreensTest, ALockedPositionTellsTheTechnologyThatUnlocksIt) {
    player_->setItemCount(itemtype::kSoldiersHome, 5001, 10);
    const int seq = ownHero(2);
    HeroChooseLayerFight* page = openHeroLineup();
    ASSERT_NE(page, nullptr);
    // Builds the notice expected for a position by looking up the technology with effect 1 and
    // that position as its value. Should none exist, the expectation fails and the name stays
    // empty, so no null pointer is read.
    const auto notice = [](int position) {
        const tagTKejiCfg* technology = DataConfigMgr::GetInstance()->findKejiWithEffect(1, float(position));
        EXPECT_NE(technology, nullptr) << position;
        return std::string("[notice] 研究科技「") +
               (technology != nullptr ? getKejiLocal(technology, DATA_CONFIG_TYPE_NAME) : "") + "」后解锁";
    };
    // The notice appears only for a locked position, so the test first makes sure that position 2
    // is one.
    ASSERT_LT(player_->getItemCountOnly(itemtype::kFightPosition, 2), 1);
    tapWidget(widget(page, "ImageView_2"));
    EXPECT_TRUE(driver_->logContains(notice(2)));

    // One placed hero provides the leadership that the soldier page needs to open.
    page->heroTouched(page->getList()->itemForHero(seq));
    page->touchTarget(widget(page, "Button_1"));
    SoliderChooseLayer* soldiers = SoliderChooseLayer::getSoliderChoooseLayer();
    ASSERT_NE(soldiers, nullptr);
    driver_->step();
    // The soldier page gives the same kind of notice, here for position 6.
    tapWidget(soldiers->getLayout()->getWidgetByName("ImageView_6"));
    EXPECT_TRUE(driver_->logContains(notice(6)));
}

TEST_F(LineupScreensTest, DepartingWithoutACallbackSetsOutForTheMap) {
    player_->setItemCount(itemtype::kSoldiersHome, 5001, 10);
    player_->setMacros(counter::kMaxStamina, 70);
    // Stamina, the party's position and the departure count start at values that differ from those
    // expected after setting out, so each change is visible.
    player_->setMacros(counter::kStamina, 3);
    player_->setMacros(counter::kPartyX, 500);
    player_->setMacros(counter::kDepartures, 2);
    ownHero(2);
    HeroChooseLayerFight* page = openHeroLineup();
    ASSERT_NE(page, nullptr);
    page->touchTarget(widget(page, "Button_2"));
    page->touchTarget(widget(page, "Button_1"));
    SoliderChooseLayer* soldiers = SoliderChooseLayer::getSoliderChoooseLayer();
    ASSERT_NE(soldiers, nullptr);

    // With no soldier marching, Button_1 does not depart and the count stays at 2.
    soldiers->touchTarget(widget(soldiers, "Button_1"));  // nobody marches yet
    EXPECT_EQ(player_->getMacrosCount(counter::kDepartures), 2);

    soldiers->touchTarget(widget(soldiers, "Button_2"));
    const int total = player_->getTotalTongshuai();
    ASSERT_GT(total, 0);
    // A unit of 5001 costs 1 leadership, so the fill takes the ten soldiers or as many as the
    // leadership allows, whichever is less.
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersMarching, 5001), std::min(10, total));
    EXPECT_LE(player_->getUsedTongshuai(), total);

    soldiers->touchTarget(widget(soldiers, "Button_1"));
    // Setting out resets the party's position to -1, refills stamina from 3 to the maximum of 70
    // and raises the departures from 2 to 3.
    EXPECT_EQ(player_->getMacrosCount(counter::kPartyX), -1);
    EXPECT_EQ(player_->getMacrosCount(counter::kPartyY), -1);
    EXPECT_EQ(player_->getMacrosCount(counter::kStamina), 70);
    EXPECT_EQ(player_->getMacrosCount(counter::kDepartures), 3);
    EXPECT_TRUE(player_->isBuildingBuilt(building::kAchievements));
    // The scene changes within the next frames, so the running scene is fetched only after them.
    driver_->step(2);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    bool loading = false;
    for (engine::Node* child : running->getChildren())
        loading = loading || dynamic_cast<LoadingLayer*>(child) != nullptr;
    EXPECT_TRUE(loading);
}

TEST_F(LineupScreensTest, DraggingASliderBeyondTheBudgetStopsAtWhatFitsAndRestsASecond) {
    // Far more soldiers than one hero can lead, so the slider's right end lies beyond the budget;
    // the assertion on total below makes sure of it.
    player_->setItemCount(itemtype::kSoldiersHome, 5001, 500);
    ownHero(2);
    HeroChooseLayerFight* page = openHeroLineup();
    ASSERT_NE(page, nullptr);
    page->touchTarget(widget(page, "Button_2"));
    page->touchTarget(widget(page, "Button_1"));
    SoliderChooseLayer* soldiers = SoliderChooseLayer::getSoliderChoooseLayer();
    ASSERT_NE(soldiers, nullptr);
    driver_->step();
    const int total = player_->getTotalTongshuai();
    ASSERT_GT(total, 0);
    ASSERT_LT(total, 500);
    // The first table cell only wraps the row; the row itself is its child under kItemTag.
    auto* row = dynamic_cast<SoliderUpItem*>(
        soldiers->getList()->getTableView()->cellAtIndex(0)->getChildByTag(RowList::kItemTag));
    ASSERT_NE(row, nullptr);
    engine::ui::Slider* slider = row->getSlider();
    // The drag goes from the ball's present place to the middle of the right edge, that is 100 %,
    // both in world coordinates.
    const engine::Vec2 from = slider->convertToWorldSpace(slider->ballPosition());
    const engine::Vec2 to =
        slider->convertToWorldSpace({slider->getContentSize().width, slider->getContentSize().height / 2});
    // Down, move and up use the same touch number, 0, so they form one drag.
    driver_->touchDown(0, from);
    driver_->touchMove(0, to);
    driver_->touchUp(0, to);
    driver_->step();
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersMarching, 5001), total);  // leadership 1 a unit
    // No soldier is lost or made by the drag: those not marching are still at home.
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersHome, 5001), 500 - total);
    EXPECT_TRUE(logged("L140"));
    // After the stop the slider refuses touches for a second, and 1.1 seconds later it accepts
    // them again.
    EXPECT_FALSE(slider->isTouchEnabled());
    driver_->advance(1.1);
    EXPECT_TRUE(slider->isTouchEnabled());
}

TEST_F(LineupScreensTest, TheExpeditionPagesLeaveNothingOpenWhenTheCityGoes) {
    player_->setItemCount(itemtype::kSoldiersHome, 5001, 10);
    player_->setMacros(counter::kExploration + 1, 95);
    ownHero(2);
    HeroChooseLayerFight* page = openHeroLineup();
    ASSERT_NE(page, nullptr);
    page->touchTarget(widget(page, "Button_2"));
    page->touchTarget(widget(page, "Button_1"));
    ASSERT_NE(SoliderChooseLayer::getSoliderChoooseLayer(), nullptr);
    // The map selection, the hero lineup and the soldier lineup are open together, so at least
    // three layers are counted.
    EXPECT_GE(player_->openLayerCount, 3);
    // The whole scene is replaced without closing a page first. Each page then has to give back
    // its share of the counter as it goes, and the static accessor must no longer return the
    // soldier page.
    driver_->runScene(engine::Scene::create());
    driver_->step(3);
    EXPECT_EQ(player_->openLayerCount, 0);
    EXPECT_EQ(SoliderChooseLayer::getSoliderChoooseLayer(), nullptr);
}

TEST_F(LineupScreensTest, DepartingWithACallbackCallsItAndClosesBothPages) {
    player_->setItemCount(itemtype::kSoldiersHome, 5001, 10);
    ownHero(2);
    showCity();
    driver_->step();
    HeroChooseLayerFight* page = HeroChooseLayerFight::create();
    // The hero page is put straight onto the city, without a map selection, under a tag of the
    // test's own choosing that is checked again at the end.
    city()->addChild(page, 99, 116);
    int calls = 0;
    // The action refers to the local counter, so it must not run after this test; the fixture
    // clears it on the way out.
    SoliderChooseLayer::setCallback(TargetAction(nullptr, [&](engine::Ref*) { ++calls; }));
    page->touchTarget(widget(page, "Button_2"));
    page->touchTarget(widget(page, "Button_1"));
    SoliderChooseLayer* soldiers = SoliderChooseLayer::getSoliderChoooseLayer();
    ASSERT_NE(soldiers, nullptr);
    soldiers->touchTarget(widget(soldiers, "Button_2"));
    soldiers->touchTarget(widget(soldiers, "Button_1"));
    driver_->step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(city()->getChildByTag(116), nullptr);
    EXPECT_EQ(city()->getChildByTag(SoliderChooseLayer::kTag), nullptr);
    // The callback takes the place of setting out, so no departure is counted.
    EXPECT_EQ(player_->getMacrosCount(counter::kDepartures), 0);
    EXPECT_TRUE(SoliderChooseLayer::hasCallback());  // kept until replaced
}

}  // namespace
