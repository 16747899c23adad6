// The redeem reply: granted items in order, the card rule that ends a reply, and the record of
// redeemed codes.
#include "NetTestSupport.h"
#include "data/LocalLanguage.h"
#include "save/SaveIds.h"

namespace net_test {
namespace {

class RedeemReplyTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        player_ = PlayData::data();
        player_->setMacros(counter::kAccountId, 100001);
        HttpHandler::getIns()->grantPurchase = [this](int buyType) { granted_.push_back(buyType); };
    }
    void TearDown() override {
        HttpHandler::getIns()->grantPurchase = nullptr;
        NetTest::TearDown();
    }

    void redeemAnswered(const std::string& reply) {
        server_.answer("/userMa", reply);
        HttpHandler::getIns()->useDuihuanma("CODE");
        pump();
    }

    std::string redeemed() { return engine::Settings::instance().getString("duihuanma"); }

    PlayData* player_ = nullptr;
    std::vector<int> granted_;
};

TEST_F(RedeemReplyTest, EveryEntryIsGrantedInOrderAndTheCodeIsRecorded) {
    const int wood = player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood);
    const int gems = player_->getItemCount(itemtype::kGoods, goods::kGems);
    redeemAnswered(R"({"result":1,"maid":"GIFT","item":"3:500,90000:1,70005:1,2:200,70001:1"})");
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood), wood + 500);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGems), gems + 200);
    EXPECT_EQ(player_->getMacrosCount(counter::kPurchases), 1);
    EXPECT_EQ(granted_, (std::vector<int>{5, 1}));
    EXPECT_TRUE(logged(std::string("[tip] ") + localLanguage(258)));
    EXPECT_TRUE(logged("[tip] 木材+500"));
    EXPECT_EQ(redeemed(), "GIFT");
    // The gem grant above 100 was reported like any other.
    bool reported = false;
    for (const CapturedRequest& r : server_.requests()) {
        reported = reported || r.target.find("/gemChange?seq=1&id=100001&gemCount=" + std::to_string(gems + 200) +
                                             "&addGem=200&") == 0;
    }
    EXPECT_TRUE(reported);

    redeemAnswered(R"({"result":1,"maid":"SECOND","item":"3:1"})");
    EXPECT_EQ(redeemed(), "GIFT#SECOND");
    engine::Settings::instance().reload();
    EXPECT_EQ(redeemed(), "GIFT#SECOND");
}

TEST_F(RedeemReplyTest, ARefusedOrIncompleteReplyGrantsNothing) {
    const int wood = player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood);
    for (const char* reply :
         {R"({"result":0,"maid":"X","item":"3:5"})", R"({"maid":"X","item":"3:5"})", R"({"result":1,"maid":"X"})",
          R"({"result":"1","maid":"X","item":"3:5"})", R"({"result":1,"maid":"X","item":35})"}) {
        SCOPED_TRACE(reply);
        lines_.clear();
        redeemAnswered(reply);
        EXPECT_TRUE(logged(std::string("[notice] ") + localLanguage(257)));
        EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood), wood);
        EXPECT_EQ(redeemed(), "");
    }
}

TEST_F(RedeemReplyTest, AnOwnedCardEndsTheReplyAndTheCodeIsNotRecorded) {
    struct Case {
        int entry;
        int ownedCounter;
    };
    for (const Case c : {Case{70001, 64}, Case{70002, 63}, Case{70003, 62}}) {
        SCOPED_TRACE(c.entry);
        player_->setMacros(c.ownedCounter, 1);
        const int wood = player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood);
        redeemAnswered(R"({"result":1,"maid":"CARD","item":"3:10,)" + std::to_string(c.entry) + R"(:1,3:20,90000:1"})");
        EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood), wood + 10);
        EXPECT_EQ(player_->getMacrosCount(counter::kPurchases), 0);
        EXPECT_TRUE(granted_.empty());
        EXPECT_EQ(redeemed(), "");
        player_->setMacros(c.ownedCounter, 0);
    }
}

TEST_F(RedeemReplyTest, MalformedEntriesAreSkippedAndNamed) {
    const int wood = player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood);
    const int stone = player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood + 2);
    redeemAnswered(R"({"result":1,"maid":"M","item":"3:5,abc,4:x,5:7,6:1:2"})");
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood), wood + 5);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood + 2), stone + 7);
    EXPECT_TRUE(logged("item entry \"abc\" is not id:count, skipped"));
    EXPECT_TRUE(logged("item entry \"4:x\" is not id:count, skipped"));
    EXPECT_TRUE(logged("item entry \"6:1:2\" is not id:count, skipped"));
    EXPECT_EQ(redeemed(), "M");
}

}  // namespace
}  // namespace net_test
