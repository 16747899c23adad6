// Save write-through latency against the open-key-run-close-per-statement baseline, and table
// loading time.
//
// Write-through: PlayData::setMacros / setItemCount on the kept connection (a select, then an
// update in its own committed transaction). Baseline: the same two statements, each opening the
// file, keying it, running and closing again (the write inside begin/commit), as a save that
// reopens per statement does. Both run on a fresh save in a temporary writable directory, and
// each reports p50 and p99 per call; the ratio of the medians is printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The codec API (sqlite3_key) is declared only with SQLITE_HAS_CODEC; the bench links SQLCipher
// through the game library, which does not pass the definition on.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlcipher/sqlite3.h>

#include "BenchMain.h"
#include "BenchDirectory.h"
#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/io/FileService.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

struct Percentiles {
    double p50 = 0;
    double p99 = 0;
};

Percentiles percentiles(std::vector<double> microseconds) {
    if (microseconds.empty()) {
        return {};
    }
    std::sort(microseconds.begin(), microseconds.end());
    auto at = [&](double q) {
        return microseconds[static_cast<size_t>(q * static_cast<double>(microseconds.size() - 1))];
    };
    return {at(0.50), at(0.99)};
}

// Medians of the last run of each benchmark, for the closing ratio.
double g_setMacrosP50 = 0;
double g_setItemCountP50 = 0;
double g_baselineSetMacrosP50 = 0;
double g_baselineSetItemCountP50 = 0;

const std::string& benchDirectory() {
    static const std::string directory = bench_game::makeDirectory("brenmarch-save-bench");
    return directory;
}

// Measures `call(i)` one call at a time and reports its percentiles.
template <typename Call>
Percentiles timeEachCall(benchmark::State& state, Call call) {
    std::vector<double> samples;
    samples.reserve(static_cast<size_t>(state.max_iterations));
    int64_t i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        call(i++);
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    const Percentiles result = percentiles(std::move(samples));
    state.counters["p50_us"] = result.p50;
    state.counters["p99_us"] = result.p99;
    return result;
}

// nullptr (and the benchmark skipped) when the save cannot be opened.
PlayData* gameSave(benchmark::State& state) {
    engine::FileService::instance().setWritablePath(benchDirectory() + "game");
    PlayData* data = PlayData::data();
    if (!data->saveOpenError().empty()) {
        state.SkipWithError(data->saveOpenError().c_str());
        return nullptr;
    }
    return data;
}

void BM_SetMacrosWriteThrough(benchmark::State& state) {
    PlayData* data = gameSave(state);
    if (data == nullptr) {
        return;
    }
    g_setMacrosP50 = timeEachCall(state, [&](int64_t i) {
                         data->setMacros(500 + static_cast<int>(i % 50), static_cast<int>(i));
                     }).p50;
}

void BM_SetItemCountWriteThrough(benchmark::State& state) {
    PlayData* data = gameSave(state);
    if (data == nullptr) {
        return;
    }
    g_setItemCountP50 = timeEachCall(state, [&](int64_t i) {
                            data->setItemCount(itemtype::kGoods, 3 + static_cast<int>(i % 7), static_cast<int>(i));
                        }).p50;
}

// The per-statement design: every statement opens the file, keys it, runs and closes.
class ReopeningSave {
public:
    explicit ReopeningSave(std::string path) : path_(std::move(path)), key_(DBUtil::databaseKey()) {
        run("create table if not exists macros(id integer PRIMARY KEY, count integer)", true);
        run("create table if not exists item(id integer, type integer, count integer, CONSTRAINT uc_itemid UNIQUE (id, type)) ",
            true);
    }

    // Rows of the first column.
    std::vector<std::string> run(const std::string& sql, bool write) {
        std::vector<std::string> rows;
        sqlite3* db = nullptr;
        if (sqlite3_open(path_.c_str(), &db) != SQLITE_OK) {
            engine::log("baseline: cannot open %s", path_.c_str());
            sqlite3_close(db);
            return rows;
        }
        sqlite3_key(db, key_.data(), static_cast<int>(key_.size()));
        if (write) {
            sqlite3_exec(db, "begin transaction", nullptr, nullptr, nullptr);
        }
        const int rc = sqlite3_exec(
            db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                static_cast<std::vector<std::string>*>(out)->push_back(values[0] != nullptr ? values[0] : "");
                return 0;
            },
            &rows, nullptr);
        if (write) {
            sqlite3_exec(db, rc == SQLITE_OK ? "commit transaction" : "rollback transaction", nullptr, nullptr,
                         nullptr);
        }
        sqlite3_close(db);
        return rows;
    }

private:
    std::string path_;
    std::string key_;
};

ReopeningSave& baselineSave() {
    static ReopeningSave save(benchDirectory() + "baseline_gamedb");
    return save;
}

