// The hero development pages on the fixture tables: the hero list, the hero page, star-up, the
// skill page, training, revival, renaming and the assistant panel with its change dialog.
#include <algorithm>
#include <string>
#include <vector>

#include "HeroScreenTest.h"
#include "city/BNeizhengLayer.h"
#include "city/CastleLoop.h"
#include "city/MainCityLayer.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LoadingBar.h"
#include "heroes/BHeroInfoLayer.h"
#include "heroes/ChangeHeroLayer.h"
#include "heroes/ChangeNameLayer.h"
#include "heroes/HeroChooseStarupList.h"
#include "heroes/HeroList.h"
#include "heroes/HeroListLayer.h"
#include "heroes/HeroNames.h"
#include "heroes/HeroPickList.h"
#include "heroes/HeroReviveLayer.h"
#include "heroes/SkillDes.h"
#include "heroes/SkillLayer.h"
#include "heroes/StarupLayer.h"
#include "heroes/XiulianLayer.h"
#include "heroes/XiulianingLayer.h"
#include "heroes/ZhushouHeroLayer.h"
#include "save/DBUtil.h"
#include "save/SaveIds.h"
#include "ui/BaseItem.h"
#include "ui/GridList.h"
#include "ui/HeroItem.h"
#include "ui/ItemItem.h"
#include "ui/TipLayer.h"
#include "ui/TitleLayer.h"
#include "ui/VisibleRect.h"

namespace heroes_screens_test {
namespace {

// Opens each hero development page on a prepared save, taps through it and compares labels,
// toasts, sounds and saved values. addHero supplies heroes with a fixed grade, star and skills, so
// prices and experience can be worked out by hand. Pages hang on the scene, on the city or on
// another page, and the lookups must start from the right parent. Where a test changes the save
// behind an open page, that page has to be refreshed before it is used again.
class HeroDevelopmentPagesTest : public HeroScreenTest {
protected:
    void SetUp() override {
        HeroScreenTest::SetUp();
        player_->setSystemConfig(2, "banhaoReviewing&no");  // renaming is offered out of review
        showCity();
        driver_->step();
    }

    engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }

    // An idle hero of template 1 at `grade` and `star`, with the given skills.
    int addHero(int grade, int star, std::vector<int> skills = {}) {
        JiuguanHeroData candidate;
        candidate.id = 1;
        candidate.level = grade;
        const int seq = player_->ownInitHero(&candidate);
        // Pads the list with zeros, the value of an empty slot, so the five indexes used below
        // exist. Without a skill argument the hero ends up with none.
        skills.resize(5, 0);
        // Overwrites whatever star and skills ownInitHero stored. The parameters follow the order
        // of the question marks, the sequence number last.
        DBUtil::getInstance()->updateData(
            "update hero set star = ?, skill1 = ?, skill2 = ?, skill3 = ?, skill4 = ?, skill5 = ? where seq = ?",
            {star, skills[0], skills[1], skills[2], skills[3], skills[4], seq});
        return seq;
    }

    // Reads the save anew on each call and returns the occupied slots in slot order. Call it again
    // after a change; earlier results are plain copies.
    std::vector<int> filledSkills(int seq) {
        std::vector<int> filled;
        for (int skill : player_->getHero(seq).skill) {
            if (skill != 0) filled.push_back(skill);
        }
        return filled;
    }

    // Taps the portrait of hero `seq` in a grid list, as a finger does.
    void tapHero(GridList* list, int seq) {
        auto* item = dynamic_cast<HeroItem*>(list->widgetForId(seq));
        // In a helper, ASSERT leaves just the helper: the calling test records the failure and
        // goes on.
        ASSERT_NE(item, nullptr) << "hero " << seq << " is not in view";
        const engine::Rect rect = item->getRect();
        // Taps the middle of the portrait, converted from the item's own coordinates to the world
        // coordinates the driver uses.
        driver_->tap(item->convertToWorldSpace({rect.getMidX(), rect.getMidY()}));
        driver_->step();
    }

    void tapNode(engine::Node* node) {
        tapWidget(node);
        driver_->step();
    }

    // Finds a dialog hanging on the scene, or null. Dialogs opened by the hero and training pages
    // are children of those pages and are looked up there.
    TipLayer* shownTip() const { return childOf<TipLayer>(scene()); }

    // Returns -1 for a missing bar, a value none of the expectations use, so a wrong name fails
    // the comparison instead of crashing.
    float percent(engine::ui::WidgetLayer* layout, const char* bar) {
        auto* loading = dynamic_cast<engine::ui::LoadingBar*>(layout->getWidgetByName(bar));
        return loading != nullptr ? loading->getPercent() : -1;
    }

