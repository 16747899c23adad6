// The gem page, the first-purchase gift and the card panels.
#include "DesktopHostBridge.h"
#include "city_screens/CityScreenTest.h"
#include "engine/scene/Label.h"
#include "engine/scene/NodePath.h"
#include "engine/ui/Text.h"
#include "events/DuihuanLayer.h"
#include "events/EventScreens.h"
#include "events/GemLayer.h"
#include "events/GemList.h"
#include "events/Shouchong.h"
#include "events/VipDetail.h"
#include "events/VipSimple.h"
#include "heroes/BHeroInfoLayer.h"
#include "net/HostBridge.h"
#include "save/SaveIds.h"
#include "ui/PageHooks.h"
#include "ui/TipLayer.h"

namespace events_test {
namespace {

// Runs the gem page, the redeem field, the first-purchase gift and the card panels inside a live
// city. A test writes counters to player_, opens a page through a hook, a tap or a direct create,
// and then reads widgets back by name or looks at the stored rows. The host bridge and the page
// hooks outlive a single test, so the fixture clears both before the city goes. Pages and pop-ups
// hang on different nodes (the running scene, the city or the city's parent), and each lookup
// depends on the right one.
class GemAndCardScreensTest : public city_test::CityScreenTest {
protected:
    // The event screens are installed before the city is shown, and the short advance gives the
    // city its first frames before a test taps anything.
    void SetUp() override {
        CityScreenTest::SetUp();
        installEventScreens();
        showCity();
        driver_->advance(0.1);
    }
    // A test's bridge is a local of its body and is already destroyed here, so the pointer to it
    // is dropped before the base class takes the city down.
    void TearDown() override {
        installHostBridge(nullptr);
        page_hooks::reset();
        CityScreenTest::TearDown();
    }

    static std::string text(engine::ui::WidgetLayer* layout, const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(layout->getWidgetByName(name));
        return label != nullptr ? label->getString() : "<none>";
    }
    // A missing widget counts as hidden: a false result does not prove that the widget exists.
    static bool shown(engine::ui::WidgetLayer* layout, const char* name) {
        engine::ui::Widget* widget = layout->getWidgetByName(name);
        return widget != nullptr && widget->isVisible();
    }
};

TEST_F(GemAndCardScreensTest, TheGemListPutsProductSevenFirstAndLeavesOutOwnedCards) {
    // Product 7 is moved to the front; the others keep rising order and 99 closes the list.
    EXPECT_EQ(GemList::productIds(), (std::vector<int>{7, 1, 2, 3, 4, 5, 6, 8, 9, 10, 99}));
    // Card counters are laid out by level, so level n sits at kCard1Owned + n - 1. Products run
    // the other way: level 2 is product 2, but level 3 is product 1.
    player_->setMacros(counter::kCard1Owned + 1, 1);  // level-2 card: product 2
    EXPECT_EQ(GemList::productIds(), (std::vector<int>{7, 1, 3, 4, 5, 6, 8, 9, 10, 99}));
}

TEST_F(GemAndCardScreensTest, TheTitleBarOpensTheGemPageWithVersionAccountAndRedeemButton) {
    DesktopHostBridge bridge("com.ostvik.brenmarch");
    installHostBridge(&bridge);
    player_->setMacros(counter::kAccountId, 100042);
    player_->setSystemConfig(2, "showDuihuanma&show");
    engine::Node* page = page_hooks::pushGemPage();
    driver_->advance(0.1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(GemLayer::getIns(), page);
    auto* version = dynamic_cast<engine::Label*>(page->getChildByName("version"));
    ASSERT_NE(version, nullptr);
    // The label is the bridge's version, a space and the account number, here ending in 100042.
    EXPECT_EQ(version->getString(), std::string(bridge.version().value_or("")) + " 游戏号:100042");
    // The hook hands back a plain node; the cast relies on it being the GemLayer, as the getIns()
    // comparison above expects.
    auto* gems = static_cast<GemLayer*>(page);
    EXPECT_EQ(gems->getList()->getIds().front(), 7);

    // The back button pops the page's scene.
    gems->onTouch(nullptr);
    // The scene change needs a frame to take effect, so the page's instance is checked only after
    // the advance.
    driver_->advance(0.1);
    EXPECT_EQ(GemLayer::getIns(), nullptr);
    EXPECT_NE(city(), nullptr);
}

TEST_F(GemAndCardScreensTest, RestoreAsksFirstAndRedeemOpensTheCodeField) {
    DesktopHostBridge bridge("com.ostvik.brenmarch");
    std::vector<std::string> payments;
    // Stands in for a wallet: each payment is noted as name and price, so the test can see both
    // that one was made and when.
    bridge.setWalletPayment([&](const std::string&, int price, const std::string& name) {
        payments.push_back(name + " " + std::to_string(price));
    });
    installHostBridge(&bridge);
    auto* page = static_cast<GemLayer*>(page_hooks::pushGemPage());
    driver_->advance(0.1);
    ASSERT_NE(page, nullptr);
    // Without the server's switch there is no redeem button.
    EXPECT_EQ(engine::findByPath(page, "redeem"), nullptr);

    tapWidget(engine::findByPath(page, "recover"));
    TipLayer* ask = nullptr;
    // The question is a child of the running scene, not of the gem page; the loop keeps the first
    // TipLayer it meets.
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
        ask = ask != nullptr ? ask : dynamic_cast<TipLayer*>(child);
    }
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->getLocalZOrder(), GemLayer::kRecoverAlertDepth);
    // Opening the question must not start a payment; only Button_2 does.
    EXPECT_TRUE(payments.empty());
    tapWidget(ask->getLayout()->getWidgetByName("Button_2"));
    EXPECT_EQ(payments, std::vector<std::string>{"恢复购买 0"});
    // A restore goes through the same payment path with price 0 and leaves exactly one order row,
    // under product 99.
    const DbRows orders = player_->getOrderVector(nullptr);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].at("buyType"), "99");

    // Called directly, because this page was built without a redeem button to tap.
    page->duihuan();
    bool redeem = false;
    for (engine::Node* child : page->getChildren()) {
        redeem = redeem || dynamic_cast<DuihuanLayer*>(child) != nullptr;
    }
    EXPECT_TRUE(redeem);
}

