// The altar page: its carousel, the rebuild and buy buttons, and what they change in the save.
#include <algorithm>

#include "HeroScreenTest.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/BJitanLayer.h"
#include "heroes/HeroReviveLayer.h"
#include "heroes/JiuguanHeroInfo.h"
#include "heroes/TavernRules.h"
#include "net/NetTime.h"
#include "save/BuildingIds.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "support/GuideStarts.h"

namespace heroes_screens_test {
namespace {

// Drives the altar page with simulated taps and swipes and checks the labels, toasts and saved
// counts that result. Setup prepares the save, opens the page from the city and leaves `page`
// pointing at it; the page and the assertions then work on the same `player_`. Refusal tests copy
// the candidate list before tapping and compare it afterwards. A turn of the carousel takes time,
// so the clock is advanced between turns.
class AltarTest : public HeroScreenTest {
protected:
    // The altar and its six candidates go into the save before the city is shown. A failed ASSERT
    // here keeps the test body from running with a null `page`.
    void SetUp() override {
        HeroScreenTest::SetUp();
        player_->buildBuilding(building::kAltar);
        player_->refreshJiuguanHero(6, false);
        showCity();
        driver_->step();
        tapWidget(button(3));
        driver_->step();
        page = dynamic_cast<BJitanLayer*>(city()->getChildByTag(MainCityLayer::kAltarTag));
        ASSERT_NE(page, nullptr);
    }

    int gold() const { return player_->getItemCountOnly(itemtype::kGoods, goods::kGold); }

    // Belongs to the city's node tree. Once the back button has removed the page this pointer is
    // stale, so the last test looks the tag up again.
    BJitanLayer* page = nullptr;
};

TEST_F(AltarTest, TheCarouselTurnsByButtonsAndSwipes) {
    const std::vector<int> seqs = player_->getAllJiuguanHero();
    // Fatal on purpose: seqs[5] is read below.
    ASSERT_EQ(seqs.size(), 6u);
    EXPECT_EQ(page->frontCandidate(), seqs[0]);
    EXPECT_EQ(text(page->getLayout(), "Label_13"), "300") << "the very first rebuild's fixed candidate";

    tap(page->getLayout(), "Button_6");  // forward: the candidate of station 6 comes to the front
    EXPECT_EQ(page->frontCandidate(), seqs[5]);
    EXPECT_EQ(page->candidateAtStation(2), seqs[0]);
    tap(page->getLayout(), "Button_5");  // refused while turning
    EXPECT_EQ(page->frontCandidate(), seqs[5]);
    // Lets the turn finish; without the wait the next tap would be refused like the one above.
    driver_->advance(0.4);
    tap(page->getLayout(), "Button_5");
    EXPECT_EQ(page->frontCandidate(), seqs[0]);
    driver_->advance(0.4);

    driver_->drag({500, 700}, {300, 700});  // to the left: forward
    EXPECT_EQ(page->frontCandidate(), seqs[5]);
    driver_->advance(0.4);
    // A drag of 5 units leaves the front candidate alone, while the 200-unit drags around it count
    // as swipes.
    driver_->drag({300, 700}, {305, 700});  // too short
    EXPECT_EQ(page->frontCandidate(), seqs[5]);
    driver_->drag({300, 700}, {500, 700});  // to the right: backward
    EXPECT_EQ(page->frontCandidate(), seqs[0]);
    driver_->advance(0.4);
    // As many backward as forward turns have run, so portrait 1 must stand in front again and be
    // drawn larger than portrait 2.
    auto* front = page->getLayout()->getWidgetByName("ImageView_hero1");
    auto* second = page->getLayout()->getWidgetByName("ImageView_hero2");
    EXPECT_GT(front->getScale(), second->getScale()) << "every portrait is back at its own station";
}

TEST_F(AltarTest, GoldRebuildsCostMoreEachTimeAndCountToday) {
    const int start = gold();
    tap(page->getLayout(), "Button_1");
    tap(page->getLayout(), "Button_1");
    // The label shows the price of the next rebuild: after paying 1000 and 2000 it reads 3000.
    EXPECT_EQ(text(page->getLayout(), "Label_3"), "3000");
    tap(page->getLayout(), "Button_1");
    EXPECT_EQ(gold(), start - 1000 - 2000 - 3000);
    EXPECT_EQ(player_->getMacrosCount(counter::kAltarGoldRefreshes), 3);
    EXPECT_EQ(player_->getMacrosCount(counter::kAltarGoldRefreshesAll), 3);
    // Three of the twenty daily rebuilds are used, which leaves 17.
    EXPECT_EQ(text(page->getLayout(), "Label_61"), "今日剩余次数：17/20");
    EXPECT_EQ(page->frontCandidate(), player_->getAllJiuguanHero().front());
}

TEST_F(AltarTest, RebuildsStopAtTheReviewLimitOrWithoutTheStock) {
    // Puts the day's counter straight at the limit, so the very next rebuild is refused.
    player_->setMacros(counter::kAltarGoldRefreshes, kReviewDailyRebuilds);
    // Taken before both refused attempts, so the one comparison at the end covers the gold and the
    // gem button.
    const std::vector<int> before = player_->getAllJiuguanHero();
    const int start = gold();
    tap(page->getLayout(), "Button_1");
    EXPECT_EQ(toasts().back(), "每日刷新次数最多20次\n请明天再刷新");
    EXPECT_EQ(gold(), start);

    player_->setItemCount(itemtype::kGoods, goods::kGems, 5);
    tap(page->getLayout(), "Button_2");
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGems), 5);
    EXPECT_EQ(player_->getAllJiuguanHero(), before);
    EXPECT_EQ(player_->getMacrosCount(counter::kAltarGemRefreshes), 0);
}

