#include "SaveTestSupport.h"
#include "support/SyncCountingVfs.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace save_test {
namespace {

class SaveCrashTest : public SaveTest {};

// A child writes counters one by one and reports each acknowledged write through a pipe; the
// parent kills it (SIGKILL) while it is writing the next ones. Every acknowledged write must be
// in the save, and the save must open.
TEST_F(SaveCrashTest, AKilledWriterLosesNothingAcknowledged) {
    constexpr int kAcknowledgedBeforeKill = 40;
    db().createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
    // Routine writes, as the game makes them: appended to the log, not synced. A kill keeps the
    // operating system's buffers, so none of them may be lost.
    ASSERT_EQ(db().searchData("PRAGMA journal_mode"), (DbRows{{{"journal_mode", "wal"}}}));
    ASSERT_EQ(db().searchData("PRAGMA synchronous"), (DbRows{{{"synchronous", "1"}}}));
    db().closeDB();  // a connection must not cross fork()

    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        for (int id = 1; id <= 100000; ++id) {
            if (!DBUtil::getInstance()->insertData("insert into macros (id,count) values(?, ?)", {id, id * 10})) {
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
    while (acknowledged < kAcknowledgedBeforeKill) {
        int id = 0;
        ASSERT_EQ(read(pipeFds[0], &id, sizeof id), static_cast<ssize_t>(sizeof id));
        acknowledged = id;
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with status " << status;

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
    db().closeDB();  // before the counting layer goes
}

}  // namespace
}  // namespace save_test
