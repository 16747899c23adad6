// The achievement page: reached from the city's Button_2, its titles, and each row's progress.
#include "RewardsTest.h"
#include "engine/scene/Label.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "rewards/Chengjiu.h"
#include "rewards/ChengjiuItem.h"
#include "rewards/ChengjiuList.h"

namespace rewards_test {
namespace {

class AchievementScreenTest : public RewardsTest {
protected:
    static std::string text(ChengjiuItem* row, const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(row->getLayout()->getWidgetByName(name));
        return label != nullptr ? label->getString() : "<none>";
    }
    static std::string mark(ChengjiuItem* row) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(row->getLayout()->getWidgetByName("ImageView_2"));
        return image != nullptr ? image->getPicture().name : "<none>";
    }
};

TEST_F(AchievementScreenTest, ButtonTwoOpensThePageWithThePointsAndTheNextReward) {
    player_->buildBuilding(2);
    player_->getAchieve(16);  // 21 points: the first step is paid
    showCity();
    driver_->advance(0.1);
    tapWidget(button(2));
    auto* page = dynamic_cast<Chengjiu*>(city()->getChildByTag(MainCityLayer::kAchievementsTag));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), MainCityLayer::kPanelDepth);
    EXPECT_EQ(page->getMainTitle()->getString(), "L99");
    // 21 points lie above this step's 10, yet it is still the next one: a claim pays a single
    // step, and so far there has been one claim.
    EXPECT_EQ(page->getRightTitle()->getString(), "L98 10 40");
    EXPECT_EQ(page->getLeftTitle()->getString(), "L97 21");
    EXPECT_EQ(page->getList()->getIds(), ChengjiuList::achievementIds());
    // The list fills the page between its title and its back button.
    EXPECT_EQ(page->getList()->getTableView()->getContentSize(), engine::Size(750, 1334 - 320 + 30));

    // Touching the page closes it, and the handler accepts null for the widget that was touched.
    page->onTouch(nullptr);
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kAchievementsTag), nullptr);

    // With all ten rewards paid there is no next one.
    player_->setMacros(counter::kAchievePointsStep, 10);
    // A new page is created instead of reopening the old one, which was removed from the city. It
    // is not added to the scene; its titles are already filled on creation.
    page = Chengjiu::create();
    EXPECT_EQ(page->getRightTitle()->getString(), "");
    EXPECT_EQ(page->getLeftTitle()->getString(), "L97 21");
}

TEST_F(AchievementScreenTest, EachRowShowsItsProgressOrThatItIsReached) {
    struct Case {
        int id;
        const char* progress;
        bool reached;
    };
    // A claimed goal shows its target as its progress. The counter for goal 9 is set to 7 below,
    // and the row must still read 1/1.
    player_->getAchieve(9);                                 // claimed
    // Technologies 1 and 3 are finished and belong to the goal's five, which gives 2/5; technology
    // 6 is finished too but must not raise that to 3.
    player_->setItemCount(itemtype::kTechState, 1, 3);      // two of technologies 1..5
    player_->setItemCount(itemtype::kTechState, 3, 3);      //
    player_->setItemCount(itemtype::kTechState, 6, 3);      // (not one of them)
    player_->setMacros(counter::kShares, 3);                // 3 of 5 (16)
    player_->setMacros(counter::kGemsGained, 400);          // 400 of 1000 (15)
    player_->setMacros(counter::kEnemyStacksDestroyed, 7);  // 9 is claimed all the same
    const Case cases[] = {
        {9, "L149 1/1", true},     {4, "L149 2/5", false}, {16, "L149 3/5", false}, {15, "L149 400/1000", false},
        {14, "L149 400/3", false}, {6, "L149 0/1", false}, {12, "L149 0/1", false},
    };
    for (const Case& c : cases) {
        // Goal 14 reads 400/3 and still counts as not reached. The mark follows the claim, not a
        // comparison of the two numbers, and the gems counter is shared with goal 15.
        ChengjiuItem* row = ChengjiuItem::create();
        row->setId(c.id);
        EXPECT_EQ(row->getName(), "ChengjiuItem_" + std::to_string(c.id));
        EXPECT_EQ(text(row, "Label_3"), c.progress) << c.id;
        EXPECT_EQ(mark(row), c.reached ? "ui/kuangti/yidacheng.png" : "ui/kuangti/weidacheng.png") << c.id;
        // Label_4 holds the points: goal 16 is worth 21, the other goals listed here 1 each.
        EXPECT_EQ(text(row, "Label_4"), c.id == 16 ? "21" : "1") << c.id;
        EXPECT_EQ(text(row, "Label_5"), "L307") << c.id;
    }
    ChengjiuItem* row = ChengjiuItem::create();
    row->setId(9);
    EXPECT_EQ(text(row, "Label_1"), "消灭敌军");
    EXPECT_EQ(text(row, "Label_2"), "消灭1队敌军。");
}

}  // namespace
}  // namespace rewards_test
