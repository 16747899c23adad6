// Helpers of the data tests: a private copy of the fixture tables that a test may alter, and a
// capture of the engine log.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/TableFileHeader.h"
#include "engine/base/Log.h"
#include "fixtures/FixtureTables.h"
#include "support/TempDir.h"

namespace tabletest {

// The fixture's data/bin copied to a fresh directory, used as the only search path.
class TableDirectory {
public:
    explicit TableDirectory(const std::string& name) : dir_("brenmarch-data-" + name), root_(dir_.path()) {
        std::filesystem::create_directories(root_ / "data");
        std::filesystem::copy(fixtures::fixtureRoot() + "data/bin", root_ / "data/bin");
        engine::FileService::instance().setSearchPaths({root_.string()});
    }
    ~TableDirectory() { engine::FileService::instance().setSearchPaths({fixtures::fixtureRoot()}); }

    std::filesystem::path path(const std::string& file) const { return root_ / "data/bin" / file; }

    std::vector<uint8_t> read(const std::string& file) const {
        std::ifstream in(path(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void write(const std::string& file, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(path(file), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void remove(const std::string& file) const { std::filesystem::remove(path(file)); }

private:
    test_support::TempDir dir_;
    std::filesystem::path root_;
};

// The table file of `table` ("item") holding the given rows.
inline std::vector<uint8_t> tableFile(const char* table, const std::vector<std::vector<uint8_t>>& rows) {
    std::vector<uint8_t> bytes(kTableHeaderSize, 0);
    writeTableFileHeader(bytes.data(), *findTableSchema(table), static_cast<uint32_t>(rows.size()));
    for (const auto& row : rows) {
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}

template <typename Record>
std::vector<uint8_t> rowOf(const Record& record) {
    std::vector<uint8_t> row(sizeof(Record));
    std::memcpy(row.data(), &record, sizeof(Record));
    return row;
}

// Every line logged while it lives; the log's stderr echo is off meanwhile.
class LogCapture {
public:
    LogCapture() {
        handle_ = engine::Log::addSink([this](const std::string& line) { lines.push_back(line); });
        engine::Log::setEcho(false);
    }
    ~LogCapture() {
        engine::Log::removeSink(handle_);
        engine::Log::setEcho(true);
    }
    std::vector<std::string> lines;

private:
    int handle_;
};

}  // namespace tabletest
