// The guide scripts over the city: a guide interrupted mid-way starts again at its first step,
// the altar's candidate step waits for its page and is skipped with the altar closed, the first
// battle starts once per run, and the later guides lead through their screens to their ends.
#include "academy/KejiRules.h"
#include "academy/XueYuanLayer.h"
#include "city_screens/CityScreenTest.h"
#include "engine/scene/Director.h"
#include "guide/FirstFightGuide.h"
#include "guide/GuideScripts.h"
#include "guide/GuideStarter.h"
#include "heroes/BJitanLayer.h"
#include "heroes/JiuguanHeroInfo.h"
#include "save/BuildingIds.h"
#include "save/HeroData.h"
#include "save/SaveIds.h"

namespace {

class GuideScriptsTest : public city_test::CityScreenTest {
protected:
    // The building and the tavern's heroes go into the save before the city is made, as a city
    // shows what stood when it was created. The altar tests rely on these heroes for a front
    // candidate.
    void SetUp() override {
        CityScreenTest::SetUp();
        player_->buildBuilding(3);
        player_->refreshJiuguanHero(6, false);
        showCity();
        driver_->step();
    }

    // Both ends are included: finishSteps(1, 19) leaves 20 as the first open step.
    void finishSteps(int first, int last) {
        for (int step = first; step <= last; ++step) player_->finishLead(step);
    }

    BaseGuide* shown() const { return BaseGuide::running(); }

    // The guide walking from where the save stands, as one that was shown all along.
    ScriptedGuide* resume(GuideName name) {
        ScriptedGuide* guide = ScriptedGuide::create(guideScript(name));
        engine::Director::getInstance()->getRunningScene()->addChild(guide, BaseGuide::kSceneDepth,
                                                                     BaseGuide::kSceneTag);
        guide->activeGuide();
        return guide;
    }

    // Follows each step where the player would tap, checking it is the step shown and that the
    // tap passes it.
    void follow(BaseGuide* guide, std::initializer_list<int> steps) {
        for (int step : steps) {
            SCOPED_TRACE(step);
            // A step may be waiting for its screen to open, so up to 30 frames are allowed; a
            // guide still waiting after that is left for the checks below to report.
            for (int frame = 0; frame < 30 && guide->isBetweenSteps(); ++frame) driver_->step();
            engine::Vec2 point;
            ASSERT_TRUE(guide->followPoint(point));
            // Checked before the tap, because the tap moves the guide on to the next step.
            EXPECT_EQ(guide->getCurrentStep(), step);
            driver_->tap(point);
            driver_->step();
            EXPECT_TRUE(player_->isLeadFinish(step));
        }
        EXPECT_EQ(BaseGuide::running(), nullptr) << "the guide ends with its final step";
    }

    // A new city showing the buildings built since, its start-up checks run.
    void showCityAgain() {
        // A city made earlier does not show buildings added to the save afterwards, so a test that
        // builds something calls this before it starts its guide.
        showCity();
        driver_->advance(0.1);
    }

