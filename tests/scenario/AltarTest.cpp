// From an empty save to a recruited hero: the hall and the altar built through the construction
// list, the altar opened from the city, a gold rebuild and the front candidate bought.
#include <filesystem>
#include <set>

#include "CityScenarioSupport.h"
#include "engine/scene/Menu.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "heroes/BJitanLayer.h"
#include "heroes/JiuguanHeroInfo.h"
#include "heroes/ZhushouHeroLayer.h"
#include "save/BuildingIds.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

// Plays one continuous run from an empty save: the hall and the altar are built, the candidates
// are redrawn for gold and the front one is bought. Each step relies on the state the previous one
// left, so the order matters. Input goes in as taps on widgets, while results are read back
// through player() and compared with what the altar page shows. altar() looks the layer up by tag
// at each call and gives null while no such page is open.
class AltarScenarioTest : public CityScenarioTest {
protected:
    BJitanLayer* altar() { return dynamic_cast<BJitanLayer*>(city()->getChildByTag(MainCityLayer::kAltarTag)); }
    int gold() { return player()->getItemCountOnly(itemtype::kGoods, goods::kGold); }
};

TEST_F(AltarScenarioTest, BuildTheAltarRebuildWithGoldAndBuyTheFrontCandidate) {
    playFirstRunToCity();
    tapWidget(city()->getButton(1));
    buildFromHall(building::kHall);
    buildFromHall(building::kAltar);
    ASSERT_TRUE(player()->isBuildingBuilt(building::kAltar));
    tapWidget(hall()->getPage()->getBackItem());
    ASSERT_EQ(city()->getChildByTag(BNeizhengLayer::kTag), nullptr);

    tapWidget(city()->getButton(3));
    BJitanLayer* page = altar();
    ASSERT_NE(page, nullptr) << "the altar button opens the altar";
    ASSERT_EQ(player()->getAllJiuguanHero().size(), 6u) << "the first daily reset filled the tavern";

    const int beforeRebuild = gold();
    tapWidget(page->getLayout()->getWidgetByName("Button_1"));
    EXPECT_EQ(gold(), beforeRebuild - 1000);
    EXPECT_EQ(player()->getMacrosCount(counter::kAltarGoldRefreshes), 1);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(page->getLayout()->getWidgetByName("Label_3"))->getString(), "2000");
    // Read only after the rebuild, which replaces the candidates. Stations count from 1 and the
    // list from 0, so station 1 shows candidates[0] and station 6 shows candidates[5].
    const std::vector<int> candidates = player()->getAllJiuguanHero();
    ASSERT_EQ(candidates.size(), 6u);
    std::set<int> templates;
    for (int station = 1; station <= 6; ++station) {
        EXPECT_EQ(page->candidateAtStation(station), candidates[station - 1]);
        const JiuguanHeroData candidate = player()->getJiuguanHero(candidates[station - 1]);
        EXPECT_LE(candidate.level, 3) << "a gold rebuild offers grades 1..3";
        // The set drops duplicates, so a hero drawn twice would leave fewer than six entries.
        templates.insert(candidate.id);
    }
    EXPECT_EQ(templates.size(), 6u) << "six different heroes on show";

    driver().advance(3);  // the building toasts have risen away
    screenshot("altar.png");

    // Copied before the purchase, because afterwards a lookup of this seq gives id 0 and the price
    // and skills could no longer be compared.
    const JiuguanHeroData front = player()->getJiuguanHero(page->frontCandidate());
    const int beforeBuy = gold();
    tapWidget(page->getLayout()->getWidgetByName("Button_3"));

    const DbRows heroes = player()->getAllHeroVector(-1);
    ASSERT_EQ(heroes.size(), 1u);
    const HeroData hero = player()->getHero(rowInt(heroes.front(), "seq"));
    EXPECT_EQ(hero.id, front.id);
    EXPECT_EQ(hero.level, front.level);
    EXPECT_EQ(hero.skill, front.skill);
    EXPECT_EQ(gold(), beforeBuy - front.gold);
    EXPECT_EQ(player()->getJiuguanHero(front.seq).id, 0) << "the bought candidate leaves the tavern";

    const std::vector<int> after = player()->getAllJiuguanHero();
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(page->frontCandidate(), after.back()) << "the replacement stands at the front station";
    // Compared with the list from before the purchase: the newcomer is last in the new list yet
    // stands at the front, so list order and station order no longer agree.
    for (int station = 2; station <= 6; ++station) {
        EXPECT_EQ(page->candidateAtStation(station), candidates[station - 1])
            << "station " << station << " keeps its candidate";
    }
    bool infoShown = false;
    for (engine::Node* child : page->getChildren())
        infoShown = infoShown || dynamic_cast<JiuguanHeroInfo*>(child) != nullptr;
    EXPECT_TRUE(infoShown) << "the bought hero's page opens";
    driver().advance(0.5);
    screenshot("altar_bought.png");
}

}  // namespace
}  // namespace scenario
