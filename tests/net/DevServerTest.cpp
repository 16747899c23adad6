// The development servers, driven by the game's own requests and by a plain HTTP client.
#include <fstream>

#include "DevConfig.h"
#include "DevServerSupport.h"
#include "net/BanCheck.h"
#include "net/HostCalls.h"
#include "save/SaveIds.h"

namespace net_test {
namespace {

// Runs the game's requests against real development servers and checks both ends: the player data
// on one side, the DevStore on the other. A usual test logs in, changes the store through
// withStore(), sends a request and pumps until the reply has been handled. Purchases are not
// carried out but collected in granted_ through the grantPurchase hook, which TearDown() clears
// because it captures the fixture. The last test needs no server and checks only how DevConfig
// parses its JSON.
class DevServerTest : public DevServerNetTest {
protected:
    void SetUp() override {
        DevServerNetTest::SetUp();
        HttpHandler::getIns()->grantPurchase = [this](int buyType) { granted_.push_back(buyType); };
    }
    void TearDown() override {
        HttpHandler::getIns()->grantPurchase = nullptr;
        DevServerNetTest::TearDown();
    }

    std::vector<int> granted_;
};

TEST_F(DevServerTest, LoginGivesOneAccountAndTheConfiguredTexts) {
    login();
    const int account = player_->getMacrosCount(counter::kAccountId);
    EXPECT_EQ(account, DevStore::kFirstAccountId);
    EXPECT_TRUE(player_->loginAnswered);
    EXPECT_EQ(player_->gonggaoText, "公告&欢迎来到布伦马奇，祝您游戏愉快");
    // The config holds checkGem as the number 60000, but parameters reach the game as text.
    EXPECT_EQ(player_->getSystemParam("checkGem"), "60000");
    EXPECT_EQ(player_->getSystemParam("banhaoReviewing"), "no");

    // A second login must find the account of the first one: the id stays the same and the store
    // still holds a single entry.
    login();
    EXPECT_EQ(player_->getMacrosCount(counter::kAccountId), account);
    dev_->withStore([&](DevStore& store) {
        ASSERT_EQ(store.accounts().size(), 1u);
        EXPECT_EQ(store.accounts()[0].deviceId, getDeviceId());
        EXPECT_EQ(store.accounts()[0].qudao, kTestPackage);
        EXPECT_EQ(store.accounts()[0].gem, 100);
    });
}

TEST_F(DevServerTest, ABanAndASaveErrorReachTheGame) {
    login();
    const int account = player_->getMacrosCount(counter::kAccountId);
    // An ASSERT inside the lambda leaves only the lambda. The failure is recorded, but the test
    // body runs on.
    dev_->withStore([&](DevStore& store) { ASSERT_TRUE(store.setBanned(account, true, "test", 0)); });
    login();
    EXPECT_EQ(player_->getMacrosCount(counter::kBanState), 1);
    checkBan();
    EXPECT_TRUE(isBanMessageShown());
    dev_->withStore([&](DevStore& store) { ASSERT_TRUE(store.setBanned(account, false, "", 0)); });
    // Lifting the ban in the store changes nothing in the game until a login brings the new state
    // and checkBan() acts on it.
    login();
    checkBan();
    EXPECT_FALSE(isBanMessageShown());

    dev_->withStore([&](DevStore& store) { ASSERT_TRUE(store.setSaveError(account, 2)); });
    login();
    EXPECT_TRUE(logged("存档" + std::to_string(account) + "异常！"));
}

TEST_F(DevServerTest, ServerTimeGemLogsAndReceiptsAreKept) {
    login();
    NetTime::getIns()->getTime();  // the first launch trusts the device clock
    // Dropping the valid flag and restarting the uptime at 10 leaves the game without a usable
    // time, so getTime() gives 0 until the server's time has arrived through pump().
    NetTime::getIns()->valid = false;
    clock_.reboot(10);
    EXPECT_EQ(NetTime::getIns()->getTime(), 0);
    pump();
    EXPECT_EQ(NetTime::getIns()->getTime(), kServerTime);

    // Adding gems is enough to produce a gem log entry, while the receipt is sent explicitly. One
    // pump() has to deliver both.
    player_->addItem(itemtype::kGoods, goods::kGems, 500, "充值");
    HttpHandler::getIns()->sendReceipt(HttpHandler::getIns()->getBaowenSeq(), false, "", "月卡", 1, 2);
    pump();
    dev_->withStore([&](DevStore& store) {
        EXPECT_EQ(store.gemLogCount(), 1);
        EXPECT_EQ(store.receiptCount(), 1);
    });
}

TEST_F(DevServerTest, ACodeIsRedeemedOncePerAccountWhileUsesLast) {
    dev_->withStore([&](DevStore& store) {
        // The reward text is a list of item:count pairs, so 3:500 accounts for the 500 added
        // below. The last argument is the number of uses, here a single one.
        ASSERT_TRUE(store.addRedeemCode("WELCOME", "3:500,90000:1", 1));
        // One malformed entry refuses the whole code, even though 3:500 before it is well formed.
        ASSERT_FALSE(store.addRedeemCode("BROKEN", "3:500,x", -1));
    });
    login();
    // The later checks compare with this amount, so they hold whatever the player starts with.
    const int wood = player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood);
    HttpHandler::getIns()->useDuihuanma("WELCOME");
    pump();
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood), wood + 500);
    EXPECT_EQ(engine::Settings::instance().getString("duihuanma"), "WELCOME");

    // A code already used, an unknown one and one with quote characters must all leave the goods
    // and the remembered code as they were.
    for (const char* code : {"WELCOME", "NOSUCHCODE", "x' or '1'='1"}) {
        HttpHandler::getIns()->useDuihuanma(code);
        pump();
    }
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood), wood + 500);
    EXPECT_EQ(engine::Settings::instance().getString("duihuanma"), "WELCOME");

    // Used up: another account is refused too.
    dev_->withStore(
        [&](DevStore& store) { EXPECT_FALSE(store.redeem("WELCOME", DevStore::kFirstAccountId + 1, 0).granted); });
}

