/*
 * Reads and writes the database through a small wrapper that prepares, binds and steps one SQL
 * statement, while exec() handles the schema and the transaction commands. A null db_ marks a
 * store that did not open, so check ok() before calling anything else. SQL failures leave their
 * text in error_ for the caller to report. login() and redeem() decide on what they read before
 * writing, so each takes the write lock first and ends in one commit or rollback. The log tables
 * and finishOrder() lean on primary keys and a where clause instead to make repeats harmless.
 */
#include "DevStore.h"

#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace {

// Runs at each open, so every statement must tolerate tables that are already there. An existing
// table is left as it is: a column added here does not reach an older database file. The composite
// primary keys carry rules too: (code, account) limits an account to one redemption per code, and
// (account, seq) lets the log inserts drop repeats.
const char* const kSchema = R"sql(
create table if not exists accounts(
    id integer primary key, deviceid text not null, qudao text not null, gem integer not null,
    save_error integer not null default 0, created integer not null, last_login integer not null);
create table if not exists bans(
    account integer primary key, reason text not null, since integer not null);
create table if not exists redeem_codes(
    code text primary key, items text not null, uses_left integer not null);
create table if not exists redemptions(
    code text not null, account integer not null, time integer not null, primary key(code, account));
create table if not exists gem_logs(
    account integer not null, seq integer not null, gem_count integer not null, add_gem integer not null,
    time integer not null, utime integer not null, reason text not null, received integer not null,
    primary key(account, seq));
create table if not exists receipts(
    account integer not null, seq integer not null, test integer not null, receipt text not null,
    item text not null, time integer not null, utime integer not null, received integer not null,
    primary key(account, seq));
create table if not exists orders(
    out_trade_no text primary key, buytype integer not null, status integer not null,
    userid integer not null default 0, paid_at integer, finished_at integer);
)sql";

bool parseNumber(const std::string& text, long long& value) {
    // strtoll turns an empty string into 0 with end on the terminator, which would pass the check
    // below, so empty text is refused first.
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a stale value would make
    // a good number look bad.
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    // The end check refuses trailing characters: "12x" stops at the x.
    return errno == 0 && end != nullptr && *end == '\0';
}

}  // namespace

// One prepared statement with bound values; finalised when it goes out of scope.
class DevStore::Statement {
public:
    using Value = std::variant<int64_t, std::string>;

    // Binds the values in list order to the ? placeholders, which SQLite numbers from 1. A failed
    // prepare leaves stmt_ null; row() and run() then both return false, so callers need no
    // separate check.
    Statement(DevStore& store, const char* sql, std::initializer_list<Value> values) : store_(store) {
        if (sqlite3_prepare_v2(store.db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            store.fail("prepare");
            stmt_ = nullptr;
            return;
        }
        int index = 1;
        for (const Value& v : values) {
            if (const int64_t* n = std::get_if<int64_t>(&v)) {
                sqlite3_bind_int64(stmt_, index, *n);
            } else {
                const std::string& s = std::get<std::string>(v);
                // SQLITE_TRANSIENT makes SQLite take its own copy. The strings in the initializer
                // list are gone once a named Statement is constructed, while the step that reads
                // them comes later.
                sqlite3_bind_text(stmt_, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
            ++index;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }

    // True while a row is available.
    bool row() {
        // False can mean no more rows, a failed prepare or a failed step. run() tells these apart
        // through stmt_ and failed_; code that calls row() directly treats a failure like an empty
        // result.
        if (stmt_ == nullptr) {
            return false;
        }
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            return true;
        }
        if (rc != SQLITE_DONE) {
            store_.fail("step");
            failed_ = true;
        }
        return false;
    }
    // Runs a statement without rows; true when it succeeded.
    bool run() {
        // One step is enough for an insert, update or delete, which runs to completion in it.
        // Changing no rows still counts as success.
        row();
        return stmt_ != nullptr && !failed_;
    }
    int64_t integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string text(int column) const {
        // Fetch the text before asking for its length: sqlite3_column_text may convert the value,
        // and sqlite3_column_bytes then gives the size of the converted form. A null column
        // becomes an empty string.
        const unsigned char* t = sqlite3_column_text(stmt_, column);
        return t != nullptr ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(stmt_, column)) : "";
    }

private:
    // A Statement must be gone before its store closes the connection, since both the reference
    // and the prepared statement depend on it.
    DevStore& store_;
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};

DevStore::DevStore(const std::string& path) : path_(path) {
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle that carries the message and has to be
        // closed, so the text is copied before the close. The handle is null when SQLite could not
        // allocate one.
        error_ = path + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : "cannot open");
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    // Waits up to 2000 ms for a lock held by another connection, such as a state command run in a
    // second process, before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // A store without its tables counts as not open: db_ goes back to null, and error_ keeps the
    // message from exec().
    if (!exec(kSchema)) {
        sqlite3_close(db_);
        db_ = nullptr;
    }
}

DevStore::~DevStore() {
    // Closing a null handle does nothing, so this also suits a store that did not open.
    sqlite3_close(db_);
}

// For SQL without values. Unlike fail(), it records the error without printing it. SQLite
// allocates the message, so it is released with sqlite3_free after being copied.
bool DevStore::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        error_ = path_ + ": " + (message != nullptr ? message : "statement failed");
        sqlite3_free(message);
        return false;
    }
    return true;
}

