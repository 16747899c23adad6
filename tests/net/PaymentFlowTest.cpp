// The whole payment road against the development servers: the gem list's buy, the desktop's
// payment stand-in, the wallet server's confirmation and the grant, including a process killed
// at every step of the grant.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <rapidjson/document.h>

#include "DevServerSupport.h"
#include "PaymentStandIn.h"
#include "app/HostEvents.h"
#include "city/CastleLoop.h"
#include "engine/scene/Scene.h"
#include "net/Purchase.h"
#include "save/SaveIds.h"

namespace net_test {
namespace {

constexpr int kProduct = 4;  // 60 gems, 6 yuan
constexpr int kProductGems = 60;

class PaymentFlowTest : public DevServerNetTest {
protected:
    void SetUp() override {
        DevServerNetTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        installPurchaseFlow();
        resetCastleLoop();
        login();
        // The devserver's activity adds 20 % to every purchase; this test counts plain gems.
        player_->setHuodongConfig("");
        NetTime::getIns()->valid = true;
        startGems_ = gems();
    }
    void TearDown() override {
        hostEvents() = HostEvents{};
        HttpHandler::getIns()->grantPurchase = nullptr;
        resetCastleLoop();
        DevServerNetTest::TearDown();
    }

    void pay(PayMode mode) {
        standIn_ = std::make_unique<PaymentStandIn>(mode, wallet());
        standIn_->install(bridge_);
        bridge_.setWalletPayment([this](const std::string& order, int price, const std::string& name) {
            order_ = order;
            standIn_->payWallet(order, price, name);
        });
        buy(kProduct);
        settle();
    }

    // Replies, host reports and the requests they start, until nothing is left.
    static void settle() {
        while (engine::HttpClient::instance().pending() > 0 || engine::MainThreadQueue::size() > 0) {
            pump();
            engine::MainThreadQueue::drain();
        }
    }

    void markPaidOnServer(const std::string& order) {
        dev_->withStore([&](DevStore& store) { ASSERT_TRUE(store.markOrderPaid(order, 0, kServerTime)); });
    }
    DevStore::OrderStatus serverStatus(const std::string& order) {
        DevStore::OrderStatus status{};
        dev_->withStore([&](DevStore& store) { status = store.order(order).status; });
        return status;
    }

    int gems() { return PlayData::data()->getItemCount(itemtype::kGoods, goods::kGems); }
    int purchases() { return PlayData::data()->getMacrosCount(counter::kPurchases); }
    size_t storedOrders() { return PlayData::data()->getOrderVector(nullptr).size(); }
    size_t chargelogRows() { return DBUtil::getInstance()->searchData("select seq from chargelog").size(); }

    void expectGrantedOnce() {
        EXPECT_EQ(gems(), startGems_ + kProductGems);
        EXPECT_EQ(purchases(), 1);
        EXPECT_EQ(chargelogRows(), 1u);
        EXPECT_EQ(storedOrders(), 0u);
    }

