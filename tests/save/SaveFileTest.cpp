/*
 * Save files are prepared in several ways, by `writeSave`, a raw connection, a stored fixture or
 * the command line tool, and then opened through `db()`. The checks work on the files as much as
 * on the data: bytes are compared before and after, and the `-wal` and `-shm` companions must be
 * present or absent as expected. Files that cannot be read share one parameterized test, which
 * takes a recipe for the file and part of the expected error. Tests that copy, damage or hand over
 * a save written through `db()` first close or checkpoint it, so that the main file is complete.
 */
#include "SaveTestSupport.h"

#include <cstdio>
#include <functional>

namespace save_test {
namespace {

class SaveFileTest : public SaveTest {
public:
    // A save of a few dozen pages, written through DBUtil and closed (its log folded back in).
    void writeSave() {
        db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
        db().createTable(
            "create table heroname(seq integer, name varchar(50), CONSTRAINT uc_heroNameSeq UNIQUE (seq)) ",
            "heroname");
        // One transaction for all 400 rows avoids a commit per row.
        ASSERT_TRUE(db().beginTransaction());
        for (int seq = 1; seq <= 400; ++seq) {
            db().insertData("insert into heroname (seq, name) values (?, ?)",
                            {seq, "hero name number " + std::to_string(seq)});
        }
        ASSERT_TRUE(db().comitTransaction(0));
        ASSERT_TRUE(db().insertData("insert into macros (id,count) values(?, ?)", {14, 3}));
        db().closeDB();
        // Without a log left over, the main file holds everything, so tests that cut or alter that
        // file really damage the save.
        ASSERT_FALSE(std::filesystem::exists(savePath() + "-wal"));
    }
};

TEST_F(SaveFileTest, PlainSqliteCannotReadTheSave) {
    writeSave();
    // The plain header is 15 characters and a NUL, so the explicit length of 16 is needed to keep
    // the NUL in the comparison.
    EXPECT_NE(readBytes(savePath()).substr(0, 16), std::string("SQLite format 3\0", 16));

    RawConnection plain(savePath(), "");
    EXPECT_EQ(plain.query("select count(*) from sqlite_master"), SQLITE_NOTADB);

    // The same file read with the default key shows that the refusal above comes from the
    // encryption and not from a broken save.
    RawConnection keyed(savePath(), defaultKey());
    std::vector<std::string> values;
    EXPECT_EQ(keyed.query("select count from macros where id = 14", &values), SQLITE_OK);
    EXPECT_EQ(values, std::vector<std::string>{"3"});
}

// One way for a save to be unreadable: `make` puts the file at the path it is given, and
// `reasonPart` is text that the open error has to contain.
struct Unreadable {
    const char* name;
    std::function<void(SaveFileTest&, const std::string& path)> make;
    const char* reasonPart;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Unreadable& save, std::ostream* out) {
    *out << save.name;
}

class UnreadableSaveTest : public SaveFileTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableSaveTest, IsRefusedAndLeftByteForByte) {
    GetParam().make(*this, savePath());
    // A failed ASSERT inside `make` returns only from that function, so the test has to stop here
    // itself rather than go on with a half-made file.
    ASSERT_FALSE(HasFatalFailure());
    const std::string before = readBytes(savePath());
    const bool hadLog = std::filesystem::exists(savePath() + "-wal");
    const std::string logBefore = readBytes(savePath() + "-wal");
    // Making the file may have logged something; only messages from the refused open should count
    // below.
    lines_.clear();

    EXPECT_FALSE(db().openDBWithName(DBUtil::kFileName));
    const std::string error = db().openError();
    EXPECT_NE(error.find(savePath()), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().reasonPart), std::string::npos) << error;
    EXPECT_TRUE(logged("打开数据库失败，错误码:")) << error;

    // Every later operation is refused with its own message and touches nothing.
    lines_.clear();
    // `createTable` is used without a result here, so its refusal is checked through the log
    // message alone.
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    EXPECT_FALSE(db().isExistTableByName("macros"));
    EXPECT_FALSE(db().insertData("insert into macros (id,count) values(?, ?)", {14, 1}));
    EXPECT_FALSE(db().updateData("update macros set count = ? where id = ?", {2, 14}));
    EXPECT_FALSE(db().deleteData("delete from macros"));
    EXPECT_TRUE(db().searchData("select * from macros").empty());
    EXPECT_FALSE(db().beginTransaction());
    for (const char* message : {"创建表失败", "查询表是否存在失败", "插入记录失败", "修改记录失败", "删除记录失败",
                                "查询失败", "开始事务记录失败"}) {
        EXPECT_TRUE(logged(std::string(message) + "，错误码:")) << message;
    }
    // Each logged line has to repeat the original open error, so the cause is visible whichever
    // operation reported it.
    for (const auto& line : lines_) {
        EXPECT_NE(line.find(error), std::string::npos) << line;
    }
    EXPECT_EQ(db().openError(), error);

