/*
 * Turns a save database into JSON, either as a full dump or as the rows of one query.
 * SaveReader::open obtains a verified connection, which the object then owns and closes. Both
 * outputs compile their queries with prepareOne and step through them with writeRows or
 * forEachRow, while writeColumn maps each SQLite type to a JSON value. The text is gathered in a
 * buffer and handed over only when all steps worked; otherwise the caller gets false and a reason,
 * and its string stays as it was.
 */
#include "SaveReader.h"

#include <cmath>
#include <vector>

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <sqlcipher/sqlite3.h>

#include "engine/base/Utf8.h"
#include "engine/io/Settings.h"
#include "save/DBUtil.h"

namespace savetool {
namespace {

using Writer = rapidjson::PrettyWriter<rapidjson::StringBuffer>;

constexpr const char* kRedacted = "<redacted>";
constexpr const char* kHexDigits = "0123456789abcdef";

// JSON strings are UTF-8: a byte that starts no well-formed sequence is written as the text
// "\xNN" (its two hex digits).
void writeString(Writer& out, const std::string& text) {
    if (engine::isValidUtf8(text)) {
        out.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        return;
    }
    // Well-formed parts are copied and stray bytes spelled out, so the bytes 41 ff 42 become
    // A\xffB, and the JSON writer then doubles the backslash.
    std::string printable;
    for (size_t at = 0; at < text.size();) {
        const engine::Utf8Step step = engine::decodeUtf8At(text, at);
        if (step.bytes == 0) {
            const auto byte = static_cast<unsigned char>(text[at]);
            printable += "\\x";
            printable += kHexDigits[byte >> 4];
            printable += kHexDigits[byte & 15];
            ++at;
        } else {
            printable.append(text, at, step.bytes);
            at += step.bytes;
        }
    }
    out.String(printable.data(), static_cast<rapidjson::SizeType>(printable.size()));
}

std::string columnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its length because fetching may convert the value and change the
    // byte count. It is copied since SQLite's pointer does not outlast the next step. NULL becomes
    // an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : "";
}

void writeColumn(Writer& out, sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: out.Int64(sqlite3_column_int64(statement, column)); break;
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(statement, column);
            if (std::isfinite(value)) {
                out.Double(value);
            } else {
                writeString(out, columnText(statement, column));  // JSON has no infinities
            }
            break;
        }
        case SQLITE_TEXT: writeString(out, columnText(statement, column)); break;
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
            std::string hex;
            // Two digits per byte, so the bytes 10 and 255 give 0aff. An empty blob comes back as
            // a null pointer, but with a length of 0 the loop never reads it.
            for (int i = 0; i < sqlite3_column_bytes(statement, column); ++i) {
                hex += kHexDigits[bytes[i] >> 4];
                hex += kHexDigits[bytes[i] & 15];
            }
            writeString(out, hex);
            break;
        }
        default: out.Null();
    }
}

// Prepares exactly one statement; the reason on failure.
sqlite3_stmt* prepareOne(sqlite3* db, const std::string& sql, std::string& error) {
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &statement, &tail) != SQLITE_OK) {
        error = std::string("the query failed: ") + sqlite3_errmsg(db);
        return nullptr;
    }
    // SQLite reports success without a statement when the text holds only blanks or comments.
    if (statement == nullptr) {
        error = "the query is empty";
        return nullptr;
    }
    // SQLite compiles the first statement and leaves tail at the rest. Blanks and further
    // semicolons may follow; a second statement, or a comment after the semicolon, is refused.
    for (; tail != nullptr && *tail != '\0'; ++tail) {
        if (*tail != ';' && *tail != ' ' && *tail != '\t' && *tail != '\n' && *tail != '\r') {
            sqlite3_finalize(statement);
            error = "give one statement only";
            return nullptr;
        }
    }
    // The caller now owns the statement and must finalize it.
    return statement;
}

// Writes every row of `statement` as an object; false (with the reason) when a step fails.
bool writeRows(Writer& out, sqlite3* db, sqlite3_stmt* statement, std::string& error) {
    const int columns = sqlite3_column_count(statement);
    out.StartArray();
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        out.StartObject();
        for (int column = 0; column < columns; ++column) {
            // Names are not checked for repeats, so two result columns of the same name give two
            // members of that name.
            writeString(out, sqlite3_column_name(statement, column));
            writeColumn(out, statement, column);
        }
        out.EndObject();
    }
    // The array is closed even after a failed step, which keeps the writer's nesting balanced.
    // Zero rows give an empty array.
    out.EndArray();
    if (rc != SQLITE_DONE) {
        error = std::string("reading the save failed: ") + sqlite3_errmsg(db);
        return false;
    }
    return true;
}

