// The city screen: which buttons show, their badges, touches on buildings, the activity column,
// the decorations and the scene's children.
#include <algorithm>
#include <string>
#include <vector>

#include "CityScreenTest.h"
#include "city/Setting.h"
#include "engine/scene/Sprite.h"
#include "heroes/HeroListLayer.h"
#include "heroes/XiulianLayer.h"
#include "heroes/XiulianingLayer.h"
#include "net/BanCheck.h"
#include "net/NetTime.h"
#include "save/SaveIds.h"
#include "ui/Badges.h"

namespace city_test {
namespace {

using MainCityTest = CityScreenTest;

// A building's button and name plate ("" for none).
struct BuildingWidgets {
    // The id the building is saved under. From 9 on it differs from the button number: building 30
    // has button 9, and building 9 has button 14.
    int building;
    int button;
    const char* plate;
};

// Buttons 10 to 13 are left out because they belong to no building and show from the start. The
// houses and workshops are left out because they have no button.
const BuildingWidgets kBuildingWidgets[] = {
    {1, 1, "ImageView_1_1"},
    {2, 2, "ImageView_2_1"},
    {3, 3, "ImageView_3_1"},
    {4, 4, "ImageView_4_1"},
    {5, 5, "ImageView_5_1"},
    {6, 6, "ImageView_6_1"},
    {7, 7, "ImageView_7_1"},
    {8, 8, "ImageView_8_1"},
    {9, 14, "ImageView_14_1"},
    {30, 9, "ImageView_9_1"},
    {31, 15, "ImageView_15_1"},
    {33, 16, "ImageView_16_1"},
    {32, 17, ""},
};

TEST_F(MainCityTest, BuildingButtonsShowExactlyWhenTheBuildingIsBuilt) {
    // Building 9 without building 30: the trial ground shows, the tower does not.
    for (int id : {2, 5, 9, 31}) {
        player_->buildBuilding(id);
    }
    showCity();
    for (const BuildingWidgets& entry : kBuildingWidgets) {
        // The expectation comes from the player's state, so the loop covers the hall that a new
        // game already has and the buildings left unbuilt, as well as the four built above.
        const bool built = player_->isBuildingBuilt(entry.building);
        EXPECT_EQ(button(entry.button)->isVisible(), built) << "building " << entry.building;
        EXPECT_EQ(button(entry.button)->isTouchEnabled(), built) << "building " << entry.building;
        if (entry.plate[0] != '\0') {
            EXPECT_EQ(cityWidget(entry.plate)->isVisible(), built) << entry.plate;
        }
    }
    for (int number : {10, 11, 12, 13}) {
        EXPECT_TRUE(button(number)->isVisible()) << number;
    }
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kDragonTag), nullptr);

    // Buildings finished while the city is shown appear at once; the lair brings its dragon.
    player_->buildBuilding(30);
    player_->buildBuilding(32);
    EXPECT_TRUE(button(9)->isVisible());
    EXPECT_TRUE(cityWidget("ImageView_9_1")->isVisible());
    EXPECT_TRUE(button(17)->isVisible());
    engine::Node* dragon = city()->getChildByTag(MainCityLayer::kDragonTag);
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(dragon->getLocalZOrder(), -1);
    // The dragon's position is relative to the city and the button's is in world space, so the
    // first is converted before they are compared.
    EXPECT_EQ(city()->convertToWorldSpace(dragon->getPosition()), button(17)->getWorldPosition());
    // A second call must not add a second dragon. The children are counted because a lookup by tag
    // would hide a duplicate.
    city()->showFeilong();
    EXPECT_EQ(std::count_if(city()->getChildren().begin(), city()->getChildren().end(),
                            [](engine::Node* child) { return child->getTag() == MainCityLayer::kDragonTag; }),
              1);
}

TEST_F(MainCityTest, SetBuildingShowTouchesOnlyCityBuildings) {
    showCity();
    // The hall is built, and the call hides its button and plate all the same: the flag passed in
    // decides, not the saved level.
    city()->setBuildingShow(1, false);
    EXPECT_FALSE(button(1)->isVisible());
    EXPECT_FALSE(cityWidget("ImageView_1_1")->isVisible());
    // 10 and 11 are also button numbers, so an id taken for a button number would change the wrong
    // button.
    city()->setBuildingShow(10, true);  // houses have no button
    city()->setBuildingShow(11, true);
    for (int number = 2; number <= 17; ++number) {
        // Buttons 10 to 13 show from the start and are skipped. The others stay hidden, since a
        // new game has none of their buildings.
        if (number < 10 || number > 13) {
            EXPECT_FALSE(button(number)->isVisible()) << number;
        }
    }
}

