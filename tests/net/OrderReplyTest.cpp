// Wallet orders: queried while stored, granted once when paid, kept when nothing can grant them.
#include <algorithm>

#include "NetTestSupport.h"
#include "save/SaveIds.h"

namespace net_test {
namespace {

// These tests store orders with recordOrder, ask about them with queryOrder and let pump() deliver
// the canned /orderquery answers. The real grant is replaced by a hook that appends the product
// number to granted_, so a test sees what would be granted without running a purchase. A paid
// order ends with one entry there, no stored row and one /finishorder request, which carries the
// account id set in SetUp. The hook captures the fixture, so TearDown clears it before the base
// class pumps the remaining replies.
class OrderReplyTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        PlayData::data()->setMacros(counter::kAccountId, 100001);
        HttpHandler::getIns()->grantPurchase = [this](int buyType) { granted_.push_back(buyType); };
    }
    void TearDown() override {
        HttpHandler::getIns()->grantPurchase = nullptr;
        NetTest::TearDown();
    }

    void storeOrder(const std::string& id, int buyType) { ASSERT_TRUE(PlayData::data()->recordOrder(id, buyType)); }
    size_t storedOrders() { return DBUtil::getInstance()->searchData("select * from payorder").size(); }
    std::vector<std::string> sentTo(const std::string& target) {
        std::vector<std::string> bodies;
        for (const CapturedRequest& r : server_.requests()) {
            if (r.target == target) {
                bodies.push_back(r.body);
            }
        }
        return bodies;
    }

    std::vector<int> granted_;
};

TEST_F(OrderReplyTest, APaidOrderIsGrantedOnceReportedAndDeleted) {
    storeOrder("ORDER-0001", 5);
    server_.answer("/orderquery", R"({"status":1,"out_trade_no":"ORDER-0001","buytype":5})");
    // Two queries in flight: both answers say paid.
    HttpHandler::getIns()->queryOrder("ORDER-0001");
    // A null id asks about every stored order, which here is the same one again.
    HttpHandler::getIns()->queryOrder(nullptr);
    pump();
    // The first answer handled grants the order and removes its row, so the second finds no stored
    // order.
    EXPECT_EQ(granted_, std::vector<int>{5});
    EXPECT_EQ(storedOrders(), 0u);
    EXPECT_EQ(sentTo("/orderquery"), (std::vector<std::string>{"out_trade_no=ORDER-0001", "out_trade_no=ORDER-0001"}));
    EXPECT_EQ(sentTo("/finishorder"),
              std::vector<std::string>{"userid=100001&out_trade_no=ORDER-0001&buytype=5&product=brenmarch"});

    // A late answer finds nothing to grant.
    HttpHandler::getIns()->queryOrder("ORDER-0001");
    pump();
    EXPECT_EQ(granted_.size(), 1u);
}

TEST_F(OrderReplyTest, TheProductComesFromTheReplyElseFromTheStoredOrder) {
    struct Case {
        // Raw JSON text pasted into the reply, so "\"7\"" arrives as a string and 7 as a number.
        const char* buytype;
        int stored;
        std::vector<int> granted;
        size_t left;
    };
    // A positive integer in the reply wins: 7 beats the stored 5. With 0, -1 or a string the
    // stored product is used. If that is 0 as well, nothing is granted and the order stays.
    const Case cases[] = {
        {"7", 5, {7}, 0}, {"0", 5, {5}, 0}, {"-1", 6, {6}, 0}, {"\"7\"", 4, {4}, 0}, {"0", 0, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buytype);
        granted_.clear();
        // Every case reuses the same id, so it starts by removing whatever row the previous one
        // left.
        PlayData::data()->removeOrder("ORDER-0002");
        storeOrder("ORDER-0002", c.stored);
        server_.answer("/orderquery",
                       std::string(R"({"status":1,"out_trade_no":"ORDER-0002","buytype":)") + c.buytype + "}");
        HttpHandler::getIns()->queryOrder("ORDER-0002");
        pump();
        EXPECT_EQ(granted_, c.granted);
        EXPECT_EQ(storedOrders(), c.left);
    }
    EXPECT_TRUE(logged("[notice] buyType error"));
}

TEST_F(OrderReplyTest, UnpaidUnknownOrOddAnswersChangeNothing) {
    // Stored once for the whole loop: each reply must leave the row in place for the next.
    storeOrder("ORDER-0003", 5);
    // Only the integer status 1 with the number of a stored order counts as paid. The last reply
    // would match every row if its number were pasted into a query.
    for (const char* reply : {R"({"status":0,"out_trade_no":"ORDER-0003","buytype":5})",
                              R"({"status":2,"out_trade_no":"ORDER-0003","buytype":5})",
                              R"({"status":"1","out_trade_no":"ORDER-0003","buytype":5})",
                              R"({"status":1,"buytype":5})", R"({"status":1,"out_trade_no":"ORDER-9999","buytype":5})",
                              R"({"status":1,"out_trade_no":"x' or '1'='1","buytype":5})"}) {
        SCOPED_TRACE(reply);
        server_.answer("/orderquery", reply);
        HttpHandler::getIns()->queryOrder("ORDER-0003");
        pump();
        EXPECT_TRUE(granted_.empty());
        EXPECT_EQ(storedOrders(), 1u);
    }
    EXPECT_TRUE(sentTo("/finishorder").empty());
}

TEST_F(OrderReplyTest, OnlyStoredOrdersWithIdsLongerThanFiveCharactersAreQueried) {
    storeOrder("ABCDE", 1);
    storeOrder("ABCDEF", 2);
    // The & and = in this id must be escaped, or the server would read them as form syntax.
    storeOrder("A&B=C D", 3);
    HttpHandler::getIns()->queryOrder(nullptr);
    pump();
    std::vector<std::string> queried = sentTo("/orderquery");
    // Sorted because the order in which the queries reach the server is not part of the rule.
    std::sort(queried.begin(), queried.end());
    EXPECT_EQ(queried, (std::vector<std::string>{"out_trade_no=A%26B%3DC%20D", "out_trade_no=ABCDEF"}));
}

TEST_F(OrderReplyTest, WithoutAPurchaseFlowAPaidOrderIsKeptForLater) {
    HttpHandler::getIns()->grantPurchase = nullptr;
    storeOrder("ORDER-0004", 5);
    server_.answer("/orderquery", R"({"status":1,"out_trade_no":"ORDER-0004","buytype":5})");
    HttpHandler::getIns()->queryOrder(nullptr);
    pump();
    EXPECT_EQ(storedOrders(), 1u);
    // Reporting the order as finished would close it on the server before the player got anything.
    EXPECT_TRUE(sentTo("/finishorder").empty());
    EXPECT_TRUE(logged("order ORDER-0004 is paid but nothing grants purchases yet"));
}

}  // namespace
}  // namespace net_test
