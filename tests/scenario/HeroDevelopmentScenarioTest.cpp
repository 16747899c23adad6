// From an empty save to a developed hero: two heroes bought at the altar, the hero list and the
// hero page opened from the city, one hero consumed into the other on the star-up page, the
// survivor renamed and placed as the domestic hall's assistant, its bonus checked in the save, on
// the hall's panel and after a restart. Screenshots of the hero list, the hero page, star-up and
// the skill page.
#include <string>
#include <vector>

#include "CityScenarioSupport.h"
#include "data/LocalLanguage.h"
#include "save/TextFormat.h"
#include "battle/SkillTexts.h"
#include "city/BuildingIds.h"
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
#include "heroes/StarupLayer.h"
#include "heroes/ZhushouHeroLayer.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "ui/HeroItem.h"

namespace scenario {
namespace {

constexpr const char* kNewName = "铁壁守将";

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

    void tapHero(GridList* list, int seq) {
        auto* item = dynamic_cast<HeroItem*>(list->widgetForId(seq));
        ASSERT_NE(item, nullptr) << "hero " << seq;
        const engine::Rect rect = item->getRect();
        driver().tap(item->convertToWorldSpace({rect.getMidX(), rect.getMidY()}));
        driver().step();
    }

    std::string label(engine::ui::WidgetLayer* layout, const char* name) {
        auto* text = dynamic_cast<engine::ui::Text*>(layout->getWidgetByName(name));
        return text != nullptr ? text->getString() : "<none>";
    }

    // The hall's bonus a hero's skills give as its assistant, from its row.
    int hallBonusOf(int seq) {
        const HeroData hero = player()->getHero(seq);
        int bonus = player()->getMacrosCount(counter::kAssistantBase1);
        for (int skillId : hero.skill) {
            const tagTHeroSkillCfg* skill = skillId != 0 ? DataConfigMgr::GetInstance()->getHeroSkillCfg(static_cast<unsigned short>(skillId)) : nullptr;
            if (skill != nullptr && skill->kind == 1 && skill->place == 1 && skill->effect == 1) {
                const double m = 1 + 0.3 * (hero.star - 1) * (hero.star - 1);
                bonus = static_cast<int>(bonus + skill->value * (2 * hero.level - 1) * m);
            }
        }
        return bonus;
    }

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
};

TEST_F(HeroDevelopmentScenarioTest, RecruitTwoStarOneUpRenameItAndMakeItTheHallsAssistant) {
    playFirstRunToCity();
    // What a game server's login reply says outside review: renaming is offered.
    player()->setSystemConfig(2, "banhaoReviewing&no");
    tapWidget(city()->getButton(1));
    buildFromHall(building::kHall);
    buildFromHall(building::kAltar);
    tapWidget(hall()->getPage()->getBackItem());

    tapWidget(city()->getButton(3));
    auto* altar = dynamic_cast<BJitanLayer*>(city()->getChildByTag(MainCityLayer::kAltarTag));
    ASSERT_NE(altar, nullptr);
    const int first = buyFrontCandidate(altar);
    const int second = buyFrontCandidate(altar);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    tapWidget(altar->getBackItem());
    ASSERT_EQ(city()->getChildByTag(MainCityLayer::kAltarTag), nullptr);

    // The hero list: both heroes, one row each.
    tapWidget(city()->getButton(12));
    HeroListLayer* list = HeroListLayer::getOpen();
    ASSERT_NE(list, nullptr);
    const std::vector<int> listed = list->getList()->getIds();
    ASSERT_EQ(listed.size(), 2u);
    driver().advance(2.5);  // the purchase tips have risen away
    screenshot("hero_list.png");

    // The hero page of the first row: the one kept; the other is its material.
    const int kept = listed.front();
    const int material = listed.back();
    engine::ui::WidgetLayer* row = nullptr;
    for (engine::Node* cell : list->getList()->getTableView()->getContainer()->getChildren()) {
        if (auto* item = dynamic_cast<BaseItem*>(cell->getChildByTag(RowList::kItemTag)); item != nullptr && item->getId() == kept) row = item->getLayout();
    }
    ASSERT_NE(row, nullptr);
    tapNamed(row, "ImageView_bg");
    BHeroInfoLayer* info = childOf<BHeroInfoLayer>(scene());
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->getSeq(), kept);
    driver().advance(0.5);
    screenshot("hero_page.png");

    // Star-up: the other hero is consumed; its experience goes to the kept hero.
    const HeroData before = player()->getHero(kept);
    const int gained = player()->getHero(material).getTurnedExp();
    tapNamed(info->getLayout(), "Button_2");
    StarupLayer* starup = childOf<StarupLayer>(scene());
    ASSERT_NE(starup, nullptr);
    EXPECT_EQ(starup->getList()->getIds(), std::vector<int>{material});
    tapHero(starup->getList(), material);
    driver().advance(0.5);
    screenshot("starup.png");
    tapNamed(starup->getLayout(), "Button_2");
    EXPECT_EQ(player()->getHero(material).id, -1) << "the material is consumed";
    const HeroData after = player()->getHero(kept);
    const int cost = before.getStarupExp(1);
    EXPECT_EQ(after.star, before.exp + gained >= cost ? before.star + 1 : before.star);
    EXPECT_EQ(after.exp, before.exp + gained >= cost ? before.exp + gained - cost : before.exp + gained);
    EXPECT_EQ(list->getList()->getIds(), std::vector<int>{kept}) << "the hero list under the pages follows";
    tapNamed(starup->getLayout(), "Button_1");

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
    driver().advance(3);  // the tips of the opened maps have risen away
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
    const int bonus = hallBonusOf(kept);
    EXPECT_EQ(DBUtil::getInstance()->searchData("select staypos from hero where seq = ?", {kept}).front().at("staypos"), "1");
    EXPECT_EQ(player()->neizhengBonus, bonus);
    EXPECT_EQ(label(panel->getLayout(), "Label_1"), formatText(localLanguage(17), kNewName));
    const std::string described = getSkillDes(player()->getHero(kept), 1);
    if (!described.empty()) EXPECT_EQ(label(panel->getLayout(), "Label_2"), described);
    driver().advance(2.5);  // the picked hero's details strip has risen away
    screenshot("hall_assistant.png");

    // After a restart the post and its bonus are still there.
    relaunch(now() + 60);
    ASSERT_TRUE(stepUntil([&] { return cityShown(); }, 30));
    EXPECT_EQ(player()->getZhushouHero(1), kept);
    EXPECT_EQ(player()->neizhengBonus, bonus);
}

}  // namespace
}  // namespace scenario
