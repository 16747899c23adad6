// From an empty save to a developed hero: heroes bought at the altar (the first one with the
// domestic hall's gold skill, the others the experience it needs for a star, paid for with what the
// hall earns while the player is away), the hero list and the hero page opened from the city, the others consumed into it
// on the star-up page, the survivor renamed and placed as the domestic hall's assistant, its
// bonus checked in the save, on the hall's panels and after a restart. Screenshots of the hero
// list, the hero page, star-up before and after, and the skill page.
#include <algorithm>
#include <string>
#include <vector>

#include "CityScenarioSupport.h"
#include "data/LocalLanguage.h"
#include "engine/scene/Menu.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "heroes/BHeroInfoLayer.h"
#include "heroes/BJitanLayer.h"
#include "heroes/ChangeHeroLayer.h"
#include "heroes/ChangeNameLayer.h"
#include "heroes/HeroChooseStarupList.h"
#include "heroes/HeroList.h"
#include "heroes/HeroListLayer.h"
#include "heroes/HeroNames.h"
#include "heroes/HeroPickList.h"
#include "heroes/JiuguanHeroInfo.h"
#include "heroes/SkillLayer.h"
#include "heroes/SkillTexts.h"
#include "heroes/StarupLayer.h"
#include "heroes/StarupRules.h"
#include "heroes/ZhushouHeroLayer.h"
#include "save/BuildingIds.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/HeroItem.h"

namespace scenario {
namespace {

constexpr const char* kNewName = "铁壁守将";
// The hall's gold skill, and what it adds per payout on the altar's first hero at star 2.
constexpr int kHallGoldSkill = 55;
constexpr int kStarredHallBonus = 13;

class HeroDevelopmentScenarioTest : public CityScenarioTest {
protected:
    engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }

    template <typename T>
    static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) return found;
        }
        return nullptr;
    }

    void tapNamed(engine::ui::WidgetLayer* layout, const char* name) {
        ASSERT_NE(layout, nullptr);
        tapWidget(layout->getWidgetByName(name));
    }

    // Taps hero `seq` in a grid, first dragging the grid up a row at a time until it is in view.
    void tapHero(GridList* list, int seq) {
        constexpr int kMaxDrags = 10;
        engine::TableView* table = list->getTableView();
        const engine::Size view = table->getViewSize();
        const engine::Vec2 centre = table->convertToWorldSpace({view.width / 2, view.height / 2});
        for (int drags = 0; drags <= kMaxDrags; ++drags) {
            if (auto* item = dynamic_cast<HeroItem*>(list->widgetForId(seq))) {
                const engine::Rect rect = item->getRect();
                const engine::Vec2 middle = item->convertToWorldSpace({rect.getMidX(), rect.getMidY()});
                if (table->isPointInView(middle)) {
                    driver().tap(middle);
                    driver().step();
                    return;
                }
            }
            driver().drag(centre, centre + engine::Vec2{0, list->getGridLayout().cellSize.height});
            driver().advance(1);  // the grid settles
        }
        FAIL() << "hero " << seq << " never came into view";
    }

    std::string label(engine::ui::WidgetLayer* layout, const char* name) {
        auto* text = dynamic_cast<engine::ui::Text*>(layout->getWidgetByName(name));
        return text != nullptr ? text->getString() : "<none>";
    }

    int gold() { return player()->getItemCountOnly(itemtype::kGoods, goods::kGold); }

    // Buys the altar's front candidate and closes its page; the new hero's seq.
    int buyFrontCandidate(BJitanLayer* altar) {
        const size_t before = player()->getAllHeroVector(-1).size();
        tapNamed(altar->getLayout(), "Button_3");
        const DbRows heroes = player()->getAllHeroVector(-1);
        EXPECT_EQ(heroes.size(), before + 1) << "the front candidate is bought";
        if (JiuguanHeroInfo* info = childOf<JiuguanHeroInfo>(altar)) {
            tapNamed(info->getLayout(), "Button_1");
        }
        int newest = 0;
        for (const DbRow& row : heroes) newest = std::max(newest, rowInt(row, "seq"));
        return newest;
    }

    // An hour with the game in the background: coming back pays the hall's offline earnings.
    void leaveForAnHour() {
        const int before = gold();
        app_->applicationDidEnterBackground();
        driver().clock().advance(3600);
        app_->applicationWillEnterForeground();
        driver().step();
        EXPECT_GT(gold(), before) << "the hour away has paid";
    }

    // Buys front candidates until they yield `kept`'s next star when consumed; whenever the gold
    // falls short of the front price, the player is away for an hour. The heroes bought.
    std::vector<int> recruitMaterialFor(BJitanLayer* altar, int kept) {
        constexpr int kMaxRounds = 40;
        const int cost = player()->getHero(kept).getStarupExp(1);
        std::vector<int> bought;
        for (int round = 0; round < kMaxRounds && turnedExpOf(bought) < cost; ++round) {
            const JiuguanHeroData front = altar->getHeroData(altar->frontCandidate());
            EXPECT_LT(front.gem, 1) << "after a gold purchase the replacement costs gold";
            if (front.gem > 0) break;
            if (front.gold > gold()) {
                leaveForAnHour();
            } else {
                bought.push_back(buyFrontCandidate(altar));
            }
        }
        EXPECT_GE(turnedExpOf(bought), cost) << "enough heroes for a star in " << kMaxRounds << " rounds";
        return bought;
    }

    // The row of hero `seq` in the hero list, when in view.
    engine::ui::WidgetLayer* heroRow(HeroListLayer* list, int seq) {
        engine::TableView* table = list->getList()->getTableView();
        const std::vector<int> ids = list->getList()->getIds();
        const long index = std::find(ids.begin(), ids.end(), seq) - ids.begin();
        engine::TableViewCell* cell = table->cellAtIndex(index);
        auto* item = cell != nullptr ? dynamic_cast<BaseItem*>(cell->getChildByTag(RowList::kItemTag)) : nullptr;
        return item != nullptr && item->getId() == seq ? item->getLayout() : nullptr;
    }
};

