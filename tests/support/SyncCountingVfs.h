// Counts the syncs SQLite asks of the disk: a file system layer installed as the default over the
// real one while the object lives, forwarding every call and counting xSync on write-ahead logs
// and on database files. Connections opened before it keep the layer they were opened with, so
// tests close the save first.
#pragma once

#include <sqlcipher/sqlite3.h>

#include <cstring>

namespace test_support {

// Registers a copy of the default VFS whose open() places a small File header in front of the real
// layer's file object. SQLite then calls through methods_, whose entries find the real object
// behind the header and forward to it, with xSync adding to a counter on the way. The files opened
// through one object share its method table and counters, so their connections must be closed
// before it is destroyed. The destructor makes the real layer the default again.
class SyncCountingVfs {
public:
    SyncCountingVfs() {
        // Looked up before registering, while the default is still the layer to forward to.
        real_ = sqlite3_vfs_find(nullptr);
        vfs_ = *real_;
        // SQLite allocates this many bytes for each file it opens, so the size must cover the
        // header and the real layer's object behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        vfs_.zName = "sync-counting";
        vfs_.pAppData = this;
        vfs_.xOpen = &SyncCountingVfs::open;
        // The 1 makes this layer the default, which connections opened without naming a VFS will
        // use.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~SyncCountingVfs() {
        // Unregistering the default lets SQLite pick any other registered layer, so the real one
        // is then named explicitly.
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(real_, 1);
    }
    SyncCountingVfs(const SyncCountingVfs&) = delete;
    SyncCountingVfs& operator=(const SyncCountingVfs&) = delete;

    // Both counts run from construction or the last clear().
    int logSyncs() const { return logSyncs_; }
    int databaseSyncs() const { return databaseSyncs_; }
    void clear() { logSyncs_ = databaseSyncs_ = 0; }

private:
    struct File {
        sqlite3_file base;
        SyncCountingVfs* owner;
        int* counter;  // nullptr: syncs of this file are not counted
        // The real layer's object starts directly after this header, in the same allocation.
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File* fileOf(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<SyncCountingVfs*>(vfs->pAppData);
        File* wrapped = fileOf(file);
        // Zeroing leaves base.pMethods null, which tells SQLite not to call xClose if the open
        // fails early, and leaves the counter null for journals and temporary files.
        std::memset(wrapped, 0, sizeof(File));
        wrapped->owner = self;
        if ((flags & SQLITE_OPEN_WAL) != 0) {
            wrapped->counter = &self->logSyncs_;
        } else if ((flags & SQLITE_OPEN_MAIN_DB) != 0) {
            wrapped->counter = &self->databaseSyncs_;
        }
        // The real layer gets its own VFS pointer, since pAppData in the copy now points at this
        // object.
        const int rc = self->real_->xOpen(self->real_, name, wrapped->real(), flags, outFlags);
        // A null table means there is nothing to close. If the real open fails but sets one,
        // SQLite still calls xClose, so the wrapper is completed below and the error code passed
        // on.
        if (wrapped->real()->pMethods == nullptr) {
            return rc;
        }
        // Copying keeps iVersion, which tells SQLite which of the later entries it may call. Each
        // open refills the shared table, and the forwarders hold no state: they reach the file
        // through their argument.
        self->methods_ = *wrapped->real()->pMethods;
        self->methods_.xClose = [](sqlite3_file* f) { return fileOf(f)->real()->pMethods->xClose(fileOf(f)->real()); };
        self->methods_.xRead = [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
            return fileOf(f)->real()->pMethods->xRead(fileOf(f)->real(), data, amount, offset);
        };
        self->methods_.xWrite = [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
            return fileOf(f)->real()->pMethods->xWrite(fileOf(f)->real(), data, amount, offset);
        };
        self->methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return fileOf(f)->real()->pMethods->xTruncate(fileOf(f)->real(), size);
        };
        self->methods_.xSync = [](sqlite3_file* f, int syncFlags) {
            // Counted before forwarding, so a sync that fails is counted too.
            if (fileOf(f)->counter != nullptr) {
                ++*fileOf(f)->counter;
            }
            return fileOf(f)->real()->pMethods->xSync(fileOf(f)->real(), syncFlags);
        };
        self->methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return fileOf(f)->real()->pMethods->xFileSize(fileOf(f)->real(), size);
        };
        self->methods_.xLock = [](sqlite3_file* f, int level) {
            return fileOf(f)->real()->pMethods->xLock(fileOf(f)->real(), level);
        };
        self->methods_.xUnlock = [](sqlite3_file* f, int level) {
            return fileOf(f)->real()->pMethods->xUnlock(fileOf(f)->real(), level);
        };
        self->methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return fileOf(f)->real()->pMethods->xCheckReservedLock(fileOf(f)->real(), out);
        };
        self->methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return fileOf(f)->real()->pMethods->xFileControl(fileOf(f)->real(), op, arg);
        };
        self->methods_.xSectorSize = [](sqlite3_file* f) {
            return fileOf(f)->real()->pMethods->xSectorSize(fileOf(f)->real());
        };
        self->methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return fileOf(f)->real()->pMethods->xDeviceCharacteristics(fileOf(f)->real());
        };
        self->methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return fileOf(f)->real()->pMethods->xShmMap(fileOf(f)->real(), page, size, extend, out);
        };
        self->methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return fileOf(f)->real()->pMethods->xShmLock(fileOf(f)->real(), offset, n, flags);
        };
        self->methods_.xShmBarrier = [](sqlite3_file* f) {
            fileOf(f)->real()->pMethods->xShmBarrier(fileOf(f)->real());
        };
        self->methods_.xShmUnmap = [](sqlite3_file* f, int deleteFlag) {
            return fileOf(f)->real()->pMethods->xShmUnmap(fileOf(f)->real(), deleteFlag);
        };
        self->methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
            return fileOf(f)->real()->pMethods->xFetch(fileOf(f)->real(), offset, amount, out);
        };
        self->methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return fileOf(f)->real()->pMethods->xUnfetch(fileOf(f)->real(), offset, page);
        };
        wrapped->base.pMethods = &self->methods_;
        return rc;
    }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    // Open files point into this table, so it must stay at the same address while they are in use.
    sqlite3_io_methods methods_{};
    int logSyncs_ = 0;
    int databaseSyncs_ = 0;
};

}  // namespace test_support
