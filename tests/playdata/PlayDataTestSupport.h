// Shared fixture of the player-state tests: a fresh game per test (see GameTest), offline.
// launch() and relaunch() create the player state the way a new process does.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/NetTime.h"
#include "net/ServerConfig.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "support/GameTest.h"

namespace playdata_test {

// Every table of the save.
inline const std::vector<std::string>& saveTables() {
    static const std::vector<std::string> tables = {
        "macros",     "item",  "judian",       "mapfog",  "gift",      "newnotice", "hero",     "jiuguanhero",
        "ziyuandian", "equip", "systemconfig", "gamelog", "chargelog", "heroname",  "payorder", "jieriactivity"};
    return tables;
}

// The whole save as stored: table -> rows, sorted so that two snapshots compare by content.
using Snapshot = std::map<std::string, DbRows>;

inline Snapshot snapshot() {
    Snapshot tables;
    for (const std::string& table : saveTables()) {
        DbRows rows = DBUtil::getInstance()->searchData("select * from " + table);
        std::sort(rows.begin(), rows.end());
        tables[table] = rows;
    }
    return tables;
}

// Counters as stored (id -> count).
inline std::map<int, int> storedCounters() {
    std::map<int, int> counters;
    for (const DbRow& row : DBUtil::getInstance()->searchData("select * from macros")) {
        counters[rowInt(row, "id")] = rowInt(row, "count");
    }
    return counters;
}

// Stocks as stored ((type, id) -> count).
inline std::map<std::pair<int, int>, int> storedItems() {
    std::map<std::pair<int, int>, int> items;
    for (const DbRow& row : DBUtil::getInstance()->searchData("select * from item")) {
        items[{rowInt(row, "type"), rowInt(row, "id")}] = rowInt(row, "count");
    }
    return items;
}

class PlayDataTest : public test_support::GameTest {
protected:
    PlayDataTest() : GameTest("brenmarch-playdata", 20240601) {}

    void SetUp() override {
        GameTest::SetUp();
        // Offline, and no trusted time until a test asks for it (trustClock()).
        ServerConfig::instance().gameServer.clear();
    }

    PlayData* launch() { return PlayData::data(); }

    // The process ends and starts again on the same directory.
    PlayData* relaunch() {
        resetGameProcess(dir_);
        return PlayData::data();
    }

    // The clock was synchronised by an earlier run: the game time is known.
    void trustClock() { NetTime::getIns()->checkMachineTime(); }

    // The save is deleted and the game launched on the empty directory.
    PlayData* launchOnNewSave() {
        resetGameProcess(dir_);
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(savePath() + suffix);
        }
        return PlayData::data();
    }

    // A scene runs from the next frame on, as after start-up.
    void runScene() {
        engine::Director* director = engine::Director::getInstance();
        director->runWithScene(engine::Scene::create());
        director->mainLoop(1.0f / 60);
    }

    std::string savePath() const { return dir_ + DBUtil::kFileName; }
};

}  // namespace playdata_test
