// A save that cannot be written while the city runs: one notice, and the shown stocks stay the
// saved ones.
#include "ScenarioSupport.h"
#include "app/SaveFailureNotice.h"
#include "save/SaveIds.h"
#include "support/FullDisk.h"
#include "engine/ui/Text.h"
#include "ui/TipLayer.h"

namespace scenario {
namespace {

// Save-failure notices on the shown scene.
int shownSaveFailureNotices() {
    int notices = 0;
    for (engine::Node* child : shownScene()->getChildren()) {
        if (auto* tip = dynamic_cast<TipLayer*>(child)) {
            auto* text = dynamic_cast<engine::ui::Text*>(engine::testing::Driver::find(tip, "Label_1"));
            notices += text != nullptr && text->getString() == kSaveFailureText;
        }
    }
    return notices;
}

TEST_F(ScenarioTest, AFullDiskShowsOneNoticeAndTheStocksThatWereSaved) {
    playFirstRunToCity();
    strictLog_.expectError("the game cannot save");
    strictLog_.expectError("错误码:");
    {
        test_support::FullDisk full;
        // A minute of the city: the hall pays four times, none of it can be saved.
        driver().advance(60);
    }
    EXPECT_EQ(shownSaveFailureNotices(), 1);
    const DbRows saved = DBUtil::getInstance()->searchData("select count from item where type = ? and id = ?",
                                                           {itemtype::kGoods, goods::kGold});
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(player()->getItemCountOnly(itemtype::kGoods, goods::kGold), std::stoi(saved.front().at("count")));
}

}  // namespace
}  // namespace scenario
