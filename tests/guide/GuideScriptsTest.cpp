// The guide scripts over the city: a guide interrupted mid-way starts again at its first step,
// the altar's candidate step waits for its page and is skipped with the altar closed, and the
// first battle starts once per run.
#include "city_screens/CityScreenTest.h"
#include "engine/scene/Director.h"
#include "guide/FirstFightGuide.h"
#include "guide/GuideScripts.h"
#include "guide/GuideStarter.h"
#include "heroes/BJitanLayer.h"
#include "heroes/JiuguanHeroInfo.h"
#include "save/HeroData.h"
#include "save/SaveIds.h"

namespace {

class GuideScriptsTest : public city_test::CityScreenTest {
protected:
    void SetUp() override {
        CityScreenTest::SetUp();
        player_->buildBuilding(3);
        player_->refreshJiuguanHero(6, false);
        showCity();
        driver_->step();
    }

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
    for (int step = 16; step <= 22; ++step) EXPECT_FALSE(player_->isLeadFinish(step)) << step;
    EXPECT_EQ(guide->getCurrentStep(), 16);
    EXPECT_TRUE(guide->isStoryStep());
    EXPECT_TRUE(player_->isLeadFinish(15)) << "an earlier guide's steps stay done";
}

TEST_F(GuideScriptsTest, TheCandidateStepWaitsForItsPageAndIsSkippedWithTheAltarClosed) {
    finishSteps(1, 7);
    struct Case {
        const char* what;
        bool pageOpens;
    };
    for (const Case c : {Case{"the candidate's page opens", true}, Case{"the altar closes early", false}}) {
        SCOPED_TRACE(c.what);
        player_->setItemCount(itemtype::kTutorialStep, 71, 0);
        player_->setItemCount(itemtype::kTutorialStep, 72, 0);
        BJitanLayer* altar = openAltar();
        ScriptedGuide* guide = resume(GuideName::ZhaomuHero);
        EXPECT_TRUE(guide->isBetweenSteps()) << "step 71 waits for the candidate's page";
        driver_->advance(0.2);
        EXPECT_TRUE(guide->isBetweenSteps());
        EXPECT_FALSE(player_->isLeadFinish(71));
        if (c.pageOpens) {
            JiuguanHeroInfo* info = JiuguanHeroInfo::create();
            info->initHero(altar->frontCandidate());
            altar->addChild(info, 10);
            driver_->advance(0.1);
            EXPECT_FALSE(guide->isBetweenSteps());
            EXPECT_EQ(guide->getCurrentStep(), 71);
            EXPECT_FALSE(player_->isLeadFinish(71));
            guide->removeFromParent();
            altar->removeFromParent();
        } else {
            guide->retain();  // kept alive past its removal to look at it
            altar->removeFromParent();
            driver_->advance(0.1);
            EXPECT_TRUE(player_->isLeadFinish(71));
            EXPECT_TRUE(player_->isLeadFinish(72));
            EXPECT_EQ(guide->getParent(), nullptr) << "its final step is done";
            guide->release();
        }
        driver_->step();
    }
}

TEST_F(GuideScriptsTest, TheScriptedFirstBattleStartsOncePerRun) {
    finishSteps(1, 8);
    const size_t scenes = engine::Director::getInstance()->getSceneStackSize();
    BaseGuide* guide = startGuide(GuideName::FirstFight);
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(FirstFightGuide::battleStarted());
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), scenes + 1);
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersMarching, 5001), 10);
    guide->activeGuide();
    guide->activeGuide();
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), scenes + 1) << "no second battle";
}

TEST_F(GuideScriptsTest, TheAssistantGuideLeadsFromTheHallToAnAppointedAssistant) {
    finishSteps(1, 30);
    JiuguanHeroData candidate;
    candidate.id = 1;
    candidate.level = 1;
    const int hero = player_->ownInitHero(&candidate);
    BaseGuide* guide = startGuide(GuideName::ZhushouHero);
    ASSERT_NE(guide, nullptr);
    // Each step is followed where the player would tap: the story, the hall, the change button,
    // the first hero of the dialog, its confirm button.
    for (int step : {31, 32, 33, 34, 35}) {
        SCOPED_TRACE(step);
        for (int frame = 0; frame < 30 && guide->isBetweenSteps(); ++frame) driver_->step();
        engine::Vec2 point;
        ASSERT_TRUE(guide->followPoint(point));
        EXPECT_EQ(guide->getCurrentStep(), step);
        driver_->tap(point);
        driver_->step();
        EXPECT_TRUE(player_->isLeadFinish(step));
    }
    EXPECT_EQ(BaseGuide::running(), nullptr);
    EXPECT_EQ(player_->getZhushouHero(1), hero) << "the hall's assistant";
}

}  // namespace
