// The equipment pages: a hero's slot page (wear, take off, enhance), the enhancing page and the
// set-combining page with its chooser.
#include <filesystem>

#include "HeroScreenTest.h"
#include "engine/ui/TableView.h"
#include "engine/ui/WidgetLayer.h"
#include "equipment/ChooseEquipLayer.h"
#include "equipment/EquipForging.h"
#include "equipment/EquipGridList.h"
#include "equipment/EquipLayer.h"
#include "equipment/QianghuaLayer.h"
#include "equipment/ZhuangbeiHechengLayer.h"
#include "save/SaveIds.h"
#include "ui/TipLayer.h"

namespace heroes_screens_test {
namespace {

// Checks the slot, enhancing and set-combining pages by tapping through them and then reading the
// save. Setup creates one hero; each test puts the pieces it needs into the store, gets their
// sequence numbers back and recognises them by these numbers in lists, slots and cells. The slot
// page receives a callback that counts redraws, which shows whether a change was reported to the
// opener. Pages that finish their job remove themselves from the scene, so a lookup returning null
// means closed.
class EquipPagesTest : public HeroScreenTest {
protected:
    void SetUp() override {
        HeroScreenTest::SetUp();
        showCity();
        driver_->step();
        JiuguanHeroData candidate;
        candidate.id = 3;
        candidate.level = 2;
        hero = player_->ownInitHero(&candidate);
    }

    // Adds a piece to the store and returns its sequence number, not its item id, so two pieces of
    // one item stay distinct. Damage is the one attribute set, which keeps the expected attribute
    // texts down to a single L186 entry.
    int piece(int itemId, int damage = 4) {
        EquipData rolled;
        rolled.id = itemId;
        rolled.level = 2;
        rolled.damage = damage;
        return player_->addEquip(rolled, true);
    }

    // The hero, slot and callback are set before the page joins the scene, and one step runs
    // before the test reads it. The scene then holds the page, so the returned pointer is good
    // until the page closes.
    EquipLayer* openSlot(int slot) {
        EquipLayer* page = EquipLayer::create();
        page->setType(hero, slot);
        page->setCallback(TargetAction(nullptr, [this](engine::Ref*) { ++redraws; }));
        scene()->addChild(page, EquipLayer::kDepth);
        driver_->step();
        return page;
    }

    static engine::Scene* scene() { return engine::Director::getInstance()->getRunningScene(); }