void DevStore::fail(const char* what) {
    // sqlite3_errmsg describes the latest call on the connection, so call this right after the
    // failure, before any other SQLite call.
    error_ = path_ + ": " + what + ": " + sqlite3_errmsg(db_);
    std::fprintf(stderr, "devserver: %s\n", error_.c_str());
}

std::optional<DevStore::Account> DevStore::login(int id, const std::string& deviceId, const std::string& qudao, int gem,
                                                 int64_t now) {
    // Taking the write lock before the first read keeps another connection from choosing the same
    // new id between the max(id) query and the insert.
    if (!exec("begin immediate")) {
        return std::nullopt;
    }
    bool ok = true;
    if (id < 1) {
        Statement next(*this, "select max(id) from accounts", {});
        // On an empty table max(id) is one row holding null, which reads as 0; the resulting 1 is
        // then raised to 100001. With 100005 as the highest id, the next is 100006. The raise also
        // matters when the table holds just adopted ids below the start.
        id = next.row() ? static_cast<int>(next.integer(0)) + 1 : kFirstAccountId;
        if (id < kFirstAccountId) {
            id = kFirstAccountId;
        }
    }
    Statement known(*this, "select 1 from accounts where id = ?", {int64_t{id}});
    if (known.row()) {
        // The update leaves created and save_error untouched, so a returning account keeps its
        // first date and any flag set on it.
        ok = Statement(*this, "update accounts set deviceid = ?, qudao = ?, gem = ?, last_login = ? where id = ?",
                       {deviceId, qudao, int64_t{gem}, now, int64_t{id}})
                 .run();
    } else {
        ok = Statement(*this,
                       "insert into accounts(id, deviceid, qudao, gem, created, last_login) values(?, ?, ?, ?, ?, ?)",
                       {int64_t{id}, deviceId, qudao, int64_t{gem}, now, now})
                 .run();
    }
    exec(ok ? "commit" : "rollback");
    if (!ok) {
        return std::nullopt;
    }
    // Reads the row back to pick up the ban and save-error state. A banned account is not refused
    // here; it is returned with banned set.
    return account(id);
}

std::optional<DevStore::Account> DevStore::account(int id) {
    // The left join keeps accounts without a ban, whose b.account is null, so column 5 is 1 for a
    // banned account and 0 otherwise.
    Statement s(*this,
                "select a.id, a.deviceid, a.qudao, a.gem, a.save_error, b.account is not null "
                "from accounts a left join bans b on b.account = a.id where a.id = ?",
                {int64_t{id}});
    if (!s.row()) {
        return std::nullopt;
    }
    // Account declares banned before saveError, so column 5 is read ahead of column 4. Keep this
    // order and the one in accounts() in step with the struct.
    return Account{static_cast<int>(s.integer(0)), s.text(1),         s.text(2),
                   static_cast<int>(s.integer(3)), s.integer(5) != 0, static_cast<int>(s.integer(4))};
}