    // Searches the whole list of toasts, so an earlier toast with the same text counts as well.
    // Checks that need the latest one use toasts().back().
    bool said(const std::string& text) {
        const std::vector<std::string> all = toasts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    // Looks through the recorded audio calls for a sound effect with this file name, at any
    // position.
    bool played(const std::string& sound) {
        const auto calls = driver_->audioCalls();
        return std::find(calls.begin(), calls.end(), "playEffect " + sound) != calls.end();
    }

    // The page joins the scene before it gets its hero, and a step runs before it is returned. It
    // has no callback yet; a test that needs the hero page to follow sets one.
    StarupLayer* openStarup(int seq) {
        StarupLayer* page = StarupLayer::create();
        scene()->addChild(page, BHeroInfoLayer::kPageDepth);
        page->setSeq(seq);
        driver_->step();
        return page;
    }
};

TEST_F(HeroDevelopmentPagesTest, HeroListShowsTheLineupThenTheWorkersThenTheRestAndOpensTheHeroPage) {
    tapNode(button(12));
    HeroListLayer* page = HeroListLayer::getOpen();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getMainTitle()->getString(), "L69");
    // A save without heroes gives an empty list rather than an error.
    EXPECT_EQ(page->getList()->getIds(), std::vector<int>{});
    page->removeFromParent();

    // Sets up lineup position 1 before a hero is placed in it.
    player_->setItemCount(itemtype::kFightPosition, 1, 1);
    const int idle3 = addHero(1, 3);
    const int fighter = addHero(1, 1);
    player_->heroPlaceInFightPos(fighter, 1);
    const int assistant = addHero(1, 2);
    player_->heroPlaceInZhushouPos(assistant, 4);
    const int idle5 = addHero(1, 5);
    const int training = addHero(1, 1);
    player_->heroPlaceInZhushouPos(training, kStayTraining);
    // The dead hero has the highest star of all, so if the list did not leave it out it would
    // stand out in the expected order.
    player_->heroDie(addHero(1, 6));

    tapNode(button(12));
    page = HeroListLayer::getOpen();
    ASSERT_NE(page, nullptr);
    // Creation order is mixed deliberately. The lineup comes first, then the assistant, then the
    // idle heroes with star 5 before star 3, and the hero in training last.
    EXPECT_EQ(page->getList()->getIds(), (std::vector<int>{fighter, assistant, idle5, idle3, training}));

    // A row: the hero away training only says so; another opens its page on the scene.
    const auto row = [&](int seq) -> engine::ui::WidgetLayer* {
        // Searches the cells the table currently holds for the row with this hero id. The result
        // is null when no cell shows the hero, so callers scroll first.
        for (engine::Node* cell : page->getList()->getTableView()->getContainer()->getChildren()) {
            if (auto* item = dynamic_cast<BaseItem*>(cell->getChildByTag(93)); item != nullptr && item->getId() == seq)
                return item->getLayout();
        }
        return nullptr;
    };
    ASSERT_NE(row(fighter), nullptr);
    tap(row(fighter), "ImageView_bg");
    BHeroInfoLayer* info = childOf<BHeroInfoLayer>(scene());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getSeq(), fighter);
    EXPECT_EQ(info->getLocalZOrder(), 999);
    info->removeFromParent();
    driver_->step();

    // Scrolls to the maximum offset, the end of the list where the training hero's row lies, and
    // steps so that its cell exists before the lookup.
    page->getList()->getTableView()->setContentOffset({0, page->getList()->getTableView()->maxContainerOffset().y});
    driver_->step();
    ASSERT_NE(row(training), nullptr);
    tap(row(training), "ImageView_bg");
    EXPECT_EQ(childOf<BHeroInfoLayer>(scene()), nullptr);
    EXPECT_TRUE(said("这个英雄在深山修炼中"));
}

