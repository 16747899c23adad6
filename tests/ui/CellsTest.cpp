// The shared cells: hero portraits and item icons read from the save and drawn from the atlases.
#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "save/DBUtil.h"
#include "save/SaveIds.h"
#include "ui/HeroItem.h"
#include "ui/ItemItem.h"
#include "UiTestSupport.h"

namespace {

using ui_test::addFrame;
using ui_test::UiTest;

// Fills hero portraits and item icons from save rows and stock counts, then checks what their
// layouts show. Pictures are told apart by size: SetUp registers the atlas frames with known
// widths, and the tests read a widget's content width to learn which frame it took. Tests of a
// cell's contents write the data first and call setHeroSeq or setId afterwards, because that call
// is what puts the data into the widgets. Some fill the same cell twice to prove that nothing of
// the first filling stays behind.
class CellsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Distinct sizes tell which picture a widget shows.
        addFrame("ui/kuangti/xingji.png", 40, 40);
        addFrame("ui/kuangti/xingjiditu.png", 30, 30);
        addFrame("ui/kuangti/biaotou1.png", 81, 40);
        addFrame("ui/kuangti/biaotou2.png", 82, 40);
        addFrame("ui/kuangti/xiulian.png", 83, 40);
        // Quality q gets a square frame of 150 + q, so the widths 151 to 155 in the tests read
        // back as qualities 1 to 5.
        for (int q = 1; q <= 5; ++q) {
            addFrame("ui/kuangti/yingxiong-c" + std::to_string(q) + ".png", 150 + q, 150 + q);
        }
    }

    // ASSERT_TRUE leaves only this helper, so after a failed insert the test is marked as failed
    // but still runs on.
    static void addHero(int seq, int templateId, int star, int level, int staypos) {
        ASSERT_TRUE(DBUtil::getInstance()->insertData(
            "insert into hero(seq, id, star, level, staypos, exp, isdie) values(?, ?, ?, ?, ?, 0, 0)",
            {seq, templateId, star, level, staypos}));
    }

    // The quality is stored in the level column. The enhancement count is not part of this row; it
    // is set separately under itemtype::kEnhanceLevel.
    static void addEquip(int seq, int itemId, int quality) {
        ASSERT_TRUE(DBUtil::getInstance()->insertData("insert into equip(seq, id, isown, level) values(?, ?, 1, ?)",
                                                      {seq, itemId, quality}));
    }

    // Uses EXPECT_NE because the fatal ASSERT macros need a function returning void. The streamed
    // name tells which lookup failed.
    static engine::ui::Widget* widget(engine::ui::WidgetLayer* layout, const std::string& name) {
        engine::ui::Widget* found = layout->getWidgetByName(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static int stars(engine::ui::WidgetLayer* layout) {
        int lit = 0;
        for (int i = 1; i <= 6; ++i) {
            // 40 is the width given to xingji.png in SetUp; a star drawn with the 30 wide
            // xingjiditu.png is not counted.
            if (widget(layout, "ImageView_star" + std::to_string(i))->getContentSize().width == 40) ++lit;
        }
        return lit;
    }
};

TEST_F(CellsTest, HeroPortraitShowsStarsQualityStatusAndLock) {
    struct Case {
        int staypos;
        float badgeWidth;  // 0: hidden
    };
    const Case cases[] = {{0, 0}, {3, 81}, {104, 82}, {-888, 83}};
    int seq = 1;
    for (const Case& c : cases) {
        // Each case gets its own row, seq 1 to 4, and its own new cell, so no badge can carry over
        // from the case before.
        addHero(seq, 7, 4, 3, c.staypos);
        HeroItem* item = HeroItem::create();
        item->setHeroSeq(seq);
        engine::ui::Widget* badge = widget(item->getLayout(), "ImageView_15");
        EXPECT_EQ(badge->isVisible(), c.badgeWidth > 0) << c.staypos;
        if (c.badgeWidth > 0) {
            EXPECT_FLOAT_EQ(badge->getContentSize().width, c.badgeWidth);
        }
        EXPECT_EQ(stars(item->getLayout()), 4);
        // 153 is 150 + 3, the yingxiong-c3 frame.
        EXPECT_FLOAT_EQ(widget(item->getLayout(), "ImageView_color")->getContentSize().width, 153);
        EXPECT_FALSE(widget(item->getLayout(), "ImageView_1")->isVisible());
        ++seq;
    }

    // The lock is kept as a count of 1 under the hero's seq, outside the hero row.
    data()->setItemCount(itemtype::kHeroLocked, 1, 1);  // hero 1 locked
    HeroItem* locked = HeroItem::create();
    locked->setHeroSeq(1);
    EXPECT_TRUE(widget(locked->getLayout(), "ImageView_1")->isVisible());
    locked->selected(true);
    EXPECT_TRUE(locked->isSelected());
    EXPECT_TRUE(widget(locked->getLayout(), "ImageView_select")->isVisible());
    // Filling again clears the selection.
    locked->setHeroSeq(1);
    EXPECT_FALSE(locked->isSelected());
}

TEST_F(CellsTest, EmptyHeroSlotShowsOneStarAndTheLowestQuality) {
    addHero(1, 7, 5, 5, 101);
    HeroItem* item = HeroItem::create();
    item->setHeroSeq(1);
    // The cell held a five star hero just before, so stars, badge or lock left over from it would
    // show up in the checks below.
    item->setHeroSeq(0);
    EXPECT_EQ(stars(item->getLayout()), 1);
    EXPECT_FLOAT_EQ(widget(item->getLayout(), "ImageView_color")->getContentSize().width, 151);
    EXPECT_FALSE(widget(item->getLayout(), "ImageView_15")->isVisible());
    EXPECT_FALSE(widget(item->getLayout(), "ImageView_1")->isVisible());
}

TEST_F(CellsTest, ItemIconShowsTheCountOnlyAboveOne) {
    ItemItem* item = ItemItem::create();
    data()->setItemCount(itemtype::kGoods, goods::kFirstWorkshopGood, 1);
    // The stock is set under goods::kFirstWorkshopGood and read through id 3, so the test relies
    // on both meaning the same good.
    item->setId(false, 3, true, false, nullptr);
    EXPECT_FALSE(widget(item->getLayout(), "Label_count")->isVisible());
    EXPECT_FALSE(widget(item->getLayout(), "ImageView_14")->isVisible());

    data()->setItemCount(itemtype::kGoods, goods::kFirstWorkshopGood, 25);
    item->setId(false, 3, true, true, "木材");
    auto* count = dynamic_cast<engine::ui::Text*>(widget(item->getLayout(), "Label_count"));
    EXPECT_TRUE(count->isVisible());
    EXPECT_EQ(count->getString(), "25");
    EXPECT_TRUE(widget(item->getLayout(), "Button_1")->isVisible());
    EXPECT_TRUE(widget(item->getLayout(), "Button_1")->isTouchEnabled());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(widget(item->getLayout(), "Label_type"))->getString(), "木材");

    // The stock is still 25, so it is the third argument that hides the count. The count pointer
    // from the second filling is used again, which requires setId to keep the layout's widgets.
    item->setId(false, 3, false, false, nullptr);
    EXPECT_FALSE(count->isVisible());
    EXPECT_FALSE(widget(item->getLayout(), "Label_type")->isVisible());
    EXPECT_FALSE(widget(item->getLayout(), "Button_1")->isTouchEnabled());
}