    // The altar gets the tag and depth it has in the game, and one frame is run before a guide
    // looks for it.
    BJitanLayer* openAltar() {
        BJitanLayer* altar = BJitanLayer::create();
        city()->addChild(altar, MainCityLayer::kPanelDepth, MainCityLayer::kAltarTag);
        driver_->step();
        return altar;
    }
};

TEST_F(GuideScriptsTest, AnExpeditionGuideInterruptedAtStep20StartsAgainAt16) {
    finishSteps(1, 19);  // the process died while step 20 was shown
    BaseGuide* guide = startGuide(GuideName::Yuanzheng);
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(shown(), guide);
    // Steps 20 to 22 were never done, so the rollback shows in 16 to 19: they were finished and
    // are now open again.
    for (int step = 16; step <= 22; ++step) EXPECT_FALSE(player_->isLeadFinish(step)) << step;
    EXPECT_EQ(guide->getCurrentStep(), 16);
    EXPECT_TRUE(guide->isStoryStep());
    EXPECT_TRUE(player_->isLeadFinish(15)) << "an earlier guide's steps stay done";
}

TEST_F(GuideScriptsTest, TheCandidateStepWaitsForItsPageAndIsSkippedWithTheAltarClosed) {
    // Steps 1 to 7 are done, so the recruiting guide, resumed without a rollback, comes straight
    // to step 71.
    finishSteps(1, 7);
    struct Case {
        const char* what;
        bool pageOpens;
    };
    for (const Case c : {Case{"the candidate's page opens", true}, Case{"the altar closes early", false}}) {
        SCOPED_TRACE(c.what);
        // Both cases use one save, so steps 71 and 72 are reopened for each.
        player_->setItemCount(itemtype::kTutorialStep, 71, 0);
        player_->setItemCount(itemtype::kTutorialStep, 72, 0);
        BJitanLayer* altar = openAltar();
        ScriptedGuide* guide = resume(GuideName::ZhaomuHero);
        EXPECT_TRUE(guide->isBetweenSteps()) << "step 71 waits for the candidate's page";
        // Time for retries to happen: without the page they must neither show the step nor pass
        // it.
        driver_->advance(0.2);
        EXPECT_TRUE(guide->isBetweenSteps());
        EXPECT_FALSE(player_->isLeadFinish(71));
        if (c.pageOpens) {
            JiuguanHeroInfo* info = JiuguanHeroInfo::create();
            info->initHero(altar->frontCandidate());
            // The page is a child of the altar, which is where the guide finds it on its next try.
            altar->addChild(info, 10);
            driver_->advance(0.1);
            EXPECT_FALSE(guide->isBetweenSteps());
            EXPECT_EQ(guide->getCurrentStep(), 71);
            EXPECT_FALSE(player_->isLeadFinish(71));
            // The guide is removed halfway, with step 71 still open, so that the next case begins
            // with neither guide nor altar in the scene.
            guide->removeFromParent();
            altar->removeFromParent();
        } else {
            // With the altar gone the page can never open. Steps 71 and 72 are then marked done
            // without being shown, or the guide would wait for ever.
            altar->removeFromParent();
            driver_->advance(0.1);
            EXPECT_TRUE(player_->isLeadFinish(71));
            EXPECT_TRUE(player_->isLeadFinish(72));
            EXPECT_EQ(guide->getParent(), nullptr) << "its final step is done";
        }
        driver_->step();
    }
}

TEST_F(GuideScriptsTest, TheScriptedFirstBattleStartsOncePerRun) {
    finishSteps(1, 8);
    // Remembered before the guide starts, since the battle is pushed as one more scene on top of
    // the city.
    const size_t scenes = engine::Director::getInstance()->getSceneStackSize();
    BaseGuide* guide = startGuide(GuideName::FirstFight);
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(FirstFightGuide::battleStarted());
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), scenes + 1);
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersMarching, 5001), 10);
    // Step 9 is not passed by starting the battle, so activeGuide() may well be called again;
    // repeated calls must not push another battle.
    guide->activeGuide();
    guide->activeGuide();
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), scenes + 1) << "no second battle";
}

TEST_F(GuideScriptsTest, TheAssistantGuideLeadsFromTheHallToAnAppointedAssistant) {
    finishSteps(1, 30);
    JiuguanHeroData candidate;
    candidate.id = 1;
    candidate.level = 1;
    // The save needs a hero to appoint; the id returned here is what the hall must hold at the
    // end.
    const int hero = player_->ownInitHero(&candidate);
    BaseGuide* guide = startGuide(GuideName::ZhushouHero);
    ASSERT_NE(guide, nullptr);
    // The story, the hall, the change button, the first hero of the dialog, its confirm button.
    follow(guide, {31, 32, 33, 34, 35});
    EXPECT_EQ(player_->getZhushouHero(1), hero) << "the hall's assistant";
}

TEST_F(GuideScriptsTest, TheWorkerGuideLeadsFromTheHallToAWorkerInTheLumberYard) {
    finishSteps(1, 27);
    player_->buildBuilding(building::kHouses);
    player_->buildBuilding(building::kFirstWorkshop);
    showCityAgain();
    // Read after the houses are built and before the guide runs, so the difference at the end is
    // the guide's doing alone.
    const int idle = player_->getMacrosCount(counter::kIdleWorkers);
    // The lumber yard was built from the hall, which is still open.
    tapWidget(button(1));
    driver_->step();
    // Step 28 closes the hall, so the test first makes sure that it is open.
    ASSERT_NE(city()->getChildByTag(MainCityLayer::kHallTag), nullptr);
    BaseGuide* guide = startGuide(GuideName::Worker);
    ASSERT_NE(guide, nullptr);
    // The hall closed, the workshop button, the first card's button that adds a worker.
    follow(guide, {28, 29, 30});
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kHallTag), nullptr);
    EXPECT_NE(city()->getChildByTag(MainCityLayer::kWorkshopTag), nullptr);
    EXPECT_EQ(player_->getItemCount(itemtype::kWorkers, building::kFirstWorkshop), 1);
    // The worker is moved, not created: one more in the workshop means one fewer idle.
    EXPECT_EQ(player_->getMacrosCount(counter::kIdleWorkers), idle - 1);
}

