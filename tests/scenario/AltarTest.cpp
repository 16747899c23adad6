// From an empty save to a recruited hero: the hall and the altar built through the construction
// list, the altar opened from the city, a gold rebuild and the front candidate bought.
#include <filesystem>
#include <set>

#include "ScenarioSupport.h"
#include "city/BNeizhengLayer.h"
#include "city/BuildItem.h"
#include "city/BuildingIds.h"
#include "city/BuildingList.h"
#include "heroes/ZhushouHeroLayer.h"
#include "engine/scene/Menu.h"
#include "city/MainCityLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/BJitanLayer.h"
#include "heroes/JiuguanHeroInfo.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "ui/RowList.h"

namespace scenario {
namespace {

class AltarScenarioTest : public ScenarioTest {
protected:
    AltarScenarioTest() { render_ = true; }

    void tapWidget(engine::Node* widget) {
        ASSERT_NE(widget, nullptr);
        const engine::Size size = widget->getContentSize();
        driver().tap(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
        driver().step();
    }

    MainCityLayer* city() { return MainCityLayer::getRunningCityLayer(); }

    // Builds `id` with the build button of its row in the hall's construction list.
    void buildFromHall(int id) {
        auto* hall = dynamic_cast<BNeizhengLayer*>(city()->getChildByTag(BNeizhengLayer::kTag));
        ASSERT_NE(hall, nullptr);
        engine::TableView* table = hall->getList()->getTableView();
        for (long index = 0; index < table->numberOfCells(); ++index) {
            engine::TableViewCell* cell = table->cellAtIndex(index);
            auto* row = cell == nullptr ? nullptr : dynamic_cast<BuildItem*>(cell->getChildByTag(RowList::kItemTag));
            if (row != nullptr && row->getId() == id) {
                tapWidget(row->getLayout()->getWidgetByName("Button_4"));
                return;
            }
        }
        FAIL() << "no row for building " << id;
    }

    BJitanLayer* altar() { return dynamic_cast<BJitanLayer*>(city()->getChildByTag(MainCityLayer::kAltarTag)); }
    int gold() { return player()->getItemCountOnly(itemtype::kGoods, goods::kGold); }
};

TEST_F(AltarScenarioTest, BuildTheAltarRebuildWithGoldAndBuyTheFrontCandidate) {
    playFirstRunToCity();
    tapWidget(city()->getButton(1));
    buildFromHall(building::kHall);
    buildFromHall(building::kAltar);
    ASSERT_TRUE(player()->isBuildingBuilt(building::kAltar));
    auto* hall = dynamic_cast<BNeizhengLayer*>(city()->getChildByTag(BNeizhengLayer::kTag));
    tapWidget(hall->getPage()->getBackItem());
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
    const std::vector<int> candidates = player()->getAllJiuguanHero();
    ASSERT_EQ(candidates.size(), 6u);
    std::set<int> templates;
    for (int station = 1; station <= 6; ++station) {
        EXPECT_EQ(page->candidateAtStation(station), candidates[station - 1]);
        const JiuguanHeroData candidate = player()->getJiuguanHero(candidates[station - 1]);
        EXPECT_LE(candidate.level, 3) << "a gold rebuild offers grades 1..3";
        templates.insert(candidate.id);
    }
    EXPECT_EQ(templates.size(), 6u) << "six different heroes on show";

    driver().advance(3);  // the building toasts have risen away
    const std::filesystem::path shots = std::filesystem::path(BRENMARCH_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    ASSERT_TRUE(driver().screenshot((shots / "altar.png").string()));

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
    for (int station = 2; station <= 6; ++station) {
        EXPECT_EQ(page->candidateAtStation(station), candidates[station - 1]) << "station " << station << " keeps its candidate";
    }
    bool infoShown = false;
    for (engine::Node* child : page->getChildren()) infoShown = infoShown || dynamic_cast<JiuguanHeroInfo*>(child) != nullptr;
    EXPECT_TRUE(infoShown) << "the bought hero's page opens";
    driver().advance(0.5);
    ASSERT_TRUE(driver().screenshot((shots / "altar_bought.png").string()));
}

}  // namespace
}  // namespace scenario
