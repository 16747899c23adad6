#include "save/DBUtil.h"

#include <cstdlib>
#include <filesystem>

#include <sqlcipher/sqlite3.h>

#include "BuildSettings.h"
#include "engine/base/Log.h"
#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "save/SaveKey.h"

namespace {

constexpr const char* kOpenFailed = "打开数据库失败，错误码:%d，错误原因:%s\n";
constexpr const char* kBeginFailed = "开始事务记录失败，错误码:%d，错误原因:%s\n";
constexpr const char* kCommitFailed = "提交事务记录失败，错误码:%d，错误原因:%s\n";
constexpr const char* kRollbackFailed = "回滚事务记录失败，错误码:%d，错误原因:%s\n";
constexpr const char* kUpdateFailed = "修改记录失败，错误码:%d，错误原因:%s\n";
constexpr const char* kDeleteFailed = "删除记录失败，错误码:%d，错误原因:%s\n";
constexpr const char* kInsertFailed = "插入记录失败，错误码:%d，错误原因:%s\n";
constexpr const char* kExistFailed = "查询表是否存在失败，错误码:%d，错误原因:%s\n";
constexpr const char* kCreateFailed = "创建表失败，错误码:%d，错误原因:%s\n";
constexpr const char* kSelectFailed = "查询失败，错误码:%d，错误原因:%s\n";
constexpr const char* kCheckpointFailed = "save checkpoint failed, code %d: %s\n";
constexpr const char* kCloseFailed = "closing the save failed, code %d: %s\n";

// Statements are cached by their text; callers that splice values into the text would otherwise
// grow the cache without bound.
constexpr size_t kMaxCachedStatements = 256;

// Lets the save tool read while the game writes, and the reverse.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSyncFailed = "syncing the save failed, code %d: %s\n";

// What "PRAGMA synchronous" answers for NORMAL.
constexpr const char* kSynchronousNormal = "1";

bool fileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

void removeIfCreated(const std::string& path, bool existedBefore) {
    if (!existedBefore) {
        std::error_code error;
        std::filesystem::remove(path, error);
    }
}

// Failures of the storage itself, as opposed to a refused statement (a UNIQUE violation).
bool isStorageFailure(int code) {
    switch (code & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PROTOCOL: return true;
        default: return false;
    }
}

std::string failureText(const std::string& path, int code, const std::string& reason) {
    std::string text = path + ": " + reason;
    if (code == SQLITE_NOTADB) {
        text += " (wrong key, or not a save database)";
    }
    return text;
}

// Opens `path` with `flags`, gives it the key and pins the cipher parameters; nothing is read.
// `key` is the passphrase or a raw key (see saveKeyFor).
sqlite3* openKeyed(const std::string& path, int flags, const std::string& key, std::string& error, int& code) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        rc = sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    }
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db, DBUtil::cipherParameters().c_str(), nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        code = rc;
        error = failureText(path, rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Reading every page proves both the key and the file; nothing is written.
bool readsWhole(sqlite3* db, const std::string& path, std::string& error, int& code) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    std::string firstProblem;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
            const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            const std::string text = line != nullptr ? line : "";
            if (text != "ok" && firstProblem.empty()) {
                firstProblem = text;
            }
        }
        rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    const std::string reason = sqlite3_errmsg(db);
    sqlite3_finalize(check);
    if (rc != SQLITE_OK) {
        code = rc;
        error = failureText(path, rc, reason);
        return false;
    }
    if (!firstProblem.empty()) {
        code = SQLITE_CORRUPT;
        error = failureText(path, code, "database disk image is malformed: " + firstProblem);
        return false;
    }
    return true;
}

// The first column of the pragma's single row, as text ("" when it gave none).
std::string pragmaAnswer(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    std::string answer;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        answer = text != nullptr ? text : "";
    }
    sqlite3_finalize(statement);
    return answer;
}

// The write-ahead log's file, once the connection has written through it; nullptr before.
sqlite3_file* logFile(sqlite3* db) {
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &file) != SQLITE_OK || file == nullptr ||
        file->pMethods == nullptr) {
        return nullptr;
    }
    return file;
}

