// New-item markers, system parameters and the festival window.
#include "PlayDataTestSupport.h"
#include "save/SaveIds.h"

namespace playdata_test {
namespace {

TEST_F(PlayDataTest, MarkersAreIdempotentAndAnswerByType) {
    PlayData* player = launch();
    EXPECT_FALSE(player->hasNewNotice(4, 0));

    // Added twice on purpose: the row count checked below must still be 1.
    player->addNewNotice(4, 5003);
    player->addNewNotice(4, 5003);
    EXPECT_TRUE(player->hasNewNotice(4, 5003));
    // Id 0 asks for the type as a whole, so marker 5003 is enough to answer yes.
    EXPECT_TRUE(player->hasNewNotice(4, 0));
    EXPECT_FALSE(player->hasNewNotice(4, 5004));
    EXPECT_EQ(DBUtil::getInstance()->searchData("select * from newnotice where type = 4").size(), 1u);

    player->removeNewNotice(4, 5003);
    // Removing a marker that is already gone must do nothing.
    player->removeNewNotice(4, 5003);
    EXPECT_FALSE(player->hasNewNotice(4, 5003));
    EXPECT_FALSE(player->hasNewNotice(4, 0));
    EXPECT_TRUE(player->hasNewNotice(1, 1));  // the new game's markers are untouched

    // Id 0 can also be stored as a marker of its own, and it must survive a relaunch.
    player->addNewNotice(8, 0);
    player = relaunch();
    EXPECT_TRUE(player->hasNewNotice(8, 0));
}

TEST_F(PlayDataTest, SystemParametersAreReadByName) {
    struct Case {
        const char* text;
        const char* name;
        const char* value;
    };
    // The text is a list of name&value pieces joined by "#". A value ends at the next "&", so the
    // address in the last but one case loses its "&y".
    const Case cases[] = {
        {"adInterval&300#checkGem&80000", "checkGem", "80000"},
        {"adInterval&300#checkGem&80000", "adInterval", "300"},
        {"adInterval&300#checkGem&80000", "wechatpayurl", ""},
        {"checkGem&1#checkGem&2", "checkGem", "1"},  // the first pair wins
        {"checkGem#checkGem&7", "checkGem", "7"},    // a piece without a value never matches
        {"banhaoReviewing&no", "banhaoReviewing", "no"},
        {"wechatpayurl&http://pay.example/x&y", "wechatpayurl", "http://pay.example/x"},
        {"", "checkGem", ""},
    };
    PlayData* player = launch();
    EXPECT_EQ(player->getSystemParam("checkGem"), "");  // nothing stored yet
    for (const Case& c : cases) {
        // Every case writes to entry 2 again, so each text must replace the one before it; a
        // leftover checkGem would break the cases that expect an empty answer.
        player->setSystemConfig(2, c.text);
        EXPECT_EQ(player->getSystemParam(c.name), c.value) << c.text << " / " << c.name;
    }
}

TEST_F(PlayDataTest, SystemParameterTextIsStoredVerbatim) {
    PlayData* player = launch();
    // Pasted straight into a statement, this text would close the quoted value and drop the
    // counters' table. It has to come back character for character, and the launch count read
    // below shows that the table still exists.
    const std::string text = "showDuihuanma&yes');drop table macros;--#checkGem&'5'";
    player->setSystemConfig(2, text);
    player->setSystemConfig(3, "other");
    player = relaunch();

    EXPECT_EQ(DBUtil::getInstance()->searchData("select text from systemconfig where seq = 2").front().at("text"),
              text);
    EXPECT_EQ(player->getSystemParam("checkGem"), "'5'");
    EXPECT_EQ(player->getMacrosCount(counter::kLaunchCount), 2);  // the counters are still there
    // Entries 2 and 3 keep a row each; storing the second doesn't replace the first.
    EXPECT_EQ(DBUtil::getInstance()->searchData("select * from systemconfig").size(), 2u);
}

TEST_F(PlayDataTest, FestivalWindowIsReplacedAsAWhole) {
    PlayData* player = launch();
    player->setHuodongConfig("1&80&20&1700000000&1700086400");
    // Gives only two of the five fields. The others must fall back to 0 instead of keeping the
    // first window's values, so the gem addition goes from 20 to 0, and the table still holds one
    // row.
    player->setHuodongConfig("2&90");

    DbRows rows = DBUtil::getInstance()->searchData("select * from jieriactivity");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0],
              (DbRow{{"type", "2"}, {"discount", "90"}, {"gemaddition", "0"}, {"starttime", "0"}, {"endtime", "0"}}));
}

}  // namespace
}  // namespace playdata_test