TEST_F(DevServerTest, AWalletOrderIsPaidQueriedGrantedAndFinished) {
    login();
    // The order is recorded in the save first, because queryOrder() is given no order number and
    // has to find it there.
    ASSERT_TRUE(PlayData::data()->recordOrder("ORDER-PAY-1", 6));
    HttpHandler::getIns()->queryOrder(nullptr);
    pump();
    EXPECT_TRUE(granted_.empty());  // not paid yet

    // The desktop host's simulated wallet marks it paid without knowing the product.
    httplib::Client client("127.0.0.1", dev_->walletPort());
    // The body carries only the order number, so the buy type 6 granted below cannot come from
    // this request.
    auto paid = client.Post("/dev/pay", "out_trade_no=ORDER-PAY-1", "application/x-www-form-urlencoded");
    // The result is empty when the connection fails, so it is checked before it is dereferenced.
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 200);

    HttpHandler::getIns()->queryOrder(nullptr);
    pump();
    // The whole vector is compared, so a second grant for the same order would fail here as well.
    EXPECT_EQ(granted_, std::vector<int>{6});
    dev_->withStore([&](DevStore& store) {
        const DevStore::Order order = store.order("ORDER-PAY-1");
        EXPECT_EQ(order.status, DevStore::OrderStatus::Finished);
        EXPECT_EQ(order.buyType, 6);
        EXPECT_EQ(order.userId, player_->getMacrosCount(counter::kAccountId));
        EXPECT_FALSE(store.markOrderPaid("ORDER-PAY-1", 6, 0));  // finished stays finished
    });
}

