// The host calls with and without a host, the desktop host's answers, and the two rule switches.
#include <regex>

#include "BuildSettings.h"
#include "NetTestSupport.h"
#include "net/HostCalls.h"
#include "save/GameSwitches.h"
#include "save/SaveIds.h"

namespace net_test {
namespace {

using HostBridgeTest = NetTest;

// Checks the free host functions through the installed bridge, the payment hooks on the bridge
// itself, and the rules for review mode and tester accounts. The tests change the fixture's clock,
// writable directory or system config and then ask the functions again, so an answer kept from
// before the change would be noticed. Without a bridge the functions must still return fixed
// fallbacks rather than fail.
TEST_F(HostBridgeTest, WithoutAHostEveryCallFallsBack) {
    installHostBridge(nullptr);
    EXPECT_EQ(getSystemUpTime(), 0);
    EXPECT_EQ(getDeviceId(), "");
    EXPECT_EQ(getPackage(), "");
    EXPECT_EQ(getQudao(), "");
    EXPECT_EQ(getVersion(), "error");
    EXPECT_FALSE(isIpad());
    EXPECT_FALSE(canShowUnityAd());
}

TEST_F(HostBridgeTest, DesktopHostAnswersFromClockCommandLineAndBuild) {
    EXPECT_EQ(getSystemUpTime(), 1000);
    clock_.advance(5);
    EXPECT_EQ(getSystemUpTime(), 1005);
    // A reboot sets the uptime instead of adding to it: 1005 becomes 3, not 1008.
    clock_.reboot(3);
    EXPECT_EQ(getSystemUpTime(), 3);
    EXPECT_EQ(getPackage(), kTestPackage);
    EXPECT_EQ(getQudao(), kTestPackage);
    EXPECT_EQ(getVersion(), build_settings::kVersion);
    EXPECT_EQ(DesktopHostBridge().packageName(), DesktopHostBridge::kDefaultPackage);
}

TEST_F(HostBridgeTest, DeviceIdIsGeneratedOnceAndKeptInTheWritableDirectory) {
    const std::string id = getDeviceId();
    // regex_match has to cover the whole string, so this demands exactly 32 lower-case hex digits.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(getDeviceId(), id);

    // Another process on the same directory reads the same id.
    DesktopHostBridge next(kTestPackage);
    EXPECT_EQ(next.deviceId(), id);
    // The file ends with a newline that is not part of the id, so reading it back has to drop the
    // newline.
    EXPECT_EQ(engine::FileService::instance().readText(dir_ + DesktopHostBridge::kDeviceIdFile).value_or(""),
              id + "\n");

    // Another install gets its own.
    const std::string other = dir_ + "other/";
    engine::FileService::instance().setWritablePath(other);
    // Changing the directory within the same process must give a new id: the id belongs to the
    // directory, not to the process.
    const std::string otherId = getDeviceId();
    EXPECT_EQ(otherId.size(), 32u);
    EXPECT_NE(otherId, id);
    engine::FileService::instance().setWritablePath(dir_);
    EXPECT_EQ(getDeviceId(), id);
}

TEST_F(HostBridgeTest, PaymentsNeedAHandlerOfTheDesktopHost) {
    EXPECT_FALSE(bridge_.startChannelPayment(5, 30, "月卡"));
    EXPECT_FALSE(bridge_.canStartWalletPayment());
    EXPECT_FALSE(bridge_.startWalletPayment("ORDER", 6, "钻石"));

    std::vector<std::string> started;
    // Both handlers hold the local vector by reference, so they may be called only while this test
    // body runs.
    bridge_.setChannelPayment([&](int buyType, int price, const std::string& name) {
        started.push_back("channel " + std::to_string(buyType) + " " + std::to_string(price) + " " + name);
    });
    bridge_.setWalletPayment([&](const std::string& order, int price, const std::string& name) {
        started.push_back("wallet " + order + " " + std::to_string(price) + " " + name);
    });
    EXPECT_TRUE(bridge_.startChannelPayment(5, 30, "月卡"));
    EXPECT_TRUE(bridge_.canStartWalletPayment());
    EXPECT_TRUE(bridge_.startWalletPayment("ORDER", 6, "钻石"));
    EXPECT_EQ(started, (std::vector<std::string>{"channel 5 30 月卡", "wallet ORDER 6 钻石"}));
}

TEST_F(HostBridgeTest, ReviewModeIsOnUnlessTheParameterIsExactlyNo) {
    PlayData* player = PlayData::data();
    EXPECT_TRUE(isBanhaoReviewing());  // no parameters stored yet
    struct Case {
        const char* config;
        bool reviewing;
    };
    // The value is compared exactly: a capital letter, a trailing space or an empty value keeps
    // review mode on. The second case shows that the parameter need not come first in the list.
    for (const Case c : {Case{"banhaoReviewing&no", false}, Case{"checkGem&1#banhaoReviewing&no", false},
                         Case{"banhaoReviewing&No", true}, Case{"banhaoReviewing&no ", true},
                         Case{"banhaoReviewing&", true}, Case{"banhaoReviewing&yes", true}, Case{"checkGem&1", true}}) {
        player->setSystemConfig(2, c.config);
        EXPECT_EQ(isBanhaoReviewing(), c.reviewing) << c.config;
    }
}

TEST_F(HostBridgeTest, TesterAccountsAreTheListedPositiveIds) {
    struct Case {
        int account;
        const char* ids;
        bool tester;
    };
    // Entries are compared as whole numbers, so 57 does not match "5,7". Zero and negative ids are
    // refused even when listed, and an unreadable entry such as x does not hide the 5 after it.
    for (const Case c : {Case{5, "5,7", true}, Case{7, "5,7", true}, Case{6, "5,7", false}, Case{0, "0,5", false},
                         Case{-5, "-5", false}, Case{5, "", false}, Case{57, "5,7", false}, Case{5, "x,5", true}}) {
        EXPECT_EQ(isTesterAccount(c.account, c.ids), c.tester) << c.account << " in " << c.ids;
    }
    // No account id yet: never a tester.
    EXPECT_EQ(PlayData::data()->getMacrosCount(counter::kAccountId), 0);
    EXPECT_FALSE(isTestId());
}

}  // namespace
}  // namespace net_test