std::vector<DevStore::Account> DevStore::accounts() {
    std::vector<Account> all;
    Statement s(*this,
                "select a.id, a.deviceid, a.qudao, a.gem, a.save_error, b.account is not null "
                "from accounts a left join bans b on b.account = a.id order by a.id",
                {});
    while (s.row()) {
        all.push_back({static_cast<int>(s.integer(0)), s.text(1), s.text(2), static_cast<int>(s.integer(3)),
                       s.integer(5) != 0, static_cast<int>(s.integer(4))});
    }
    return all;
}

// Banning again replaces the earlier reason and time. Lifting a ban that does not exist succeeds,
// and reason and now are not used for it.
bool DevStore::setBanned(int id, bool banned, const std::string& reason, int64_t now) {
    if (banned) {
        return Statement(*this, "insert or replace into bans(account, reason, since) values(?, ?, ?)",
                         {int64_t{id}, reason, now})
            .run();
    }
    return Statement(*this, "delete from bans where account = ?", {int64_t{id}}).run();
}

bool DevStore::setSaveError(int id, int code) {
    // An update that matches no row still succeeds, so an unknown id has to be caught beforehand.
    if (!account(id)) {
        error_ = "no account " + std::to_string(id);
        return false;
    }
    return Statement(*this, "update accounts set save_error = ? where id = ?", {int64_t{code}, int64_t{id}}).run();
}

