// The festival window sent by the server (table `jieriactivity`, one row).
#include <cstdlib>
#include <vector>

#include "data/StringUtil.h"
#include "save/PlayData.h"

void PlayData::setHuodongConfig(const std::string& text) {
    std::vector<std::string> parts = StringUtil::sharedStrUtil()->split(text.c_str(), "&");
    int values[5] = {};
    for (size_t i = 0; i < parts.size() && i < 5; ++i) {
        values[i] = std::atoi(parts[i].c_str());
    }
    // Replaced as a whole: the old window stays when the new one cannot be written.
    DBUtil* db = DBUtil::getInstance();
    db->beginTransaction();
    const bool deleted = db->deleteData("delete from jieriactivity");
    const bool inserted = db->insertData("insert into jieriactivity (type,discount,gemaddition,starttime,endtime) values(?, ?, ?, ?, ?)",
                   {values[0], values[1], values[2], values[3], values[4]});
    db->comitTransaction(deleted && inserted ? 0 : 1);
}