TEST_F(MainCityTest, BadgesFollowTheMarkersOfVisibleButtons) {
    player_->buildBuilding(2);
    player_->buildBuilding(33);
    player_->addNewNotice(5, 0);    // building 5 is not built: its hidden button gets nothing
    player_->addNewNotice(104, 0);  // the warehouse
    showCity();
    // A badge is a child of the button with a fixed tag, so its presence is the whole test.
    auto badge = [&](int number) { return button(number)->getChildByTag(kNewsBadgeTag) != nullptr; };
    EXPECT_TRUE(badge(2));   // buildBuilding added (2, 0)
    EXPECT_TRUE(badge(16));  // and (33, 0)
    EXPECT_FALSE(badge(5));
    EXPECT_TRUE(badge(10));
    EXPECT_FALSE(badge(11));

    player_->removeNewNotice(2, 0);
    // 101 is the news key of button 11, as 104 is that of button 10. The city is refreshed before
    // the badges are read again.
    player_->addNewNotice(101, 0);
    city()->refresh();
    EXPECT_FALSE(badge(2));
    EXPECT_TRUE(badge(11));
    // The hall's badge follows the new-building markers of the construction list.
    EXPECT_TRUE(badge(1));
    // The keys (1, 1) and (1, 3) belong to the hall and altar rows of the construction list. Both
    // are cleared before the hall's own badge is expected to go.
    player_->removeNewNotice(1, 1);
    player_->removeNewNotice(1, 3);
    city()->refresh();
    EXPECT_FALSE(badge(1));
}

TEST_F(MainCityTest, TappingABuildingOpensItsPageClearsItsNewsAndPlaysTheSound) {
    player_->buildBuilding(2);
    showCity();
    // Drops earlier lines, so that the count further down covers this test's taps alone.
    driver_->clearLog();
    tapWidget(button(2));
    // The tap on button 2 shows in the log and not as a panel, so the tests use this line as proof
    // that the touch arrived.
    EXPECT_TRUE(logged("Chengjiu is not built yet"));
    EXPECT_FALSE(player_->hasNewNotice(2, 0));
    EXPECT_EQ(button(2)->getChildByTag(kNewsBadgeTag), nullptr);
    const auto calls = driver_->audioCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "playEffect ms/jianzhudakai.mp3"), calls.end());

    // Training opens whichever of its two pages fits, even over another building panel.
    player_->buildBuilding(33);
    // A plain node with the altar panel's tag is enough to make the city treat a building panel as
    // open.
    city()->addChild(engine::Node::create(), 99, MainCityLayer::kAltarTag);
    button(2)->simulateTap();
    // Still one line, the one from the first tap: with a panel open, button 2 does nothing. Button
    // 16 below opens its page regardless.
    EXPECT_EQ(std::count(driver_->logLines().begin(), driver_->logLines().end(), "Chengjiu is not built yet"), 1);
    button(16)->simulateTap();
    EXPECT_NE(dynamic_cast<XiulianLayer*>(city()->getChildByTag(MainCityLayer::kTrainingTag)), nullptr);
    // Both training pages use the same tag, so the first has to go before the second can be told
    // apart from it.
    city()->removeChildByTag(MainCityLayer::kTrainingTag);
    // A hero in training whose end lies 600 seconds ahead switches button 16 to the page of a
    // running training.
    player_->setMacros(counter::kHeroInTraining, 7);
    player_->setMacros(counter::kTrainingEnd, NetTime::getIns()->getTime() + 600);
    button(16)->simulateTap();
    EXPECT_NE(dynamic_cast<XiulianingLayer*>(city()->getChildByTag(MainCityLayer::kTrainingTag)), nullptr);

    // The other targets clear their own news keys.
    player_->addNewNotice(102, 0);
    city()->refresh();
    // Button 12 goes with news key 102, so opening the hero list clears that key and the badge.
    button(12)->simulateTap();
    EXPECT_NE(dynamic_cast<HeroListLayer*>(city()->getChildByTag(MainCityLayer::kHeroListTag)), nullptr);
    EXPECT_FALSE(player_->hasNewNotice(102, 0));
    EXPECT_EQ(button(12)->getChildByTag(kNewsBadgeTag), nullptr);
}