bool DevStore::validItems(const std::string& items) {
    if (items.empty()) {
        return false;
    }
    size_t start = 0;
    // The bound includes size() so that a trailing comma is noticed. For "1:500,2:100" start goes
    // 0, 6, 12 and the loop ends past the length of 11. For "1:500," start reaches 6, equal to the
    // length, and the empty last entry is refused for lacking a colon.
    while (start <= items.size()) {
        size_t end = items.find(',', start);
        if (end == std::string::npos) {
            end = items.size();
        }
        const std::string entry = items.substr(start, end - start);
        const size_t colon = entry.find(':');
        long long id = 0;
        long long count = 0;
        // Both numbers must fit a 32-bit int. An id starts at 1, while a count of 0 is accepted.
        if (colon == std::string::npos || !parseNumber(entry.substr(0, colon), id) ||
            !parseNumber(entry.substr(colon + 1), count) || id < 1 || id > 2147483647 || count < 0 ||
            count > 2147483647) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

bool DevStore::addRedeemCode(const std::string& code, const std::string& items, int uses) {
    if (code.empty() || !validItems(items)) {
        error_ = "a code needs a name and items like 1:500,2:100";
        return false;
    }
    // Adding an existing code replaces its items and remaining uses, but its redemptions stay, so
    // accounts that had it before are still refused. Any negative count is stored as -1.
    return Statement(*this, "insert or replace into redeem_codes(code, items, uses_left) values(?, ?, ?)",
                     {code, items, int64_t{uses < 0 ? -1 : uses}})
        .run();
}

DevStore::Redemption DevStore::redeem(const std::string& code, int accountId, int64_t now) {
    Redemption result;
    if (!exec("begin immediate")) {
        result.why = "database busy";
        return result;
    }
    // The checks run in a fixed order: unknown, used up, already redeemed. An account that took
    // the last use and tries again therefore hears that the code is used up.
    Statement find(*this, "select items, uses_left from redeem_codes where code = ?", {code});
    if (!find.row()) {
        result.why = "unknown code";
    } else if (find.integer(1) == 0) {
        result.why = "code used up";
    } else {
        const std::string items = find.text(0);
        const int64_t usesLeft = find.integer(1);
        Statement used(*this, "select 1 from redemptions where code = ? and account = ?", {code, int64_t{accountId}});
        if (used.row()) {
            // Records the redemption, then takes one use unless the count is negative, meaning
            // unlimited. If either write fails, granted stays false and the rollback below undoes
            // both.
            result.why = "already redeemed by this account";
        } else if (Statement(*this, "insert into redemptions(code, account, time) values(?, ?, ?)",
                             {code, int64_t{accountId}, now})
                       .run() &&
                   (usesLeft < 0 ||
                    Statement(*this, "update redeem_codes set uses_left = uses_left - 1 where code = ?", {code})
                        .run())) {
            result.granted = true;
            result.items = items;
        } else {
            result.why = "database failure";
        }
    }
    exec(result.granted ? "commit" : "rollback");
    return result;
}

bool DevStore::logGemChange(int accountId, int seq, int gemCount, int addGem, int64_t time, int64_t utime,
                            const std::string& reason, int64_t now) {
    // A repeated (account, seq) is skipped by "or ignore" and still ends without an error, so
    // run() returns true and the first row stands. time and utime are stored as passed in; now
    // fills received.
    return Statement(*this,
                     "insert or ignore into gem_logs(account, seq, gem_count, add_gem, time, utime, reason, received) "
                     "values(?, ?, ?, ?, ?, ?, ?, ?)",
                     {int64_t{accountId}, int64_t{seq}, int64_t{gemCount}, int64_t{addGem}, time, utime, reason, now})
        .run();
}

bool DevStore::logReceipt(int accountId, int seq, int test, const std::string& receipt, const std::string& item,
                          int64_t time, int64_t utime, int64_t now) {
    // The key is the account and seq, not the receipt text, so a later receipt under the same
    // number leaves the first one in place.
    return Statement(*this,
                     "insert or ignore into receipts(account, seq, test, receipt, item, time, utime, received) "
                     "values(?, ?, ?, ?, ?, ?, ?, ?)",
                     {int64_t{accountId}, int64_t{seq}, int64_t{test}, receipt, item, time, utime, now})
        .run();
}

int64_t DevStore::gemLogCount() {
    Statement s(*this, "select count(*) from gem_logs", {});
    // A failed query also gives 0; the reason is then in error_.
    return s.row() ? s.integer(0) : 0;
}

int64_t DevStore::receiptCount() {
    Statement s(*this, "select count(*) from receipts", {});
    return s.row() ? s.integer(0) : 0;
}

bool DevStore::markOrderPaid(const std::string& outTradeNo, int buyType, int64_t now) {
    if (outTradeNo.empty()) {
        error_ = "no order id";
        return false;
    }
    // A finished order stays finished: paying it again must not let it be granted twice.
    const OrderStatus status = order(outTradeNo).status;
    if (status == OrderStatus::Finished) {
        error_ = "order " + outTradeNo + " is already finished";
        return false;
    }
    // An order not seen before is inserted as already paid. The literal 1 in both statements is
    // OrderStatus::Paid; paying an order that is already paid refreshes its buy type and time.
    if (status == OrderStatus::Unknown) {
        return Statement(*this, "insert into orders(out_trade_no, buytype, status, paid_at) values(?, ?, 1, ?)",
                         {outTradeNo, int64_t{buyType}, now})
            .run();
    }
    return Statement(*this, "update orders set buytype = ?, status = 1, paid_at = ? where out_trade_no = ?",
                     {int64_t{buyType}, now, outTradeNo})
        .run();
}

DevStore::Order DevStore::order(const std::string& outTradeNo) {
    Order o;
    o.outTradeNo = outTradeNo;
    Statement s(*this, "select buytype, status, userid from orders where out_trade_no = ?", {outTradeNo});
    // Without a row the order keeps its defaults, so the caller sees Unknown along with the number
    // it asked for.
    if (s.row()) {
        o.buyType = static_cast<int>(s.integer(0));
        o.status = static_cast<OrderStatus>(s.integer(1));
        o.userId = static_cast<int>(s.integer(2));
    }
    return o;
}

bool DevStore::finishOrder(const std::string& outTradeNo, int userId, int buyType, int64_t now) {
    // The status test and the change are one statement, so two attempts to finish the same order
    // cannot both match it as paid.
    Statement s(*this,
                "update orders set status = 2, userid = ?, buytype = ?, finished_at = ? "
                "where out_trade_no = ? and status = 1",
                {int64_t{userId}, int64_t{buyType}, now, outTradeNo});
    if (!s.run()) {
        return false;
    }
    // Counts the rows changed by the update just run: 1 for the first finish, 0 for a repeat or
    // for an unknown or unpaid order. No other write may come between the two.
    return sqlite3_changes(db_) > 0;
}