TEST_F(HeroDevelopmentPagesTest, HeroPageButtons) {
    const int seq = addHero(2, 1, {1});
    BHeroInfoLayer* page = showHeroInfo(seq);
    ASSERT_NE(page, nullptr);
    driver_->step();
    engine::ui::WidgetLayer* layout = page->getLayout();
    EXPECT_EQ(text(layout, "Label_35"), "L317");
    EXPECT_TRUE(layout->getWidgetByName("Button_2")->isVisible());

    // Locking asks first; unlocking does not.
    tap(layout, "Button_3");
    // This question is a child of the hero page, not of the scene, so shownTip would not find it.
    TipLayer* ask = childOf<TipLayer>(page);
    ASSERT_NE(ask, nullptr);
    tap(ask->getLayout(), "Button_2");
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kHeroLocked, seq), 1);
    EXPECT_TRUE(said("L47"));
    // Unlocking works on the first tap: the saved mark drops to 0 with no dialog in between.
    tap(layout, "Button_3");
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kHeroLocked, seq), 0);
    EXPECT_TRUE(said("L44"));

    // The skill page waits for maps 5..13.
    tap(layout, "Button_4");
    EXPECT_TRUE(said("L436"));
    EXPECT_EQ(childOf<SkillLayer>(scene()), nullptr);
    // The first tap, made while these maps were closed, showed L436 and opened nothing. Unlocking
    // them lets the same button through.
    for (int map = 5; map <= 13; ++map) player_->unlockMap(map);
    tap(layout, "Button_4");
    SkillLayer* skills = childOf<SkillLayer>(scene());
    ASSERT_NE(skills, nullptr);
    skills->removeFromParent();

    tap(layout, "Button_2");
    StarupLayer* starup = childOf<StarupLayer>(scene());
    ASSERT_NE(starup, nullptr);
    starup->removeFromParent();

    tap(layout, "Button_5");
    ChangeNameLayer* rename = childOf<ChangeNameLayer>(page);
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->getLocalZOrder(), 9);
    rename->removeFromParent();

    // An empty slot without a piece in the store opens nothing.
    tap(layout, "ImageView_equip3");
    // A result of 0 means that the toast starts with "L46 ". The rest of the text is left open,
    // and the full toast is printed on failure.
    EXPECT_EQ(toasts().back().rfind("L46 ", 0), 0u) << toasts().back();

    tap(layout, "Button_1");
    EXPECT_EQ(childOf<BHeroInfoLayer>(scene()), nullptr);
    EXPECT_TRUE(played("ms/anniubukeyong.mp3"));
}

TEST_F(HeroDevelopmentPagesTest, InReviewModeTheHeroPageOffersNoRenaming) {
    // Overrides the setting from SetUp. It is changed before the hero page opens, and the page
    // takes it into account when it is shown.
    player_->setSystemConfig(2, "banhaoReviewing&yes");
    BHeroInfoLayer* page = showHeroInfo(addHero(1, 1));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getLayout()->getWidgetByName("Button_5")->isVisible());
    EXPECT_FALSE(page->getLayout()->getWidgetByName("Button_5")->isTouchEnabled());
}

TEST_F(HeroDevelopmentPagesTest, AStarSixHeroPageHasNoStarupButton) {
    BHeroInfoLayer* page = showHeroInfo(addHero(1, 6));
    ASSERT_NE(page, nullptr);
    // At the top star the button is both hidden and insensitive to touch, since an invisible
    // widget that still reacted could be hit by accident. The skill button then moves to x 0.
    engine::ui::Widget* starup = page->getLayout()->getWidgetByName("Button_2");
    EXPECT_FALSE(starup->isVisible());
    EXPECT_FALSE(starup->isTouchEnabled());
    EXPECT_FLOAT_EQ(page->getLayout()->getWidgetByName("Button_4")->getPositionX(), 0);
    EXPECT_FLOAT_EQ(page->getLayout()->getWidgetByName("ScrollView_1")->getContentSize().height, 300);
}

