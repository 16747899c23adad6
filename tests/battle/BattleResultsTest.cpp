// The result screens and their rules: losses and stars, the reward rolls and pages, defeat,
// leaving, and both revives restoring the party exactly.
#include "BattleTestSupport.h"

#include "battle/BattleHooks.h"
#include "battle/BattleLosses.h"
#include "battle/DefeatRules.h"
#include "battle/FailLayer.h"
#include "battle/RewardPages.h"
#include "battle/VictoryRewards.h"
#include "battle/WinLayer.h"
#include "city/MainScene.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "save/HeroData.h"
#include "support/LogCommits.h"
#include "ui/LayoutLoader.h"

#include <functional>
#include <typeinfo>

namespace battle_test {
namespace {

// Walks the direct children of the fight and returns the first of the asked type, so a result
// screen nested deeper would not be found. Null means that the screen is not showing, which lets
// the tests use this both as a lookup and as a question put before every frame.
template <typename Layer>
Layer* resultLayer(FightLayer* fight) {
    for (engine::Node* child : fight->getChildren()) {
        if (auto* layer = dynamic_cast<Layer*>(child)) {
            return layer;
        }
    }
    return nullptr;
}

// The cast gives null for an absent widget as well as for one that is not a text. Both become
// "(missing)", so a wrong name shows up as a readable mismatch instead of a crash.
std::string textOf(engine::ui::WidgetLayer* layout, const char* name) {
    auto* text = dynamic_cast<engine::ui::Text*>(layout->getWidgetByName(name));
    return text != nullptr ? text->getString() : "(missing)";
}

TEST_F(BattleTest, AWinWithoutLossesShowsEntry62AndThreeStars) {
    start(setupOf({{5013, 1000}}, {{{13, 1}}}));
    runToEnd();
    WinLayer* win = resultLayer<WinLayer>(fight());
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(textOf(win->getLayout(), "Label_loss"), "L62");
    EXPECT_EQ(textOf(win->getLayout(), "Label_star"), "L63");
    EXPECT_TRUE(win->getLayout()->getWidgetByName("ImageView_7")->isVisible());
    // field() gives 0 for an absent key, so 3 can only come from the logged line.
    EXPECT_EQ(field(events("end").front(), "stars"), 3);
    EXPECT_EQ(textOf(win->getLayout(), "Label_2222"), "L313");
}

// Plays the same victory twice, first with a removal that writes nothing and then with one that
// writes a mark, and compares the commits of the frame in which the victory screen appears. Equal
// counts mean that the mark travelled in a commit the rewards make anyway.
TEST_F(BattleTest, AWonBattleRemovesItsMapObjectInTheCommitOfItsRewards) {
    constexpr int kRemovedMark = 990;  // what the stand-in for the map's removal writes
    // The commits of the frame that shows the victory: the log is emptied before every frame.
    const auto commitsOfTheWinningFrame = [&](std::function<void()> removal) {
        start(setupOf({{5013, 1000}}, {{{13, 1}}}));
        fight()->setFightLevel(1, true);
        // The hook is set after start() and before the first step, so each run replaces the
        // removal left by the run before it.
        battleHooks().removeTiled = std::move(removal);
        // stepUntil asks this before each step. While the screen is absent, the checkpoint empties
        // the log; once it is there, the answer comes before the checkpoint, so the commits of
        // that last frame stay in the log to be counted.
        EXPECT_TRUE(stepUntil([&] {
            if (resultLayer<WinLayer>(fight()) != nullptr) return true;
            return !DBUtil::getInstance()->checkpoint();
        }));
        return test_support::logCommits(DBUtil::getInstance()->path());
    };
    const int withoutWrites = commitsOfTheWinningFrame([] {});
    const int withTheRemoval = commitsOfTheWinningFrame([] { PlayData::data()->setMacros(kRemovedMark, 1); });
    // Without at least one commit, the comparison below could pass as 0 against 0.
    EXPECT_GE(withoutWrites, 1);
    EXPECT_EQ(withTheRemoval, withoutWrites) << "the removal committed on its own";
    // Equal counts would also result if the hook had not run, so the mark itself must be in the
    // save.
    EXPECT_EQ(player()->getMacrosCount(kRemovedMark), 1);
}

// Sets the marching count by hand instead of fighting, then has countLosses compare it with the
// ten units that set out. The cases sit on both sides of each step: 2 of 10 lost still gives three
// stars and 3 lost gives two; 6 lost gives two and 7 lost gives one. Losing everything still gives
// one star.
TEST_F(BattleTest, StarsFollowTheShareOfUnitsLost) {
    start(setupOf({{5001, 10}}, {{{13, 1}}}));
    struct Case {
        int left, stars;
    };
    for (const Case& c : {Case{10, 3}, Case{8, 3}, Case{7, 2}, Case{4, 2}, Case{3, 1}, Case{0, 1}}) {
        player()->setItemCount(itemtype::kSoldiersMarching, 5001, c.left);
        BattleLosses losses = countLosses({{5001, 10}}, marchingUnits);
        EXPECT_EQ(losses.stars, c.stars) << c.left << " of 10 left";
        EXPECT_EQ(losses.lost, 10 - c.left);
        // The loss text is empty exactly when nobody was lost.
        EXPECT_EQ(losses.text.empty(), c.left == 10);
    }
}

TEST(VictoryRewardsTest, GoldAndLootStayInTheirRanges) {
    // A fixed seed makes the 300 rounds repeatable, so a roll out of range fails on every run.
    engine::Random::seed(9);
    for (int i = 0; i < 300; ++i) {
        // Level 3 gives 30 to 60, ten to twenty times the level. With the second argument set,
        // level 5 gives its 50 to 100 raised by a tenth, 55 to 110.
        int gold = rollVictoryGold(3, false, false);
        EXPECT_TRUE(gold >= 30 && gold <= 60) << gold;
        int oneShot = rollVictoryGold(5, true, false);
        EXPECT_TRUE(oneShot >= int(50 * 1.1f) && oneShot <= int(100 * 1.1f)) << oneShot;
        // The range 30 to 60 holds odd numbers too, so 300 even results show the effect of the
        // last argument.
        EXPECT_EQ(rollVictoryGold(3, false, true) % 2, 0);
        int id = 0;
        int count = 0;
        rollVictoryLoot(3, id, count);
        // The id decides which count range applies, so the round stops here if it is out of range.
        // At level 3, ids from 10 up come in ones or twos and lower ids in 12 to 24, four to eight
        // times the level.
        ASSERT_TRUE(id >= 3 && id <= 14);
        if (id >= 10) {
            EXPECT_TRUE(count == 1 || count == 2) << count;
        } else {
            EXPECT_TRUE(count >= 12 && count <= 24) << count;
        }
        rollVictoryLoot(8, id, count);
        if (id >= 10) {
            EXPECT_TRUE(count >= 1 && count <= 4) << count;
        }
        rollEternalLoot(10, id, count);
        if (id >= 10) {
            EXPECT_TRUE(count >= 1 && count <= 3) << count;
        } else {
            EXPECT_TRUE(count >= 50 && count <= 100) << count;
        }
        int quality = rollEquipQuality(2);
        EXPECT_TRUE(quality == 1 || quality == 2);
    }
}

TEST_F(BattleTest, AOneShotRewardLevelIsUsedOnceAndTheEternalFloorGrantsItsItem) {
    start(setupOf({{5013, 1000}}, {{{13, 1}}}));
    // Stores a one-shot level of 5. Granting must set the counter back to 0 and use that level for
    // the gold: 50 to 100 and a tenth more, hence 55 to 110.
    player()->setMacros(counter::kRewardLevel1, 5);
    engine::Random::seed(4);
    RewardList rewards = grantVictoryRewards(VictorySetup{});
    EXPECT_EQ(player()->getMacrosCount(counter::kRewardLevel1), 0);
    // The rewards are rolled, so the gold range is checked where gold turns up and its absence is
    // no failure.
    for (int i = 0; i < rewards.size(); ++i) {
        if (rewards.ids[size_t(i)] == goods::kGold) {
            EXPECT_TRUE(rewards.counts[size_t(i)] >= 55 && rewards.counts[size_t(i)] <= 110);
        }
    }
    // Read after the victory rewards and just before the floor's, so that the difference of one
    // belongs to the floor alone.
    int before = player()->getItemCountOnly(itemtype::kGoods, goods::kEnhanceMaterial);
    RewardList floor = grantEternalRewards(10);
    ASSERT_GE(floor.size(), 1);
    EXPECT_EQ(floor.ids[0], goods::kEnhanceMaterial);
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kGoods, goods::kEnhanceMaterial), before + 1);
    for (int i = 0; i < floor.size(); ++i) {
        if (floor.ids[size_t(i)] == goods::kGold) {
            EXPECT_TRUE(floor.counts[size_t(i)] >= 300 && floor.counts[size_t(i)] <= 500);
        }
    }
}

