// A save opened read-only with the game's key, written out as JSON.
#pragma once

#include <memory>
#include <string>

struct sqlite3;

namespace savetool {

class SaveReader {
public:
    // nullptr, with `error` saying why (path and SQLite's reason), when the save cannot be read.
    static std::unique_ptr<SaveReader> open(const std::string& path, std::string& error);
    ~SaveReader();
    SaveReader(const SaveReader&) = delete;
    SaveReader& operator=(const SaveReader&) = delete;

    // {"macros": {id: count}, "items": {type: {id: count}}, "tables": {table: [row, ...]},
    //  "settings": {key: value}} with the "dbKey" setting redacted. Values keep their SQLite type.
    bool dumpJson(std::string& json, std::string& error);

    // One statement that only reads, as an array of row objects; anything else is refused.
    bool queryJson(const std::string& sql, std::string& json, std::string& error);

private:
    explicit SaveReader(sqlite3* db) : db_(db) {}

    sqlite3* db_;
};

}  // namespace savetool