// Grade-1 star-1 target: stars 2..6 cost 300, 550, 1800, 4300, 6400. Turned experience: grade 5
// star 1 250, grade 5 star 2 575, grade 5 star 6 3625.
TEST_F(HeroDevelopmentPagesTest, StarupPreviewsEachSelectionAndConsumesTheMaterials) {
    const int target = addHero(1, 1);
    const int big = addHero(5, 2);
    const int small = addHero(5, 1);
    const int locked = addHero(5, 3);
    // Locked heroes must not be offered as material. This one would otherwise appear beside the
    // two grade 5 heroes.
    player_->setItemCount(itemtype::kHeroLocked, locked, 1);
    BHeroInfoLayer* info = showHeroInfo(target);
    driver_->step();
    StarupLayer* page = openStarup(target);
    // Connects the star-up page to the hero page below it. The check for the second star on `info`
    // depends on this link.
    page->setCallback(TargetAction(info, &BHeroInfoLayer::equipCallback));
    engine::ui::WidgetLayer* layout = page->getLayout();
    HeroChooseStarupList* list = page->getList();
    EXPECT_EQ(list->getIds(), (std::vector<int>{big, small})) << "not the target, not the locked hero";
    EXPECT_EQ(text(layout, "Label_3"), "L54 300");
    // The green bar shows the experience already saved; the yellow one previews what the selected
    // materials would add.
    EXPECT_EQ(percent(layout, "LoadingBar_green"), 0);

    // Confirming with nothing selected shows just a hint.
    tap(layout, "Button_2");
    EXPECT_TRUE(said("L55"));

    struct Step {
        int hero;
        int blinking;
        float yellow;
        const char* label;
    };
    // The steps build on each other, and the second tap on `small` removes it. With both heroes
    // 250 + 575 = 825; 300 pays for star 2 and 525 of 550 remain, 95 percent with the fraction
    // dropped and 25 missing.
    for (const Step& step : {Step{small, 0, 83, "L54 50"},      // 250 of 300
                             Step{big, 1, 95, "L54 25"},        // 825: star 2, 525 of 550
                             Step{small, 1, 50, "L54 275"}}) {  // 575: star 2, 275 of 550
        tapHero(list, step.hero);
        EXPECT_EQ(page->getBlinkStars(), step.blinking) << step.hero;
        EXPECT_EQ(percent(layout, "LoadingBar_yellow"), step.yellow) << step.hero;
        EXPECT_EQ(text(layout, "Label_3"), step.label) << step.hero;
    }
    // `small` was tapped twice and is out again, so just one hero is used up.
    EXPECT_EQ(list->getSelection(), std::vector<int>{big});

    tap(layout, "Button_2");
    const HeroData hero = player_->getHero(target);
    EXPECT_EQ(hero.star, 2);
    // Saved experience is what remains after the star is paid: 575 - 300 = 275, half of the 550
    // needed for star 3, hence the green bar at 50.
    EXPECT_EQ(hero.exp, 275);
    EXPECT_EQ(player_->getHero(big).id, -1) << "consumed";
    EXPECT_TRUE(said("L56"));
    EXPECT_TRUE(played("ms/shengxingchenggong.mp3"));
    // The list drops the consumed hero and clears the selection while the page stays open.
    EXPECT_EQ(list->getIds(), std::vector<int>{small});
    EXPECT_TRUE(list->getSelection().empty());
    EXPECT_EQ(percent(layout, "LoadingBar_green"), 50);
    // The hero page under the pop-up shows the new star.
    EXPECT_TRUE(info->getLayout()->getWidgetByName("ImageView_star2")->isVisible());

    tapHero(list, small);
    // Adds 250 to the saved 275. The 525 reached are 25 short of star 3, so the result is
    // experience alone, with a different toast.
    tap(layout, "Button_2");
    EXPECT_TRUE(said("L57")) << "experience without a star";
    EXPECT_EQ(player_->getHero(target).exp, 525);
}

TEST_F(HeroDevelopmentPagesTest, AFullStarupListRefusesMoreMaterialButLetsOneGo) {
    // From star 5 the last step costs 6400. One grade 5 star 6 hero gives 3625, which is not
    // enough; two give 7250, so the list counts as full after the second.
    const int target = addHero(1, 5);
    const int first = addHero(5, 6);
    const int second = addHero(5, 6);
    const int third = addHero(5, 1);
    StarupLayer* page = openStarup(target);
    HeroChooseStarupList* list = page->getList();
    tapHero(list, first);
    EXPECT_FALSE(list->isFull());
    tapHero(list, second);  // 7250 of 6400: star 6
    EXPECT_TRUE(list->isFull());
    EXPECT_EQ(text(page->getLayout(), "Label_3"), "L38");
    EXPECT_EQ(percent(page->getLayout(), "LoadingBar_yellow"), 100);
    // The refused tap must leave the selection unchanged, not replace an earlier choice.
    tapHero(list, third);
    EXPECT_TRUE(said("英雄经验已满！"));
    EXPECT_EQ(list->getSelection(), (std::vector<int>{first, second}));
    // A full list still accepts a tap on a selected hero. Without that the player could not
    // correct the choice.
    tapHero(list, second);
    EXPECT_FALSE(list->isFull());
    EXPECT_EQ(list->getSelection(), std::vector<int>{first});
}