// Four rewards fill one page exactly and five spill onto a second, the two sides of the rule for
// the next button.
TEST_F(BattleTest, RewardPagesShowFourAndTheNextButtonOnlyWhenMoreFollow) {
    start(setupOf({{5013, 1000}}, {{{13, 1}}}));
    struct Case {
        int rewards;
        bool next;
    };
    for (const Case& c : {Case{4, false}, Case{5, true}}) {
        engine::Node* owner = engine::Node::create();
        engine::ui::WidgetLayer* layout = loadLayout("data/qelvo_fightwin.ExportJson");
        owner->addChild(layout);
        RewardPages pages;
        RewardList list;
        for (int i = 0; i < c.rewards; ++i) {
            list.add(3 + i, 10);
        }
        pages.setRewards(list);
        pages.showPage(owner, layout, 1);
        EXPECT_EQ(layout->getWidgetByName("Button_3")->isVisible(), c.next) << c.rewards;
        EXPECT_FALSE(layout->getWidgetByName("Button_2")->isVisible());
        // Cells are children of the owner, found by the first tag plus their place on the page.
        // The fourth one exists in both cases.
        EXPECT_NE(owner->getChildByTag(RewardPages::kFirstCellTag + 3), nullptr);
        if (c.next) {
            pages.next(owner, layout);
            EXPECT_EQ(pages.page(), 2);
            EXPECT_NE(owner->getChildByTag(RewardPages::kFirstCellTag), nullptr);
            // Page 2 holds the fifth reward alone. A second cell here would be left over from page
            // 1.
            EXPECT_EQ(owner->getChildByTag(RewardPages::kFirstCellTag + 1), nullptr);
            EXPECT_TRUE(layout->getWidgetByName("Button_2")->isVisible());
            EXPECT_FALSE(layout->getWidgetByName("Button_3")->isVisible());
        }
    }
}

