/*
 * Runs the savetool executable as a separate process on saves written through DBUtil or a raw
 * connection, and checks its exit status, its output and that it leaves the files alone. Most
 * tests first write a fixture save, close it and flush the settings, because the tool sees only
 * what is on disk and in the environment it inherits. Status 0 means success, 1 a request that was
 * understood but could not be met, and 2 a usage error.
 */
#include "SaveTestSupport.h"
#include "support/ToolRun.h"

#include <rapidjson/document.h>

namespace save_test {
namespace {

// A savetool run: exit status, stdout and stderr.
struct SavetoolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

class SavetoolTest : public SaveTest {
protected:
    // The command goes through a shell, so callers must quote arguments themselves, as
    // dirArgument() does. The redirect sends stderr to a file in the test's directory; each run
    // truncates it, so err holds the messages of that run alone.
    SavetoolRun run(const std::string& arguments) {
        const std::string errPath = dir_ + "tool-stderr.txt";
        const test_support::ToolRun tool =
            test_support::runTool(std::string("'") + BRENMARCH_SAVETOOL + "' " + arguments + " 2>'" + errPath + "'");
        return {tool.status, tool.out, readBytes(errPath)};
    }

    std::string dirArgument() const { return "--writable-dir '" + dir_ + "'"; }

    // A small save as the game writes it, under a key kept in the settings store.
    void writeFixtureSave() {
        // The key must be in place before the first createTable, which creates the save under
        // whatever key applies then.
        engine::Settings::instance().setString(DBUtil::kKeySetting, kSettingsKey);
        engine::Settings::instance().setBool("mt", true);
        engine::Settings::instance().setInt("openMachineTime", 1700000000);
        // The tool is another process and finds the key in the stored settings; values still held
        // in memory would not reach it.
        ASSERT_TRUE(engine::Settings::instance().flush());

        db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
        db().createTable(
            "create table item(id integer, type integer, count integer, CONSTRAINT uc_itemid UNIQUE (id, type)) ",
            "item");
        db().createTable(
            "create table heroname(seq integer, name varchar(50), CONSTRAINT uc_heroNameSeq UNIQUE (seq)) ",
            "heroname");
        db().createTable("create table equip(seq integer, heal float)", "equip");
        for (const auto& [id, count] : std::vector<std::pair<int, int>>{{14, 2}, {9, 17}, {76, 123456}}) {
            db().insertData("insert into macros (id,count) values(?, ?)", {id, count});
        }
        // The tuples are ordered type, id, count, while the insert takes id before type. {10,
        // 5001, 30} is therefore item 5001 of type 10, which the dump shows as items["10"]["5001"]
        // = 30.
        for (const auto& [type, id, count] :
             std::vector<std::tuple<int, int, int>>{{1, 1, 10000}, {1, 2, 100}, {10, 5001, 30}}) {
            db().insertData("insert into item (id,type,count) values(?, ?, ?)", {id, type, count});
        }
        // The quotes and the non-ASCII name need correct JSON escaping; the row after it has a
        // NULL name, which must stay distinct from an empty one.
        db().insertData("insert into heroname (seq, name) values (?, ?)", {1, "O'Neil \"阿尔\""});
        db().insertData("insert into heroname (seq, name) values (?, ?)", {2, nullptr});
        // Names stored before names were checked: an invalid sequence, a lone lead byte at the end.
        db().insertData("insert into heroname (seq, name) values (?, ?)", {3, std::string("a\xff\xc0\xaf"
                                                                                          "b")});
        db().insertData("insert into heroname (seq, name) values (?, ?)", {4, std::string("阿\xe5")});
        db().insertData("insert into equip (seq, heal) values (?, ?)", {1, 1.5});
        db().closeDB();
    }

