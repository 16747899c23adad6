// Open fog positions of each map (table `mapfog`).
#include <string>

#include "save/PlayData.h"
#include "save/PlayDataRow.h"

std::vector<int> PlayData::getFogVector(int mapid) {
    std::vector<int> ids;
    for (const DbRow& row :
         DBUtil::getInstance()->searchData("select fogpos from mapfog where mapid = ? and fogstatus = 1", {mapid})) {
        ids.push_back(rowInt(row, "fogpos"));
    }
    return ids;
}

bool PlayData::setFogOpen(int mapid, const std::vector<int>& ids) {
    if (ids.empty()) {
        return true;
    }
    // One statement for the whole reveal: every row commits together.
    std::string sql = "insert into mapfog (mapid, fogpos, fogstatus) values ";
    std::vector<DbValue> params;
    params.reserve(ids.size() * 2);
    for (size_t i = 0; i < ids.size(); ++i) {
        sql += i == 0 ? "(?, ?, 1)" : ", (?, ?, 1)";
        params.emplace_back(mapid);
        params.emplace_back(ids[i]);
    }
    return DBUtil::getInstance()->insertData(sql, params);
}
