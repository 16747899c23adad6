// The grant of a paid gem product and the start of a purchase, on the fixture gem table
// (product 10 sells 100 gems for 10 yuan: 10 gems per yuan).
#include <algorithm>
#include <functional>

#include "BuildSettings.h"
#include "NetTestSupport.h"
#include "app/HostEvents.h"
#include "data/DataConfigMgr.h"
#include "save/JieriData.h"
#include "net/Purchase.h"
#include "save/JieriData.h"
#include "save/SaveIds.h"
#include "support/FullDisk.h"
#include "support/SyncCountingVfs.h"
#include "ui/TipsLabel.h"

namespace net_test {
namespace {

// These tests cover a purchase from both ends. The first group calls iapBuy directly and checks
// the counters, items, receipts in chargelog and tips, which are read back from the log. The
// second group starts purchases with buy() on a bridge whose payment methods only record their
// arguments, then plays the host's part by calling deliverBuy or deliverBuyConfirm. An activity
// set with setHuodongConfig stays in force until it is replaced, so tests that need plain amounts
// after one clear it first.
constexpr int kNow = 1700000000;  // the manual clock's start

class PurchaseGrantTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        // Marks the clock as trusted, so activity windows and receipts see the real time instead
        // of the 0 of an unknown clock.
        NetTime::getIns()->valid = true;
        player_ = PlayData::data();
        player_->setMacros(counter::kAccountId, 100001);
        baseGems_ = gems();
    }

    // Writes the five-field activity text with a window open now: an addition of 20 gives
    // "type&0&20&1699999900&1700086400".
    void startActivity(int type, int gemAddition) {
        player_->setHuodongConfig(std::to_string(type) + "&0&" + std::to_string(gemAddition) + "&" +
                                  std::to_string(kNow - 100) + "&" + std::to_string(kNow + 86400));
    }
    int gems() const { return player_->getItemCount(itemtype::kGoods, goods::kGems); }
    int gained() const { return gems() - baseGems_; }
    size_t rows(const char* query) { return DBUtil::getInstance()->searchData(query).size(); }
    int chargelogRows() {
        return static_cast<int>(DBUtil::getInstance()->searchData("select seq from chargelog").size());
    }
    // Tips are recovered from the log; substr(6) cuts the six characters of "[tip] ". They keep
    // the order in which they were shown.
    std::vector<std::string> tips() const {
        std::vector<std::string> texts;
        for (const std::string& line : linesStartingWith("[tip] ")) {
            texts.push_back(line.substr(6));
        }
        return texts;
    }
    bool tipShown(const std::string& text) const {
        const std::vector<std::string> shown = tips();
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }

    PlayData* player_ = nullptr;
    // The count that gained() measures from; a test that buys repeatedly sets it again before each
    // purchase.
    int baseGems_ = 0;
};