// Skills 1 and 56 are active battle skills, 41 a passive one.
TEST_F(HeroDevelopmentPagesTest, SkillPageLearnsFusesAndBreaksThrough) {
    // Three skills leave two empty slots, so a book can be used and the fusion part starts with
    // four cards.
    const int seq = addHero(1, 1, {1, 56, 41});
    player_->setItemCount(itemtype::kGoods, goods::kSkillBook, 2);
    SkillLayer* page = SkillLayer::create();
    scene()->addChild(page, 999);
    page->setSeq(seq);
    driver_->step();
    engine::ui::WidgetLayer* layout = page->getLayout();
    EXPECT_EQ(text(layout, "Label_35"), "L408");
    EXPECT_EQ(text(layout, "Label_3"), "L407 2");
    EXPECT_EQ(text(layout, "Label_4"), "L409 0");
    EXPECT_TRUE(layout->getWidgetByName("Panel_1")->isVisible());
    EXPECT_FALSE(layout->getWidgetByName("ImageView_3")->isVisible());

    ItemItem* book = childOf<ItemItem>(layout->getWidgetByName("ImageView_2"));
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(text(book->getLayout(), "Label_count"), "2");
    // Learning spends one book, fills the fourth slot and raises the learning count in Label_4
    // from 0 to 1.
    tap(layout, "Button_3");
    EXPECT_FALSE(book->getLayout()->getWidgetByName("Label_count")->isVisible()) << "one book left";
    EXPECT_EQ(filledSkills(seq).size(), 4u);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kSkillBook), 1);
    EXPECT_EQ(text(layout, "Label_4"), "L409 1");
    EXPECT_EQ(toasts().back().rfind("L416 ", 0), 0u) << toasts().back();

    // Fusion: the first two cards come chosen; a third is refused until one is let go.
    tap(layout, "Button_1");
    EXPECT_EQ(page->getTab(), SkillLayer::kTabFusion);
    EXPECT_FALSE(layout->getWidgetByName("Panel_1")->isVisible());
    EXPECT_TRUE(layout->getWidgetByName("ScrollView_1")->isVisible());
    EXPECT_EQ(text(layout, "Label_1"), "100");
    ASSERT_EQ(page->getCards().size(), 4u);
    // Read after learning, because the fourth skill is not known in advance and the later checks
    // compare against the slots as they are now.
    const std::vector<int> before = filledSkills(seq);
    EXPECT_EQ(page->getChoice(0), before[0]);
    EXPECT_EQ(page->getChoice(1), before[1]);
    tapNode(page->getCards()[2]);
    EXPECT_TRUE(said(SkillLayer::kTwoChosen));
    EXPECT_FALSE(page->getCards()[2]->isChoosed());
    // Letting a card go empties its own place and does not move the other choice up. The next card
    // tapped fills that gap, so choice 1 remains before[1].
    tapNode(page->getCards()[0]);
    EXPECT_EQ(page->getChoice(0), 0);
    tapNode(page->getCards()[2]);
    EXPECT_EQ(page->getChoice(0), before[2]);
    EXPECT_EQ(page->getChoice(1), before[1]);

    // Short of gems: nothing asked, nothing spent.
    player_->setItemCount(itemtype::kGoods, goods::kGems, 99);
    // 99 gems are one short of the price of 100, and the page must refuse before it opens the
    // confirmation.
    tap(layout, "Button_3");
    EXPECT_EQ(shownTip(), nullptr);
    player_->setItemCount(itemtype::kGoods, goods::kGems, 1000);
    tap(layout, "Button_3");
    ASSERT_NE(shownTip(), nullptr);
    tap(shownTip()->getLayout(), "Button_2");
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGems), 900);
    EXPECT_EQ(player_->getItemCount(itemtype::kSkillFusions, seq), 1);
    // Two of the four skills are merged into one new one, which leaves three.
    const std::vector<int> fused = filledSkills(seq);
    EXPECT_EQ(fused.size(), 3u);
    // Neither ingredient may survive, and the new skill may not be one of them either.
    EXPECT_EQ(std::count(fused.begin(), fused.end(), before[1]), 0);
    EXPECT_EQ(std::count(fused.begin(), fused.end(), before[2]), 0);
    // The price follows the number of fusions this hero has had: 100 for the first, 120 for the
    // second.
    EXPECT_EQ(text(layout, "Label_1"), "120");
    EXPECT_EQ(text(layout, "Label_4"), "L410 1");

    // Breakthrough needs two active battle skills.
    DBUtil::getInstance()->updateData(
        "update hero set skill1 = 41, skill2 = 1, skill3 = 0, skill4 = 0, skill5 = 0 where seq = ?", {seq});
    // The skills were just rewritten in the save, so the outcome of the fusion no longer matters.
    // Opening the tab reads them again and shows one card, as passive skill 41 is left out.
    tap(layout, "Button_2");
    EXPECT_EQ(text(layout, "Label_1"), "300");
    EXPECT_EQ(page->getCards().size(), 1u);
    tap(layout, "Button_3");
    EXPECT_TRUE(said("L420"));
    DBUtil::getInstance()->updateData("update hero set skill3 = 56 where seq = ?", {seq});
    // The third skill was written to the save behind the page's back; without a refresh the page
    // would still work with one card.
    page->refresh();
    tap(layout, "Button_3");
    ASSERT_NE(shownTip(), nullptr);
    tap(shownTip()->getLayout(), "Button_2");
    // The stock was 900 after the fusion, and the first breakthrough costs 300.
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGems), 600);
    const std::vector<int> broken = filledSkills(seq);
    // Skills 1 and 56 were turned into one, and 41 keeps its slot.
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0], 41) << "the passive skill stays";
    EXPECT_EQ(text(layout, "Label_1"), "330");
}