TEST_F(AltarTest, BuyingTakesTheFrontCandidateAndFillsItsStation) {
    // Turning first proves that the purchase follows the carousel and not simply the first entry
    // of the list.
    tap(page->getLayout(), "Button_6");
    driver_->advance(0.4);
    const int seq = page->frontCandidate();
    // Copied before the purchase, because the price and template id are compared after the
    // candidate has been bought.
    const JiuguanHeroData front = player_->getJiuguanHero(seq);
    const int start = gold();
    player_->setItemCount(itemtype::kGoods, goods::kGems, 1000);
    tap(page->getLayout(), "Button_3");
    const DbRows heroes = player_->getAllHeroVector(-1);
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(rowInt(heroes.front(), "id"), front.id);
    // The candidate's own data decides the currency: a positive gem price is charged in gems and
    // leaves gold alone, otherwise gold is charged.
    if (front.gem > 0) {
        EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGems), 1000 - front.gem);
        EXPECT_EQ(gold(), start);
    } else {
        EXPECT_EQ(gold(), start - front.gold);
    }
    // The replacement is appended to the candidate list yet stands at the front, where the bought
    // one was.
    EXPECT_EQ(page->frontCandidate(), player_->getAllJiuguanHero().back());
    EXPECT_NE(childOf<JiuguanHeroInfo>(page), nullptr);
}

TEST_F(AltarTest, AShortStockBuysNothing) {
    // Both stocks are emptied because the candidate may cost either currency.
    player_->setItemCount(itemtype::kGoods, goods::kGold, 0);
    player_->setItemCount(itemtype::kGoods, goods::kGems, 0);
    const std::vector<int> before = player_->getAllJiuguanHero();
    tap(page->getLayout(), "Button_3");
    EXPECT_TRUE(player_->getAllHeroVector(-1).empty());
    EXPECT_EQ(player_->getAllJiuguanHero(), before);
    const std::vector<std::string> sounds = driver_->audioCalls();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "playEffect ms/anniubukeyong.mp3"), sounds.end());
}

TEST_F(AltarTest, InformationAndReviveButtons) {
    tap(page->getLayout(), "Button_4");
    JiuguanHeroInfo* info = childOf<JiuguanHeroInfo>(page);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(text(info->getLayout(), "Label_1"), "L214-英雄2") << "grade name and template name";
    tap(info->getLayout(), "Button_1");
    EXPECT_EQ(childOf<JiuguanHeroInfo>(page), nullptr);

    // With no dead hero the button just shows a toast. A hero made from the front candidate is
    // then killed, so the second tap has someone to revive.
    tap(page->getLayout(), "Button_7");
    EXPECT_EQ(toasts().back(), "L3");
    JiuguanHeroData candidate = player_->getJiuguanHero(page->frontCandidate());
    player_->heroDie(player_->ownInitHero(&candidate));
    tap(page->getLayout(), "Button_7");
    // The revive page replaces the altar, which comes back with the page's back button.
    HeroReviveLayer* revive = childOf<HeroReviveLayer>(page->getParent());
    ASSERT_NE(revive, nullptr);
    EXPECT_FALSE(page->isVisible());
}

TEST_F(AltarTest, TheTitleCountsDownToTheDailyRebuildAndLeavingStartsTheFirstBattleGuide) {
    EXPECT_EQ(page->getMainTitle()->getString(), "L1");
    // 3661 seconds are 1 h 1 min 1 s; after the 1.05 second advance the title shows 01:01:00.
    player_->setMacros(counter::kNextDailyReset, NetTime::getIns()->getTime() + 3661);
    driver_->advance(1.05);
    EXPECT_EQ(page->getRightTitle()->getString(), "L2 01:01:00");

    // Set up before leaving, so that it is there to record the guide which the back button starts.
    test_support::GuideStarts guides;
    tapWidget(page->getBackItem());
    driver_->step();
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kAltarTag), nullptr);
    EXPECT_EQ(guides.started, (std::vector<GuideName>{GuideName::FirstFight}));
}

}  // namespace
}  // namespace heroes_screens_test