TEST_F(PurchaseGrantTest, FixedGemsWithAndWithoutAGemAdditionEvent) {
    struct Case {
        int product;
        int eventPercent;  // 0: no event
        int gems;
        const char* tip;
    };
    // The event adds yuan x 10 x percent, rounded down: product 4 costs 6 yuan, so 20 % adds 12 to
    // its 60. Product 6 gains 60 and not 66, so its 30 bonus gems do not raise the addition.
    const Case cases[] = {
        {4, 0, 60, "L288 60"},        {6, 0, 330, "L287 330 30"},
        {4, 20, 72, "L462 72 12"},    {6, 20, 390, "L463 390 30 60"},
        {7, 20, 136, "L466 136"},      // no gems of its own: 68 yuan x 10 x 20 %
        {10, 29, 129, "L462 129 29"},  // 100 x 0.29 is 28.999... in floating point: no gem lost
        {7, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("product " + std::to_string(c.product) + " event " + std::to_string(c.eventPercent));
        if (c.eventPercent > 0) {
            startActivity(JieriData::kGemAddition, c.eventPercent);
        } else {
            // Ends the event left over from the previous case.
            player_->setHuodongConfig("");
        }
        // Several cases show the same product tip, so an old line could hide a missing one.
        lines_.clear();
        baseGems_ = gems();
        player_->iapBuy(c.product, false);
        EXPECT_EQ(gained(), c.gems);
        if (c.tip != nullptr) {
            EXPECT_TRUE(tipShown(c.tip));
        }
        EXPECT_TRUE(tipShown(std::string("L284 ") + DataConfigMgr::GetInstance()->getGemCfg(c.product)->name));
    }
    // One per case: the purchase that yields no gems is counted and receipted as well.
    EXPECT_EQ(player_->getMacrosCount(counter::kPurchases), 7);
    EXPECT_EQ(chargelogRows(), 7);
}

// What moves money reaches the disk before the rule returns, one sync per rule; routine writes
// wait for none.
TEST_F(PurchaseGrantTest, OnlyMoneyWaitsForTheDisk) {
    struct Case {
        const char* what;
        std::function<void()> write;
        int syncs;
    };
    // The order of the cases matters: the last one removes the order that the one before it
    // stored.
    const Case cases[] = {
        {"a counter", [&] { player_->addMacros(counter::kPurchases, 1); }, 0},
        {"gold", [&] { player_->addItem(itemtype::kGoods, goods::kGold, 10); }, 0},
        {"soldiers", [&] { player_->addItem(itemtype::kSoldiersMarching, 5001, 10); }, 0},
        {"a gem payment", [&] { player_->addItem(itemtype::kGoods, goods::kGems, -1, "test"); }, 1},
        {"a grant", [&] { player_->iapBuy(6, false); }, 1},
        {"an order kept", [&] { player_->recordOrder("order-1", 4); }, 1},
        {"an order removed", [&] { player_->removeOrder("order-1"); }, 1},
    };
    // The open connection is closed first, so that the next write opens the database anew through
    // the counting layer.
    DBUtil::getInstance()->closeDB();
    test_support::SyncCountingVfs disk;
    // A log started afresh has its header synced once.
    player_->addMacros(counter::kPurchases, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the syncs of earlier steps, so each case is charged only for its own write.
        disk.clear();
        c.write();
        EXPECT_EQ(disk.logSyncs(), c.syncs);
    }
    // Only two cases move gems: the payment takes 1 and the grant of product 6 gives 330.
    EXPECT_EQ(gained(), 330 - 1);
    DBUtil::getInstance()->closeDB();  // before the counting layer goes
}

TEST_F(PurchaseGrantTest, ACardIsGrantedOnceAndStartsTheDailyReward) {
    startActivity(JieriData::kGemAddition, 20);
    player_->iapBuy(2, false);  // level-2 card, 30 yuan, 300 gems
    // The event's share is 30 yuan x 10 x 20 % = 60.
    EXPECT_EQ(gained(), 300 + 60);
    EXPECT_TRUE(tipShown("L461 月卡 360 60"));
    // The owned flags are consecutive counters: product 2 sets the second, product 3 the first.
    EXPECT_EQ(player_->getMacrosCount(counter::kCard1Owned + 1), 1);
    EXPECT_EQ(player_->getMacrosCount(counter::kVipLevel), 2);
    const int firstReward = player_->getMacrosCount(counter::kNextCardReward);
    EXPECT_GT(firstReward, kNow);

    // Owned: counted, receipted and fed to the top-up event, nothing more.
    player_->setHuodongConfig("");
    // The event is off by now, so an unchanged count means the card's own 300 gems were not paid
    // twice.
    const int gemsBefore = gems();
    player_->iapBuy(2, false);
    EXPECT_EQ(gems(), gemsBefore);
    EXPECT_EQ(player_->getMacrosCount(counter::kPurchases), 2);
    EXPECT_EQ(chargelogRows(), 2);

    // A lower card keeps the VIP level; the reward time is not moved.
    player_->iapBuy(3, false);
    EXPECT_EQ(player_->getMacrosCount(counter::kCard1Owned), 1);
    EXPECT_EQ(player_->getMacrosCount(counter::kVipLevel), 2);
    EXPECT_EQ(player_->getMacrosCount(counter::kNextCardReward), firstReward);
}

TEST_F(PurchaseGrantTest, RandomGemsFollowTheTable) {
    // Starts above any possible roll, as high starts below, so the first purchase sets both.
    int low = 1 << 30;
    int high = 0;
    int above600 = 0;
    // With a 20 % chance, 400 rolls give about 80 above 600, with a standard deviation of 8. The
    // limits of 40 and 130 are at least five deviations away, so chance alone should hardly ever
    // break the test.
    for (int i = 0; i < 400; ++i) {
        baseGems_ = gems();
        player_->iapBuy(5, false);  // 120 gems, random
        const int got = gained();
        ASSERT_GE(got, 120);
        ASSERT_LE(got, 2000);
        low = std::min(low, got);
        high = std::max(high, got);
        above600 += got > 600 ? 1 : 0;
    }
    // The range check alone would pass if every roll were 120; these two demand a real spread.
    EXPECT_LT(low, 200);
    EXPECT_GT(high, 1000);
    // About 20 % of the rolls come from the rows above 600.
    EXPECT_GT(above600, 40);
    EXPECT_LT(above600, 130);
}

TEST_F(PurchaseGrantTest, OnePurchaseCanCrossSeveralTopUpTiers) {
    startActivity(JieriData::kTopUpEvent, 0);
    // Close below the first tier, so that one purchase passes 100 and 200 but stops short of 500.
    player_->setMacros(counter::kTopUpTotal, 90);
    player_->iapBuy(9, false);  // 328 yuan: 90 -> 418
    EXPECT_EQ(player_->getMacrosCount(counter::kTopUpTotal), 418);
    EXPECT_EQ(player_->getMacrosCount(counter::kTopUpTier100), 1);
    EXPECT_EQ(player_->getMacrosCount(counter::kTopUpTier200), 1);
    EXPECT_EQ(player_->getMacrosCount(counter::kTopUpTier500), 0);
    // The end of the running event is stored next to the total; it is the end that startActivity
    // wrote.
    EXPECT_EQ(player_->getMacrosCount(counter::kTopUpEventEnd), kNow + 86400);
    EXPECT_EQ(gained(), 3280 + 500 + 288 + 588);
    const std::vector<std::string> shown = tips();
    const auto first = std::find(shown.begin(), shown.end(), "累计充值100元奖励");
    const auto second = std::find(shown.begin(), shown.end(), "累计充值200元奖励");
    // Both tips must exist before their positions are compared, since a missing one would be the
    // end iterator.
    ASSERT_NE(first, shown.end());
    ASSERT_NE(second, shown.end());
    EXPECT_LT(first, second);

    // Claimed tiers stay claimed.
    baseGems_ = gems();
    // The total rises to 424, still past both tiers, yet only the product's own 60 gems arrive.
    player_->iapBuy(4, false);
    EXPECT_EQ(gained(), 60);
}

TEST_F(PurchaseGrantTest, TheGoldBundleOpensItsResourceBundle) {
    // Taken before the purchase, because the fixture's starting stock need not be zero.
    const int gold = player_->getItemCount(itemtype::kGoods, goods::kGold);
    const int wood = player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood);
    player_->iapBuy(6, false);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGold), gold + 30000);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kReturnScroll), 55);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood), wood + 5000);
    // The bundle is opened at once and does not stay behind as an item.
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kFirstBundle), 0);
    EXPECT_TRUE(tipShown("回城卷+55"));
}

