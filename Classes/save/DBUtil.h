// The save database: the encrypted SQLite file "gamedb" in the writable directory.
//
// One SQLCipher connection, opened and keyed on first use and kept until closeDB(). Statements
// are prepared once and cached by their text; values go through '?' placeholders and are never
// spliced into the text. Each write runs in its own transaction, committed before the call
// returns. The save keeps a write-ahead log; closeDB() and checkpoint() write it back into
// "gamedb", so after an orderly end the save is that one file.
//
// Durability by kind of write: routine commits (counters, stocks, the heartbeat, fog,
// positions) are appended to the log without waiting for the disk (synchronous = NORMAL): a
// killed process loses nothing, a power cut may roll back the last moments but never corrupts
// the save. A write that moves money (a purchase's grant, an order kept or removed, a gem
// payment) calls requireFullSync(): its commit reaches the disk before the rule returns. Failures are logged and swallowed: readers return the rows collected so far, writers
// return false, and a commit that fails (disk full, I/O error) is also reported to the write
// failure handler.
//
// The cipher parameters are pinned on every open (those of the saves written so far), so a
// library with other defaults still reads them.
//
// A file that cannot be read with the key (wrong key, not a database, damaged) is reported when
// it is opened and closed without a checkpoint, leaving every file of the save as it was; from
// then on every operation is refused and the file is never written, so a damaged save is never
// replaced by a new game. openError() tells the reason.
//
// Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class SaveKeyAhead;

// A value bound to one '?' placeholder: integer, real, text or NULL.
class DbValue {
public:
    using Storage = std::variant<std::monostate, int64_t, double, std::string>;

    DbValue() = default;
    DbValue(std::nullptr_t) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    DbValue(T number) : value_(static_cast<int64_t>(number)) {}
    template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    DbValue(T number) : value_(static_cast<double>(number)) {}
    // A null pointer binds NULL.
    DbValue(const char* text) {
        if (text != nullptr) {
            value_ = std::string(text);
        }
    }
    DbValue(std::string text) : value_(std::move(text)) {}
    DbValue(std::string_view text) : value_(std::string(text)) {}

    const Storage& storage() const { return value_; }
    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }

private:
    Storage value_;
};

// One result row: column name as named in the statement ("maxseq" for "max(seq) as maxseq") ->
// value as text. A row whose first column is NULL is dropped; a NULL in a later column is "".
using DbRow = std::map<std::string, std::string>;
using DbRows = std::vector<DbRow>;

class DBUtil {
public:
    static constexpr const char* kFileName = "gamedb";
    static constexpr const char* kKeyEnvironment = "BRENMARCH_DB_KEY";
    // The format of every save written so far (SQLCipher 3's defaults), given explicitly after
    // the key so that a library with other defaults reads and writes the same files. A library
    // that does not know a setting ignores it.
    static constexpr int kKdfIterations = 64000;  // PBKDF2-HMAC-SHA1
    static constexpr int kCipherPageSize = 1024;
    // The pragmas that pin that format.
    static std::string cipherParameters() {
        return "PRAGMA cipher_page_size = " + std::to_string(kCipherPageSize) +
               ";PRAGMA kdf_iter = " + std::to_string(kKdfIterations) +
               ";PRAGMA cipher_use_hmac = ON;PRAGMA cipher_hmac_algorithm = HMAC_SHA1;"
               "PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA1;";
    }
    static constexpr const char* kKeySetting = "dbKey";

    static DBUtil* getInstance();

    // The save key: environment BRENMARCH_DB_KEY when set and non-empty, else the settings-store
    // text "dbKey" when non-empty, else the build's default. The game and savetool both use it.
    static std::string databaseKey();

    // Opens `path`, gives it databaseKey() and checks that the whole file reads, first through a
    // read-only connection (which never folds the log into the file). On failure returns nullptr
    // and fills `error` (path and SQLite's reason) and `code` (SQLite result code); the file and
    // its log are left byte for byte as they were and no -wal or -shm is left that was not there.
    // `readOnly` never creates or writes anything; a rollback journal left by a killed run is then
    // reported with how to recover. Writable connections run with a write-ahead log and routine
    // commits at synchronous = NORMAL, or are refused.
    static sqlite3* openVerified(const std::string& path, bool readOnly, std::string& error, int& code);

    // Starts deriving the key of writable directory + `name` on a thread, so that the rest of a
    // launch runs beside the derivation; the next open of that file takes the key from it.
    void deriveKeyAhead(const std::string& name);

