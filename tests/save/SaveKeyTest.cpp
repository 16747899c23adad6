/*
 * Checks where the save's encryption key comes from and that a save stays bound to the key it was
 * written with. The tests steer DBUtil::databaseKey() through the process environment and the
 * Settings singleton, then write, close and reopen the save through db(). Closing before a key
 * change matters, since a connection that is already open was keyed earlier. Tests that store the
 * key setting remove it before they end, while the fixture clears the environment variable.
 */
#include "SaveTestSupport.h"

#include <optional>

#include "BuildSettings.h"

namespace save_test {
namespace {

class SaveKeyTest : public SaveTest {};

TEST_F(SaveKeyTest, EnvironmentThenSettingThenBuiltInDefault) {
    struct Case {
        std::optional<std::string> environment;
        std::optional<std::string> setting;
        std::string expected;
    };
    const std::string builtIn = build_settings::kDbKeyDefault;
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, builtIn},
        {std::nullopt, "key-from-settings", "key-from-settings"},
        {"key-from-environment", "key-from-settings", "key-from-environment"},
        {"key-from-environment", std::nullopt, "key-from-environment"},
        // Empty values never count: an empty key would leave the save unencrypted.
        {"", "key-from-settings", "key-from-settings"},
        {"", "", builtIn},
    };
    for (const Case& c : cases) {
        // Both sources outlive an iteration, so each row clears them before setting its own.
        unsetenv(DBUtil::kKeyEnvironment);
        if (c.environment) {
            setenv(DBUtil::kKeyEnvironment, c.environment->c_str(), 1);
        }
        engine::Settings::instance().remove(DBUtil::kKeySetting);
        if (c.setting) {
            engine::Settings::instance().setString(DBUtil::kKeySetting, *c.setting);
        }
        EXPECT_EQ(DBUtil::databaseKey(), c.expected)
            << "environment " << c.environment.value_or("(unset)") << ", setting " << c.setting.value_or("(unset)");
    }
    engine::Settings::instance().remove(DBUtil::kKeySetting);
    EXPECT_EQ(builtIn.size(), 25u);
}

TEST_F(SaveKeyTest, TheSaveOpensOnlyWithTheKeyItWasWrittenWith) {
    engine::Settings::instance().setString(DBUtil::kKeySetting, "key-from-settings");
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    db().insertData("insert into macros (id,count) values(?, ?)", {14, 5});
    db().closeDB();

    engine::Settings::instance().remove(DBUtil::kKeySetting);
    EXPECT_FALSE(db().openDBWithName(DBUtil::kFileName));
    // Drops the refused connection, so the search below opens the save again with the restored
    // key. Values come back as text, hence "5" for the stored integer.
    db().closeDB();

    engine::Settings::instance().setString(DBUtil::kKeySetting, "key-from-settings");
    EXPECT_EQ(db().searchData("select count from macros where id = ?", {14}), (DbRows{{{"count", "5"}}}));
    engine::Settings::instance().remove(DBUtil::kKeySetting);
}

// A raw key needs no derivation, and the save it wrote opens again with it.
TEST_F(SaveKeyTest, ARawKeySettingReopensItsSave) {
    // In SQLCipher's x'...' notation, 64 hex digits spell the 32 key bytes.
    const std::string raw = "x'" + std::string(64, 'A') + "'";
    engine::Settings::instance().setString(DBUtil::kKeySetting, raw);
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    db().insertData("insert into macros (id,count) values(?, ?)", {14, 5});
    db().closeDB();
    EXPECT_EQ(db().searchData("select count from macros where id = ?", {14}), (DbRows{{{"count", "5"}}}));
    db().closeDB();

    engine::Settings::instance().setString(DBUtil::kKeySetting, "x'" + std::string(64, 'B') + "'");
    EXPECT_FALSE(db().openDBWithName(DBUtil::kFileName));
    engine::Settings::instance().remove(DBUtil::kKeySetting);
}

TEST_F(SaveKeyTest, TheKeyIsNeverLogged) {
    setenv(DBUtil::kKeyEnvironment, "secret-key-in-use-0000000", 1);
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    db().closeDB();
    // The save now exists under the first key, so the calls below run with one that does not fit.
    // Both keys contain "secret-key", so a single search covers either.
    setenv(DBUtil::kKeyEnvironment, "another-secret-key-111111", 1);
    db().searchData("select * from macros");
    db().insertData("insert into macros (id,count) values(?, ?)", {1, 1});
    // Without a captured line the loop would pass while checking nothing.
    ASSERT_FALSE(lines_.empty());
    for (const auto& line : lines_) {
        EXPECT_EQ(line.find("secret-key"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace save_test