TEST_F(HeroDevelopmentPagesTest, TrainingStartsFromTheCityAndEndsWithTheEconomyTick) {
    // The building is added after the city was shown, so the city must be refreshed before its
    // button is tapped.
    player_->buildBuilding(33);
    city()->refresh();
    // The one hero fit for training here. The others each miss one condition: one is locked, one
    // has no free skill slot and one is grade 4.
    const int legend = addHero(5, 1, {1});
    const int lockedLegend = addHero(5, 1);
    player_->setItemCount(itemtype::kHeroLocked, lockedLegend, 1);
    addHero(5, 1, {1, 41, 56, 21, 22});  // no free slot
    addHero(4, 1);

    tapNode(button(16));
    auto* start = dynamic_cast<XiulianLayer*>(city()->getChildByTag(MainCityLayer::kTrainingTag));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->getList()->getIds(), std::vector<int>{legend});
    EXPECT_EQ(text(start->getLayout(), "Label_2"), "10");
    tap(start->getLayout(), "Button_2");
    EXPECT_TRUE(said("请选择一个英雄进行修炼"));

    tapHero(start->getList(), legend);
    EXPECT_FALSE(start->getLayout()->getWidgetByName("ImageView_1")->isVisible());
    // The details strip hangs on the scene and not on the page, which is why it is looked up there
    // by tag.
    auto* strip = dynamic_cast<engine::ui::Widget*>(scene()->getChildByTag(777));
    ASSERT_NE(strip, nullptr) << "the picked hero's details strip";
    // It rises away under the title bar: its holder cuts it off at the bar's lower edge.
    EXPECT_TRUE(strip->isClippingEnabled());
    // The top edge of the strip's holder may not pass the lower edge of the title bar; half a unit
    // is allowed for rounding.
    EXPECT_LE(strip->getWorldPosition().y + strip->getContentSize().height, visibleTop() - TitleLayer::kHeight + 0.5f);
    tap(start->getLayout(), "Button_2");
    EXPECT_EQ(player_->getHero(legend).staypos, 0) << "no provisions";
    // Unequal stocks show what each provision costs: ten of both are taken, leaving 0 and 2.
    player_->setItemCount(itemtype::kGoods, goods::kProvision1, 10);
    player_->setItemCount(itemtype::kGoods, goods::kProvision2, 12);
    tap(start->getLayout(), "Button_2");
    // Read directly after the tap, with no clock advance in between, because the end time is
    // compared exactly: one day, 86400 seconds, later.
    const int now = NetTime::getIns()->getTime();
    EXPECT_EQ(player_->getHero(legend).staypos, kStayTraining);
    EXPECT_EQ(player_->getMacrosCount(counter::kHeroInTraining), legend);
    EXPECT_EQ(player_->getMacrosCount(counter::kTrainingEnd), now + 86400);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kProvision1), 0);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kProvision2), 2);
    EXPECT_TRUE(said("英雄带着酒肉去修炼了.."));
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kTrainingTag), nullptr);

    // The same city button now leads to the progress page, since a hero is away. Both pages use
    // the same tag, so the cast tells them apart.
    tapNode(button(16));
    auto* running = dynamic_cast<XiulianingLayer*>(city()->getChildByTag(MainCityLayer::kTrainingTag));
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(text(running->getLayout(), "Label_1"), "英雄1在修炼中…");
    EXPECT_EQ(text(running->getLayout(), "Label_2"), "24:00:00");
    player_->setItemCount(itemtype::kGoods, goods::kGems, 200);
    tap(running->getLayout(), "Button_2");
    TipLayer* ask = childOf<TipLayer>(running);
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(text(ask->getLayout(), "Label_1"), "花费188钻，修炼时间将减半，变为12:00:00。");
    tap(ask->getLayout(), "Button_2");
    // 200 - 188 leaves 12 gems, and half of 86400 seconds puts the end 43200 seconds after `now`.
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGems), 12);
    EXPECT_EQ(player_->getMacrosCount(counter::kTrainingEnd), now + 43200);
    EXPECT_TRUE(said("钻石已经送达"));
    EXPECT_EQ(text(running->getLayout(), "Label_2"), "12:00:00");

    // Due: the economy tick brings the hero back with a new skill and the page closes.
    player_->setMacros(counter::kTrainingEnd, NetTime::getIns()->getTime() + 2);
    // Resets the loop's state before it is hooked in and again afterwards, so nothing from this
    // run reaches other tests.
    resetCastleLoop();
    engine::Director::getInstance()->setFrameHook(castleLoop);
    // Runs past the end time, which is 2 seconds away, so that a tick falls after it.
    driver_->advance(3.1);
    // The hook belongs to the director, which outlives this test, so it has to be taken out again.
    engine::Director::getInstance()->setFrameHook(nullptr);
    resetCastleLoop();
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kTrainingTag), nullptr);
    EXPECT_EQ(player_->getMacrosCount(counter::kHeroInTraining), 0);
    EXPECT_EQ(player_->getHero(legend).staypos, 0);
    // The hero left with one skill and returns with two.
    EXPECT_EQ(filledSkills(legend).size(), 2u);
}

