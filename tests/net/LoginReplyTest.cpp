// What the login reply changes, and what a failed, malformed or oddly shaped reply leaves alone.
#include "NetTestSupport.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace net_test {
namespace {

// Each test puts a canned answer for /firstLogin on the capture server, runs a real login through
// HttpHandler, and then compares the player state, the save database and the log with what that
// answer should have done. loginAnswered makes the round trip and returns once nothing is pending,
// so checks can follow it directly. Tests that destroy the PlayData singleton to prove something
// was saved read through PlayData::data() afterwards, because player_ still holds the old pointer.
class LoginReplyTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        player_ = PlayData::data();
    }

    // The answer must be in place before login() sends, and pump() must run before any check,
    // since completions run only when the main-thread queue is drained.
    void loginAnswered(const std::string& reply, int status = 200) {
        server_.answer("/firstLogin", reply, status);
        HttpHandler::getIns()->login();
        pump();
    }

    // Keeps overwriting the result while walking the captured requests, so after several logins
    // the newest body wins; it is empty if no login was sent.
    std::string lastLoginBody() {
        std::string body;
        for (const CapturedRequest& r : server_.requests()) {
            if (r.target == "/firstLogin") {
                body = r.body;
            }
        }
        return body;
    }

    DbRows activityRows() { return DBUtil::getInstance()->searchData("select * from jieriactivity"); }

    PlayData* player_ = nullptr;
};

