// Map objects of table `judian` (strongholds, monster camps, chests) by map and position.
#include "map/WorldMapRules.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"

// Zero stands both for a stored status of 0 and for a position with no row. The power-scaled map
// reads as 0 without a query, whatever is stored.
int PlayData::getJudianStatus(int mapid, int x, int y) {
    if (mapid == worldmap::kPowerScaledMap) {
        return 0;
    }
    DbRows rows = DBUtil::getInstance()->searchData("select status from judian where mapid = ? and x = ? and y = ?",
                                                    {mapid, x, y});
    return rows.empty() ? 0 : rowInt(rows.front(), "status");
}

DbRows PlayData::getJudianVector(int mapid, int x, int y) {
    return DBUtil::getInstance()->searchData("select * from judian where mapid = ? and x = ? and y = ?", {mapid, x, y});
}

// Replaces the monster of an existing row and leaves its status alone; a new row starts with
// status 0. The insert lists level before count, unlike the update, so the parameters follow a
// different order.
void PlayData::setJudianMonster(int mapid, int x, int y, int mid, int mcount, int mlevel) {
    DBUtil* db = DBUtil::getInstance();
    if (!getJudianVector(mapid, x, y).empty()) {
        db->updateData("update judian set mid = ?, mcount = ?, mlevel = ? where mapid = ? and x = ? and y = ?",
                       {mid, mcount, mlevel, mapid, x, y});
    } else {
        db->insertData("insert into judian (mapid, x, y, status, mid, mlevel, mcount) values (?, ?, ?, 0, ?, ?, ?)",
                       {mapid, x, y, mid, mlevel, mcount});
    }
}

// The counterpart of setJudianMonster: an existing row keeps its monster, and a new one gets zeros
// there. Either setter may therefore come first for a position.
void PlayData::setJudianStatus(int mapid, int x, int y, int status) {
    DBUtil* db = DBUtil::getInstance();
    if (!db->searchData("select status from judian where mapid = ? and x = ? and y = ?", {mapid, x, y}).empty()) {
        db->updateData("update judian set status = ? where mapid = ? and x = ? and y = ?", {status, mapid, x, y});
    } else {
        db->insertData("insert into judian (mapid, x, y, status, mid, mlevel, mcount) values (?, ?, ?, ?, 0, 0, 0)",
                       {mapid, x, y, status});
    }
}

// Afterwards every position of the map reads as status 0 again.
void PlayData::clearJudian(int mapid) {
    DBUtil::getInstance()->deleteData("delete from judian where mapid = ?", {mapid});
}