TEST_F(PurchaseGrantTest, TheLegendBundleGivesAHeroASetBooksAndSoldiers) {
    const size_t heroes = rows("select seq from hero");
    player_->iapBuy(7, false);
    EXPECT_EQ(rows("select seq from hero"), heroes + 1);
    const DbRows pieces = DBUtil::getInstance()->searchData("select level from equip where isown = 1");
    // Exactly one full set of six pieces; the level column holds each piece's quality.
    ASSERT_EQ(pieces.size(), 6u);
    for (const DbRow& piece : pieces) {
        const int quality = std::stoi(piece.at("level"));
        EXPECT_GE(quality, 3);
        EXPECT_LE(quality, 5);
    }
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kSkillBook), 3);
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersHome, 5017), 50);
    EXPECT_EQ(player_->getItemCount(itemtype::kSoldiersHome, 5015), 50);
    EXPECT_EQ(gained(), 0);  // the fixture's bundle has no gems of its own
    // The tips for the hero and the set are matched by prefix, which leaves the names open.
    const std::vector<std::string> shown = tips();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [](const std::string& t) { return t.rfind("获得传说英雄：", 0) == 0; }));
    EXPECT_TRUE(
        std::any_of(shown.begin(), shown.end(), [](const std::string& t) { return t.rfind("获得套装:", 0) == 0; }));
    EXPECT_TRUE(tipShown("大十字军+50"));
}