    std::unique_ptr<PaymentStandIn> standIn_;
    std::string order_;
    int startGems_ = 0;
};

TEST_F(PaymentFlowTest, AnApprovedWalletPaymentIsGrantedOnceAndFinished) {
    pay(PayMode::Approve);
    ASSERT_FALSE(order_.empty());
    expectGrantedOnce();
    EXPECT_EQ(serverStatus(order_), DevStore::OrderStatus::Finished);

    // Later queries and the economy tick find nothing more to grant.
    HttpHandler::getIns()->queryOrder(order_.c_str());
    HttpHandler::getIns()->queryOrder(nullptr);
    settle();
    expectGrantedOnce();
}

TEST_F(PaymentFlowTest, ACancelledPaymentRemovesItsOrderAndALatePaidAnswerGrantsNothing) {
    pay(PayMode::Cancel);
    ASSERT_FALSE(order_.empty());
    EXPECT_EQ(storedOrders(), 0u);
    markPaidOnServer(order_);
    HttpHandler::getIns()->queryOrder(order_.c_str());
    settle();
    EXPECT_EQ(gems(), startGems_);
    EXPECT_EQ(purchases(), 0);
    EXPECT_EQ(serverStatus(order_), DevStore::OrderStatus::Paid);
}

TEST_F(PaymentFlowTest, APaymentWhoseDialogCannotBeShownIsCancelledNotApproved) {
    // No video here: the dialog that would ask cannot be shown.
    pay(PayMode::Ask);
    ASSERT_FALSE(order_.empty());
    EXPECT_EQ(storedOrders(), 0u);
    EXPECT_EQ(gems(), startGems_);
    EXPECT_EQ(purchases(), 0);
    EXPECT_NE(serverStatus(order_), DevStore::OrderStatus::Paid);
    EXPECT_NE(serverStatus(order_), DevStore::OrderStatus::Finished);
}

TEST_F(PaymentFlowTest, AnIgnoredPaymentIsGrantedByTheEconomyTicksReQuery) {
    pay(PayMode::Ignore);
    ASSERT_EQ(storedOrders(), 1u);
    // The wallet took the money, but the phone died before it could say so.
    markPaidOnServer(order_);

    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    director->mainLoop(0);
    for (int frame = 0; frame < 19; ++frame) {  // 4.75 s: not yet
        castleLoop(0.25f);
    }
    settle();
    EXPECT_EQ(purchases(), 0);
    castleLoop(0.25f);
    settle();
    expectGrantedOnce();
    EXPECT_EQ(serverStatus(order_), DevStore::OrderStatus::Finished);
}

TEST_F(PaymentFlowTest, ManyPaidAnswersForOneOrderGrantItOnce) {
    for (int answers : {2, 20}) {
        SCOPED_TRACE(std::to_string(answers) + " answers");
        pay(PayMode::Ignore);
        markPaidOnServer(order_);
        for (int i = 0; i < answers; ++i) {
            HttpHandler::getIns()->queryOrder(order_.c_str());
        }
        settle();
        EXPECT_EQ(gems(), startGems_ + kProductGems);
        EXPECT_EQ(storedOrders(), 0u);
        startGems_ = gems();
    }
    EXPECT_EQ(purchases(), 2);
    EXPECT_EQ(chargelogRows(), 2u);
}

// Where the child process is killed.
enum class KillPoint { BeforeTheAnswer, InsideTheGrant, AfterTheGrantBeforeTheOrderIsDeleted, AfterTheGrant };

// The child: the paid answer for `order` arrives and the process dies at `point`. It sends
// nothing (both servers offline): only the save decides what a restart sees.
[[noreturn]] void answerAndDie(const std::string& order, KillPoint point) {
    ServerConfig::instance().gameServer = "";
    ServerConfig::instance().walletServer = "";
    if (point == KillPoint::BeforeTheAnswer) {
        raise(SIGKILL);
    }
    PlayData::data();
    installPurchaseFlow();
    if (point == KillPoint::InsideTheGrant) {
        // Dies just before the grant's commit: the grant joins a transaction that is still open
        // when the process dies, so every row it wrote (the purchase counted, the receipt, the
        // gems) is written and none committed.
        HttpHandler::getIns()->grantPurchase = [](int buyType) {
            PlayData* player = PlayData::data();
            const int purchases = player->getMacrosCount(counter::kPurchases);
            player->transact([&] {
                player->iapBuy(buyType, false);
                if (player->getMacrosCount(counter::kPurchases) != purchases + 1) {
                    _exit(4);  // the grant wrote nothing: the kill would prove nothing
                }
                raise(SIGKILL);
                return false;
            });
        };
    } else if (point == KillPoint::AfterTheGrantBeforeTheOrderIsDeleted) {
        HttpHandler::getIns()->grantPurchase = [](int buyType) {
            PlayData::data()->iapBuy(buyType, false);
            raise(SIGKILL);
        };
    }
    rapidjson::Document reply;
    reply.Parse(("{\"status\":1,\"out_trade_no\":\"" + order + "\",\"buytype\":0}").c_str());
    HttpHandler::getIns()->queryOrderCallback(reply);
    raise(SIGKILL);
    _exit(3);
}

TEST_F(PaymentFlowTest, AProcessKilledAtAnyStepOfTheGrantGrantsTheOrderExactlyOnceAfterARestart) {
    const struct {
        KillPoint point;
        const char* name;
    } cases[] = {
        {KillPoint::BeforeTheAnswer, "before the answer"},
        {KillPoint::InsideTheGrant, "inside the grant"},
        {KillPoint::AfterTheGrantBeforeTheOrderIsDeleted, "after the grant, before the order is deleted"},
        {KillPoint::AfterTheGrant, "after the grant"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pay(PayMode::Ignore);
        markPaidOnServer(order_);
        const int gemsBefore = gems();
        const int purchasesBefore = purchases();
        const size_t receiptsBefore = chargelogRows();

        // Nothing of the game is open while the child runs.
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            answerAndDie(order_, c.point);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        // What the child left: all of the grant, or nothing of it.
        const bool committed = c.point == KillPoint::AfterTheGrant;
        EXPECT_EQ(storedOrders(), committed ? 0u : 1u);
        EXPECT_EQ(gems(), gemsBefore + (committed ? kProductGems : 0));
        EXPECT_EQ(purchases(), purchasesBefore + (committed ? 1 : 0));
        EXPECT_EQ(chargelogRows(), receiptsBefore + (committed ? 1 : 0));
        PlayData::destroyInstance();
        DBUtil::getInstance()->closeDB();

        // The restart: a new launch on the same save queries the stored orders.
        installPurchaseFlow();
        NetTime::getIns()->valid = true;
        HttpHandler::getIns()->queryOrder(nullptr);
        settle();
        EXPECT_EQ(gems(), gemsBefore + kProductGems);
        EXPECT_EQ(purchases(), purchasesBefore + 1);
        EXPECT_EQ(chargelogRows(), receiptsBefore + 1);
        EXPECT_EQ(storedOrders(), 0u);
    }
}

}  // namespace
}  // namespace net_test