TEST_F(GemAndCardScreensTest, WithoutAVersionTheGemPageShowsError) {
    // With no bridge there is no version to ask for, so "error" takes its place; no account was
    // set either, hence the 0.
    installHostBridge(nullptr);
    GemLayer* page = GemLayer::create();
    ASSERT_NE(page, nullptr);
    auto* version = dynamic_cast<engine::Label*>(page->getChildByName("version"));
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->getString(), "error 游戏号:0");
}

TEST_F(GemAndCardScreensTest, TheFirstPurchaseGiftIsOfferedAfterAPurchaseAndClaimedOnce) {
    // The tap goes to the first child of the tagged city node, while the pop-up appears on the
    // city's parent.
    tapWidget(city()->getChildByTag(MainCityLayer::kShouchongTag)->getChildren().front());
    auto* popup = dynamic_cast<Shouchong*>(city()->getParent()->getChildByTag(Shouchong::kTag));
    ASSERT_NE(popup, nullptr);
    // With no purchase counted the claim button is hidden and Button_3 stands in its place; one
    // purchase swaps the two.
    EXPECT_FALSE(shown(popup->getLayout(), "Button_2"));
    EXPECT_TRUE(shown(popup->getLayout(), "Button_3"));
    // Closed before the second tap, so that the lookup by tag below finds the new pop-up and not
    // this one.
    popup->close();

    player_->setMacros(counter::kPurchases, 1);
    // Gems and heroes are compared with what the save already holds, while the three return
    // scrolls are checked as an absolute count.
    const int gems = player_->getItemCount(itemtype::kGoods, goods::kGems);
    const size_t heroes = DBUtil::getInstance()->searchData("select seq from hero").size();
    tapWidget(city()->getChildByTag(MainCityLayer::kShouchongTag)->getChildren().front());
    popup = dynamic_cast<Shouchong*>(city()->getParent()->getChildByTag(Shouchong::kTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(shown(popup->getLayout(), "Button_2"));
    EXPECT_FALSE(shown(popup->getLayout(), "Button_3"));
    tapWidget(popup->getLayout()->getWidgetByName("Button_2"));
    driver_->advance(0.1);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGems), gems + 100);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kReturnScroll), 3);
    EXPECT_EQ(player_->getMacrosCount(counter::kFirstPurchaseClaimed), 1);
    // The highest seq comes first, so the front row is the hero just added.
    const DbRows added = DBUtil::getInstance()->searchData("select id, level from hero order by seq desc");
    ASSERT_EQ(added.size(), heroes + 1);
    EXPECT_EQ(added.front().at("id"), "37");
    EXPECT_EQ(added.front().at("level"), "5");
    // The new hero's page opens over the city.
    BHeroInfoLayer* heroPage = nullptr;
    for (engine::Node* child : city()->getParent()->getChildren()) {
        if (auto* page = dynamic_cast<BHeroInfoLayer*>(child)) heroPage = page;
    }
    ASSERT_NE(heroPage, nullptr);
    EXPECT_EQ(heroPage->getLocalZOrder(), 99);
    // Ties the page to the new row: it must show the hero with the highest seq, not merely some
    // owned hero.
    EXPECT_EQ(std::to_string(heroPage->getSeq()),
              DBUtil::getInstance()->searchData("select seq from hero order by seq desc").front().at("seq"));
    EXPECT_EQ(city()->getParent()->getChildByTag(Shouchong::kTag), nullptr);
    // The gift's entry in the city disappears together with the pop-up, which leaves nothing to
    // tap for a second claim.
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kShouchongTag), nullptr);
}