TEST_F(MainCityTest, TouchLeavingTheBuildingHidesTheHighlightAndOpensNothing) {
    player_->buildBuilding(2);
    showCity();
    driver_->clearLog();
    // ImageView_2 is the highlight, while ImageView_2_1 is the name plate.
    engine::ui::Widget* highlight = cityWidget("ImageView_2");
    ASSERT_FALSE(highlight->isVisible());
    const engine::Vec2 centre = button(2)->getWorldPosition();
    const engine::Vec2 outside = centre + engine::Vec2(0, -200);

    driver_->touchDown(0, centre);
    EXPECT_TRUE(highlight->isVisible());
    // The highlight follows the finger while it is held: off when it leaves, on again when it
    // returns. What counts is where the finger is lifted, here outside.
    driver_->touchMove(0, outside);
    EXPECT_FALSE(highlight->isVisible());
    driver_->touchMove(0, centre);
    EXPECT_TRUE(highlight->isVisible());
    driver_->touchMove(0, outside);
    driver_->touchUp(0, outside);
    EXPECT_FALSE(highlight->isVisible());
    EXPECT_FALSE(logged("Chengjiu"));
    // buildBuilding(2) added this marker. It has to survive a touch that opened nothing.
    EXPECT_TRUE(player_->hasNewNotice(2, 0));
}

TEST_F(MainCityTest, SoundOffKeepsTheBuildingQuiet) {
    player_->setSoundTag(false);
    // Music stays on so that the recorder has something to hear. With both switched off, a record
    // without effects would prove nothing.
    player_->setMusicTag(true);
    player_->buildBuilding(2);
    showCity();
    driver_->clearLog();
    tapWidget(button(2));
    ASSERT_TRUE(logged("Chengjiu is not built yet")) << "the tap did not reach the building";
    // The recorder hears the city (its music), and no effect among it.
    const auto calls = driver_->audioCalls();
    ASSERT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.rfind("playMusic", 0) == 0; }));
    for (const std::string& call : calls) {
        EXPECT_EQ(call.find("playEffect"), std::string::npos) << call;
    }
}

TEST_F(MainCityTest, NewsKeysOfButtonPositions) {
    // A position is not the button number less one. Position 8 gives 9 and position 13 gives 30,
    // while in kBuildingWidgets building 9 has button 14 and building 30 has button 9.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 104, 101, 102, 103, 30, 31};
    for (int position = 0; position < 15; ++position) {
        EXPECT_EQ(MainCityLayer::getBuildingId(position), expected[position]) << position;
    }
    // Positions outside 0 to 14 give 0, which is no news key in the table above.
    for (int position : {-1, 15, 99}) {
        EXPECT_EQ(MainCityLayer::getBuildingId(position), 0) << position;
    }
}

TEST_F(MainCityTest, ActivityColumnFollowsItsConditions) {
    // 20 bytes is the longest text that still counts as no announcement, so no button may appear
    // for it.
    player_->gonggaoText = std::string(20, 'a');
    showCity();
    const float top = 1334;
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kGonggaoTag), nullptr);
    // Gives the place of the menu's first item. A missing or empty menu gives (-1, -1), which
    // matches none of the expected places, so the comparison fails without touching a null
    // pointer.
    auto itemPosition = [&](int tag) {
        engine::Node* menu = city()->getChildByTag(tag);
        return menu == nullptr || menu->getChildren().empty() ? engine::Vec2(-1, -1)
                                                              : menu->getChildren()[0]->getPosition();
    };
    // The first purchase stands next to the settings button, its light behind it.
    EXPECT_EQ(itemPosition(MainCityLayer::kShouchongTag), engine::Vec2(42 + 80, top - 130));
    ASSERT_NE(city()->getChildByTag(MainCityLayer::kShouchongLightTag), nullptr);
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kShouchongLightTag)->getPosition(),
              engine::Vec2(42 + 80, top - 130));

    // A 21-byte announcement is one: its button takes that place and the first purchase moves on.
    player_->gonggaoText = std::string(21, 'a');
    city()->refreshActivity();
    // The first purchase has to be refreshed too, because its place depends on whether the
    // announcement has a button.
    city()->refreshShouchong();
    EXPECT_EQ(itemPosition(MainCityLayer::kGonggaoTag), engine::Vec2(42 + 80, top - 130));
    EXPECT_EQ(itemPosition(MainCityLayer::kShouchongTag), engine::Vec2(42 + 160, top - 130));

    player_->setMacros(counter::kFirstPurchaseClaimed, 1);
    city()->refreshShouchong();
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kShouchongTag), nullptr);
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kShouchongLightTag), nullptr);

    // Sign-in is due (counter 79 before now); the red envelope goes under it.
    EXPECT_EQ(itemPosition(MainCityLayer::kQiandaoTag), engine::Vec2(42, top - 220));
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kHongbaoTag), nullptr);
    MainCityLayer::setHongbaoTest([] { return true; });
    city()->refreshHongbao();
    EXPECT_EQ(itemPosition(MainCityLayer::kHongbaoTag), engine::Vec2(42, top - 310));
    const int now = NetTime::getIns()->getTime();
    player_->setMacros(counter::kNextSignIn, now + 100);
    city()->refreshQiandao();
    // With sign-in not due for another 100 seconds its button goes, and the red envelope moves up
    // from 310 to 220.
    city()->refreshHongbao();
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kQiandaoTag), nullptr);
    EXPECT_EQ(itemPosition(MainCityLayer::kHongbaoTag), engine::Vec2(42, top - 220));
    // The condition is set through a static function and would outlive this city, so it is taken
    // back for the tests that follow.
    MainCityLayer::setHongbaoTest(nullptr);

    // No sign-in while the time is unknown (the device clock moved and the server is not reached).
    player_->setMacros(counter::kNextSignIn, 0);
    // Counter 0 would make sign-in due at any known time, so the missing button can come just from
    // getTime() returning 0.
    NetTime::getIns()->valid = false;
    driver_->clock().setDeviceSeconds(kStartTime + 100000);
    ASSERT_EQ(NetTime::getIns()->getTime(), 0);
    city()->refreshQiandao();
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kQiandaoTag), nullptr);
}

