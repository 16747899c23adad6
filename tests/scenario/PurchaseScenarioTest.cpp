// A first run that reads the announcement, buys on the gem page through the desktop's payment
// stand-in against the development servers, claims the first-purchase gift and opens the shop
// and the card panel, with screenshots of each screen.

#include <filesystem>
#include <fstream>

#include "DevServer.h"
#include "PaymentStandIn.h"
#include "ScriptRunSupport.h"
#include "save/SaveIds.h"

namespace scenario {
namespace {

class PurchaseScenarioTest : public ScriptRunTest {
protected:
    void SetUp() override {
        ScriptRunTest::SetUp();
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when the server reads it. The two announcements are why the script needs a
        // second page.
        std::ofstream(serverDir_.path() + "devserver.json") << R"({
            "announcements": [{"title": "新年公告", "body": "布伦马奇新年活动开启，充值即送首充礼包。"},
                              {"title": "维护公告", "body": "每周一凌晨维护一小时。"}],
            "parameters": {"banhaoReviewing": "no", "showDuihuanma": "show"}
        })";
        DevServerOptions options;
        // Port 0 lets the system pick a free port, so a run does not depend on a fixed one. The
        // real numbers come from gamePort() and walletPort() after the start.
        options.gamePort = 0;
        options.walletPort = 0;
        options.dbPath = serverDir_.path() + "devserver.db";
        options.configPath = serverDir_.path() + "devserver.json";
        // A constant time keeps the server's clock the same in every run.
        options.clock = [] { return int64_t{1700000000}; };
        options.log = [](const std::string&) {};
        server_ = std::make_unique<DevServer>(options);
        std::string error;
        // A failed start ends the setup and skips the test body, with the server's own message in
        // the report.
        ASSERT_TRUE(server_->start(error)) << error;
        ServerConfig::instance().gameServer = "http://127.0.0.1:" + std::to_string(server_->gamePort());
        ServerConfig::instance().walletServer = "http://127.0.0.1:" + std::to_string(server_->walletPort());
        payment_ = std::make_unique<PaymentStandIn>(PayMode::Approve, ServerConfig::instance().walletServer);
        payment_->install(bridge_);
    }
    void TearDown() override {
        ScriptRunTest::TearDown();
        // The addresses live in a shared instance and would otherwise still point later tests at a
        // stopped server.
        ServerConfig::instance().gameServer.clear();
        ServerConfig::instance().walletServer.clear();
        server_.reset();
    }

    // Members are destroyed in reverse order, so the directory declared first outlives the server
    // whose database is inside it.
    test_support::TempDir serverDir_{"brenmarch-purchase-server"};
    std::unique_ptr<DevServer> server_;
    std::unique_ptr<PaymentStandIn> payment_;
};

TEST_F(PurchaseScenarioTest, BuyingOnTheGemPageGrantsTheGemsAndTheFirstPurchaseGift) {
    const std::string out = std::string(BRENMARCH_BINARY_DIR) + "/screenshots/";
    std::filesystem::create_directories(out);
    const char* const shots[] = {"announcement.png", "gem_page.png",   "first_purchase.png", "shop.png",
                                 "shop_maps.png",    "card_panel.png", "card_detail.png"};
    for (const char* name : shots) {
        // Pictures left by an earlier run could otherwise pass for new ones. Removing a file that
        // is not there is no error.
        std::filesystem::remove(out + name);
    }
    // Each tap relies on the screen the one before it left open, so the steps cannot be reordered
    // freely; both purchases come before the gift is claimed. Targets are given by name, by a path
    // such as GemItem_7/Button_3, or as a point such as 375 57. The notes beside the strings are
    // C++ comments and do not reach the script.
    const int status = run(firstRunToCity() + "screenshot " + out +
                               "announcement.png\n"
                               "tap Button_1\n"  // the second page
                               "tap Button_1\n"  // closed
                               "wait 0.2\n"
                               "tap Button_addgem\n"
                               "wait 0.5\n"
                               "screenshot " +
                               out +
                               "gem_page.png\n"
                               "tap GemItem_7/Button_3\n"
                               "wait 1\n"
                               "tap GemItem_1/Button_3\n"  // the best card
                               "wait 1\n"
                               "tap 375 57\n"  // the page's back button
                               "wait 0.5\n"
                               "tap 202 1204\n"  // the city's first-purchase button, right of the announcement button
                               "wait 0.5\n"
                               "screenshot " +
                               out +
                               "first_purchase.png\n"
                               "tap #123/Button_2\n"
                               "wait 0.5\n"
                               "tap #101/Button_11\n"
                               "wait 0.5\n"
                               "screenshot " +
                               out +
                               "shop.png\n"
                               "tap Button_1\n"  // the map tab
                               "wait 0.5\n"
                               "screenshot " +
                               out +
                               "shop_maps.png\n"
                               "tap 375 57\n"
                               "wait 0.5\n"
                               "screenshot " +
                               out +
                               "card_panel.png\n"
                               "tap #101/#120/Button_1\n"
                               "wait 0.5\n"
                               "screenshot " +
                               out + "card_detail.png\n",
                           engine::RunOptions::Display::Offscreen);
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(runner_->failed()) << runner_->error();

    PlayData* player = PlayData::data();
    // Product 7 (680 + 68 gems and its bundle), the level-3 card (980 gems), the gift (100).
    EXPECT_GE(player->getItemCount(itemtype::kGoods, goods::kGems), 100 + 748 + 980 + 100);
    // Only the two paid products count here; the claimed gift adds gems but is no purchase.
    EXPECT_EQ(player->getMacrosCount(counter::kPurchases), 2);
    EXPECT_EQ(player->getMacrosCount(counter::kFirstPurchaseClaimed), 1);
    EXPECT_EQ(player->getMacrosCount(counter::kVipLevel), 3);
    // The same two purchases must show up as rows in the player's log and, below, as receipts in
    // the server's store, so one that was lost or recorded twice on either side is noticed.
    EXPECT_EQ(DBUtil::getInstance()->searchData("select seq from chargelog").size(), 2u);
    // No order may be left over once both purchases have been granted.
    EXPECT_TRUE(player->getOrderVector(nullptr).empty());
    server_->withStore([](DevStore& store) { EXPECT_EQ(store.receiptCount(), 2); });
    // Uses the list that was cleared before the run, so each expected picture was made by this
    // run.
    expectScreenshots(out, {std::begin(shots), std::end(shots)});
}

}  // namespace
}  // namespace scenario