TEST_F(CellsTest, EquipmentIconShowsItsQualityAndEnhancementStars) {
    addEquip(9, 40, 4);
    ItemItem* item = ItemItem::create();
    item->setId(true, 9, true, false, nullptr);
    EXPECT_FLOAT_EQ(widget(item->getLayout(), "ImageView_frame")->getContentSize().width, 154);
    EXPECT_FALSE(widget(item->getLayout(), "Label_count")->isVisible());
    // No enhancement level has been set for seq 9 yet, so even the first star must be hidden.
    EXPECT_FALSE(widget(item->getLayout(), "ImageView_estar1")->isVisible());

    data()->setItemCount(itemtype::kEnhanceLevel, 9, 8);  // enhanced eight times: six stars at most
    item->setId(true, 9, true, false, nullptr);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(widget(item->getLayout(), "ImageView_estar" + std::to_string(i))->isVisible());
    }
    // Changes the frame from 154 to 155 although the row's quality stays 4.
    item->setLegend();
    EXPECT_FLOAT_EQ(widget(item->getLayout(), "ImageView_frame")->getContentSize().width, 155);
}

TEST_F(CellsTest, ShineAddsOneGlowAndOffRemovesIt) {
    ItemItem* item = show(ItemItem::create());
    item->shine(true);
    // The second call must find the glow already there; the loop below counts children by tag to
    // catch a duplicate.
    item->shine(true);
    int glows = 0;
    for (engine::Node* child : item->getChildren()) glows += child->getTag() == ItemItem::kShineTag ? 1 : 0;
    EXPECT_EQ(glows, 1);
    EXPECT_FLOAT_EQ(item->getChildByTag(ItemItem::kShineTag)->getPositionX(), 51);
    item->shine(false);
    EXPECT_EQ(item->getChildByTag(ItemItem::kShineTag), nullptr);
}

TEST_F(CellsTest, ItemCallsItsCallbackOnATapOnlyOnceOneIsSet) {
    ItemItem* item = show(ItemItem::create());
    item->setPosition(300, 600);
    // Tapped before a callback is set, so this must do nothing. The point is the item's position
    // plus 51 each way: 300 + 51 and 600 + 51.
    driver().tap({351, 651});
    int calls = 0;
    engine::Ref* sender = nullptr;
    // The lambda holds references to the locals calls and sender, so the item must not be tapped
    // after this test ends.
    item->setCallback(TargetAction(nullptr, [&](engine::Ref* from) {
        ++calls;
        sender = from;
    }));
    driver().tap({351, 651});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sender, item);
    EXPECT_TRUE(item->getRect().containsPoint(item->convertToNodeSpace({351, 651})));
}

}  // namespace