// Brings a node's own box into world coordinates, so that a button inside the layout and a cell
// under the owner can be compared although their parents differ.
engine::Rect worldRect(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
}

// Five rewards on both victory layouts: each page button lies clear of every reward cell and
// answers a touch at its centre.
TEST_F(BattleTest, RewardPageButtonsLieClearOfTheCellsAndTakeATapAtTheirCentres) {
    start(setupOf({{5013, 1000}}, {{{13, 1}}}));
    for (const char* file : {"data/qelvo_fightwin.ExportJson", "data/qelvo_fightwinyongheng.ExportJson"}) {
        engine::Node* owner = engine::Node::create();
        engine::ui::WidgetLayer* layout = loadLayout(file);
        owner->addChild(layout);
        RewardPages pages;
        RewardList list;
        for (int i = 0; i < 5; ++i) {
            list.add(3 + i, 10);
        }
        pages.setRewards(list);
        for (int page : {1, 2}) {
            pages.showPage(owner, layout, page);
            // Page 1 of 2 offers the way forward, Button_3, and page 2 the way back, Button_2.
            engine::ui::Widget* button = layout->getWidgetByName(page == 1 ? "Button_3" : "Button_2");
            ASSERT_TRUE(button->isVisible()) << file << " page " << page;
            const engine::Rect box = worldRect(button);
            const engine::Vec2 centre(box.getMidX(), box.getMidY());
            // The lookup must return the button itself; another widget answering at this point
            // would take the tap.
            EXPECT_EQ(layout->widgetAt(centre), button) << file << " page " << page;
            for (int cell = 0; cell < RewardPages::kPerPage; ++cell) {
                // Page 2 has one cell, so the other three tags find nothing and are skipped.
                if (engine::Node* item = owner->getChildByTag(RewardPages::kFirstCellTag + cell)) {
                    EXPECT_FALSE(worldRect(item).intersectsRect(box)) << file << " page " << page << " cell " << cell;
                }
            }
        }
    }
}

TEST_F(BattleTest, RevivePriceIsAFifthOfTheLeadershipAtLeastTen) {
    start(setupOf({{5013, 1000}}, {{{13, 1}}}));
    // 40 is a fifth of 200, which makes 2 leadership for each of the 100 units. Ten units of 5001
    // and an empty party both end at the floor of 10.
    EXPECT_EQ(revivePrice({{5004, 100}}), 40);
    EXPECT_EQ(revivePrice({{5001, 10}}), 10);
    EXPECT_EQ(revivePrice({}), 10);
}