TEST_F(PurchaseGrantTest, TopUpTiersPayTheirSetsAndHeroes) {
    startActivity(JieriData::kTopUpEvent, 0);
    const size_t heroes = rows("select seq from hero");
    // Starting from 190 instead of 90 lets the same 328 yuan reach the 500 tier as well.
    player_->setMacros(counter::kTopUpTotal, 190);
    player_->iapBuy(9, false);  // 328 yuan: 190 -> 518, tiers 100, 200 and 500
    // The added terms are the heroes of the tiers 100, 200 and 500.
    EXPECT_EQ(rows("select seq from hero"), heroes + 1 + 2 + 3);
    // A set is six pieces, and the three tiers pay 1, 2 and 5 sets: 48 pieces in all.
    EXPECT_EQ(rows("select seq from equip where isown = 1"), 6u * (1 + 2 + 5));
    EXPECT_TRUE(tipShown("钻石+1588"));
    EXPECT_TRUE(tipShown("套装+5"));
    EXPECT_TRUE(tipShown("传说英雄+3"));
}

TEST_F(PurchaseGrantTest, UnlockingEverythingOpensTheWholeGame) {
    const int gold = player_->getItemCount(itemtype::kGoods, goods::kGold);
    player_->specialUnlockAll();
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kGold), gold + 1000000);
    EXPECT_GE(player_->getItemCount(itemtype::kGoods, goods::kLastMaterial), 1000000);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kReturnScroll), 10000);
    // A sample of maps, and of buildings further down, stands for the whole list.
    for (int map : {1, 17, 24}) {
        EXPECT_TRUE(player_->isMapOpen(map)) << map;
    }
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kTroopUnlocked, 5017), 1);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kSoldiersHome, 5017), 100000);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kTechState, 50), 3);
    for (int building : {17, 30, 31}) {
        EXPECT_TRUE(player_->isBuildingBuilt(building)) << building;
    }
    // Only heroes at star 6 and level 5 are counted, so one that was added but not raised would be
    // missing from the 50.
    EXPECT_EQ(rows("select seq from hero where star = 6 and level = 5"), 50u);
}

TEST_F(PurchaseGrantTest, AGrantThatCannotBeSavedShowsNoTip) {
    startActivity(JieriData::kTopUpEvent, 0);
    // Both messages are announced before the failing purchase, because they are part of the
    // expected outcome.
    strictLog_.expectError("提交事务记录失败");
    strictLog_.expectError("could not be saved");
    {
        // The disk is full only within this block; the second purchase below can be saved again.
        test_support::FullDisk full;
        player_->iapBuy(9, false);
    }
    // The grant is all or nothing: when the commit fails, the gems and the claimed tier are undone
    // together. Tips must wait for the commit, or the player would read of a reward that does not
    // exist.
    EXPECT_EQ(gained(), 0);
    EXPECT_EQ(player_->getMacrosCount(counter::kTopUpTier100), 0);
    EXPECT_TRUE(tips().empty());

    // The same purchase now pays the tier, which shows that the failed attempt left no claim
    // behind.
    player_->iapBuy(9, false);
    EXPECT_TRUE(tipShown("累计充值100元奖励"));
    EXPECT_TRUE(tipShown("L284 " + std::string(DataConfigMgr::GetInstance()->getGemCfg(9)->name)));
}