    // Sequence number of the hero made in SetUp, as the save's equipment calls expect it.
    int hero = 0;
    // Counts how often a page has reported a change through the callback given in openSlot.
    int redraws = 0;
};

TEST_F(EquipPagesTest, WearingNeedsAChoiceFromTheStoreStrip) {
    const int axe = piece(16);
    const int sword = piece(22);
    EquipLayer* page = openSlot(1);
    EXPECT_EQ(text(page->getLayout(), "Label_curname"), "L49");
    EXPECT_EQ(text(page->getLayout(), "Label_35"), "L48 L192");
    EXPECT_FALSE(page->getLayout()->getWidgetByName("ImageView_cur")->isVisible());
    // With nothing worn, the button that takes a piece off does not react.
    EXPECT_FALSE(page->getLayout()->getWidgetByName("Button_3")->isTouchEnabled());
    ASSERT_NE(page->getList(), nullptr);
    EXPECT_EQ(page->getList()->getIds(), (std::vector<int>{axe, sword}));

    // Wearing before a choice is made must show the hint and leave the slot at 0.
    tap(page->getLayout(), "Button_2");
    EXPECT_EQ(toasts().back(), "L50");
    EXPECT_EQ(player_->getHeroEquipSeq(hero, 1), 0);

    tapWidget(page->getList()->widgetForId(sword));
    driver_->step();
    EXPECT_TRUE(page->getLayout()->getWidgetByName("ImageView_bagatt")->isVisible());
    EXPECT_EQ(text(page->getLayout(), "Label_choosename"), "普通武器2");
    EXPECT_EQ(text(page->getLayout(), "Label_chooseatt"), "L186+4 ");

    tap(page->getLayout(), "Button_2");
    EXPECT_EQ(player_->getHeroEquipSeq(hero, 1), sword);
    // The worn sword has left the store list, while the axe is still there.
    EXPECT_EQ(player_->getOwnedEquips(1), (std::vector<int>{axe}));
    EXPECT_EQ(toasts().back(), "L51 普通武器2");
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(childOf<EquipLayer>(scene()), nullptr) << "the page closed";
}

TEST_F(EquipPagesTest, ChoosingInAScrolledStripKeepsItScrolled) {
    std::vector<int> pieces;
    // Alternates items 16 and 22, both weapons, to get more pieces than the strip can show at
    // once.
    for (int k = 0; k < 8; ++k) pieces.push_back(piece(16 + 6 * (k % 2)));
    EquipLayer* page = openSlot(1);
    engine::TableView* strip = page->getList()->getTableView();
    // The minimum offset is the far end of the strip, where the last piece comes into view.
    strip->setContentOffset({strip->minContainerOffset().x, strip->getContentOffset().y});
    driver_->step();
    const float scrolled = strip->getContentOffset().x;
    // Guards the test itself: a strip that fits its view would sit at offset 0, and keeping that
    // offset would prove nothing.
    ASSERT_LT(scrolled, 0.0f);
    tapWidget(page->getList()->widgetForId(pieces.back()));
    driver_->step();
    EXPECT_FLOAT_EQ(strip->getContentOffset().x, scrolled);
    EXPECT_EQ(page->getList()->getChosen(), pieces.back());
}

TEST_F(EquipPagesTest, TheWornPieceShowsItsSetAndCanBeTakenOff) {
    // The fixture set 1 has a bonus of type 14 (attack), which has no display index.
    strictLog_.expectError("function:attrTypeTransfer");
    const int helmet = piece(201, 3);
    // Worn pieces 201 and 202 belong to slots 2 and 3 of the set. That is why member 3 is coloured
    // as worn and member 4 is not.
    player_->heroEquip(hero, 2, helmet);
    player_->heroEquip(hero, 3, piece(202));
    EquipLayer* page = openSlot(2);
    EXPECT_EQ(text(page->getLayout(), "Label_curname"), "套装1头盔");
    EXPECT_EQ(text(page->getLayout(), "Label_curset"), "套装1");
    EXPECT_EQ(text(page->getLayout(), "Label_cursetatt"), "L184+100 L182+20 ");
    auto* worn = dynamic_cast<engine::ui::Text*>(page->getLayout()->getWidgetByName("Label_curmember3"));
    auto* missing = dynamic_cast<engine::ui::Text*>(page->getLayout()->getWidgetByName("Label_curmember4"));
    EXPECT_NE(worn->getColor(), missing->getColor()) << "members the hero wears stand out";
    EXPECT_EQ(page->getList(), nullptr) << "no store piece for the slot";
    EXPECT_FALSE(page->getLayout()->getWidgetByName("Button_2")->isVisible());

    // Puts the hero in the lineup with 12 soldiers marching, so that taking off the set piece has
    // a party to send home.
    player_->heroPlaceInFightPos(hero, 1);
    player_->setItemCount(itemtype::kSoldiersMarching, 5001, 12);
    tap(page->getLayout(), "Button_3");
    EXPECT_EQ(player_->getHeroEquipSeq(hero, 2), 0);
    EXPECT_EQ(player_->getOwnedEquips(2), (std::vector<int>{helmet}));
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersHome, 5001), 12)
        << "a set piece off a fighter disbands the party";
    EXPECT_EQ(toasts().back(), "L52 套装1头盔");
    EXPECT_EQ(redraws, 1);
}

TEST_F(EquipPagesTest, EnhancingFromTheSlotPage) {
    const int axe = piece(16, 10);
    player_->heroEquip(hero, 1, axe);
    EquipLayer* page = openSlot(1);
    tap(page->getLayout(), "Button_4");
    QianghuaLayer* enhancing = childOf<QianghuaLayer>(scene());
    ASSERT_NE(enhancing, nullptr);
    EXPECT_EQ(childOf<EquipLayer>(scene()), nullptr);
    // The first enhancement costs two stones and raises the damage from 10 to 12.
    EXPECT_EQ(text(enhancing->getLayout(), "Label_3"), "L112 强化石 2");
    EXPECT_EQ(text(enhancing->getLayout(), "Label_5"), "L115L186+10 ");
    EXPECT_EQ(text(enhancing->getLayout(), "Label_6"), "L113L186+12 ");

    // One stone short: the toast names the material and the level stays 0.
    player_->setItemCount(itemtype::kGoods, goods::kEnhanceMaterial, 1);
    tap(enhancing->getLayout(), "Button_2");
    EXPECT_EQ(toasts().back(), "L116 强化石");
    EXPECT_EQ(getEquipEnhance(axe), 0);

    player_->setItemCount(itemtype::kGoods, goods::kEnhanceMaterial, 2);
    tap(enhancing->getLayout(), "Button_2");
    EXPECT_EQ(getEquipEnhance(axe), 1);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kEnhanceMaterial), 0);
    EXPECT_EQ(toasts().back(), "L117");
    // The callback was handed to the slot page, which has already closed, so the enhancing page
    // must have taken it over.
    EXPECT_EQ(redraws, 1);
    EXPECT_EQ(childOf<QianghuaLayer>(scene()), nullptr);

    // Enhancement levels are saved as item counts keyed by the piece's sequence number. Writing 6
    // directly gives a piece at the top level, where both the label and the button answer L38.
    player_->setItemCount(itemtype::kEnhanceLevel, axe, 6);
    QianghuaLayer* top = QianghuaLayer::create();
    top->setEquipSeq(hero, axe);
    scene()->addChild(top, QianghuaLayer::kDepth);
    EXPECT_EQ(text(top->getLayout(), "Label_6"), "L38");
    tap(top->getLayout(), "Button_2");
    EXPECT_EQ(toasts().back(), "L38");
}