// One append per commit, synced only at checkpoints (routine writes) or on request (money, see
// DBUtil::requireFullSync): a killed process keeps every commit, a power cut at most rolls back
// the last routine ones. The database may refuse either setting (a file system without shared
// memory); then the save is not used rather than used without the promise.
bool makeDurable(sqlite3* db, const std::string& path, std::string& error, int& code) {
    const std::string mode = pragmaAnswer(db, "PRAGMA journal_mode = WAL");
    sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    const std::string sync = pragmaAnswer(db, "PRAGMA synchronous");
    if (mode == "wal" && sync == kSynchronousNormal) {
        return true;
    }
    code = SQLITE_CANTOPEN;
    error = failureText(path, code,
                        "the save cannot be written safely (journal mode '" + mode + "', synchronous '" + sync +
                            "'; needs 'wal' and " + kSynchronousNormal + ")");
    return false;
}

// A new save is built under this suffix and renamed into place once it is in WAL mode: a process
// killed while creating it leaves no save or a whole one, never a half-written file with a hot
// rollback journal.
constexpr const char* kBuildingSuffix = ".new";

void removeFileAndJournals(const std::string& path) {
    std::error_code error;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
        std::filesystem::remove(path + suffix, error);
    }
}

bool createInWalMode(const std::string& path, const std::string& key, std::string& error, int& code) {
    const std::string building = path + kBuildingSuffix;
    removeFileAndJournals(building);  // left by a run killed here before
    sqlite3* db = openKeyed(building, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, key, error, code);
    if (db == nullptr) {
        return false;
    }
    // Setting the journal mode writes the first page (the cipher's salt and the WAL flag).
    const bool durable = makeDurable(db, building, error, code);
    const bool closed = sqlite3_close(db) == SQLITE_OK;
    if (!durable || !closed) {
        if (durable) {
            code = SQLITE_IOERR;
            error = failureText(building, code, "the new save could not be closed");
        }
        removeFileAndJournals(building);
        return false;
    }
    if (!engine::FileService::instance().renameDurably(building, path)) {
        code = SQLITE_CANTOPEN;
        error = failureText(path, code, engine::FileService::instance().lastError());
        removeFileAndJournals(building);
        return false;
    }
    return true;
}

// Looks at what SQLite left unparsed after the first statement. "select 1; " passes, while a
// second statement or a trailing comment does not.
bool onlySeparatorsLeft(const char* tail) {
    for (; tail != nullptr && *tail != '\0'; ++tail) {
        if (*tail != ';' && *tail != ' ' && *tail != '\t' && *tail != '\n' && *tail != '\r') {
            return false;
        }
    }
    return true;
}

int bindValue(sqlite3_stmt* statement, int index, const DbValue& value) {
    const auto& storage = value.storage();
    if (const auto* number = std::get_if<int64_t>(&storage)) {
        return sqlite3_bind_int64(statement, index, *number);
    }
    if (const auto* real = std::get_if<double>(&storage)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<std::string>(&storage)) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on the
        // caller's value staying alive.
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    }
    return sqlite3_bind_null(statement, index);
}

}  // namespace

DBUtil::DBUtil() = default;
DBUtil::~DBUtil() = default;

DBUtil* DBUtil::getInstance() {
    static DBUtil* instance = new DBUtil();
    return instance;
}

