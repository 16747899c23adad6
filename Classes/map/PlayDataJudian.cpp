// Map objects of table `judian` (strongholds, monster camps, chests) by map and position.
#include "map/WorldMapRules.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"

int PlayData::getJudianStatus(int mapid, int x, int y) {
    if (mapid == worldmap::kPowerScaledMap) {
        return 0;
    }
    DbRows rows = DBUtil::getInstance()->searchData("select status from judian where mapid = ? and x = ? and y = ?", {mapid, x, y});
    return rows.empty() ? 0 : rowInt(rows.front(), "status");
}