// A lost battle with one hero, five soldiers and a bag of seven goods 5.
class DefeatTest : public BattleTest {
protected:
    // The bag and the gems go into the save before the battle starts, and the callback is set
    // before it is fought. A fatal failure in here keeps the test body from running, so the tests
    // can use fail_ without checking it.
    void SetUp() override {
        BattleTest::SetUp();
        BattleSetup setup = setupOf({{5001, 5}}, {{{12, 50}}});
        setup.heroes = {heroAt(2, 1, 1, {0, 0, 0, 0, 0})};
        start(setup, [this] {
            player()->addItem(itemtype::kBag, 5, 7);
            player()->setItemCount(itemtype::kGoods, goods::kGems, 100);
        });
        // Looked up while the hero still holds place 2: defeat sets his staypos to 0, so the tests
        // keep his sequence number instead.
        hero_ = player()->getHeroSeqInFightPos(2);
        ASSERT_GT(hero_, 0);
        fight()->setFailCallback(TargetAction(nullptr, [this](engine::Ref*) { ++failCalls_; }));
        runToEnd();
        fail_ = resultLayer<FailLayer>(fight());
        ASSERT_NE(fail_, nullptr);
    }

    // Touches the button directly, then runs one frame so that work left for the next step is done
    // before the checks.
    void press(const char* button) {
        fail_->touchTarget(fail_->getLayout()->getWidgetByName(button));
        sim_->step();
    }

    int hero_ = 0;
    int failCalls_ = 0;
    FailLayer* fail_ = nullptr;
};

TEST_F(DefeatTest, DefeatKillsTheHeroesAndLosesSoldiersAndBag) {
    HeroData hero = player()->getHero(hero_);
    EXPECT_TRUE(hero.isdie);
    EXPECT_EQ(hero.staypos, 0);
    EXPECT_EQ(player()->getSumCount(itemtype::kSoldiersMarching), 0);
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kBag, 5), 0);
    // Five soldiers of 5001 fall under the minimum price, so 10 is asked.
    EXPECT_EQ(fail_->getRevivePrice(), 10);
    EXPECT_EQ(textOf(fail_->getLayout(), "Label_3"), "*10");
    EXPECT_EQ(textOf(fail_->getLayout(), "Label_19"), "L359");
}

// Reviving must undo each loss that the defeat test lists: the hero lives and stands in place 2
// again, the five soldiers march and the seven goods are back.
TEST_F(DefeatTest, ReviveWithGemsRestoresHeroesSoldiersAndBag) {
    // A second touch before the scene is gone finds the screen closed.
    fail_->touchTarget(fail_->getLayout()->getWidgetByName("Button_3"));
    press("Button_3");
    HeroData hero = player()->getHero(hero_);
    EXPECT_FALSE(hero.isdie);
    EXPECT_EQ(hero.staypos, kStayFightBase + 2);
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kSoldiersMarching, 5001), 5);
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kBag, 5), 7);
    // 100 gems less one price of 10. A second charge for the second touch would leave 80.
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kGoods, goods::kGems), 90);
    EXPECT_EQ(failCalls_, 1);
}

// The first press comes without a token: the hero stays dead, the callback is not called and the
// screen stays open, which the second press relies on.
TEST_F(DefeatTest, ReviveWithTheItemNeedsOneAndOtherwiseChangesNothing) {
    press("Button_2");
    EXPECT_TRUE(player()->getHero(hero_).isdie);
    EXPECT_EQ(failCalls_, 0);
    player()->setItemCount(itemtype::kGoods, goods::kReviveToken, 1);
    press("Button_2");
    EXPECT_FALSE(player()->getHero(hero_).isdie);
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kGoods, goods::kReviveToken), 0);
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kSoldiersMarching, 5001), 5);
    // The token pays alone; the gems are untouched.
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kGoods, goods::kGems), 100);
}

TEST_F(DefeatTest, LeavingWithACallbackCallsItAndLeavesThePartyDead) {
    press("Button_1");
    EXPECT_EQ(failCalls_, 1);
    EXPECT_TRUE(player()->getHero(hero_).isdie);
    EXPECT_EQ(player()->getSumCount(itemtype::kSoldiersMarching), 0);
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kBag, 5), 0);
}

// Taking the callback away first leaves Button_1 without anyone to call, so the city has to be
// opened instead.
TEST_F(DefeatTest, LeavingWithoutACallbackGoesToTheCity) {
    fight()->takeFailCallback();
    press("Button_1");
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // One frame after the press the fade may still be the running scene, so either it or the city
    // itself counts.
    bool city = dynamic_cast<engine::TransitionFade*>(scene) != nullptr || dynamic_cast<MainScene*>(scene) != nullptr;
    EXPECT_TRUE(city) << (scene != nullptr ? typeid(*scene).name() : "none");
    EXPECT_EQ(failCalls_, 0);
}

}  // namespace
}  // namespace battle_test