TEST_F(HeroDevelopmentPagesTest, RevivePagePricesTheChosenHeroAndBringsItBack) {
    const int dead = addHero(4, 3);
    player_->heroDie(dead);
    player_->setItemCount(itemtype::kGoods, goods::kGold, 3000);
    HeroReviveLayer* page = HeroReviveLayer::create();
    city()->addChild(page, 99);
    driver_->step();
    EXPECT_EQ(page->getMainTitle()->getString(), "L35");
    EXPECT_EQ(text(page->getLayout(), "Label_1"), "0");
    // Without a choice the price is 0, and the button asks for a hero instead of reviving anyone.
    tap(page->getLayout(), "Button_1");
    EXPECT_TRUE(said("L37"));

    tapHero(page->getList(), dead);
    EXPECT_EQ(text(page->getLayout(), "Label_1"), "3900");
    // Picking a hero on the training page brings up a strip under this tag, but here none may
    // appear.
    EXPECT_EQ(scene()->getChildByTag(777), nullptr) << "no details strip for the dead";
    tap(page->getLayout(), "Button_1");
    EXPECT_TRUE(player_->getHero(dead).isdie) << "3000 gold is short";
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGold), 3000);

    player_->setItemCount(itemtype::kGoods, goods::kGold, 5000);
    // The hero is not tapped again: the choice survived the refused attempt. 5000 - 3900 leaves
    // 1100 gold.
    tap(page->getLayout(), "Button_1");
    EXPECT_FALSE(player_->getHero(dead).isdie);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGold), 1100);
    // After the revival the choice is gone, so the price falls back to 0 and the list is empty.
    EXPECT_EQ(text(page->getLayout(), "Label_1"), "0");
    EXPECT_TRUE(page->getList()->getIds().empty());
    EXPECT_TRUE(said("L36 英雄1"));
    EXPECT_TRUE(played("ms/yingxiongfuhuo.mp3"));
}

TEST_F(HeroDevelopmentPagesTest, RenamingChecksTheLengthAndTellsTheOpener) {
    const int seq = addHero(1, 1);
    BHeroInfoLayer* info = showHeroInfo(seq);
    driver_->step();
    tap(info->getLayout(), "Button_5");
    ChangeNameLayer* page = childOf<ChangeNameLayer>(info);
    ASSERT_NE(page, nullptr);
    auto* field = childOf<engine::ui::EditBox>(page);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getText(), "英雄1");
    EXPECT_EQ(text(page->getLayout(), "Label_35"), "英雄改名");

    // An empty name is refused and the dialog stays open.
    field->setText("");
    tap(page->getLayout(), "Button_2");
    EXPECT_EQ(childOf<ChangeNameLayer>(info), page);
    // Seven characters are one too many; the six tried next are accepted. This pins both sides of
    // the limit.
    field->setText("七个汉字的名字");
    tap(page->getLayout(), "Button_2");
    EXPECT_TRUE(said("名字太长了，改短点吧..."));
    EXPECT_EQ(childOf<ChangeNameLayer>(info), page);
    field->setText("六个汉字名字");
    tap(page->getLayout(), "Button_2");
    EXPECT_TRUE(said("改名成功！"));
    EXPECT_EQ(childOf<ChangeNameLayer>(info), nullptr);
    // Checks the saved name as well as the opener's title, since a page could update one without
    // the other.
    EXPECT_EQ(getHeroName(seq), "六个汉字名字");
    const std::string title = text(info->getLayout(), "Label_1");
    // Compares the end of the title alone, because the part before the dash is not the name.
    EXPECT_EQ(title.substr(title.size() - std::string("-六个汉字名字").size()), "-六个汉字名字") << title;
}