TEST_F(DevServerTest, BadRequestsAreRefusedWithTheirReason) {
    struct Case {
        bool walletServer;
        const char* path;
        const char* body;
        int status;
        const char* reason;
    };
    // The reasons are searched for in the raw JSON reply, where quotes inside a text are escaped;
    // that is why most patterns contain a backslash before the quote. The id 99999999999 has only
    // digits but exceeds a 32-bit integer. An unsuitable finishorder is answered with status 200,
    // and only result 0 in the body tells of the refusal.
    const Case cases[] = {
        {false, "/firstLogin", "id=1&deviceid=d&gem=1", 400, "\\\"qudao\\\" is missing"},
        {false, "/firstLogin", "id=x&deviceid=d&gem=1&qudao=q", 400, "\\\"id\\\" is not an integer"},
        {false, "/firstLogin", "id=99999999999&deviceid=d&gem=1&qudao=q", 400, "not an integer in range"},
        {false, "/gemChange", "", 400, "\\\"seq\\\" is missing"},
        {false, "/nothing", "", 404, "no such endpoint"},
        {true, "/orderquery", "", 400, "\\\"out_trade_no\\\" is missing"},
        {true, "/finishorder", "userid=1&out_trade_no=A&buytype=1&product=other", 200, "\"result\":0"},
        {true, "/dev/pay", "", 400, "\\\"out_trade_no\\\" is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        httplib::Client client("127.0.0.1", c.walletServer ? dev_->walletPort() : dev_->gamePort());
        auto res = client.Post(c.path, c.body, "application/x-www-form-urlencoded");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        EXPECT_NE(res->body.find(c.reason), std::string::npos) << res->body;
    }
    // The servers may still be adding lines from their own threads, so the search runs under the
    // lock.
    std::lock_guard<std::mutex> lock(logMutex_);
    EXPECT_NE(std::find(serverLog_.begin(), serverLog_.end(), "[game] POST /nothing -> 404"), serverLog_.end());
}

TEST(DevConfigTest, ConfigErrorsNameTheMember) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Each expected text is only a part of the message. Types are not converted: the text "3" is
    // no integer and true is no text. Unknown members are errors too, so a misspelt name does not
    // pass unnoticed.
    const Case cases[] = {
        {"{", "cfg.json: offset 1:"},
        {"[]", "cfg.json: must hold one JSON object"},
        {R"({"parameter": {}})", "cfg.json: unknown member \"parameter\""},
        {R"({"parameters": {"a&b": "1"}})", "name \"a&b\" is empty or contains"},
        {R"({"parameters": {"url": "http://x/#top"}})", "parameters.url: may not contain '&' or '#'"},
        {R"({"announcements": [{"title": "t"}]})", "announcements[0]: needs \"title\" and \"body\""},
        {R"({"announcements": [{"title": "t", "body": true}]})", "announcements[0].body: must be a text or an integer"},
        {R"({"activity": {"type": "3"}})", "activity.type: must be an integer"},
        {R"({"activity": {"kind": 3}})", "activity: unknown member \"kind\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DevConfig::parse(c.json, "cfg.json", error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    const auto config =
        DevConfig::parse(R"({"activity": {"type": 2, "end": 5}, "parameters": {"a": 1, "b": "x"}})", "cfg.json", error);
    ASSERT_TRUE(config) << error;
    // Members left out count as 0: type 2 comes first, end 5 last, with three zeros between them.
    EXPECT_EQ(config->huodong, "2&0&0&0&5");
    // Name and value are joined by & and the pairs by #, which is why the cases above refuse these
    // characters.
    EXPECT_EQ(config->config, "a&1#b&x");
    // A section missing from the JSON stays unset rather than becoming an empty text.
    EXPECT_FALSE(config->gonggao);

    // The example shipped beside the tool.
    const auto example = DevConfig::load(std::string(BRENMARCH_SOURCE_DIR) + "/tools/devserver/devserver.json", error);
    ASSERT_TRUE(example) << error;
    EXPECT_TRUE(example->gonggao && example->config && example->huodong);
}

}  // namespace
}  // namespace net_test