TEST_F(GuideScriptsTest, TheAcademyGuideLeadsToTheStudyOfTheFirstTechnology) {
    finishSteps(1, 35);
    player_->buildBuilding(building::kAcademy);
    player_->setItemCount(itemtype::kGoods, goods::kGold, 100000);
    showCityAgain();
    BaseGuide* guide = startGuide(GuideName::Xueyuan);
    ASSERT_NE(guide, nullptr);
    // The story, the academy, the first technology, its study button.
    follow(guide, {36, 37, 38, 39});
    // The last tap has to start the study itself, not just pass step 39.
    EXPECT_EQ(keji::stateOf(1), keji::kStudying);
    EXPECT_EQ(city()->getChildByTag(XueYuanLayer::kDetailTag), nullptr) << "the pop-up closed with the study";
}

TEST_F(GuideScriptsTest, TheChainStartsTheLaterGuidesAsTheirBuildingsStand) {
    JiuguanHeroData candidate;
    candidate.id = 1;
    candidate.level = 1;
    player_->ownInitHero(&candidate);
    struct Case {
        const char* what;
        int doneUpTo;
        int departures;
        std::vector<int> built;
        int firstTechnology;  // its state
        std::optional<GuideName> due;
        bool academyStepDone;  // afterwards
    };
    // The rows walk along the chain. With steps up to 30 done, one departure is too few and two
    // bring the assistant guide. A first technology already studied passes the academy guide, and
    // with the resource office standing the same call goes on to Kuangchang. Once step 40 is done
    // the trial ground is next, and after 41 nothing is due.
    const Case cases[] = {
        {"after the workshops, one expedition", 30, 1, {}, keji::kAvailable, std::nullopt, false},
        {"a second expedition", 30, 2, {}, keji::kAvailable, GuideName::ZhushouHero, false},
        {"the academy built, its technology available",
         35,
         2,
         {building::kAcademy},
         keji::kAvailable,
         GuideName::Xueyuan,
         false},
        {"the technology studied before the guide", 35, 2, {building::kAcademy}, keji::kStudying, std::nullopt, true},
        {"and the resource office built",
         35,
         2,
         {building::kAcademy, building::kResourceOffice},
         keji::kResearched,
         GuideName::Kuangchang,
         true},
        {"the trial ground built", 40, 2, {building::kTrialGround}, keji::kAvailable, GuideName::Shilianchang, false},
        {"every guide done", 41, 2, {building::kTrialGround}, keji::kAvailable, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each step is written, to 1 or 0, so nothing is left over from the row before: with
        // doneUpTo 35, steps 36 to 41 become open again.
        for (int step = 1; step <= 41; ++step) player_->setItemCount(itemtype::kTutorialStep, step, step <= c.doneUpTo);
        for (int id : {building::kAcademy, building::kResourceOffice, building::kTrialGround}) {
            player_->setItemCount(itemtype::kBuildingLevel, id, 0);
        }
        for (int id : c.built) player_->setItemCount(itemtype::kBuildingLevel, id, 1);
        player_->setMacros(counter::kDepartures, c.departures);
        player_->setItemCount(itemtype::kTechState, 1, c.firstTechnology);
        // This call comes before the check of step 39 because it can change the save: it marks the
        // academy guide done when the technology was studied without it.
        EXPECT_EQ(dueCityGuide(), c.due);
        // Rows with 39 or more steps done have this one set by the loop above, so the flag matters
        // only for the others.
        EXPECT_EQ(player_->isLeadFinish(39), c.academyStepDone || c.doneUpTo >= 39);
    }
    // The two last guides are one story each, done with the first tap.
    for (const GuideName name : {GuideName::Kuangchang, GuideName::Shilianchang}) {
        const int step = guideScript(name).finalStep();
        // The last row left all 41 steps done, so the guide's single step is reopened.
        // startGuide() does not ask for the building: Kuangchang starts here with the resource
        // office at level 0.
        player_->setItemCount(itemtype::kTutorialStep, step, 0);
        BaseGuide* guide = startGuide(name);
        ASSERT_NE(guide, nullptr);
        EXPECT_TRUE(guide->isStoryStep());
        follow(guide, {step});
    }
}

}  // namespace