TEST_F(MainCityTest, SettingsButtonOpensTheSettingsPanelUnlessHidden) {
    showCity();
    const engine::Vec2 settings(42, 1334 - 130);
    // Hiding the menu must also stop its touches, so the same point is tapped once hidden and once
    // shown.
    city()->showSoundMenu(false);
    driver_->tap(settings);
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kSettingTag), nullptr);

    city()->showSoundMenu(true);
    driver_->tap(settings);
    engine::Node* panel = city()->getChildByTag(MainCityLayer::kSettingTag);
    ASSERT_NE(dynamic_cast<Setting*>(panel), nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), MainCityLayer::kPanelDepth);
}

TEST_F(MainCityTest, EnteringWithManyGemsBeforeAnyLoginReplyChecksTheBan) {
    struct Case {
        int gems;
        // System setting 2, written as a name and a limit joined by "&". An empty text or a limit
        // that is not positive leaves the default of 50000, so 101 gems pass under "checkGem&-5"
        // but not under "checkGem&100".
        const char* parameters;
        bool loginAnswered;
        bool banShown;
    };
    const Case cases[] = {
        {50001, "", false, true},  // above the default of 50000
        {50000, "", false, false},          {101, "checkGem&100", false, true},
        {101, "checkGem&-5", false, false},  // not positive: the default again
        {50001, "", true, false},            // the server has answered in this run
    };
    player_->setMacros(counter::kAccountId, 42);
    for (const Case& c : cases) {
        player_->setItemCount(itemtype::kGoods, goods::kGems, c.gems);
        player_->setSystemConfig(2, c.parameters);
        player_->loginAnswered = c.loginAnswered;
        // The account is flagged in every case, so the gem count, the limit and loginAnswered
        // decide whether the message appears.
        player_->setMacros(counter::kBanState, 1);  // the account is flagged
        // The check happens on entering, so each case gets a new city scene.
        showCity();
        driver_->step(2);
        EXPECT_EQ(isBanMessageShown(), c.banShown) << c.gems << " " << c.parameters << " " << c.loginAnswered;
        player_->setMacros(counter::kBanState, 0);
        // With the flag cleared, this second check takes the message down. Otherwise it would
        // still be up when the next case looks for it.
        checkBan();
    }
}

TEST_F(MainCityTest, FreeGemOfferWhileTheShareGiftIsUnclaimed) {
    showCity();
    EXPECT_TRUE(button(18)->isVisible());
    player_->setMacros(counter::kShareGiftsToday, 1);
    // Applies the new counter to the running city: one share gift today is enough to withdraw the
    // offer.
    city()->checkCanMianfeiNazuan();
    EXPECT_FALSE(button(18)->isVisible());
    EXPECT_FALSE(button(18)->isTouchEnabled());
}

