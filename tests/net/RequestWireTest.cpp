// Every request as it reaches the server: method, path, query and name=value body, each value
// form-encoded; message numbers; the request counter and its wrap.
#include "NetTestSupport.h"
#include "net/HostCalls.h"
#include "save/SaveIds.h"

namespace net_test {
namespace {

class RequestWireTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        player_ = PlayData::data();
        player_->setMacros(counter::kAccountId, 100001);
        NetTime::getIns()->checkMachineTime();
        clock_.advance(0.25);  // utime = 250000
    }

    // The one request the last call sent.
    CapturedRequest sent() {
        // Requests reach the server only while the loop is pumped, so this must come before the
        // list is taken. Taking must also empty the list, since each later call again expects
        // exactly one request.
        pump();
        std::vector<CapturedRequest> requests = server_.takeRequests();
        // ASSERT_EQ needs a function returning void, so the size is only expected here, and the
        // empty case is handled below to keep front() off an empty vector.
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? CapturedRequest{} : requests.front();
    }

    void expectPost(const CapturedRequest& r, const std::string& target, const std::string& body) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, target);
        EXPECT_EQ(r.body, body);
        EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
    }

    PlayData* player_ = nullptr;
    HttpHandler* http_ = HttpHandler::getIns();
};

TEST_F(RequestWireTest, EveryRequestHasItsExactWireForm) {
    const std::string device = getDeviceId();

    http_->login();
    expectPost(sent(), "/firstLogin", "id=100001&deviceid=" + device + "&gem=100&qudao=com.ostvik.brenmarch.test");

    // A last argument of 0 asks for the next message number, here 1. All values travel in the
    // query, so the body is empty.
    http_->sendGemLogRequest(-150, "购买商城物品", 0);
    expectPost(sent(),
               "/gemChange?seq=1&id=100001&gemCount=100&addGem=-150&time=1700000000&utime=250000"
               "&des=%E8%B4%AD%E4%B9%B0%E5%95%86%E5%9F%8E%E7%89%A9%E5%93%81",
               "");

    // The receipt carries the caller's number 7 and the caller's time and utime, 123456 rather
    // than the clock's 250000. The flag false is sent as test=0.
    http_->sendReceipt(7, false, "", "月卡", 1700000000, 123456);
    expectPost(sent(), "/receipt",
               "id=100001&test=0&encodingString=&item=%E6%9C%88%E5%8D%A1&time=1700000000&utime=123456&seq=7");

    http_->useDuihuanma("GIFT-2024");
    expectPost(sent(), "/userMa", "id=100001&duihuanma=GIFT-2024&qudao=com.ostvik.brenmarch.test");

    http_->queryOrder("A1B2C3D4");
    expectPost(sent(), "/orderquery", "out_trade_no=A1B2C3D4");

    // This request names the account userid, where the others use id.
    http_->finishOrder("A1B2C3D4", 3);
    expectPost(sent(), "/finishorder", "userid=100001&out_trade_no=A1B2C3D4&buytype=3&product=brenmarch");
}

TEST_F(RequestWireTest, ValuesThatCarrySeparatorsOrQuotesAreEncodedNotSpliced) {
    // A raw & would start a second id field. Encoded as %26, the whole text stays inside
    // duihuanma; a space becomes %20 and the hyphens stay as they are.
    http_->useDuihuanma("x' OR 1=1;--&id=1#");
    expectPost(sent(), "/userMa",
               "id=100001&duihuanma=x%27%20OR%201%3D1%3B--%26id%3D1%23&qudao=com.ostvik.brenmarch.test");

    // A plus sign must become %2B, because form decoding reads a bare + as a space. The tilde
    // needs no encoding.
    http_->sendGemLogRequest(500, "a&seq=9 +~", 0);
    EXPECT_EQ(sent().target,
              "/gemChange?seq=1&id=100001&gemCount=100&addGem=500&time=1700000000&utime=250000&des=a%26seq%3D9%20%2B~");

    http_->sendGemLogRequest(500, nullptr, 0);  // no reason: an empty text
    EXPECT_EQ(sent().target, "/gemChange?seq=2&id=100001&gemCount=100&addGem=500&time=1700000000&utime=250000&des=");

    // Spliced in raw, this order number would add a second userid to the body.
    http_->finishOrder("1&userid=2", 4);
    EXPECT_EQ(sent().body, "userid=100001&out_trade_no=1%26userid%3D2&buytype=4&product=brenmarch");
}

