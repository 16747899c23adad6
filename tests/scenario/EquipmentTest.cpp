// A hero's slot through its pages in the running game: a piece worn from the store, enhanced
// twice and taken off again, with the save checked after every step.
#include "ScenarioSupport.h"
#include "engine/scene/Director.h"
#include "engine/ui/WidgetLayer.h"
#include "equipment/EquipGridList.h"
#include "equipment/EquipLayer.h"
#include "equipment/QianghuaLayer.h"
#include "save/DBUtil.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

// Takes one weapon slot through its whole cycle: a piece is put on, enhanced twice, taken off, and
// the game restarted. The pages are driven by taps, and after each step the outcome is checked in
// the database or through player(). openSlot puts a slot page on the running scene, and shownPage
// tells which page is there after a tap. The steps share one hero and one piece, both known by
// their seq, so each depends on the one before.
class EquipmentScenarioTest : public ScenarioTest {
protected:
    // The centre is computed in the widget's own coordinates and converted to world space for the
    // tap. A null widget fails the test, but ASSERT_NE returns only from this helper, so the
    // caller goes on.
    void tapWidget(engine::Node* widget) {
        ASSERT_NE(widget, nullptr);
        const engine::Size size = widget->getContentSize();
        driver().tap(widget->convertToWorldSpace({size.width / 2, size.height / 2}));
        driver().step();
    }

    // Searches only the direct children of the running scene and returns the first match, or null
    // when no such page is there.
    template <typename T>
    static T* shownPage() {
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* page = dynamic_cast<T*>(child)) return page;
        }
        return nullptr;
    }

    // The slot page, opened as the hero page opens it.
    EquipLayer* openSlot(int hero, int slot) {
        EquipLayer* page = EquipLayer::create();
        page->setType(hero, slot);
        engine::Director::getInstance()->getRunningScene()->addChild(page, EquipLayer::kDepth);
        driver().step();
        return page;
    }

    // The piece's row as stored.
    DbRow equipRow(int seq) {
        // Queries the table directly; an unknown seq gives an empty row.
        const DbRows rows = DBUtil::getInstance()->searchData("select * from equip where seq = ?", {seq});
        return rows.empty() ? DbRow{} : rows.front();
    }
};

TEST_F(EquipmentScenarioTest, WearEnhanceAndTakeOffThroughThePages) {
    playFirstRunToCity();
    JiuguanHeroData candidate;
    player()->createJiuguanHero(5, 3, &candidate);
    const int hero = player()->ownInitHero(&candidate);
    const int sword = player()->addEquip(player()->createRandomEquip(16, 2), true);
    player()->setItemCount(itemtype::kGoods, goods::kEnhanceMaterial, 10);

    EquipLayer* slot = openSlot(hero, 1);
    tapWidget(slot->getList()->widgetForId(sword));
    tapWidget(slot->getLayout()->getWidgetByName("Button_2"));
    EXPECT_EQ(
        rowInt(DBUtil::getInstance()->searchData("select equip1 from hero where seq = ?", {hero}).front(), "equip1"),
        sword);
    EXPECT_EQ(rowInt(equipRow(sword), "isown"), 0) << "worn pieces leave the store";
    EXPECT_EQ(shownPage<EquipLayer>(), nullptr);

    // Each level starts from a newly opened slot page. The level is kept as an item count under
    // the piece's seq, so it belongs to the piece and not to the hero.
    for (int level = 1; level <= 2; ++level) {
        slot = openSlot(hero, 1);
        tapWidget(slot->getLayout()->getWidgetByName("Button_4"));
        QianghuaLayer* enhancing = shownPage<QianghuaLayer>();
        ASSERT_NE(enhancing, nullptr);
        tapWidget(enhancing->getLayout()->getWidgetByName("Button_2"));
        EXPECT_EQ(player()->getItemCountOnly(itemtype::kEnhanceLevel, sword), level);
    }
    const DbRows stones = DBUtil::getInstance()->searchData("select count from item where type = ? and id = ?",
                                                            {itemtype::kGoods, goods::kEnhanceMaterial});
    ASSERT_EQ(stones.size(), 1u);
    // The two enhancements use 2 and 6 stones, 8 in all, so 2 of the 10 remain.
    EXPECT_EQ(rowInt(stones.front(), "count"), 10 - 2 - 6);

    slot = openSlot(hero, 1);
    tapWidget(slot->getLayout()->getWidgetByName("Button_3"));
    EXPECT_EQ(
        rowInt(DBUtil::getInstance()->searchData("select equip1 from hero where seq = ?", {hero}).front(), "equip1"),
        0);
    EXPECT_EQ(rowInt(equipRow(sword), "isown"), 1) << "back in the store";
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kEnhanceLevel, sword), 2) << "the piece keeps its enhancement";

    // What the save holds survives a restart.
    relaunch(kStartTime + 60);
    // Slot 1 of the pages is column equip1 in the hero table and index 0 of the loaded hero's
    // equip.
    EXPECT_EQ(player()->getOwnedEquips(1), (std::vector<int>{sword}));
    EXPECT_EQ(player()->getHero(hero).equip[0], 0);
}

}  // namespace
}  // namespace scenario
