// The floor of any launch, as a whole process: open the save of DIR, key it, read one row, with
// nothing but SQLCipher linked. `save_floor DIR` exits 0 when the row was read.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BuildSettings.h"
#include "save/DBUtil.h"

// The codec API (sqlite3_key) is declared only with SQLITE_HAS_CODEC.
#include <sqlcipher/sqlite3.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_floor DIR\n");
        return 2;
    }
    const std::string path = std::string(argv[1]) + "/" + DBUtil::kFileName;
    const char* fromEnvironment = std::getenv(DBUtil::kKeyEnvironment);
    const std::string key =
        fromEnvironment != nullptr && *fromEnvironment != '\0' ? fromEnvironment : build_settings::kDbKeyDefault;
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
    if (launches < 1) {
        std::fprintf(stderr, "save_floor: %s cannot be read with its key\n", path.c_str());
        return 1;
    }
    return 0;
}
