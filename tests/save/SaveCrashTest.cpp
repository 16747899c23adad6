#include "SaveTestSupport.h"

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
    // A kill keeps the operating system's buffers: only these settings make the test mean a
    // power cut too.
    ASSERT_EQ(db().searchData("PRAGMA journal_mode"), (DbRows{{{"journal_mode", "wal"}}}));
    ASSERT_EQ(db().searchData("PRAGMA synchronous"), (DbRows{{{"synchronous", "2"}}}));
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

}  // namespace
}  // namespace save_test
