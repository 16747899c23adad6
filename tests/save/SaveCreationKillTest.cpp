// A process killed at every write of a first launch's save creation leaves no save or one that
// the save tool opens read-only, never a hot rollback journal.
#include "SaveTestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

namespace save_test {
namespace {

// A file-system layer over the default one that ends the process (as a kill would) before its
// `limit`-th change of a file: a write, a truncation, a sync or a deletion.
struct KillingVfs {
    // SQLite calls the layer through plain function pointers, which cannot carry captures, so the
    // state is static. It is set only in the forked child, so each run starts from the parent's
    // untouched copy.
    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_vfs vfs{};
    // An `iVersion` of 0 marks the table as not yet filled; the first successful open fills it.
    static inline sqlite3_io_methods methods{};
    // One counter serves all files opened through the layer, so the limit can fall on the
    // database, a journal or the log.
    static inline int changes = 0;
    static inline int limit = 0;

    // SQLite allocates one block per file and sees only its start, so `base` must stay the first
    // member. The real layer's file object follows directly after this struct, which is where
    // `this + 1` points.
    struct File {
        sqlite3_file base;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static sqlite3_file* inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->real(); }

    // Leaves before the change reaches the real layer. With a limit of 3, changes 1 and 2 are on
    // file and the third never happens. `_exit` runs no destructors or exit handlers, so nothing
    // gets closed or tidied up.
    static void change() {
        if (++changes == limit) {
            _exit(0);
        }
    }

    static int open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* wrapper = reinterpret_cast<File*>(file);
        // SQLite calls `xClose` on a file whose `pMethods` is set, even after a failed open, so it
        // stays null until the real open has succeeded.
        wrapper->base.pMethods = nullptr;
        const int rc = real->xOpen(real, name, wrapper->real(), flags, outFlags);
        if (rc == SQLITE_OK && wrapper->real()->pMethods != nullptr) {
            if (methods.iVersion == 0) {
                // Copying the real table keeps its version number, which tells SQLite which of the
                // optional methods exist. The overrides then look up the real methods per file
                // through `inner`.
                methods = *wrapper->real()->pMethods;
                methods.xClose = [](sqlite3_file* f) { return inner(f)->pMethods->xClose(inner(f)); };
                methods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 at) {
                    return inner(f)->pMethods->xRead(inner(f), b, n, at);
                };
                methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
                    change();
                    return inner(f)->pMethods->xWrite(inner(f), b, n, at);
                };
                methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
                    change();
                    return inner(f)->pMethods->xTruncate(inner(f), size);
                };
                methods.xSync = [](sqlite3_file* f, int flags) {
                    change();
                    return inner(f)->pMethods->xSync(inner(f), flags);
                };
                methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
                    return inner(f)->pMethods->xFileSize(inner(f), size);
                };
                methods.xLock = [](sqlite3_file* f, int lock) { return inner(f)->pMethods->xLock(inner(f), lock); };
                methods.xUnlock = [](sqlite3_file* f, int lock) { return inner(f)->pMethods->xUnlock(inner(f), lock); };
                methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
                    return inner(f)->pMethods->xCheckReservedLock(inner(f), out);
                };
                methods.xFileControl = [](sqlite3_file* f, int op, void* arg) {
                    return inner(f)->pMethods->xFileControl(inner(f), op, arg);
                };
                methods.xSectorSize = [](sqlite3_file* f) { return inner(f)->pMethods->xSectorSize(inner(f)); };
                methods.xDeviceCharacteristics = [](sqlite3_file* f) {
                    return inner(f)->pMethods->xDeviceCharacteristics(inner(f));
                };
                // Shared-memory calls pass through uncounted, like reads and locks, so the limit
                // moves only over the four kinds of file change.
                methods.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
                    return inner(f)->pMethods->xShmMap(inner(f), region, size, extend, out);
                };
                methods.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
                    return inner(f)->pMethods->xShmLock(inner(f), offset, n, flags);
                };
                methods.xShmBarrier = [](sqlite3_file* f) { inner(f)->pMethods->xShmBarrier(inner(f)); };
                methods.xShmUnmap = [](sqlite3_file* f, int remove) {
                    return inner(f)->pMethods->xShmUnmap(inner(f), remove);
                };
                methods.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
                    return inner(f)->pMethods->xFetch(inner(f), at, n, out);
                };
                methods.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* p) {
                    return inner(f)->pMethods->xUnfetch(inner(f), at, p);
                };
            }
            wrapper->base.pMethods = &methods;
        }
        return rc;
    }

    static void install(int killAt) {
        real = sqlite3_vfs_find(nullptr);
        // The copy keeps the default layer's other functions and its private data; only the name,
        // file size, open and delete are replaced.
        vfs = *real;
        vfs.zName = "killing";
        // Room for the wrapper and, behind it, the real layer's own file object; without the sum
        // the real open would write past the block.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        vfs.xOpen = open;
        vfs.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
            change();
            return real->xDelete(real, name, syncDir);
        };
        limit = killAt;
        // The 1 makes this the default layer, so connections that name no layer use it. It has to
        // be registered before the save is opened.
        sqlite3_vfs_register(&vfs, 1);
    }
};

class SaveCreationKillTest : public SaveTest {};

TEST_F(SaveCreationKillTest, AKillAtAnyWriteOfTheCreationLeavesNoSaveOrAWholeOne) {
    db().closeDB();  // a connection must not cross fork()
    int wholeRuns = 0;
    // Each round moves the kill one change later. If the creation makes N changes, rounds 1 to N
    // are cut short and round N + 1 finishes, which ends the loop; 400 only bounds it.
    for (int killAt = 1; killAt < 400 && wholeRuns == 0; ++killAt) {
        SCOPED_TRACE("killed before file change " + std::to_string(killAt));
        // Every round needs an empty directory, or the child would open the previous round's save
        // instead of creating one.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KillingVfs::install(killAt);
            // What a first launch does: open a new save, then create its tables and rows in one
            // transaction.
            DBUtil* save = DBUtil::getInstance();
            // The exit status tells the parent what happened: 0 for a kill at the limit, 1 for a
            // finished creation, 2 for a failed open or begin, 3 for a failed commit.
            if (!save->openDBWithName(DBUtil::kFileName) || !save->beginTransaction()) {
                _exit(2);
            }
            save->createTable("create table macros(id integer PRIMARY KEY, count integer)", "macros");
            for (int id = 1; id <= 50; ++id) {
                save->insertData("insert into macros (id,count) values(?, ?)", {id, id});
            }
            _exit(save->comitTransaction(0) ? 1 : 3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The simulated kill is a normal exit, so an end by signal means the child crashed.
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_NE(WEXITSTATUS(status), 2) << "the save did not open";
        ASSERT_NE(WEXITSTATUS(status), 3) << "the creation did not commit";
        wholeRuns += WEXITSTATUS(status) == 1;

        const std::string save = savePath();
        // A kill before the file appeared is a valid outcome with nothing to open.
        if (!std::filesystem::exists(save)) {
            continue;
        }
        // A leftover journal may have to be rolled back before reading, which needs write access
        // that a read-only opener lacks.
        EXPECT_FALSE(std::filesystem::exists(save + "-journal"));
        std::string error;
        int code = 0;
        sqlite3* reader = DBUtil::openVerified(save, true, error, code);
        ASSERT_NE(reader, nullptr) << error;
        sqlite3_close(reader);
    }
    EXPECT_EQ(wholeRuns, 1) << "the creation never finished";
}

}  // namespace
}  // namespace save_test