TEST_F(EquipPagesTest, CombiningASetThroughItsPage) {
    // The fixture set 1 has a bonus of type 14 (attack), which has no display index.
    strictLog_.expectError("function:attrTypeTransfer");
    std::vector<int> pieces;
    // Item ids run from 200 to 205 for slots 1 to 6, and the damage equals the slot number:
    // 1+2+3+4+5+6 gives the 21 expected below.
    for (int slot = 1; slot <= 6; ++slot) pieces.push_back(piece(199 + slot, slot));
    const int spare = piece(203, 9);
    // The one enhanced piece in the store. The confirmation text and the final stock both expect
    // 49 stones.
    player_->setItemCount(itemtype::kEnhanceLevel, pieces[0], 6);
    player_->setItemCount(itemtype::kGoods, goods::kGems, 300);
    ZhuangbeiHechengLayer* page = ZhuangbeiHechengLayer::create();
    // Opened for the third piece; the page fills the other cells from the store by itself.
    page->setEquipInfo(pieces[2]);
    scene()->addChild(page, ZhuangbeiHechengLayer::kDepth);
    driver_->step();
    EXPECT_EQ(page->getCells(), (SetCells{pieces[0], pieces[1], pieces[2], pieces[3], pieces[4], pieces[5]}));
    EXPECT_EQ(text(page->getLayout(), "Label_price"), "100");
    EXPECT_EQ(text(page->getLayout(), "Label_att"), "L186+21 ");

    tap(page->getLayout(), "ImageView_4");
    ChooseEquipLayer* chooser = childOf<ChooseEquipLayer>(page);
    ASSERT_NE(chooser, nullptr);
    // The chooser for cell 4 offers both pieces of item 203, the one already in the cell included.
    EXPECT_EQ(chooser->getList()->getIds(), (std::vector<int>{pieces[3], spare}));
    tap(chooser->getLayout(), "Button_2");
    EXPECT_EQ(toasts().back(), "请选择一个装备");
    tapWidget(chooser->getList()->widgetForId(spare));
    driver_->step();
    tap(chooser->getLayout(), "Button_2");
    // Cells count from 0, so index 3 is cell 4. Swapping damage 4 for 9 turns 21 into 26.
    EXPECT_EQ(page->getCells()[3], spare);
    EXPECT_EQ(text(page->getLayout(), "Label_att"), "L186+26 ");

    tap(page->getLayout(), "Button_2");
    TipLayer* confirm = childOf<TipLayer>(scene());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(text(confirm->getLayout(), "Label_1"), "L429 合成武器 49");
    tap(confirm->getLayout(), "Button_2");
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGems), 200);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kEnhanceMaterial), 49);
    const DbRows left = player_->getAllEquips();
    // Seven pieces existed, six were used up and one was made, which leaves two.
    ASSERT_EQ(left.size(), 2u) << "the piece not used and the combined one";
    EXPECT_EQ(toasts().back(), "L430 合成武器");
    EXPECT_EQ(childOf<ZhuangbeiHechengLayer>(scene()), nullptr);
}

TEST_F(EquipPagesTest, CombiningNeedsAllSixCells) {
    // The fixture set 1 has a bonus of type 14 (attack), which has no display index.
    strictLog_.expectError("function:attrTypeTransfer");
    const int weapon = piece(200);
    ZhuangbeiHechengLayer* page = ZhuangbeiHechengLayer::create();
    page->setEquipInfo(weapon);
    scene()->addChild(page, ZhuangbeiHechengLayer::kDepth);
    driver_->step();
    EXPECT_EQ(text(page->getLayout(), "Label_hint"), "请选择需要合成的装备");
    EXPECT_EQ(text(page->getLayout(), "Label_att"), "???");
    EXPECT_EQ(text(page->getLayout(), "Label_cell2"), "L193");
    tap(page->getLayout(), "ImageView_2");
    EXPECT_EQ(toasts().back(), "没有可选择的装备");
    tap(page->getLayout(), "Button_2");
    EXPECT_EQ(toasts().back(), "L428");
}

}  // namespace
}  // namespace heroes_screens_test