std::string DBUtil::databaseKey() {
    if (const char* fromEnvironment = std::getenv(kKeyEnvironment);
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    std::string fromSettings = engine::Settings::instance().getString(kKeySetting);
    if (!fromSettings.empty()) {
        return fromSettings;
    }
    return build_settings::kDbKeyDefault;
}

namespace {

// The key for opening `path`: derived once, though the save may be opened twice below (the
// derivation is the dearest step of a launch); a new save gets its salt with the key.
std::string keyToOpen(const std::string& path, bool readOnly, const std::string& passphrase) {
    if (fileExists(path)) {
        return saveKeyFor(path, passphrase);
    }
    return readOnly ? passphrase : newSaveKey(passphrase);
}

// openVerified with the key given.
sqlite3* openChecked(const std::string& path, bool readOnly, const std::string& key, std::string& error, int& code) {
    const bool fileExisted = fileExists(path);
    if (readOnly || fileExisted) {
        // A read-only connection never checkpoints when it closes, so a save it cannot read keeps
        // its file and its write-ahead log exactly as they were.
        const bool walExisted = fileExists(path + "-wal");
        const bool shmExisted = fileExists(path + "-shm");
        sqlite3* reader = openKeyed(path, SQLITE_OPEN_READONLY, key, error, code);
        if (reader != nullptr && !readsWhole(reader, path, error, code)) {
            sqlite3_close(reader);
            reader = nullptr;
        }
        if (reader != nullptr && readOnly) {
            return reader;
        }
        if (reader != nullptr) {
            sqlite3_close(reader);
        }
        if (reader == nullptr) {
            removeIfCreated(path + "-wal", walExisted);
            removeIfCreated(path + "-shm", shmExisted);
            // A transaction left by a killed run needs a writer to roll it back: the game does,
            // when it opens the save.
            const bool needsRollback = code == SQLITE_READONLY || code == SQLITE_READONLY_RECOVERY;
            if (readOnly || !needsRollback) {
                if (needsRollback && fileExists(path + "-journal")) {
                    error += " (an unfinished transaction of a stopped run is in " + path +
                             "-journal; start the game once to roll it back, then try again)";
                }
                return nullptr;
            }
        }
    }

    if (!fileExisted && !createInWalMode(path, key, error, code)) {
        return nullptr;
    }
    sqlite3* db = openKeyed(path, SQLITE_OPEN_READWRITE, key, error, code);
    if (db == nullptr) {
        return nullptr;
    }
    // Reached only when the read-only check passed, found a transaction to roll back, or the
    // save was just created.
    if (!readsWhole(db, path, error, code) || !makeDurable(db, path, error, code)) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

}  // namespace

sqlite3* DBUtil::openVerified(const std::string& path, bool readOnly, std::string& error, int& code) {
    return openChecked(path, readOnly, keyToOpen(path, readOnly, databaseKey()), error, code);
}

void DBUtil::deriveKeyAhead(const std::string& name) {
    const std::string target = engine::FileService::instance().writablePath() + name;
    if (db_ != nullptr && target == openPath_) {
        return;  // keyed already
    }
    if (!keyAhead_) {
        keyAhead_ = std::make_unique<SaveKeyAhead>();
    }
    keyAhead_->start(target, databaseKey());
}

std::string DBUtil::path() const {
    return engine::FileService::instance().writablePath() + name_;
}

bool DBUtil::openDBWithName(const std::string& name) {
    const std::string target = engine::FileService::instance().writablePath() + name;
    if (db_ != nullptr && target == openPath_) {
        return true;
    }
    const std::string passphrase = databaseKey();
    std::string key = keyAhead_ ? keyAhead_->take(target, passphrase) : "";
    closeDB();
    name_ = name;
    openPath_ = target;
    if (key.empty()) {
        key = keyToOpen(target, false, passphrase);
    }
    db_ = openChecked(target, false, key, openError_, openCode_);
    if (db_ == nullptr) {
        engine::logError(kOpenFailed, openCode_, openError_.c_str());
        return false;
    }
    return true;
}

void DBUtil::closeDB() {
    if (keyAhead_) {
        keyAhead_->discard();  // no thread outlives the save it was keying
    }
    for (auto& [sql, statement] : statements_) {
        sqlite3_finalize(statement);
    }
    statements_.clear();
    if (db_ != nullptr) {
        // The last connection to close writes the log back into the file and removes it.
        if (sqlite3_close(db_) != SQLITE_OK) {
            logFailure(kCloseFailed, sqlite3_errcode(db_), sqlite3_errmsg(db_));
            sqlite3_close_v2(db_);
        }
        db_ = nullptr;
    }
    openPath_.clear();
    openError_.clear();
    openCode_ = 0;
    levels_.clear();
}

bool DBUtil::checkpoint() {
    if (db_ == nullptr) {
        return true;  // closed: the file holds everything
    }
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        logFailure(kCheckpointFailed, rc, sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

void DBUtil::setWriteFailureHandler(std::function<void(const std::string& reason)> handler) {
    writeFailureHandler_ = std::move(handler);
}

void DBUtil::reportWriteFailure(const std::string& reason) const {
    if (writeFailureHandler_) {
        writeFailureHandler_(reason);
    }
}

// Opens the database on first use. A path that failed once is not tried again: the remembered
// error is logged under the caller's message, which spares a full file check per call. closeDB()
// or another name lifts that. The path is rebuilt each time, so a changed writable folder also
// leads to a reopen.
bool DBUtil::ensureOpen(const char* failureMessage) {
    const std::string current = path();
    if (current == openPath_) {
        if (db_ != nullptr) {
            return true;
        }
        if (!openError_.empty()) {
            logFailure(failureMessage, openCode_, openError_);
            return false;
        }
    }
    if (!openDBWithName(name_)) {
        logFailure(failureMessage, openCode_, openError_);
        return false;
    }
    return true;
}

void DBUtil::logFailure(const char* failureMessage, int code, const std::string& reason) const {
    engine::logError(failureMessage, code, reason.c_str());
}

sqlite3_stmt* DBUtil::prepare(const char* failureMessage, const std::string& sql, const DbValue* params, size_t count) {
    sqlite3_stmt* statement = nullptr;
    if (auto cached = statements_.find(sql); cached != statements_.end()) {
        statement = cached->second;
    } else {
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &statement, &tail);
        if (rc != SQLITE_OK) {
            logFailure(failureMessage, rc, sqlite3_errmsg(db_));
            return nullptr;
        }
        if (statement == nullptr) {
            logFailure(failureMessage, SQLITE_MISUSE, "empty statement");
            return nullptr;
        }
        if (!onlySeparatorsLeft(tail)) {
            sqlite3_finalize(statement);
            logFailure(failureMessage, SQLITE_MISUSE, "one statement per call; refused: " + sql);
            return nullptr;
        }
        if (statements_.size() >= kMaxCachedStatements) {
            for (auto& [text, old] : statements_) {
                sqlite3_finalize(old);
            }
            statements_.clear();
        }
        statements_.emplace(sql, statement);
    }

    const int expected = sqlite3_bind_parameter_count(statement);
    if (static_cast<size_t>(expected) != count) {
        logFailure(
            failureMessage, SQLITE_RANGE,
            "the statement takes " + std::to_string(expected) + " values, " + std::to_string(count) + " given: " + sql);
        return nullptr;
    }
    for (size_t i = 0; i < count; ++i) {
        const int rc = bindValue(statement, static_cast<int>(i) + 1, params[i]);
        if (rc != SQLITE_OK) {
            logFailure(failureMessage, rc, sqlite3_errmsg(db_));
            sqlite3_clear_bindings(statement);
            return nullptr;
        }
    }
    return statement;
}

bool DBUtil::write(const char* failureMessage, const std::string& sql, const DbValue* params, size_t count) {
    if (!ensureOpen(failureMessage) || !beginTransaction()) {
        return false;
    }
    bool succeeded = false;
    if (sqlite3_stmt* statement = prepare(failureMessage, sql, params, count)) {
        int rc;
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {}
        succeeded = rc == SQLITE_DONE;
        if (!succeeded) {
            logFailure(failureMessage, rc, sqlite3_errmsg(db_));
            if (isStorageFailure(rc)) {
                reportWriteFailure(sqlite3_errmsg(db_));
            }
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    const bool committed = comitTransaction(succeeded ? 0 : 1);
    return succeeded && committed;
}

DbRows DBUtil::search(const std::string& sql, const DbValue* params, size_t count) {
    DbRows rows;
    if (!ensureOpen(kSelectFailed)) {
        return rows;
    }
    sqlite3_stmt* statement = prepare(kSelectFailed, sql, params, count);
    if (statement == nullptr) {
        return rows;
    }
    const int columns = sqlite3_column_count(statement);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        // Rows whose first column is NULL are left out. "select max(id) from t" on an empty table
        // gives one NULL row, which callers thus see as no rows.
        if (columns == 0 || sqlite3_column_type(statement, 0) == SQLITE_NULL) {
            continue;
        }
        DbRow row;
        for (int column = 0; column < columns; ++column) {
            // Text is fetched before the length, because the fetch may convert the value and
            // sqlite3_column_bytes() must measure the converted form. Numbers arrive as text, and
            // NULL in a later column as an empty string.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            const int length = sqlite3_column_bytes(statement, column);
            row[sqlite3_column_name(statement, column)] = text != nullptr ? std::string(text, length) : std::string();
        }
        rows.push_back(std::move(row));
    }
    // Rows read before the failure are still returned, so only the log tells a partial result from
    // a full one.
    if (rc != SQLITE_DONE) {
        logFailure(kSelectFailed, rc, sqlite3_errmsg(db_));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rows;
}

void DBUtil::createTable(const std::string& statement, const std::string& name) {
    // An existing table is left as it is, even if the statement now lists other columns.
    if (!ensureOpen(kCreateFailed) || isExistTableByName(name)) {
        return;
    }
    write(kCreateFailed, statement, nullptr, 0);
}

bool DBUtil::isExistTableByName(const std::string& name) {
    if (!ensureOpen(kExistFailed)) {
        return false;
    }
    const DbValue value(name);
    sqlite3_stmt* statement =
        prepare(kExistFailed, "select count(type) from sqlite_master where type = 'table' and name = ?", &value, 1);
    if (statement == nullptr) {
        return false;
    }
    bool exists = false;
    const int rc = sqlite3_step(statement);
    // count() gives exactly one row even when nothing matches, so any other outcome is an error.
    if (rc == SQLITE_ROW) {
        exists = sqlite3_column_int64(statement, 0) > 0;
    } else {
        logFailure(kExistFailed, rc, sqlite3_errmsg(db_));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return exists;
}

bool DBUtil::runCached(const char* failureMessage, const std::string& sql) {
    sqlite3_stmt* statement = prepare(failureMessage, sql, nullptr, 0);
    if (statement == nullptr) {
        return false;
    }
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        logFailure(failureMessage, rc, sqlite3_errmsg(db_));
    }
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

bool DBUtil::beginTransaction() {
    return beginLevel(false);
}

bool DBUtil::beginSavepoint() {
    return beginLevel(true);
}

bool DBUtil::beginLevel(bool savepoint) {
    if (!ensureOpen(kBeginFailed)) {
        return false;
    }
    if (levels_.empty()) {
        if (!runCached(kBeginFailed, "begin transaction")) {
            return false;
        }
        levels_.push_back(Level{});
        changesAtBegin_ = sqlite3_total_changes(db_);
        return true;
    }
    if (savepoint && !runCached(kBeginFailed, "savepoint s" + std::to_string(levels_.size()))) {
        return false;
    }
    levels_.push_back(Level{savepoint});
    return true;
}

bool DBUtil::comitTransaction(int failed) {
    if (levels_.empty() || db_ == nullptr) {
        logFailure(kCommitFailed, SQLITE_MISUSE, "no transaction is open");
        return false;
    }
    const Level level = levels_.back();
    levels_.pop_back();
    const bool levelFailed = level.failed || failed != 0;
    if (levels_.empty()) {
        return closeOutermost(levelFailed, level.fullSync);
    }
    if (level.savepoint) {
        // A write that failed inside takes the whole transaction down (its caller cannot know
        // what was kept); a refusal takes back only the savepoint.
        if (level.failed) {
            levels_.back().failed = true;
        }
        if (!closeSavepoint(levelFailed)) {
            return false;
        }
        levels_.back().fullSync = levels_.back().fullSync || level.fullSync;
        return true;
    }
    Level& enclosing = levels_.back();
    enclosing.failed = enclosing.failed || levelFailed;
    enclosing.fullSync = enclosing.fullSync || level.fullSync;
    return !levelFailed;
}

// The savepoint named after the levels below it, just popped: released into the enclosing level,
// or rolled back to and released. False when it did not join the enclosing level.
bool DBUtil::closeSavepoint(bool failed) {
    if (sqlite3_get_autocommit(db_) != 0) {
        // The database has rolled the whole transaction back (disk full, I/O error): every level fails.
        for (Level& open : levels_) {
            open.failed = true;
        }
        return false;
    }
    const std::string name = "s" + std::to_string(levels_.size());
    if (!failed && runCached(kCommitFailed, "release " + name)) {
        return true;
    }
    if (!runCached(kRollbackFailed, "rollback to " + name) || !runCached(kRollbackFailed, "release " + name)) {
        levels_.back().failed = true;  // what the savepoint wrote may still be there
    }
    return false;
}

bool DBUtil::closeOutermost(bool failed, bool fullSync) {
    if (sqlite3_get_autocommit(db_) != 0) {
        // SQLite has already rolled the transaction back (disk full, I/O error).
        if (!failed) {
            logFailure(kCommitFailed, sqlite3_errcode(db_), "the transaction was rolled back by the database");
            reportWriteFailure(sqlite3_errmsg(db_));
        }
        return false;
    }
    if (!failed) {
        if (runCached(kCommitFailed, "commit transaction")) {
            if (sqlite3_total_changes(db_) != changesAtBegin_) {
                ++commits_;
            }
            if (fullSync) {
                syncLog();
            }
            return true;
        }
        reportWriteFailure(sqlite3_errmsg(db_));
    }
    if (sqlite3_get_autocommit(db_) == 0) {
        runCached(kRollbackFailed, "rollback transaction");
    }
    return false;
}

bool DBUtil::requireFullSync() {
    if (!levels_.empty()) {
        levels_.back().fullSync = true;
        return true;
    }
    return syncLog();
}

bool DBUtil::syncLog() {
    if (db_ == nullptr) {
        return true;  // closed: the file holds everything
    }
    sqlite3_file* log = logFile(db_);
    if (log == nullptr) {
        return true;  // nothing has been written through the log yet
    }
    const int rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
    if (rc != SQLITE_OK) {
        logFailure(kSyncFailed, rc, sqlite3_errstr(rc));
        return false;
    }
    return true;
}

// The insert, update and delete wrappers differ only in the message their failures are logged
// under; write() runs whatever single statement it is given.
bool DBUtil::insertData(const std::string& sql, std::initializer_list<DbValue> params) {
    return write(kInsertFailed, sql, params.begin(), params.size());
}

bool DBUtil::insertData(const std::string& sql, const std::vector<DbValue>& params) {
    return write(kInsertFailed, sql, params.data(), params.size());
}

bool DBUtil::updateData(const std::string& sql, std::initializer_list<DbValue> params) {
    return write(kUpdateFailed, sql, params.begin(), params.size());
}

bool DBUtil::updateData(const std::string& sql, const std::vector<DbValue>& params) {
    return write(kUpdateFailed, sql, params.data(), params.size());
}

bool DBUtil::deleteData(const std::string& sql, std::initializer_list<DbValue> params) {
    return write(kDeleteFailed, sql, params.begin(), params.size());
}

bool DBUtil::deleteData(const std::string& sql, const std::vector<DbValue>& params) {
    return write(kDeleteFailed, sql, params.data(), params.size());
}

// Uses the same connection as the writes, so a search inside an open transaction sees its
// uncommitted changes.
DbRows DBUtil::searchData(const std::string& sql, std::initializer_list<DbValue> params) {
    return search(sql, params.begin(), params.size());
}

DbRows DBUtil::searchData(const std::string& sql, const std::vector<DbValue>& params) {
    return search(sql, params.data(), params.size());
}