TEST_F(PurchaseGrantTest, UnknownProductsGrantNothing) {
    // The unknown product is refused before anything is written, so neither the counter nor the
    // receipt table changes.
    player_->iapBuy(42, false);
    EXPECT_TRUE(logged("[notice] 系统异常。"));
    EXPECT_EQ(player_->getMacrosCount(counter::kPurchases), 0);
    EXPECT_EQ(chargelogRows(), 0);
}

TEST_F(PurchaseGrantTest, TheReceiptIsLoggedAndSent) {
    player_->iapBuy(4, false);
    const DbRows rows =
        DBUtil::getInstance()->searchData("select seq, buyType, time, isTest, encodingString from chargelog");
    ASSERT_EQ(rows.size(), 1u);
    // The receipt row takes its number from the message counter, and the request sent to the
    // server must carry the same one.
    EXPECT_EQ(rows[0].at("seq"), std::to_string(player_->getMacrosCount(counter::kMessageSeq)));
    EXPECT_EQ(rows[0].at("buyType"), "4");
    EXPECT_EQ(rows[0].at("time"), std::to_string(kNow));
    EXPECT_EQ(rows[0].at("isTest"), "0");
    EXPECT_EQ(rows[0].at("encodingString"), "");
    // The receipt travels as an ordinary request, so it has to be delivered before the server's
    // list is read.
    pump();
    bool sent = false;
    for (const CapturedRequest& r : server_.requests()) {
        if (r.target == "/receipt") {
            sent = true;
            // The product name is sent form-encoded; the & on both sides makes sure the whole
            // field matches and not just a part.
            EXPECT_NE(r.body.find("&item=" + HttpHandler::formEncode("一小袋钻石") + "&"), std::string::npos) << r.body;
            EXPECT_NE(r.body.find("&seq=" + rows[0].at("seq")), std::string::npos) << r.body;
        }
    }
    EXPECT_TRUE(sent);
}

// --- starting a purchase -------------------------------------------------------------------

class PurchaseStartTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        installPurchaseFlow();
        // Nothing is paid here: the recorder returns at once and the purchase stays open until the
        // test reports a result. The generated order id is kept, as the test cannot know it
        // beforehand.
        bridge_.setWalletPayment([this](const std::string& order, int price, const std::string& name) {
            wallet_.push_back(order + " " + std::to_string(price) + " " + name);
            lastOrder_ = order;
        });
        bridge_.setChannelPayment([this](int buyType, int price, const std::string& name) {
            channel_.push_back(std::to_string(buyType) + " " + std::to_string(price) + " " + name);
        });
    }
    // The host events and the grant hook are global and would stay installed for later tests.
    void TearDown() override {
        hostEvents() = HostEvents{};
        HttpHandler::getIns()->grantPurchase = nullptr;
        NetTest::TearDown();
    }

    std::vector<std::string> wallet_;
    std::vector<std::string> channel_;
    std::string lastOrder_;
};