TEST_F(GemAndCardScreensTest, TheCardPanelShowsTheBestCardAndTheNextOwned) {
    struct Case {
        bool level1, level2, level3;
        const char* best;
        const char* second;  // nullptr: hidden
    };
    // Fixture names: product 1 至尊卡 (level 3), 2 月卡 (level 2), 3 周卡 (level 1).
    const Case cases[] = {
        {false, true, false, "月卡", nullptr}, {true, true, false, "月卡", "周卡"},
        {true, false, true, "至尊卡", "周卡"}, {true, true, true, "至尊卡", "月卡"},
        {true, false, false, "周卡", nullptr},
    };
    // The three counters are written in each round, zeros included, so no card is carried over
    // from the case before. With levels 1 and 3 owned, level 3 is the best and the gap at level 2
    // is skipped, giving 周卡 as second.
    for (const Case& c : cases) {
        player_->setMacros(counter::kCard1Owned, c.level1 ? 1 : 0);
        player_->setMacros(counter::kCard1Owned + 1, c.level2 ? 1 : 0);
        player_->setMacros(counter::kCard1Owned + 2, c.level3 ? 1 : 0);
        // A new panel is created per case, after the counters it is to show have been set.
        VipSimple* panel = VipSimple::create();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(text(panel->getLayout(), "Label_1"), c.best);
        EXPECT_EQ(shown(panel->getLayout(), "Label_3"), c.second != nullptr);
        if (c.second != nullptr) {
            EXPECT_EQ(text(panel->getLayout(), "Label_3"), c.second);
        }
    }
}

TEST_F(GemAndCardScreensTest, TheCityShowsTheCardPanelAndItsDetails) {
    player_->setMacros(counter::kVipLevel, 2);
    player_->setMacros(counter::kCard1Owned + 1, 1);
    player_->setMacros(counter::kCard1Owned, 1);
    player_->setMacros(counter::kNextCardReward, static_cast<int>(kStartTime) + 3600);
    // The counters changed after the city was shown, so the card panel has to be refreshed before
    // it is looked up.
    city()->refreshVIP();
    auto* panel = dynamic_cast<VipSimple*>(city()->getChildByTag(MainCityLayer::kVipTag));
    ASSERT_NE(panel, nullptr);
    driver_->advance(1);
    // The reward is due 3600 seconds after the start and a little over one second has passed. Only
    // the beginning "00:59:5" is compared, which leaves room for a few seconds of drift.
    EXPECT_EQ(text(panel->getLayout(), "Label_2").rfind("00:59:5", 0), 0u) << text(panel->getLayout(), "Label_2");

    tapWidget(panel->getLayout()->getWidgetByName("Button_1"));
    VipDetail* detail = nullptr;
    for (engine::Node* child : city()->getChildren()) {
        detail = detail != nullptr ? detail : dynamic_cast<VipDetail*>(child);
    }
    ASSERT_NE(detail, nullptr);
    detail->retain();  // looked at after it has closed
    EXPECT_EQ(text(detail->getLayout(), "Label_1"), "月卡");
    EXPECT_EQ(text(detail->getLayout(), "Label_4"), "周卡");
    EXPECT_TRUE(shown(detail->getLayout(), "Panel_1"));
    EXPECT_FALSE(shown(detail->getLayout(), "Panel_2"));
    // Fixture texts read as "L" and the text's number, so this is text 347.
    EXPECT_EQ(text(detail->getLayout(), "Label_35"), "L347");
    tapWidget(detail->getLayout()->getWidgetByName("Button_1"));
    driver_->advance(0.1);
    EXPECT_EQ(detail->getParent(), nullptr);
    // Gives back the reference taken above; until here it kept the closed page alive for the
    // parent check.
    detail->release();
}

}  // namespace
}  // namespace events_test
