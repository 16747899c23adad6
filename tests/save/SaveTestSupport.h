// Shared fixture of the save tests: a fresh writable directory per test, the DBUtil singleton
// closed around it, the key environment cleared and every log line captured.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sqlcipher/sqlite3.h>

#include "engine/base/Log.h"
#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "save/DBUtil.h"
#include "support/TempDir.h"

namespace save_test {

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A second, independent connection: what another process opening the file would see.
class RawConnection {
public:
    RawConnection(const std::string& path, const std::string& key) {
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (!key.empty()) {
            sqlite3_key(db_, key.data(), static_cast<int>(key.size()));
        }
    }
    ~RawConnection() { sqlite3_close(db_); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    // SQLITE_OK or the failure code; rows of the first column as text ("NULL" for NULL).
    int query(const std::string& sql, std::vector<std::string>* firstColumn = nullptr) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
        if (rc != SQLITE_OK) {
            return rc;
        }
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            if (firstColumn != nullptr) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
                firstColumn->push_back(text != nullptr ? text : "NULL");
            }
        }
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    int exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        unsetenv(DBUtil::kKeyEnvironment);
        tempDir_.emplace("brenmarch-save");
        dir_ = tempDir_->path();
        useDirectory(dir_);
        engine::Log::setEcho(false);
        sink_ = engine::Log::addSink([this](const std::string& line) { lines_.push_back(line); });
    }

    void TearDown() override {
        DBUtil::getInstance()->closeDB();
        engine::Log::removeSink(sink_);
        engine::Log::setEcho(true);
        unsetenv(DBUtil::kKeyEnvironment);
        tempDir_.reset();
    }

    // Points the game at `directory` with a closed connection, as a fresh process would start.
    void useDirectory(const std::string& directory) {
        DBUtil::getInstance()->closeDB();
        engine::FileService::instance().setWritablePath(directory);
    }

    DBUtil& db() { return *DBUtil::getInstance(); }
    std::string savePath() const { return dir_ + DBUtil::kFileName; }
    std::string defaultKey() const { return DBUtil::databaseKey(); }

    bool logged(const std::string& prefix) const {
        for (const auto& line : lines_) {
            if (line.rfind(prefix, 0) == 0) {
                return true;
            }
        }
        return false;
    }

    std::optional<test_support::TempDir> tempDir_;
    std::string dir_;
    std::vector<std::string> lines_;
    int sink_ = 0;
};

}  // namespace save_test