    static constexpr const char* kSettingsKey = "savetool-test-settings-key";
};

TEST_F(SavetoolTest, DumpPrintsTheWholeSaveTypedAndHidesTheKey) {
    writeFixtureSave();
    const SavetoolRun result = run("dump " + dirArgument());
    ASSERT_EQ(result.exitCode, 0) << result.err;

    rapidjson::Document json;
    // By default RapidJSON does not check string encoding; with this flag a stray non-UTF-8 byte
    // in the output becomes a parse error.
    json.Parse<rapidjson::kParseValidateEncodingFlag>(result.out.c_str());
    ASSERT_FALSE(json.HasParseError()) << result.out;

    const auto& macros = json["macros"];
    EXPECT_EQ(macros.MemberCount(), 3u);
    EXPECT_EQ(macros["14"].GetInt64(), 2);
    EXPECT_EQ(macros["76"].GetInt64(), 123456);
    const auto& items = json["items"];
    EXPECT_EQ(items["1"]["1"].GetInt64(), 10000);
    EXPECT_EQ(items["1"]["2"].GetInt64(), 100);
    EXPECT_EQ(items["10"]["5001"].GetInt64(), 30);

    const auto& tables = json["tables"];
    // Four tables were created: macros, item, heroname and equip.
    EXPECT_EQ(tables.MemberCount(), 4u);
    EXPECT_EQ(tables["macros"].Size(), 3u);
    const auto& names = tables["heroname"];
    ASSERT_EQ(names.Size(), 4u);
    EXPECT_EQ(names[0]["seq"].GetInt64(), 1);
    EXPECT_STREQ(names[0]["name"].GetString(), "O'Neil \"阿尔\"");
    EXPECT_TRUE(names[1]["name"].IsNull());
    // Bytes that are not UTF-8 are printed as text: the output stays valid JSON.
    EXPECT_STREQ(names[2]["name"].GetString(), "a\\xff\\xc0\\xafb");
    // The complete character is kept and only the dangling byte is spelled out, as the four
    // characters \xe5.
    EXPECT_STREQ(names[3]["name"].GetString(), "阿\\xe5");
    EXPECT_DOUBLE_EQ(tables["equip"][0]["heal"].GetDouble(), 1.5);

    const auto& settings = json["settings"];
    EXPECT_TRUE(settings["mt"].GetBool());
    EXPECT_EQ(settings["openMachineTime"].GetInt64(), 1700000000);
    EXPECT_STREQ(settings[DBUtil::kKeySetting].GetString(), "<redacted>");
    // Redacting the settings entry is not enough: the key may not turn up anywhere else in the
    // output either.
    EXPECT_EQ(result.out.find(kSettingsKey), std::string::npos);
}

TEST_F(SavetoolTest, SqlRunsOneReadOnlyQuery) {
    writeFixtureSave();
    // Of the ids 14, 9 and 76 the filter keeps 14 and 76, in that order, so the second row holds
    // 123456. The query sits inside shell single quotes and so cannot contain one itself.
    const SavetoolRun result =
        run("sql " + dirArgument() + " 'select id, count from macros where id >= 14 order by id'");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    rapidjson::Document json;
    json.Parse(result.out.c_str());
    ASSERT_TRUE(json.IsArray()) << result.out;
    ASSERT_EQ(json.Size(), 2u);
    EXPECT_EQ(json[0]["id"].GetInt64(), 14);
    EXPECT_EQ(json[1]["count"].GetInt64(), 123456);

    // A query without matches is still a success and prints an empty array.
    const SavetoolRun empty = run("sql " + dirArgument() + " 'select * from macros where id = 999'");
    EXPECT_EQ(empty.exitCode, 0) << empty.err;
    EXPECT_EQ(empty.out, "[]\n");
}

TEST_F(SavetoolTest, SqlRefusesAnythingThatWritesAndLeavesTheSave) {
    writeFixtureSave();
    const std::string before = readBytes(savePath());
    struct Case {
        std::string query;
        const char* messagePart;
    };
    // The last row passes an empty argument, which fails with status 1; leaving the query out
    // altogether is a usage error with status 2.
    const std::vector<Case> cases = {
        {"delete from macros", "only queries that read"},
        {"update macros set count = 0", "only queries that read"},
        {"create table x(a integer)", "only queries that read"},
        {"select 1; delete from macros", "one statement only"},
        {"select nothing from nowhere", "no such table"},
        {"", "empty"},
    };
    for (const Case& c : cases) {
        const SavetoolRun result = run("sql " + dirArgument() + " '" + c.query + "'");
        EXPECT_EQ(result.exitCode, 1) << c.query;
        EXPECT_TRUE(result.out.empty()) << c.query << ": " << result.out;
        EXPECT_NE(result.err.find(c.messagePart), std::string::npos) << c.query << ": " << result.err;
    }
    // Comparing bytes also catches a rewrite that would leave the rows unchanged.
    EXPECT_EQ(readBytes(savePath()), before);
    db().searchData("select 1");  // still the game's save
    EXPECT_TRUE(db().openError().empty());
}

TEST_F(SavetoolTest, ReportsASaveItCannotRead) {
    writeFixtureSave();
    const std::string before = readBytes(savePath());

    setenv(DBUtil::kKeyEnvironment, "not-the-key-of-this-save", 1);  // outranks the setting
    const SavetoolRun wrongKey = run("dump " + dirArgument());
    // Cleared right after the run, so that the later ones use the key from the settings again.
    unsetenv(DBUtil::kKeyEnvironment);
    EXPECT_EQ(wrongKey.exitCode, 1);
    EXPECT_TRUE(wrongKey.out.empty());
    EXPECT_NE(wrongKey.err.find("cannot read the save: " + savePath()), std::string::npos) << wrongKey.err;
    EXPECT_NE(wrongKey.err.find("file is encrypted or is not a database"), std::string::npos) << wrongKey.err;
    EXPECT_EQ(readBytes(savePath()), before);
    // Even the failed attempt may not leave write-ahead log files beside the save.
    EXPECT_FALSE(std::filesystem::exists(savePath() + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(savePath() + "-shm"));

    const std::string missing = dir_ + "missing";
    const SavetoolRun noDir = run("dump --writable-dir '" + missing + "'");
    EXPECT_EQ(noDir.exitCode, 1);
    EXPECT_NE(noDir.err.find("no such directory"), std::string::npos) << noDir.err;
    // Looking for a save must not create its directory, nor, in the next case, an empty database
    // file.
    EXPECT_FALSE(std::filesystem::exists(missing));

    std::filesystem::create_directory(missing);
    const SavetoolRun noSave = run("dump --writable-dir '" + missing + "'");
    EXPECT_EQ(noSave.exitCode, 1);
    EXPECT_NE(noSave.err.find("no save at"), std::string::npos) << noSave.err;
    EXPECT_FALSE(std::filesystem::exists(missing + "/gamedb"));
}

// A run killed in the middle of its very first transaction, before the save used a write-ahead log.
TEST_F(SavetoolTest, AnUnfinishedTransactionIsExplainedAndTheGameRollsItBack) {
    const std::string key = defaultKey();
    {
        // The inner scope closes this connection before the fork, as an SQLite connection must not
        // be carried into a child process.
        RawConnection setup(savePath(), key);
        ASSERT_EQ(setup.exec(
                      "create table macros(id integer PRIMARY KEY, count integer); insert into macros values (14, 1);"),
                  SQLITE_OK);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        RawConnection writer(savePath(), key);
        // With a cache of one page, SQLite has to write changed pages to the database file before
        // any commit, so the journal is needed to undo them. The loop adds 200 rows of 1000 hex
        // digits each, far more than the cache holds.
        writer.exec("PRAGMA cache_size = 1; begin; create table filler(text); ");
        for (int i = 0; i < 200; ++i) {
            writer.exec("insert into filler values (hex(randomblob(500)))");
        }
        // _exit also skips the destructor of writer, whose sqlite3_close would roll back and
        // remove the journal.
        _exit(0);  // no commit, no rollback: a hot journal stays
    }
    int status = 0;
    // Waiting until the child is gone ensures its file locks are released before the tool looks at
    // the save.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(std::filesystem::exists(savePath() + "-journal"));

    const SavetoolRun blocked = run("dump " + dirArgument());
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_NE(blocked.err.find("gamedb-journal"), std::string::npos) << blocked.err;
    EXPECT_NE(blocked.err.find("start the game once to roll it back"), std::string::npos) << blocked.err;

    // The game's own open rolls the transaction back; then the tool reads the save.
    ASSERT_TRUE(db().openDBWithName(DBUtil::kFileName)) << db().openError();
    // The table was created inside the unfinished transaction, so its absence shows that the
    // rollback happened.
    EXPECT_TRUE(db().searchData("select name from sqlite_master where name = 'filler'").empty());
    db().closeDB();
    const SavetoolRun dump = run("dump " + dirArgument());
    EXPECT_EQ(dump.exitCode, 0) << dump.err;
}

TEST_F(SavetoolTest, HelpAndUsageErrors) {
    const SavetoolRun help = run("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* listed : {"--writable-dir DIR", "dump", "sql", "QUERY"}) {
        EXPECT_NE(help.out.find(listed), std::string::npos) << listed;
    }

    // In order: no command, no directory, an unknown command, sql without its query, a surplus
    // argument, and an option without its value.
    const std::vector<std::string> usageErrors = {"",
                                                  "dump",
                                                  "frobnicate " + dirArgument(),
                                                  "sql " + dirArgument(),
                                                  "dump " + dirArgument() + " extra",
                                                  "dump --writable-dir"};
    for (const std::string& arguments : usageErrors) {
        const SavetoolRun result = run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(result.err.rfind("savetool: ", 0), 0u) << arguments;
        EXPECT_NE(result.err.find("Run with --help"), std::string::npos) << arguments;
    }
}

}  // namespace
}  // namespace save_test