TEST_F(HeroDevelopmentPagesTest, HallAssistantPanelPlacesAndDismissesAHero) {
    tapNode(button(1));
    auto* hall = dynamic_cast<BNeizhengLayer*>(city()->getChildByTag(BNeizhengLayer::kTag));
    ASSERT_NE(hall, nullptr);
    // The panel stays in the hall while the change dialogs come and go, so `layout` is used
    // through the whole test.
    ZhushouHeroLayer* panel = hall->getPage();
    engine::ui::WidgetLayer* layout = panel->getLayout();
    EXPECT_EQ(ZhushouHeroLayer::getZhushouHeroLayer(), panel);
    // With the post empty, the panel introduces hero template 21 in place of an assistant.
    EXPECT_EQ(text(layout, "Label_1"), "L17 英雄21");
    EXPECT_EQ(text(layout, "Label_2"), "英雄21的介绍");
    // With no assistant and no lineup hero to choose, both buttons answer with a toast and no
    // dialog opens.
    tap(layout, "Button_1");
    EXPECT_TRUE(said("L18"));
    tap(layout, "Button_2");
    EXPECT_TRUE(said("L19"));
    EXPECT_EQ(scene()->getChildByTag(ZhushouHeroLayer::kChangeTag), nullptr);

    // A lineup hero with the hall skill 21 (+10 gold at grade 1, star 1) takes the post.
    player_->setItemCount(itemtype::kFightPosition, 1, 1);
    const int seq = addHero(1, 1, {21});
    player_->heroPlaceInFightPos(seq, 1);
    // Gives the fighter a marching party, so that moving the hero from the lineup to the post has
    // soldiers to send home.
    player_->setItemCount(itemtype::kSoldiersMarching, 5001, 20);
    // Taken before the appointment, so the test can check the gain of 10 and later the return to
    // the old value without knowing the base itself.
    const int base = player_->neizhengBonus;
    tap(layout, "Button_2");
    auto* dialog = dynamic_cast<ChangeHeroLayer*>(scene()->getChildByTag(ZhushouHeroLayer::kChangeTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getLayout()->getWidgetByName("Button_3")->isVisible()) << "nobody to dismiss";
    tapHero(dialog->getList(), seq);
    tap(dialog->getLayout(), "Button_2");
    EXPECT_EQ(scene()->getChildByTag(ZhushouHeroLayer::kChangeTag), nullptr);
    EXPECT_EQ(player_->getZhushouHero(1), seq);
    EXPECT_EQ(player_->neizhengBonus, base + 10);
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersHome, 5001), 20) << "the party went home";
    EXPECT_EQ(text(layout, "Label_1"), "L17 英雄1");
    EXPECT_NE(text(layout, "Label_2"), "英雄1的介绍") << "what the skill does here";

    tap(layout, "Button_2");
    // The first dialog is gone, so the pointer must be fetched again before use.
    dialog = dynamic_cast<ChangeHeroLayer*>(scene()->getChildByTag(ZhushouHeroLayer::kChangeTag));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->getLayout()->getWidgetByName("Button_3")->isVisible());
    // The only hero of this save already holds the post, so there is no one to confirm, while the
    // dismiss button is now shown.
    EXPECT_FALSE(dialog->getLayout()->getWidgetByName("Button_2")->isTouchEnabled()) << "nobody else to choose";
    tap(dialog->getLayout(), "Button_3");
    EXPECT_EQ(player_->getZhushouHero(1), 0);
    // Dismissal takes back exactly the 10 that the appointment added, and the panel returns to its
    // introduction.
    EXPECT_EQ(player_->neizhengBonus, base);
    EXPECT_EQ(text(layout, "Label_1"), "L17 英雄21");
}

}  // namespace
}  // namespace heroes_screens_test