void BM_SetMacrosBaseline(benchmark::State& state) {
    ReopeningSave& save = baselineSave();
    g_baselineSetMacrosP50 =
        timeEachCall(state, [&](int64_t i) {
            const int id = 500 + static_cast<int>(i % 50);
            const int value = static_cast<int>(i);
            char sql[160];
            std::snprintf(sql, sizeof sql, "select count from macros where id = %d", id);
            if (save.run(sql, false).empty()) {
                std::snprintf(sql, sizeof sql, "insert into macros (id,count) values(%d, %d)", id, value);
            } else {
                std::snprintf(sql, sizeof sql, "update macros set count = %d where id = %d", value, id);
            }
            save.run(sql, true);
        }).p50;
}

void BM_SetItemCountBaseline(benchmark::State& state) {
    ReopeningSave& save = baselineSave();
    g_baselineSetItemCountP50 =
        timeEachCall(state, [&](int64_t i) {
            const int id = 3 + static_cast<int>(i % 7);
            const int count = static_cast<int>(i);
            char sql[160];
            std::snprintf(sql, sizeof sql, "select count from item where id = %d and type = %d", id, 1);
            if (save.run(sql, false).empty()) {
                std::snprintf(sql, sizeof sql, "insert into item (id,type,count) values(%d, %d, %d)", id, 1, count);
            } else {
                std::snprintf(sql, sizeof sql, "update item set count = %d where id = %d and type = %d", count, id, 1);
            }
            save.run(sql, true);
        }).p50;
}

// The launch cost of the kept connection: open, key and read every page once (the check that
// refuses an unreadable save), on a save of `range(0)` fog cells and as many stocks.
void BM_OpenAndVerifySave(benchmark::State& state) {
    const std::string directory = benchDirectory() + "open" + std::to_string(state.range(0));
    engine::FileService::instance().setWritablePath(directory);
    DBUtil* db = DBUtil::getInstance();
    db->createTable(
        "create table mapfog(mapid integer, fogpos integer, fogstatus integer, CONSTRAINT uc_fogpos UNIQUE (mapid, fogpos))",
        "mapfog");
    db->createTable(
        "create table item(id integer, type integer, count integer, CONSTRAINT uc_itemid UNIQUE (id, type)) ", "item");
    db->beginTransaction();
    for (int64_t i = 0; i < state.range(0); ++i) {
        db->insertData("insert or ignore into mapfog (mapid, fogpos, fogstatus) values (?, ?, 1)",
                       {i / 10000, i % 10000});
        db->insertData("insert or ignore into item (id, type, count) values (?, ?, ?)", {i % 10000, i / 10000, i});
    }
    db->comitTransaction(0);
    db->closeDB();
    const std::string path = directory + "/" + DBUtil::kFileName;
    state.counters["file_kib"] = static_cast<double>(std::filesystem::file_size(path)) / 1024.0;
    for (auto _ : state) {
        std::string error;
        int code = 0;
        sqlite3* connection = DBUtil::openVerified(path, true, error, code);
        if (connection == nullptr) {
            state.SkipWithError(error.c_str());
            break;
        }
        sqlite3_close(connection);
    }
}

// The fixture tables are a build product of the tests (<build>/tests/fixtures/data/bin).
void BM_TableReload(benchmark::State& state) {
    const std::string fixtures = std::string(BRENMARCH_BINARY_DIR) + "/tests/fixtures";
    if (!std::filesystem::is_directory(fixtures + "/data/bin")) {
        state.SkipWithError(("no fixture tables at " + fixtures + "/data/bin; build the tests first").c_str());
        return;
    }
    engine::FileService::instance().setSearchPaths({fixtures});
    DataConfigMgr* tables = DataConfigMgr::GetInstance();
    for (auto _ : state) {
        if (tables->ReLoad() != 1) {
            state.SkipWithError("ReLoad failed on the fixture tables (see the log)");
            break;
        }
    }
}

BENCHMARK(BM_SetMacrosWriteThrough)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetMacrosBaseline)->Iterations(25)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetItemCountWriteThrough)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetItemCountBaseline)->Iterations(25)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAndVerifySave)->Arg(100)->Arg(20000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableReload)->Unit(benchmark::kMillisecond);

void printRatio(const char* what, double writeThrough, double baseline) {
    if (writeThrough > 0 && baseline > 0) {
        std::printf("%s: write-through p50 %.1f us, reopen-per-statement p50 %.1f us, %.0fx faster\n", what,
                    writeThrough, baseline, baseline / writeThrough);
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::setEcho(false);
    if (!bench_main::runBenchmarks(argc, argv)) {
        return 1;
    }
    printRatio("setMacros", g_setMacrosP50, g_baselineSetMacrosP50);
    printRatio("setItemCount", g_setItemCountP50, g_baselineSetItemCountP50);
    std::error_code error;
    std::filesystem::remove_all(benchDirectory(), error);
    return 0;
}