TEST_F(PurchaseStartTest, AWalletOrderIsStoredBeforeThePaymentStartsAndACancelForgetsIt) {
    buy(4);
    ASSERT_EQ(wallet_.size(), 1u);
    EXPECT_EQ(wallet_[0], lastOrder_ + " 6 一小袋钻石");
    // Thirty-two uppercase hex digits, the length of a 128-bit digest.
    EXPECT_EQ(lastOrder_.size(), 32u);
    EXPECT_EQ(lastOrder_.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    // The row already exists while the payment is unanswered, so a process that died now could
    // still ask about the order after a restart.
    const DbRows rows = PlayData::data()->getOrderVector(lastOrder_.c_str());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].at("buyType"), "4");

    // A report of false means the payment did not go through, and its order is dropped.
    deliverBuyConfirm(lastOrder_, false);
    EXPECT_TRUE(PlayData::data()->getOrderVector(nullptr).empty());
    // A channel report on a wallet package is not a payment.
    deliverBuy(4);
    EXPECT_EQ(PlayData::data()->getMacrosCount(counter::kPurchases), 0);
    EXPECT_TRUE(channel_.empty());
}

TEST_F(PurchaseStartTest, WithoutAWalletMethodNothingIsStored) {
    // With no way to start a payment, a stored order could never be paid and would be queried for
    // nothing.
    bridge_.setWalletPayment(nullptr);
    buy(4);
    EXPECT_TRUE(PlayData::data()->getOrderVector(nullptr).empty());
    buy(77);  // no such product
    EXPECT_TRUE(logged("[notice] 系统异常。"));
}

TEST_F(PurchaseStartTest, OrderIdsDifferAndAreDigests) {
    // The manual clock does not move between the two calls, so the time alone cannot make the ids
    // differ.
    const std::string first = getCPOrder();
    const std::string second = getCPOrder();
    EXPECT_NE(first, second);
    EXPECT_EQ(first.size(), 32u);
}

// Runs the same start of a purchase under a channel's package name, which is what decides between
// wallet and channel. The base fixture installs its own bridge first, so SetUp must replace it
// afterwards.
class ChannelPurchaseTest : public PurchaseStartTest {
protected:
    void SetUp() override {
        PurchaseStartTest::SetUp();
        installHostBridge(&channelBridge_);
        channelBridge_.setChannelPayment([this](int buyType, int price, const std::string& name) {
            channel_.push_back(std::to_string(buyType) + " " + std::to_string(price) + " " + name);
        });
        // The wallet method is available here too, so an empty wallet_ proves that the package
        // name made the choice.
        channelBridge_.setWalletPayment(
            [this](const std::string& order, int, const std::string&) { wallet_.push_back(order); });
    }

    DesktopHostBridge channelBridge_{"com.ostvik.brenmarch.mi"};
};

TEST_F(ChannelPurchaseTest, AChannelPackagePaysThroughTheChannelAndIsGrantedPerReport) {
    ASSERT_TRUE(isChannelPackage("com.ostvik.brenmarch.mi"));
    EXPECT_FALSE(isChannelPackage(kTestPackage));
    EXPECT_FALSE(isChannelPackage(""));
    buy(4);
    EXPECT_EQ(channel_, std::vector<std::string>{"4 6 一小袋钻石"});
    EXPECT_TRUE(wallet_.empty());
    EXPECT_TRUE(PlayData::data()->getOrderVector(nullptr).empty());
    // A channel report carries no order number, so repeats cannot be told apart: two reports count
    // as two purchases.
    deliverBuy(4);
    deliverBuy(4);
    EXPECT_EQ(PlayData::data()->getMacrosCount(counter::kPurchases), 2);
}

// Runs without a fixture, so it installs the game hooks and the bridge itself.
TEST(ShortOrderTest, TheShortOrderPackageGetsElevenCharacters) {
    installGameHooks();
    DesktopHostBridge bridge(build_settings::kShortOrderPackage);
    installHostBridge(&bridge);
    const std::string order = getCPOrder();
    // The bridge is a local object and must be uninstalled before it goes out of scope.
    installHostBridge(nullptr);
    EXPECT_EQ(order.size(), 11u);
    // The short id must not contain the letter o in either case.
    EXPECT_EQ(order.find_first_of("oO"), std::string::npos);
}

}  // namespace
}  // namespace net_test