TEST_F(RequestWireTest, LoginOfANewInstallSendsAccountZeroAndItsChannel) {
    player_->setMacros(counter::kAccountId, 0);
    installHostBridge(nullptr);  // a host without its methods: empty device id and channel
    http_->login();
    expectPost(sent(), "/firstLogin", "id=0&deviceid=&gem=100&qudao=");
}

TEST_F(RequestWireTest, GemChangesAboveOneHundredAreReportedWithTheirReason) {
    struct Case {
        int delta;
        int account;
        bool reported;
    };
    int seq = 0;
    for (const Case c : {Case{100, 100001, false}, Case{-100, 100001, false}, Case{101, 100001, true},
                         Case{-101, 100001, true}, Case{5000, 0, false}}) {
        SCOPED_TRACE(c.delta);
        player_->setMacros(counter::kAccountId, c.account);
        player_->addItem(itemtype::kGoods, goods::kGems, c.delta, "充值");
        pump();
        const std::vector<CapturedRequest> requests = server_.takeRequests();
        ASSERT_EQ(requests.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            const std::string expected =
                "/gemChange?seq=" + std::to_string(++seq) +
                "&id=100001&gemCount=" + std::to_string(player_->getItemCount(itemtype::kGoods, goods::kGems)) +
                "&addGem=" + std::to_string(c.delta) + "&time=1700000000&utime=250000&des=%E5%85%85%E5%80%BC";
            EXPECT_EQ(requests[0].target, expected);
        }
    }
}

TEST_F(RequestWireTest, MessageNumbersSurviveARestartAndAGivenNumberIsUsedAsIs) {
    EXPECT_EQ(http_->getBaowenSeq(), 1);
    EXPECT_EQ(http_->getBaowenSeq(), 2);
    PlayData::destroyInstance();
    player_ = PlayData::data();
    EXPECT_EQ(http_->getBaowenSeq(), 3);

    http_->sendGemLogRequest(200, "", 41);
    EXPECT_EQ(sent().target.rfind("/gemChange?seq=41&", 0), 0u);
    EXPECT_EQ(player_->getMacrosCount(counter::kMessageSeq), 3);
}

TEST_F(RequestWireTest, TheWalletServerMayBeMovedByTheSystemParameter) {
    struct Case {
        std::string url;
        std::string target;
    };
    const std::string base = server_.base();
    for (const Case& c : {Case{base + "/pay/", "/pay/finishorder"}, Case{base + "/pay", "/pay/finishorder"},
                          Case{"http://x", "/finishorder"}, Case{"", "/finishorder"}}) {
        SCOPED_TRACE(c.url);
        player_->setSystemConfig(2, "checkGem&5#wechatpayurl&" + c.url);
        http_->finishOrder("A1B2C3", 3);
        EXPECT_EQ(sent().target, c.target);
    }
}

TEST_F(RequestWireTest, TheRequestCounterWrapsAfterOneBillion) {
    HttpHandler::setLastIndex(HttpHandler::kIndexWrap - 1);
    EXPECT_EQ(HttpHandler::getIndex(), 1000000000);
    EXPECT_EQ(HttpHandler::getIndex(), 0);
    EXPECT_EQ(HttpHandler::getIndex(), 1);

    // Replies to requests numbered across the wrap still find their handler.
    server_.answer("/firstLogin", "{\"isban\":1}");
    HttpHandler::setLastIndex(HttpHandler::kIndexWrap - 1);
    http_->login();
    http_->login();
    pump();
    EXPECT_EQ(http_->pendingCount(), 0u);
    EXPECT_EQ(player_->getMacrosCount(counter::kBanState), 1);
    EXPECT_EQ(HttpHandler::getIndex(), 1);
}

TEST_F(RequestWireTest, NothingIsSentWhileOffline) {
    useServers("", "");
    http_->login();
    http_->sendGemLogRequest(500, "x", 0);
    http_->sendReceipt(1, false, "", "x", 0, 0);
    http_->useDuihuanma("CODE");
    http_->queryOrder("A1B2C3");
    http_->finishOrder("A1B2C3", 1);
    pump();
    EXPECT_TRUE(server_.requests().empty());
    EXPECT_EQ(http_->pendingCount(), 0u);
    EXPECT_EQ(player_->getMacrosCount(counter::kMessageSeq), 0);  // no message number spent
}

}  // namespace
}  // namespace net_test
