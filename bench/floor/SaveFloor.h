// The floor of any launch: open a save, key it, read one row, with SQLCipher's bare calls and
// nothing of the game.
#pragma once

#include <string>

#include "save/DBUtil.h"

// The codec API (sqlite3_key) is declared only with SQLITE_HAS_CODEC.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlcipher/sqlite3.h>

namespace save_floor {

// The save's launch count (counter 14), or -1 when the save cannot be read with `key`.
inline int readLaunchCount(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    int launches = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_key(db, key.data(), static_cast<int>(key.size())) == SQLITE_OK &&
        sqlite3_exec(db, DBUtil::cipherParameters().c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "select count from macros where id = 14", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            launches = sqlite3_column_int(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return launches;
}

}  // namespace save_floor