    // Opens writable directory + `name` (kFileName for the game). Every operation calls it with
    // the last name on first use and again when the writable directory has changed. True when
    // the save is usable.
    bool openDBWithName(const std::string& name);
    // Closes the connection (rolling back an unfinished transaction; the write-ahead log is
    // written back into the file and removed), drops the cached statements and forgets an open
    // error: the next operation opens the file again.
    void closeDB();
    // Writes the write-ahead log back into the file and empties it, keeping the connection (the
    // game going to the background). True when the file holds every commit (a closed save does);
    // false, logged, when it failed.
    bool checkpoint();

    // Called with SQLite's reason whenever a transaction that should have committed did not
    // (nothing of it was saved). Empty: failures are only logged.
    void setWriteFailureHandler(std::function<void(const std::string& reason)> handler);

    // "" while the save is usable (or not yet opened); otherwise why it was refused.
    const std::string& openError() const { return openError_; }
    // Writable directory + the database name: the file the next operation uses.
    std::string path() const;

    // Runs `statement` unless a table called `name` exists.
    void createTable(const std::string& statement, const std::string& name);
    bool isExistTableByName(const std::string& name);

    // One statement with '?' placeholders and exactly as many values. True when it ran and was
    // committed (or joined the open transaction, see beginTransaction).
    bool insertData(const std::string& sql, std::initializer_list<DbValue> params = {});
    bool insertData(const std::string& sql, const std::vector<DbValue>& params);
    bool updateData(const std::string& sql, std::initializer_list<DbValue> params = {});
    bool updateData(const std::string& sql, const std::vector<DbValue>& params);
    bool deleteData(const std::string& sql, std::initializer_list<DbValue> params = {});
    bool deleteData(const std::string& sql, const std::vector<DbValue>& params);

    DbRows searchData(const std::string& sql, std::initializer_list<DbValue> params = {});
    DbRows searchData(const std::string& sql, const std::vector<DbValue>& params);

    // Groups several writes into one transaction (a bulk insert): writes between the two calls
    // join it instead of committing on their own; calls nest. comitTransaction(failed) closes the
    // innermost level: the outermost commits, or rolls everything back when `failed` was non-zero
    // at any joined level or any write inside failed. True when it committed (or, nested, when
    // nothing has failed so far).
    bool beginTransaction();
    // A level that can be refused alone (a rule inside a larger one): outside a transaction it
    // begins one; inside, a savepoint. Closed with `failed` non-zero, only what was written since
    // it began is rolled back and the enclosing level goes on; a write that failed inside it
    // fails the enclosing levels too; closed successfully it joins the enclosing one.
    bool beginSavepoint();
    bool comitTransaction(int failed);
    // Transactions that changed rows, committed since the process started (benchmarks and tests
    // count them).
    long long commitCount() const { return commits_; }

    // Money: inside a transaction, its outermost commit waits until the log is on the disk;
    // outside one, the commits made so far reach the disk now. False (logged) when the sync
    // failed; what was committed stays committed.
    bool requireFullSync();

private:
    DBUtil();
    ~DBUtil();
    DBUtil(const DBUtil&) = delete;
    DBUtil& operator=(const DBUtil&) = delete;

    bool ensureOpen(const char* failureMessage);
    bool write(const char* failureMessage, const std::string& sql, const DbValue* params, size_t count);
    DbRows search(const std::string& sql, const DbValue* params, size_t count);
    // The cached statement for `sql`, reset and bound; nullptr (logged) when it cannot be.
    sqlite3_stmt* prepare(const char* failureMessage, const std::string& sql, const DbValue* params, size_t count);
    // One cached statement without values, run to its end.
    bool runCached(const char* failureMessage, const std::string& sql);
    bool beginLevel(bool savepoint);
    bool closeSavepoint(bool failed);
    bool closeOutermost(bool failed, bool fullSync);
    bool syncLog();
    void logFailure(const char* failureMessage, int code, const std::string& reason) const;
    void reportWriteFailure(const std::string& reason) const;

    sqlite3* db_ = nullptr;
    std::string name_ = kFileName;
    std::string openPath_;
    std::string openError_;
    int openCode_ = 0;
    std::unordered_map<std::string, sqlite3_stmt*> statements_;
    // One entry per open level, innermost last.
    struct Level {
        bool savepoint = false;
        bool failed = false;
        bool fullSync = false;  // a money write inside asked for a synced commit
    };
    std::vector<Level> levels_;
    long long commits_ = 0;
    int changesAtBegin_ = 0;
    std::unique_ptr<SaveKeyAhead> keyAhead_;
    std::function<void(const std::string&)> writeFailureHandler_;
};