    // Closing comes before the comparison, because folding in a log or removing it at this point
    // would also change the files.
    db().closeDB();
    EXPECT_EQ(readBytes(savePath()), before);
    EXPECT_EQ(std::filesystem::exists(savePath() + "-wal"), hadLog);
    EXPECT_EQ(readBytes(savePath() + "-wal"), logBefore);
    EXPECT_FALSE(std::filesystem::exists(savePath() + "-shm"));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, UnreadableSaveTest,
    ::testing::Values(
        Unreadable{"WrongKey",
                   [](SaveFileTest& test, const std::string&) {
                       // The key comes from the environment for this write only. It must be unset
                       // again before the test opens the save, or the keys would match and the
                       // open would succeed.
                       setenv(DBUtil::kKeyEnvironment, "a-different-key-0123456789", 1);
                       test.writeSave();
                       unsetenv(DBUtil::kKeyEnvironment);
                   },
                   "file is encrypted or is not a database"},
        Unreadable{"WrongKeyWithCommitsInTheLog",
                   [](SaveFileTest&, const std::string& path) {
                       // What a killed run leaves: the latest commits only in the log.
                       RawConnection writer(path + ".running", "a-different-key-0123456789");
                       ASSERT_EQ(
                           writer.exec(
                               "PRAGMA journal_mode = WAL; create table macros(id integer PRIMARY KEY, count integer);"
                               "insert into macros values (14, 3);"),
                           SQLITE_OK);
                       // Copied while `writer` is still open: closing the last connection would
                       // fold the log into the database and delete it, and the case would lose its
                       // log.
                       std::filesystem::copy_file(path + ".running", path);
                       std::filesystem::copy_file(path + ".running-wal", path + "-wal");
                       ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u);
                   },
                   "file is encrypted or is not a database"},
        Unreadable{"PlainSqlite",
                   [](SaveFileTest&, const std::string& path) {
                       RawConnection plain(path, "");
                       plain.exec(
                           "create table macros(id integer PRIMARY KEY, count integer);"
                           "insert into macros values (14, 3);");
                   },
                   "file is encrypted or is not a database"},
        Unreadable{"NotADatabase",
                   [](SaveFileTest&, const std::string& path) { writeBytes(path, std::string(3000, 'x')); },
                   "file is encrypted or is not a database"},
        Unreadable{"TruncatedAtAPage",
                   [](SaveFileTest& test, const std::string& path) {
                       test.writeSave();
                       const std::string bytes = readBytes(path);
                       ASSERT_GT(bytes.size(), 8 * 1024u);
                       // Half the size rounded down to whole 1024-byte pages: 21504 bytes give
                       // 10752, then 10 pages, so 10240 are kept. The size check above guarantees
                       // that at least four pages remain.
                       writeBytes(path, bytes.substr(0, (bytes.size() / 2) / 1024 * 1024));
                   },
                   ""},
        Unreadable{"TruncatedMidPage",
                   [](SaveFileTest& test, const std::string& path) {
                       test.writeSave();
                       const std::string bytes = readBytes(path);
                       // 700 is less than a page, so the file ends inside one: 20480 bytes become
                       // 19780, which is 19 pages and 324 bytes.
                       writeBytes(path, bytes.substr(0, bytes.size() - 700));
                   },
                   ""},
        Unreadable{"FlippedByte",
                   [](SaveFileTest& test, const std::string& path) {
                       test.writeSave();
                       std::string bytes = readBytes(path);
                       // With 1024-byte pages, 2000 bytes from the end lies in the last page but
                       // one, at offset 48. XOR with a nonzero value is certain to change the
                       // byte, while the file size stays the same.
                       bytes[bytes.size() - 2000] ^= 0x5a;
                       writeBytes(path, bytes);
                   },
                   ""}),
    [](const ::testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.name); });

// A save of the first release, written by the game after its first launch.
TEST_F(SaveFileTest, TheFirstReleasesSaveOpensWhateverTheLibrarysDefaults) {
    std::filesystem::copy_file(BRENMARCH_SOURCE_DIR "/tests/save/fixtures/first-launch.gamedb", savePath());
    {
        // What a library with newer defaults would assume for a file it is not told about.
        RawConnection library(":memory:", "");
        // These defaults belong to the whole process and not to the connection, so a throwaway
        // in-memory database is enough to change them for the save opened next.
        ASSERT_EQ(library.exec("PRAGMA cipher_default_page_size = 4096; PRAGMA cipher_default_kdf_iter = 256000;"),
                  SQLITE_OK);
    }
    // Results are stored now and compared after the defaults are set back, so no check stands
    // between the two changes.
    const DbRows counters = db().searchData("select id, count from macros where id in (14, 33, 408) order by id");
    const DbRows gold = db().searchData("select count from item where type = 1 and id = 1");
    EXPECT_TRUE(db().openError().empty()) << db().openError();
    {
        RawConnection library(":memory:", "");
        // Later tests in this process would otherwise create and open their saves with the changed
        // defaults.
        library.exec("PRAGMA cipher_default_page_size = 1024; PRAGMA cipher_default_kdf_iter = 64000;");
    }
    EXPECT_EQ(
        counters,
        (DbRows{{{"id", "14"}, {"count", "1"}}, {{"id", "33"}, {"count", "400"}}, {{"id", "408"}, {"count", "1"}}}));
    EXPECT_EQ(gold, (DbRows{{{"count", "10010"}}}));
    // The open save uses 1024-byte pages although the default was 4096 when it was read.
    EXPECT_EQ(db().searchData("PRAGMA cipher_page_size"), (DbRows{{{"cipher_page_size", "1024"}}}));
}

