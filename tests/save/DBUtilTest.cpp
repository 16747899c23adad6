/*
 * Tests run against a real save file through `db()`, covering how values are bound and read back
 * as text, how refused calls are logged, and when writes become visible. Most tests create their
 * own table first, because each call names the table its SQL needs. Log output collects in
 * `lines_`, which tests compare directly or clear before the step they check. A second connection
 * to the same file shows what is committed, since reads through `db()` also see an open
 * transaction's own writes. `beginTransaction` or `beginSavepoint` must be paired with
 * `comitTransaction`, where 0 asks to keep the work and 1 to drop it.
 */
#include "SaveTestSupport.h"

namespace save_test {
namespace {

// Uniqueness covers the pair, so id 1 may exist under type 1 and type 2, but a second (1, 1) is
// refused.
constexpr const char* kItemTable =
    "create table item(id integer, type integer, count integer, CONSTRAINT uc_itemid UNIQUE (id, type)) ";

class DBUtilTest : public SaveTest {};

TEST_F(DBUtilTest, BoundValuesRoundTripAsText) {
    db().createTable("create table t(i integer, r real, s text, n integer)", "t");
    // Quotes, non-ASCII text, a comment marker and a second statement would break or alter the SQL
    // if the value were spliced in instead of bound.
    const std::string name = "O'Brien \"名字\" -- ; drop table t";
    // 9000000000 does not fit in 32 bits, so a binding narrowed to `int` would come back changed.
    ASSERT_TRUE(
        db().insertData("insert into t (i, r, s, n) values (?, ?, ?, ?)", {int64_t{9000000000}, 2.5, name, nullptr}));
    // Same cached statement, new values: nothing of the first binding may leak into the second.
    ASSERT_TRUE(db().insertData("insert into t (i, r, s, n) values (?, ?, ?, ?)",
                                {-7, 0.0, "", static_cast<const char*>(nullptr)}));

    // Descending order fixes the positions: 9000000000 is row 0 and -7 is row 1.
    const DbRows rows = db().searchData("select i, r, s, n from t order by i desc");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (DbRow{{"i", "9000000000"}, {"r", "2.5"}, {"s", name}, {"n", ""}}));
    // The empty string and the NULL both read back as empty text, so callers cannot tell them
    // apart. The real column keeps its decimal point for zero.
    EXPECT_EQ(rows[1], (DbRow{{"i", "-7"}, {"r", "0.0"}, {"s", ""}, {"n", ""}}));
    EXPECT_TRUE(lines_.empty());
}

TEST_F(DBUtilTest, NullFirstColumnDropsTheRowAndLaterNullsAreEmpty) {
    db().createTable("create table hero(seq integer, id integer, CONSTRAINT uc_seq UNIQUE (seq))", "hero");
    db().createTable(kItemTable, "item");

    // Aggregates over no rows give one NULL row, which is dropped: callers see "no rows".
    EXPECT_TRUE(db().searchData("select max(seq) as maxseq from hero").empty());
    EXPECT_TRUE(db().searchData("select sum(count) as sumtotal from item where type = ?", {3}).empty());
    // A plain select without a match gives no rows at all, and callers get the same empty result
    // as for the aggregates above.
    EXPECT_TRUE(db().searchData("select count from item where id = ? and type = ?", {1, 1}).empty());

    // The two rows mirror each other: (NULL, 4) is lost because its first column is NULL, while
    // (2, NULL) survives with an empty `id`. Column order in a select therefore decides whether a
    // row is seen.
    db().insertData("insert into hero (seq, id) values (?, ?)", {nullptr, 4});
    db().insertData("insert into hero (seq, id) values (?, ?)", {2, nullptr});
    EXPECT_EQ(db().searchData("select seq, id from hero"), (DbRows{{{"seq", "2"}, {"id", ""}}}));
    // `max` skips NULLs, so the row that the plain select drops does not disturb the result of 2.
    EXPECT_EQ(db().searchData("select max(seq) as maxseq from hero"), (DbRows{{{"maxseq", "2"}}}));
    EXPECT_TRUE(lines_.empty());
}

TEST_F(DBUtilTest, UniqueViolationIsLoggedAndKeepsTheFirstRow) {
    db().createTable(kItemTable, "item");
    ASSERT_TRUE(db().insertData("insert into item (id,type,count) values(?, ?, ?)", {1, 1, 10}));
    EXPECT_FALSE(db().insertData("insert into item (id,type,count) values(?, ?, ?)", {1, 1, 99}));

    // The whole log is compared, so exactly one line is allowed. Code 19 is SQLITE_CONSTRAINT.
    EXPECT_EQ(lines_, std::vector<std::string>{
                          "插入记录失败，错误码:19，错误原因:UNIQUE constraint failed: item.id, item.type\n"});
    EXPECT_EQ(db().searchData("select count from item where id = ? and type = ?", {1, 1}), (DbRows{{{"count", "10"}}}));
}

TEST_F(DBUtilTest, EveryWriteIsCommittedWhenTheCallReturns) {
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    // A separate connection sees only committed data, so a write still held in an open transaction
    // would not show up here.
    RawConnection other(savePath(), defaultKey());
    // Each call queries again into a fresh vector; a missing row gives an empty one, which is how
    // the delete is recognised.
    auto seen = [&]() {
        std::vector<std::string> values;
        EXPECT_EQ(other.query("select count from macros where id = 14", &values), SQLITE_OK);
        return values;
    };

    ASSERT_TRUE(db().insertData("insert into macros (id,count) values(?, ?)", {14, 1}));
    EXPECT_EQ(seen(), std::vector<std::string>{"1"});
    ASSERT_TRUE(db().updateData("update macros set count = ? where id = ?", {2, 14}));
    EXPECT_EQ(seen(), std::vector<std::string>{"2"});
    ASSERT_TRUE(db().deleteData("delete from macros where id = ?", {14}));
    EXPECT_TRUE(seen().empty());
}

TEST_F(DBUtilTest, CreateTableRunsOnlyForAMissingTable) {
    const std::string statement = "create table macros(id integer PRIMARY KEY, count integer)";
    EXPECT_FALSE(db().isExistTableByName("macros"));
    db().createTable(statement, "macros");
    // SQLite would reject a repeated `create table` for an existing name, so the empty log below
    // shows that the statement was not run again.
    db().createTable(statement, "macros");
    EXPECT_TRUE(db().isExistTableByName("macros"));
    EXPECT_TRUE(lines_.empty());

    // The name is a bound value: quoting cannot widen the query.
    EXPECT_FALSE(db().isExistTableByName("x' or '1'='1"));
}

TEST_F(DBUtilTest, MalformedCallsAreLoggedAndWriteNothing) {
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    db().insertData("insert into macros (id,count) values(?, ?)", {1, 5});
    lines_.clear();

    struct Case {
        const char* what;
        std::string sql;
        std::vector<DbValue> params;
        const char* reasonPart;
    };
    // If the second or third statement took effect, count would become 9 or the row would vanish;
    // the final select checks for (1, 5).
    const std::vector<Case> cases = {
        {"too few values", "update macros set count = ? where id = ?", {9}, "takes 2 values, 1 given"},
        {"too many values", "update macros set count = 9", {1}, "takes 0 values, 1 given"},
        {"second statement", "update macros set count = 9; delete from macros", {}, "one statement per call"},
        {"syntax error", "update macros sett count = 9", {}, "syntax error"},
    };
    for (const Case& c : cases) {
        lines_.clear();
        EXPECT_FALSE(db().updateData(c.sql, c.params)) << c.what;
        ASSERT_EQ(lines_.size(), 1u) << c.what;
        // `rfind` with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(lines_[0].rfind("修改记录失败，错误码:", 0), 0u) << c.what << ": " << lines_[0];
        EXPECT_NE(lines_[0].find(c.reasonPart), std::string::npos) << c.what << ": " << lines_[0];
    }
    EXPECT_EQ(db().searchData("select id, count from macros"), (DbRows{{{"id", "1"}, {"count", "5"}}}));
}

TEST_F(DBUtilTest, GroupedWritesCommitTogetherOrNotAtAll) {
    db().createTable(
        "create table mapfog(mapid integer, fogpos integer, fogstatus integer, "
        "CONSTRAINT uc_fogpos UNIQUE (mapid, fogpos))",
        "mapfog");
    RawConnection other(savePath(), defaultKey());
    // `count(*)` gives one row even for an empty table, so `at(0)` throws only if the query itself
    // failed.
    auto otherCount = [&]() {
        std::vector<std::string> values;
        other.query("select count(*) from mapfog", &values);
        return values.at(0);
    };
    const std::string insert = "insert into mapfog (mapid, fogpos, fogstatus) values (?, ?, 1)";

    ASSERT_TRUE(db().beginTransaction());
    EXPECT_TRUE(db().insertData(insert, {1, 10}));
    EXPECT_TRUE(db().insertData(insert, {1, 11}));
    EXPECT_EQ(otherCount(), "0");  // not visible before the commit
    EXPECT_TRUE(db().comitTransaction(0));
    EXPECT_EQ(otherCount(), "2");

    // One failing write inside rolls the whole group back, nested levels included.
    ASSERT_TRUE(db().beginTransaction());
    EXPECT_TRUE(db().insertData(insert, {1, 12}));
    ASSERT_TRUE(db().beginTransaction());
    // (1, 10) was committed by the first group, so this breaks the unique constraint while (1, 12)
    // is still pending.
    EXPECT_FALSE(db().insertData(insert, {1, 10}));
    // Both levels ask to keep their work and both get false, because the failed insert has already
    // doomed the group. Each begin still needs its own end.
    EXPECT_FALSE(db().comitTransaction(0));
    EXPECT_FALSE(db().comitTransaction(0));
    EXPECT_EQ(otherCount(), "2");
    // Read through the writing connection, which would still see (1, 12) if it were merely
    // uncommitted.
    EXPECT_TRUE(db().searchData("select fogpos from mapfog where fogpos = ?", {12}).empty());

    // A caller can abandon a group itself.
    ASSERT_TRUE(db().beginTransaction());
    EXPECT_TRUE(db().insertData(insert, {1, 13}));
    // The result says whether the work was kept, so a requested rollback also answers false.
    EXPECT_FALSE(db().comitTransaction(1));
    EXPECT_EQ(otherCount(), "2");

    // A commit with nothing open is a caller error, logged.
    lines_.clear();
    EXPECT_FALSE(db().comitTransaction(0));
    EXPECT_TRUE(logged("提交事务记录失败，错误码:21，"));
}

// A refused savepoint fails alone: what it wrote goes and the enclosing transaction keeps the
// rest; a write that fails inside one takes the whole transaction down.
TEST_F(DBUtilTest, ARefusedSavepointRollsBackOnlyItsOwnWrites) {
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    const std::string insert = "insert into macros (id,count) values(?, ?)";
    ASSERT_TRUE(db().insertData(insert, {1, 1}));

    ASSERT_TRUE(db().beginTransaction());
    EXPECT_TRUE(db().insertData(insert, {2, 2}));
    ASSERT_TRUE(db().beginSavepoint());
    // Row 1 was committed before the transaction, so the refusal has to restore its old count of 1
    // as well as remove new rows.
    EXPECT_TRUE(db().updateData("update macros set count = ? where id = ?", {50, 1}));
    ASSERT_TRUE(db().beginSavepoint());  // kept inside the refused one: goes with it
    EXPECT_TRUE(db().insertData(insert, {3, 3}));
    // Keeping the inner savepoint only hands row 3 to the enclosing one; the refusal on the next
    // line drops it together with the update.
    EXPECT_TRUE(db().comitTransaction(0));
    EXPECT_FALSE(db().comitTransaction(1));
    // A new savepoint after a refused one shows that the transaction is still usable; row 5 is
    // kept by this level and then by the outer one.
    ASSERT_TRUE(db().beginSavepoint());
    EXPECT_TRUE(db().insertData(insert, {5, 5}));
    EXPECT_TRUE(db().comitTransaction(0));
    EXPECT_TRUE(db().comitTransaction(0));
    EXPECT_EQ(db().searchData("select id, count from macros order by id"),
              (DbRows{{{"id", "1"}, {"count", "1"}}, {{"id", "2"}, {"count", "2"}}, {{"id", "5"}, {"count", "5"}}}));

    ASSERT_TRUE(db().beginTransaction());
    EXPECT_TRUE(db().insertData(insert, {7, 7}));
    ASSERT_TRUE(db().beginSavepoint());
    lines_.clear();
    EXPECT_FALSE(db().insertData(insert, {2, 9}));  // UNIQUE
    EXPECT_FALSE(db().comitTransaction(0));
    // The outer level asks to keep row 7 and is refused too, since the failed insert inside the
    // savepoint ended the whole transaction.
    EXPECT_FALSE(db().comitTransaction(0));
    EXPECT_TRUE(db().searchData("select id from macros where id = 7").empty());

    // Outside a transaction a savepoint is a transaction of its own.
    ASSERT_TRUE(db().beginSavepoint());
    EXPECT_TRUE(db().insertData(insert, {6, 6}));
    EXPECT_FALSE(db().comitTransaction(1));
    EXPECT_TRUE(db().searchData("select id from macros where id = 6").empty());
}

TEST_F(DBUtilTest, SplicedStatementsBeyondTheCacheStillRun) {
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    // The ids are part of the SQL text, so each round brings two new statements, 1200 in all, and
    // none can reuse an earlier one.
    for (int id = 1; id <= 600; ++id) {
        ASSERT_TRUE(db().insertData("insert into macros (id,count) values(" + std::to_string(id) + ", " +
                                    std::to_string(id * 2) + ")"));
        ASSERT_EQ(db().searchData("select count from macros where id = " + std::to_string(id)),
                  (DbRows{{{"count", std::to_string(id * 2)}}}));
    }
    // The sum of 2 * id for 1 to 600 is 600 * 601 = 360600, so no insert was lost or repeated.
    EXPECT_EQ(db().searchData("select sum(count) as sumtotal from macros"), (DbRows{{{"sumtotal", "360600"}}}));
}

TEST_F(DBUtilTest, ChangingTheWritableDirectorySwitchesTheFile) {
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    db().insertData("insert into macros (id,count) values(?, ?)", {1, 1});

    const std::string second = dir_ + "second/";
    engine::FileService::instance().setWritablePath(second);
    // No close is asked for in between: the next call after the path change already has to work on
    // the other file, where the table does not exist.
    EXPECT_FALSE(db().isExistTableByName("macros"));
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    // Id 2 differs from the first file's id 1, so the last select can tell which file it reads.
    db().insertData("insert into macros (id,count) values(?, ?)", {2, 2});
    EXPECT_EQ(db().path(), second + DBUtil::kFileName);

    engine::FileService::instance().setWritablePath(dir_);
    EXPECT_EQ(db().searchData("select id from macros"), (DbRows{{{"id", "1"}}}));
}

}  // namespace
}  // namespace save_test