TEST_F(MainCityTest, SceneHoldsTheTitleBarAndTheCityAndShowsOneLayerAtATime) {
    player_->setMusicTag(true);
    // An arbitrary value other than 0, so that the reset on entering can be seen.
    player_->mainSceneSeconds = 42;
    MainScene* scene = showCity();
    EXPECT_EQ(scene->getTag(), 1101);
    EXPECT_EQ(player_->mainSceneSeconds, 0);
    ASSERT_NE(scene->getChildByTag(100), nullptr);
    ASSERT_NE(scene->getChildByTag(101), nullptr);
    // Tag 100 is the title bar and lies above the city, tag 101, whose depth is 1.
    EXPECT_EQ(scene->getChildByTag(100)->getLocalZOrder(), 100);
    EXPECT_EQ(scene->getChildByTag(101)->getLocalZOrder(), 1);
    const auto calls = driver_->audioCalls();
    ASSERT_FALSE(calls.empty());
    // Either of the two tunes may start, so both are accepted.
    EXPECT_TRUE(calls.front() == "playMusic ms/BGM-1.mp3 loop" || calls.front() == "playMusic ms/BGM-2.mp3 loop")
        << calls.front();

    engine::Node* other = engine::Node::create();
    engine::Node* event = engine::Node::create();
    engine::Node* low = engine::Node::create();
    scene->addChild(other, 5, 130);
    scene->addChild(event, 5, MainScene::kRandomEventTag);
    // Tag 50 lies below the title bar's 100. Together with the random event it stands for the
    // children that switching layers must leave alone.
    scene->addChild(low, 5, 50);
    scene->showLayer(130);
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(scene->getChildByTag(101)->isVisible());
    // A layer that is switched off is also moved one screen width to the right, and comes back to
    // x 0 when shown.
    EXPECT_EQ(scene->getChildByTag(101)->getPositionX(), 750);
    EXPECT_TRUE(scene->getChildByTag(100)->isVisible());
    scene->showLayer(101);
    EXPECT_FALSE(other->isVisible());
    EXPECT_EQ(other->getPositionX(), 750);
    EXPECT_TRUE(scene->getChildByTag(101)->isVisible());
    EXPECT_EQ(scene->getChildByTag(101)->getPositionX(), 0);
    EXPECT_TRUE(event->isVisible());
    EXPECT_TRUE(low->isVisible());
}

TEST_F(MainCityTest, MusicOffStartsNoTune) {
    player_->setMusicTag(false);
    // Sound stays on for the same reason that music does in the sound test: the effect proves that
    // the recorder works.
    player_->setSoundTag(true);
    player_->buildBuilding(2);
    showCity();
    tapWidget(button(2));
    // The recorder hears the city (the building's effect), and no tune among it.
    const auto calls = driver_->audioCalls();
    ASSERT_NE(std::find(calls.begin(), calls.end(), "playEffect ms/jianzhudakai.mp3"), calls.end());
    for (const std::string& call : calls) {
        EXPECT_EQ(call.find("playMusic"), std::string::npos) << call;
    }
}

TEST_F(MainCityTest, UpperMapsAndTheFirstTutorialStep) {
    EXPECT_FALSE(MainScene::isUpmapOpen());
    player_->setItemCount(itemtype::kMapOpen, 2, 1);
    // Map 2 is open and still does not count as an upper map, while map 23 does.
    EXPECT_FALSE(MainScene::isUpmapOpen());
    player_->setItemCount(itemtype::kMapOpen, 23, 1);
    EXPECT_TRUE(MainScene::isUpmapOpen());

    MainScene* scene = showCity();
    EXPECT_FALSE(player_->isLeadFinish(1));
    scene->afterLead1();
    EXPECT_TRUE(player_->isLeadFinish(1));
}

TEST_F(MainCityTest, CloudsAndBirdsComeBackAfterTheirFlight) {
    showCity();
    // Depth tells the decorations apart: clouds are at 8 and the birds at 9.
    auto countAtDepth = [&](int depth) {
        return std::count_if(city()->getChildren().begin(), city()->getChildren().end(),
                             [depth](engine::Node* child) { return child->getLocalZOrder() == depth; });
    };
    EXPECT_EQ(countAtDepth(8), 1);
    EXPECT_EQ(countAtDepth(9), 1);
    engine::Node* birds = nullptr;
    for (engine::Node* child : city()->getChildren()) {
        if (child->getLocalZOrder() == 9) {
            birds = child;
        }
    }
    ASSERT_NE(birds, nullptr);
    // The birds are children of one node, and their number may vary from 3 to 5.
    EXPECT_GE(birds->getChildrenCount(), 3u);
    EXPECT_LE(birds->getChildrenCount(), 5u);
    // A cloud crosses in at most 39 s and rests at most 24 s; birds fly 20 s and rest at most 24 s.
    driver_->advance(65);
    // A cloud's round lasts at most 39 + 24 = 63 s and the birds' 20 + 24 = 44 s, so after 65 s
    // both have set out again. A count of 1 shows that they were neither lost nor doubled.
    EXPECT_EQ(countAtDepth(8), 1);
    EXPECT_EQ(countAtDepth(9), 1);
}

}  // namespace
}  // namespace city_test