// Runs `sql` and calls `row` for each result row; false with the reason on failure.
template <typename RowFunction>
bool forEachRow(sqlite3* db, const std::string& sql, std::string& error, RowFunction row) {
    sqlite3_stmt* statement = prepareOne(db, sql, error);
    if (statement == nullptr) {
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        row(statement);
    }
    if (rc != SQLITE_DONE) {
        // The message is read before finalizing, since a later SQLite call can replace it.
        error = std::string("reading the save failed: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

// A table name cannot be bound as a parameter, so it is quoted and inner quotes are doubled: a"b
// becomes "a""b".
std::string quotedIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

}  // namespace

std::unique_ptr<SaveReader> SaveReader::open(const std::string& path, std::string& error) {
    int code = 0;
    sqlite3* db = DBUtil::openVerified(path, true, error, code);
    if (db == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<SaveReader>(new SaveReader(db));
}

SaveReader::~SaveReader() {
    // SQLite refuses to close a connection with open statements, which is why the functions here
    // finalize theirs on failure too.
    sqlite3_close(db_);
}

bool SaveReader::dumpJson(std::string& json, std::string& error) {
    // One read transaction: a consistent picture even while the game writes.
    sqlite3_exec(db_, "begin transaction", nullptr, nullptr, nullptr);
    std::vector<std::string> tables;
    // The underscore is escaped because like reads a bare one as any single character. This way
    // only names that begin with sqlite_, which SQLite reserves for itself, are left out.
    bool ok =
        forEachRow(db_,
                   "select name from sqlite_master where type = 'table' and name not like 'sqlite\\_%' escape '\\' "
                   "order by name",
                   error, [&](sqlite3_stmt* statement) { tables.push_back(columnText(statement, 0)); });
    if (!ok) {
        return false;
    }
    // Lets a save that lacks the macros or item table give an empty object there instead of a
    // failed query.
    auto hasTable = [&](const char* name) {
        for (const auto& table : tables) {
            if (table == name) {
                return true;
            }
        }
        return false;
    };

    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    out.StartObject();

    out.Key("macros");
    out.StartObject();
    if (hasTable("macros")) {
        ok = forEachRow(db_, "select id, count from macros order by id", error, [&](sqlite3_stmt* statement) {
            writeString(out, columnText(statement, 0));
            writeColumn(out, statement, 1);
        });
    }
    out.EndObject();

    out.Key("items");
    out.StartObject();
    if (ok && hasTable("item")) {
        // A new object starts whenever the type changes, so the query must sort by type, or one
        // type could appear twice. Rows (a, 1), (a, 2), (b, 1) give a with two members, then b
        // with one. open tells whether a group is waiting to be closed.
        std::string currentType;
        bool open = false;
        ok = forEachRow(db_, "select type, id, count from item order by type, id", error, [&](sqlite3_stmt* statement) {
            const std::string type = columnText(statement, 0);
            if (!open || type != currentType) {
                if (open) {
                    out.EndObject();
                }
                writeString(out, type);
                out.StartObject();
                currentType = type;
                open = true;
            }
            writeString(out, columnText(statement, 1));
            writeColumn(out, statement, 2);
        });
        // The last group has no following row that would close it.
        if (open) {
            out.EndObject();
        }
    }
    out.EndObject();

    out.Key("tables");
    out.StartObject();
    // The macros and item tables appear here again, as plain rows. After a failure the loop stops,
    // but the objects around it are still closed.
    for (const auto& table : tables) {
        if (!ok) {
            break;
        }
        sqlite3_stmt* statement = prepareOne(db_, "select * from " + quotedIdentifier(table), error);
        if (statement == nullptr) {
            ok = false;
            break;
        }
        writeString(out, table);
        ok = writeRows(out, db_, statement, error);
        sqlite3_finalize(statement);
    }
    out.EndObject();
    // The settings below come from the engine and not from the database, so the transaction can
    // end here.
    sqlite3_exec(db_, "commit transaction", nullptr, nullptr, nullptr);

    out.Key("settings");
    out.StartObject();
    for (const auto& [key, value] : engine::Settings::instance().entries()) {
        writeString(out, key);
        // The value under this name is replaced, so it does not reach the dump.
        if (key == DBUtil::kKeySetting) {
            out.String(kRedacted);
        } else if (const auto* number = std::get_if<int64_t>(&value)) {
            out.Int64(*number);
        } else if (const auto* flag = std::get_if<bool>(&value)) {
            out.Bool(*flag);
        } else {
            // With int64_t and bool ruled out a string is expected; std::get throws if the value
            // holds another type.
            writeString(out, std::get<std::string>(value));
        }
    }
    out.EndObject();

    out.EndObject();
    if (!ok) {
        return false;
    }
    json.assign(buffer.GetString(), buffer.GetSize());
    return true;
}

bool SaveReader::queryJson(const std::string& sql, std::string& json, std::string& error) {
    sqlite3_stmt* statement = prepareOne(db_, sql, error);
    if (statement == nullptr) {
        return false;
    }
    // Tested after compiling but before the first step, since stepping is what would carry out a
    // write.
    if (!sqlite3_stmt_readonly(statement)) {
        sqlite3_finalize(statement);
        error = "refused: only queries that read are allowed, and this one would change the save";
        return false;
    }
    rapidjson::StringBuffer buffer;
    Writer out(buffer);
    const bool ok = writeRows(out, db_, statement, error);
    sqlite3_finalize(statement);
    if (!ok) {
        return false;
    }
    json.assign(buffer.GetString(), buffer.GetSize());
    return true;
}

}  // namespace savetool
