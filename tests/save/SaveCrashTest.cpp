#include "SaveTestSupport.h"
#include "support/SyncCountingVfs.h"

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace save_test {
namespace {

class SaveCrashTest : public SaveTest {};

// A child runs `writeOne(id)` for id = 1, 2, ... and reports each acknowledged id through a pipe;
// the parent kills it (SIGKILL) once `count` were acknowledged, while it is writing the next ones.
// Answers the last acknowledged id.
int killWriterAfter(int count, const std::function<bool(int)>& writeOne) {
    int pipeFds[2];
    EXPECT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    EXPECT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        for (int id = 1; id <= 100000; ++id) {
            if (!writeOne(id)) {
                _exit(3);
            }
            if (write(pipeFds[1], &id, sizeof id) != sizeof id) {
                _exit(4);
            }
        }
        _exit(0);
    }

    close(pipeFds[1]);
    int acknowledged = 0;
    while (acknowledged < count) {
        int id = 0;
        if (read(pipeFds[0], &id, sizeof id) != static_cast<ssize_t>(sizeof id)) {
            ADD_FAILURE() << "the writer stopped reporting";
            break;
        }
        acknowledged = id;
    }
    kill(child, SIGKILL);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    close(pipeFds[0]);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with status " << status;
    return acknowledged;
}

// Every acknowledged write must be in the save, and the save must open.
TEST_F(SaveCrashTest, AKilledWriterLosesNothingAcknowledged) {
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    // Routine writes, as the game makes them: appended to the log, not synced. A kill keeps the
    // operating system's buffers, so none of them may be lost.
    ASSERT_EQ(db().searchData("PRAGMA journal_mode"), (DbRows{{{"journal_mode", "wal"}}}));
    ASSERT_EQ(db().searchData("PRAGMA synchronous"), (DbRows{{{"synchronous", "1"}}}));
    db().closeDB();  // a connection must not cross fork()

    const int acknowledged = killWriterAfter(40, [](int id) {
        return DBUtil::getInstance()->insertData("insert into macros (id,count) values(?, ?)", {id, id * 10});
    });

    ASSERT_TRUE(db().openDBWithName(DBUtil::kFileName)) << db().openError();
    const DbRows rows = db().searchData("select id, count from macros where id <= ? order by id", {acknowledged});
    ASSERT_EQ(rows.size(), static_cast<size_t>(acknowledged));
    for (int id = 1; id <= acknowledged; ++id) {
        EXPECT_EQ(rows[id - 1], (DbRow{{"id", std::to_string(id)}, {"count", std::to_string(id * 10)}}));
    }
    // Whatever was in progress is either whole or absent.
    for (const DbRow& row : db().searchData("select id, count from macros where id > ?", {acknowledged})) {
        EXPECT_EQ(row.at("count"), std::to_string(std::stoi(row.at("id")) * 10));
    }
}

// Transactions with savepoints inside, as the once-a-second pass writes them: a kept savepoint
// and a refused one in each. After the kill every acknowledged transaction is there with what its
// kept savepoint wrote, nothing of a refused one is, and every later one is whole or absent.
TEST_F(SaveCrashTest, AKilledWriterOfNestedRulesKeepsEachTransactionWhole) {
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    db().closeDB();

    const std::string insert = "insert into macros (id,count) values(?, ?)";
    const int acknowledged = killWriterAfter(40, [&](int id) {
        DBUtil* save = DBUtil::getInstance();
        bool written = save->beginTransaction() && save->insertData(insert, {id * 3, 1});
        written =
            written && save->beginSavepoint() && save->insertData(insert, {id * 3 + 1, 2}) && save->comitTransaction(0);
        if (written && save->beginSavepoint()) {
            save->insertData(insert, {id * 3 + 2, 3});
            written = !save->comitTransaction(1);
        }
        return save->comitTransaction(written ? 0 : 1) && written;
    });

    ASSERT_TRUE(db().openDBWithName(DBUtil::kFileName)) << db().openError();
    EXPECT_TRUE(db().searchData("select id from macros where count = 3").empty());
    const DbRows rows = db().searchData("select id, count from macros order by id");
    ASSERT_GE(rows.size(), static_cast<size_t>(2 * acknowledged));
    ASSERT_EQ(rows.size() % 2, 0u) << "a transaction was kept in part";
    for (size_t i = 0; i < rows.size(); ++i) {
        const int id = static_cast<int>(i / 2) + 1;
        const int count = static_cast<int>(i % 2) + 1;
        EXPECT_EQ(rows[i], (DbRow{{"id", std::to_string(id * 3 + count - 1)}, {"count", std::to_string(count)}}));
    }
}

// A power cut keeps only what reached the disk: routine commits wait for no sync, a commit that
// moves money is synced before the call that asked for it returns, once per transaction.
TEST_F(SaveCrashTest, OnlyMoneyCommitsWaitForTheDisk) {
    db().closeDB();
    test_support::SyncCountingVfs disk;
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    disk.clear();

    for (int id = 1; id <= 20; ++id) {
        ASSERT_TRUE(db().insertData("insert into macros (id,count) values(?, ?)", {id, id}));
    }
    EXPECT_EQ(disk.logSyncs(), 0);

    ASSERT_TRUE(db().updateData("update macros set count = ? where id = ?", {500, 1}));
    EXPECT_TRUE(db().requireFullSync());
    EXPECT_EQ(disk.logSyncs(), 1);

    disk.clear();
    ASSERT_TRUE(db().beginTransaction());
    ASSERT_TRUE(db().updateData("update macros set count = ? where id = ?", {400, 2}));
    EXPECT_TRUE(db().requireFullSync());
    ASSERT_TRUE(db().beginTransaction());
    EXPECT_TRUE(db().requireFullSync());
    ASSERT_TRUE(db().comitTransaction(0));
    EXPECT_EQ(disk.logSyncs(), 0) << "synced before the outermost commit";
    ASSERT_TRUE(db().comitTransaction(0));
    EXPECT_EQ(disk.logSyncs(), 1);

    // A rolled-back money rule leaves nothing to sync, and the next routine write asks for none.
    disk.clear();
    ASSERT_TRUE(db().beginTransaction());
    db().requireFullSync();
    EXPECT_FALSE(db().comitTransaction(1));
    ASSERT_TRUE(db().updateData("update macros set count = ? where id = ?", {7, 3}));
    EXPECT_EQ(disk.logSyncs(), 0);
    EXPECT_EQ(disk.databaseSyncs(), 0);

    // A money write in a refused savepoint asks for no sync; one in a kept savepoint is synced
    // once, at the outermost commit.
    const std::string update = "update macros set count = ? where id = ?";
    disk.clear();
    ASSERT_TRUE(db().beginTransaction());
    ASSERT_TRUE(db().beginSavepoint());
    ASSERT_TRUE(db().updateData(update, {9, 4}));
    db().requireFullSync();
    EXPECT_FALSE(db().comitTransaction(1));
    ASSERT_TRUE(db().updateData(update, {10, 5}));
    ASSERT_TRUE(db().comitTransaction(0));
    EXPECT_EQ(disk.logSyncs(), 0);

    ASSERT_TRUE(db().beginTransaction());
    ASSERT_TRUE(db().beginSavepoint());
    ASSERT_TRUE(db().updateData(update, {11, 6}));
    db().requireFullSync();
    ASSERT_TRUE(db().comitTransaction(0));
    EXPECT_EQ(disk.logSyncs(), 0);
    ASSERT_TRUE(db().comitTransaction(0));
    EXPECT_EQ(disk.logSyncs(), 1);
    db().closeDB();  // before the counting layer goes
}

}  // namespace
}  // namespace save_test