TEST_F(SaveFileTest, ClosingAndCheckpointsFoldTheLogIntoTheFile) {
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    ASSERT_TRUE(db().insertData("insert into macros (id,count) values(?, ?)", {14, 3}));
    // Makes sure the checkpoint has something to do; with an empty log the checks after it would
    // prove nothing.
    ASSERT_GT(std::filesystem::file_size(savePath() + "-wal"), 0u);

    // The background: the file alone holds every commit, the connection stays.
    ASSERT_TRUE(db().checkpoint());
    // The log is emptied but not deleted, as the connection is still open.
    EXPECT_EQ(std::filesystem::file_size(savePath() + "-wal"), 0u);
    {
        const std::string copy = dir_ + "copy";
        // Only the main file is copied, so row 14 can come from nowhere else.
        std::filesystem::copy_file(savePath(), copy);
        RawConnection alone(copy, defaultKey());
        std::vector<std::string> values;
        EXPECT_EQ(alone.query("select count from macros where id = 14", &values), SQLITE_OK);
        EXPECT_EQ(values, std::vector<std::string>{"3"});
    }
    // Shows that the connection still writes after a checkpoint, and leaves a fresh commit in the
    // log for the close to fold in.
    ASSERT_TRUE(db().insertData("insert into macros (id,count) values(?, ?)", {15, 4}));

    // An orderly end: one file.
    db().closeDB();
    EXPECT_FALSE(std::filesystem::exists(savePath() + "-wal"));
    EXPECT_FALSE(std::filesystem::exists(savePath() + "-shm"));
    // A query after `closeDB` opens the save again by itself, which is why it has to be closed
    // once more before the next check.
    EXPECT_EQ(db().searchData("select count from macros where id = ?", {15}), (DbRows{{{"count", "4"}}}));
    db().closeDB();
    // With no connection open, a checkpoint counts as done and does not bring the log back.
    EXPECT_TRUE(db().checkpoint());
    EXPECT_FALSE(std::filesystem::exists(savePath() + "-wal"));
}

TEST_F(SaveFileTest, ASaveWrittenByTheSqlcipherToolOpens) {
    if (std::system("command -v sqlcipher >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "the sqlcipher command line tool is not installed (tools/install-deps.sh)";
    }
    const std::string script = dir_ + "make.sql";
    // The doubled quote is SQL's escape for a single one, so the stored name is 阿'尔.
    writeBytes(script,
               "PRAGMA key = '" + defaultKey() +
                   "';\n"
                   "create table macros(id integer PRIMARY KEY, count integer);\n"
                   "insert into macros (id,count) values (14, 7);\n"
                   "create table heroname(seq integer, name varchar(50), CONSTRAINT uc_heroNameSeq UNIQUE (seq));\n"
                   "insert into heroname values (1, '阿''尔');\n");
    ASSERT_EQ(std::system(("sqlcipher '" + savePath() + "' < '" + script + "' >/dev/null").c_str()), 0);

    EXPECT_EQ(db().searchData("select count from macros where id = ?", {14}), (DbRows{{{"count", "7"}}}));
    EXPECT_EQ(db().searchData("select name from heroname where seq = ?", {1}), (DbRows{{{"name", "阿'尔"}}}));
    EXPECT_TRUE(db().openError().empty());
    // And the tool reads what the game wrote.
    db().insertData("insert into macros (id,count) values(?, ?)", {15, 8});
    // Closing folds the log in and ends the connection, so the tool finds row 15 in the main file.
    db().closeDB();
    const std::string out = dir_ + "out.txt";
    writeBytes(script, "PRAGMA key = '" + defaultKey() + "';\nselect count from macros where id = 15;\n");
    ASSERT_EQ(std::system(("sqlcipher '" + savePath() + "' < '" + script + "' > '" + out + "'").c_str()), 0);
    EXPECT_EQ(readBytes(out), "8\n");
}

TEST_F(SaveFileTest, AFirstRunCreatesAnEncryptedSave) {
    // Setting up the fixture must not create the file; the first operation that needs the save
    // does.
    EXPECT_FALSE(std::filesystem::exists(savePath()));
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    EXPECT_TRUE(std::filesystem::exists(savePath()));
    EXPECT_TRUE(db().openError().empty());
    EXPECT_TRUE(lines_.empty());
}

}  // namespace
}  // namespace save_test