constexpr int kSoldierLineupStep = 21;

TEST_F(HeroDevelopmentScenarioTest, RecruitHeroesStarOneUpRenameItAndMakeItTheHallsAssistant) {
    playFirstRunToCity();
    // The altar keeps its candidates over midnight: the daily reset draws new ones only once the
    // tutorial's soldier step of the first expedition is done, and these hours away cross one.
    player()->setItemCount(itemtype::kTutorialStep, kSoldierLineupStep, 0);
    // What a game server's login reply says outside review: renaming is offered.
    player()->setSystemConfig(2, "banhaoReviewing&no");
    tapWidget(city()->getButton(1));
    buildFromHall(building::kHall);
    buildFromHall(building::kAltar);
    tapWidget(hall()->getPage()->getBackItem());

    // The altar's first candidate of a new game: the grade-3 hero with the hall's gold skill.
    tapWidget(city()->getButton(3));
    auto* altar = dynamic_cast<BJitanLayer*>(city()->getChildByTag(MainCityLayer::kAltarTag));
    ASSERT_NE(altar, nullptr);
    const int kept = buyFrontCandidate(altar);
    ASSERT_NE(kept, 0);
    const HeroData before = player()->getHero(kept);
    ASSERT_EQ(before.level, 3);
    ASSERT_EQ(before.skill[0], kHallGoldSkill);
    // One fresh hero yields at most 250 experience and this star costs 500: the star needs
    // several, bought with what the hall earns while the player is away.
    ASSERT_EQ(before.getStarupExp(1), 500);
    const std::vector<int> materials = recruitMaterialFor(altar, kept);
    ASSERT_GE(materials.size(), 2u);
    const int gained = turnedExpOf(materials);
    tapWidget(altar->getBackItem());
    ASSERT_EQ(city()->getChildByTag(MainCityLayer::kAltarTag), nullptr);

    // The hero list: every hero bought, one row each.
    tapWidget(city()->getButton(12));
    HeroListLayer* list = HeroListLayer::getOpen();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getList()->getIds().size(), materials.size() + 1);
    driver().advance(2.5);  // the purchase tips have risen away
    screenshot("hero_list.png");

    // The hero page of the hall's hero.
    engine::ui::WidgetLayer* row = heroRow(list, kept);
    ASSERT_NE(row, nullptr);
    tapNamed(row, "ImageView_bg");
    BHeroInfoLayer* info = childOf<BHeroInfoLayer>(scene());
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->getSeq(), kept);
    EXPECT_FALSE(info->getLayout()->getWidgetByName("ImageView_star2")->isVisible());
    driver().advance(0.5);
    screenshot("hero_page.png");

    // Star-up: every other hero is chosen; the preview blinks the star they make.
    tapNamed(info->getLayout(), "Button_2");
    StarupLayer* starup = childOf<StarupLayer>(scene());
    ASSERT_NE(starup, nullptr);
    std::vector<int> offered = starup->getList()->getIds();
    std::sort(offered.begin(), offered.end());
    EXPECT_EQ(offered, materials);
    for (int seq : starup->getList()->getIds()) tapHero(starup->getList(), seq);
    EXPECT_EQ(starup->getBlinkStars(), 1);
    driver().advance(2.4);  // the gains shown for each choice have risen away; the new star is lit
    screenshot("starup.png");

    // Confirmed: the others are consumed and the hero has its second star, the rest of the
    // experience stored toward the third.
    tapNamed(starup->getLayout(), "Button_2");
    for (int seq : materials) EXPECT_EQ(player()->getHero(seq).id, -1) << "hero " << seq << " is consumed";
    const HeroData starred = player()->getHero(kept);
    EXPECT_EQ(starred.star, 2);
    EXPECT_EQ(starred.exp, gained - 500);
    const auto stored = DBUtil::getInstance()->searchData("select star, exp from hero where seq = ?", {kept});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front().at("star"), "2");
    EXPECT_EQ(starup->getBlinkStars(), 0);
    EXPECT_TRUE(starup->getLayout()->getWidgetByName("ImageView_star82")->isVisible());
    EXPECT_FALSE(starup->getLayout()->getWidgetByName("ImageView_star83")->isVisible());
    EXPECT_EQ(label(starup->getLayout(), "Label_3"),
              formatText(localLanguage(54), starred.getStarupExp(1) - starred.exp, starred.exp));
    EXPECT_EQ(list->getList()->getIds(), std::vector<int>{kept}) << "the hero list under the pages follows";
    driver().advance(2.5);  // the star-up message has risen away
    screenshot("starup_done.png");
    tapNamed(starup->getLayout(), "Button_1");
    EXPECT_TRUE(info->getLayout()->getWidgetByName("ImageView_star2")->isVisible()) << "the hero page shows the star";
    EXPECT_FALSE(info->getLayout()->getWidgetByName("ImageView_star3")->isVisible());

    // Renaming from the hero page.
    tapNamed(info->getLayout(), "Button_5");
    ChangeNameLayer* rename = childOf<ChangeNameLayer>(info);
    ASSERT_NE(rename, nullptr);
    auto* field = childOf<engine::ui::EditBox>(rename);
    ASSERT_NE(field, nullptr);
    field->setText(kNewName);
    tapNamed(rename->getLayout(), "Button_2");
    EXPECT_EQ(getHeroName(kept), kNewName);
    EXPECT_NE(label(info->getLayout(), "Label_1").find(kNewName), std::string::npos);

    // The skill page waits for maps 5..13; with them open it shows the hero's skills.
    for (int map = 5; map <= 13; ++map) player()->unlockMap(map);
    tapNamed(info->getLayout(), "Button_4");
    SkillLayer* skills = childOf<SkillLayer>(scene());
    ASSERT_NE(skills, nullptr);
    tapNamed(skills->getLayout(), "Button_1");  // the fusion tab shows the skill cards
    driver().advance(3);                        // the tips of the opened maps have risen away
    screenshot("skills.png");
    tapNamed(skills->getLayout(), "Button_4");
    tapNamed(info->getLayout(), "Button_1");
    tapWidget(list->getBackItem());
    ASSERT_EQ(HeroListLayer::getOpen(), nullptr);

    // The hall's assistant: chosen in the change dialog of the hall's panel.
    tapWidget(city()->getButton(1));
    ZhushouHeroLayer* panel = hall()->getPage();
    tapNamed(panel->getLayout(), "Button_2");
    auto* dialog = dynamic_cast<ChangeHeroLayer*>(scene()->getChildByTag(ZhushouHeroLayer::kChangeTag));
    ASSERT_NE(dialog, nullptr);
    tapHero(dialog->getList(), kept);
    tapNamed(dialog->getLayout(), "Button_2");
    EXPECT_EQ(DBUtil::getInstance()->searchData("select staypos from hero where seq = ?", {kept}).front().at("staypos"),
              "1");
    // The gold skill's value 2 on a grade-3 hero: 2 x (2 x 3 - 1) x 1.3 = 13 at star 2 (10 at star 1).
    EXPECT_EQ(player()->neizhengBonus, kStarredHallBonus);
    EXPECT_EQ(label(panel->getLayout(), "Label_1"), formatText(localLanguage(17), kNewName));
    const std::string described = getSkillDes(player()->getHero(kept), 1);
    EXPECT_EQ(label(panel->getLayout(), "Label_2"), described);
    EXPECT_NE(described.find(std::to_string(kStarredHallBonus)), std::string::npos) << described;
    BuildItem* hallRow = buildRow(building::kHall);
    ASSERT_NE(hallRow, nullptr);
    EXPECT_NE(label(hallRow->getLayout(), "Label_11").find("(+" + std::to_string(kStarredHallBonus) + ")"),
              std::string::npos)
        << "the hall's row shows the bonus per payout";
    driver().advance(2.5);  // the picked hero's details strip has risen away
    screenshot("hall_assistant.png");

    // After a restart the post, the star and the bonus are still there.
    relaunch(now() + 60);
    ASSERT_TRUE(stepUntil([&] { return cityShown(); }, 30));
    EXPECT_EQ(player()->getZhushouHero(1), kept);
    EXPECT_EQ(player()->getHeroStar(kept), 2);
    EXPECT_EQ(player()->neizhengBonus, kStarredHallBonus);
}

}  // namespace
}  // namespace scenario
