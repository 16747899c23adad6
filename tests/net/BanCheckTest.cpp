// The ban message follows counter 80, which every login reply sets.
#include "NetTestSupport.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/BanCheck.h"
#include "save/SaveIds.h"

namespace net_test {
namespace {

// Drives checkBan() by setting the ban counter directly or through a canned /firstLogin answer,
// then looks for the message in the log, through isBanMessageShown() or on the running scene. A
// login changes only the counter; the message goes up or comes down at the next checkBan().
// SetUp() therefore clears the counter, calls checkBan() and only then empties lines_, so that a
// removal logged there is not mistaken for the test's own.
class BanCheckTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        addShippedLayouts();  // the ban message
        player_ = PlayData::data();
        player_->setMacros(counter::kAccountId, 100001);
        player_->setMacros(counter::kBanState, 0);
        checkBan();  // whatever an earlier test left up comes down
        lines_.clear();
    }

    size_t shownCount() const {
        size_t n = 0;
        for (const std::string& line : lines_) {
            // With start position 0, rfind can match only at the beginning of the line, so this
            // adds 1 for a line with the prefix and 0 for others.
            n += line.rfind("[blocking tip] ", 0) == 0;
        }
        return n;
    }

    PlayData* player_ = nullptr;
};

TEST_F(BanCheckTest, TheMessageIsShownOnceWhileBannedAndRemovedAfterTheServerLiftsTheBan) {
    checkBan();
    EXPECT_FALSE(isBanMessageShown());
    EXPECT_EQ(shownCount(), 0u);

    server_.answer("/firstLogin", R"({"isban":1})");
    HttpHandler::getIns()->login();
    pump();
    for (int second = 0; second < 3; ++second) {
        checkBan();
    }
    EXPECT_TRUE(isBanMessageShown());
    EXPECT_EQ(shownCount(), 1u);
    EXPECT_TRUE(logged("[blocking tip] 账号100001被封，请联系客服人员"));

    server_.answer("/firstLogin", R"({"isban":0})");
    HttpHandler::getIns()->login();
    pump();
    EXPECT_TRUE(isBanMessageShown());  // until the next tick
    checkBan();
    EXPECT_FALSE(isBanMessageShown());
    EXPECT_TRUE(logged("ban message removed"));
}

TEST_F(BanCheckTest, AGivenTextCarriesTheAccountIdAndIsNeverAFormat) {
    player_->setMacros(counter::kBanState, 1);
    checkBan("账号%d异常，请保持网络良好并重新进入游戏。");
    EXPECT_TRUE(logged("[blocking tip] 账号100001异常，请保持网络良好并重新进入游戏。"));

    // The first message has to come down before another text can be shown, since a standing one is
    // not shown again.
    player_->setMacros(counter::kBanState, 0);
    checkBan();
    player_->setMacros(counter::kBanState, 1);
    // Only the first %d becomes the account id; %s, %n and the second %d must come out as plain
    // characters.
    checkBan("%s%n %d %d");
    EXPECT_TRUE(logged("[blocking tip] %s%n 100001 %d"));
}

TEST_F(BanCheckTest, TheMessageIsATaggedModalTipOnTheRunningSceneAndComesOffWithTheBan) {
    auto* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    director->mainLoop(0);
    engine::Scene* scene = director->getRunningScene();
    ASSERT_NE(scene, nullptr);

    player_->setMacros(counter::kBanState, 1);
    checkBan();
    EXPECT_NE(scene->getChildByTag(963852), nullptr);

    player_->setMacros(counter::kBanState, 0);
    checkBan();
    director->mainLoop(0);
    EXPECT_EQ(scene->getChildByTag(963852), nullptr);
    director->reset();
}

}  // namespace
}  // namespace net_test