TEST_F(LoginReplyTest, TheFirstLoginStoresTheAccountIdAndWhatTheServerHandsOut) {
    int refreshed = 0;
    // The hook counts into a local, so it must not fire after this test; the fixture's SetUp
    // clears it for the next one.
    HttpHandler::getIns()->onGonggaoChanged = [&] { ++refreshed; };
    // "config" holds key&value pairs separated by #. In "huodong" the first field becomes type 3,
    // the third gemaddition 20 and the fifth endtime 1800000000.
    loginAnswered(R"({"isban":0,"id":100001,"error":0,"gonggao":"公告&欢迎#第二页&内容",)"
                  R"("config":"adInterval&300#checkGem&80000","huodong":"3&0&20&1700000000&1800000000"})");
    // rfind with position 0 is a starts-with test; id=0 is what a save without an account sends.
    EXPECT_EQ(lastLoginBody().rfind("id=0&", 0), 0u);
    EXPECT_EQ(player_->getMacrosCount(counter::kAccountId), 100001);
    EXPECT_EQ(player_->getMacrosCount(counter::kBanState), 0);
    EXPECT_TRUE(player_->loginAnswered);
    EXPECT_EQ(player_->gonggaoText, "公告&欢迎#第二页&内容");
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(player_->getSystemParam("checkGem"), "80000");
    const DbRows activity = activityRows();
    ASSERT_EQ(activity.size(), 1u);
    EXPECT_EQ(rowInt(activity[0], "type"), 3);
    EXPECT_EQ(rowInt(activity[0], "gemaddition"), 20);
    EXPECT_EQ(rowInt(activity[0], "endtime"), 1800000000);

    // Later logins send the stored id and never replace it.
    loginAnswered(R"({"isban":0,"id":555})");
    EXPECT_EQ(lastLoginBody().rfind("id=100001&", 0), 0u);
    EXPECT_EQ(player_->getMacrosCount(counter::kAccountId), 100001);
    // Dropping the singleton makes the next data() call load from the save, which shows that the
    // id was stored and not just held in memory.
    PlayData::destroyInstance();
    EXPECT_EQ(PlayData::data()->getMacrosCount(counter::kAccountId), 100001);
}

// Any nonzero integer bans, so 7 and -1 both give 1. A missing member, the text "1" and the
// boolean true all give 0.
TEST_F(LoginReplyTest, EveryReplySetsTheBanState) {
    struct Case {
        const char* reply;
        int banned;
    };
    for (const Case c :
         {Case{R"({"isban":1})", 1}, Case{R"({"isban":7})", 1}, Case{R"({"isban":0})", 0}, Case{R"({"isban":-1})", 1},
          Case{R"({})", 0}, Case{R"({"isban":"1"})", 0}, Case{R"({"isban":true})", 0}}) {
        // Starts from the opposite state, so a reply that left the counter untouched would fail
        // the case.
        player_->setMacros(counter::kBanState, 1 - c.banned);
        loginAnswered(c.reply);
        EXPECT_EQ(player_->getMacrosCount(counter::kBanState), c.banned) << c.reply;
    }
}

TEST_F(LoginReplyTest, ASaveErrorBlocksTheGameAndStoresNoAccount) {
    // The id is well formed here; the nonzero error alone keeps it from being stored.
    loginAnswered(R"({"isban":0,"id":100001,"error":3,"config":"checkGem&1"})");
    EXPECT_TRUE(logged("存档100001异常！"));
    EXPECT_EQ(player_->getMacrosCount(counter::kAccountId), 0);
    // The rest of the reply still applies.
    EXPECT_TRUE(player_->loginAnswered);
    EXPECT_EQ(player_->getSystemParam("checkGem"), "1");
}

TEST_F(LoginReplyTest, MissingOrMistypedMembersLeaveTheirStateAlone) {
    player_->setMacros(counter::kAccountId, 0);
    player_->gonggaoText = "old";
    player_->setSystemConfig(2, "checkGem&5");
    player_->setHuodongConfig("2&0&0&1&2");
    for (const char* reply : {R"({})", R"({"id":"100001","gonggao":5,"config":null,"huodong":[1,2]})", R"({"id":0})",
                              R"({"id":-4})", R"({"id":1.5,"error":"3"})"}) {
        SCOPED_TRACE(reply);
        // Reset for each reply, so the check below proves that this reply reached the handler and
        // not an earlier one.
        player_->loginAnswered = false;
        loginAnswered(reply);
        EXPECT_TRUE(player_->loginAnswered);
        EXPECT_EQ(player_->getMacrosCount(counter::kAccountId), 0);
        EXPECT_EQ(player_->gonggaoText, "old");
        EXPECT_EQ(player_->getSystemParam("checkGem"), "5");
        ASSERT_EQ(activityRows().size(), 1u);
        EXPECT_EQ(rowInt(activityRows()[0], "type"), 2);
    }
    // The last reply carries the error as the text "3", which must not count as a save error.
    EXPECT_FALSE(logged("异常"));
    EXPECT_TRUE(logged("server reply to firstLogin: \"gonggao\" is not a text, ignored"));
    EXPECT_TRUE(logged("server reply to firstLogin: \"id\" is not an integer, ignored"));
}

TEST_F(LoginReplyTest, FailedOrUnreadableRepliesReachNoHandler) {
    struct Case {
        const char* what;
        std::string reply;
        int status;
        std::string server;
        const char* logLine;
    };
    const std::string base = server_.base();
    // The nested case needs a parser that does not recurse per level: 200000 brackets have to
    // parse completely, because the expected complaint is about a non-object, not about bad JSON.
    const Case cases[] = {
        {"malformed JSON", R"({"isban":0,"id":)", 200, base, "is not JSON"},
        {"empty body", "", 200, base, "is not JSON"},
        {"an array", R"([{"isban":0}])", 200, base, "is not a JSON object"},
        {"a bare value", "0", 200, base, "is not a JSON object"},
        {"deep nesting", std::string(200000, '[') + std::string(200000, ']'), 200, base, "is not a JSON object"},
        {"HTTP error", R"({"isban":0,"id":100001})", 500, base, "failed: HTTP 500"},
        {"refused connection", "", 200, refusingServer(), "server request firstLogin failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a log line from an earlier case could satisfy the check at the end.
        lines_.clear();
        useServers(c.server, c.server);
        // A handler that ran anyway would reset the ban to 0, even for a reply without "isban".
        player_->setMacros(counter::kBanState, 1);
        player_->loginAnswered = false;
        loginAnswered(c.reply, c.status);
        EXPECT_FALSE(player_->loginAnswered);
        EXPECT_EQ(player_->getMacrosCount(counter::kBanState), 1);
        EXPECT_EQ(player_->getMacrosCount(counter::kAccountId), 0);
        // A failed request must leave the pending list too.
        EXPECT_EQ(HttpHandler::getIns()->pendingCount(), 0u);
        EXPECT_TRUE(logged(c.logLine));
    }
}

TEST_F(LoginReplyTest, ServerTextsShapedLikeSqlAreStoredVerbatim) {
    const std::string config = "x&1'); drop table macros; --#checkGem&5\" or \"1\"=\"1";
    const std::string gonggao = "a'b\";--&body'); delete from item; --";
    player_->setMacros(counter::kAccountId, 100001);
    loginAnswered(std::string(R"({"id":100001,"gonggao":"a'b\";--&body'); delete from item; --",)") +
                  R"("config":"x&1'); drop table macros; --#checkGem&5\" or \"1\"=\"1"})");
    EXPECT_EQ(player_->gonggaoText, gonggao);
    // Splitting at # and then at the first & leaves quotes, semicolons and later text in the
    // value.
    EXPECT_EQ(player_->getSystemParam("x"), "1'); drop table macros; --");
    EXPECT_EQ(player_->getSystemParam("checkGem"), "5\" or \"1\"=\"1");
    EXPECT_EQ(DBUtil::getInstance()->searchData("select text from systemconfig where seq = 2").at(0).at("text"),
              config);
    // Reloading reads the macros and item tables again, so a statement smuggled in through either
    // text would show up as a lost id or lost gems.
    PlayData::destroyInstance();
    EXPECT_EQ(PlayData::data()->getMacrosCount(counter::kAccountId), 100001);
    EXPECT_EQ(PlayData::data()->getItemCount(itemtype::kGoods, goods::kGems), 100);
}

}  // namespace
}  // namespace net_test
