// The festival window sent by the server (table `jieriactivity`, one row).
#include <cstdlib>
#include <vector>

#include "data/StringUtil.h"
#include "events/HongbaoWindow.h"
#include "net/NetTime.h"
#include "save/GameSwitches.h"
#include "save/JieriData.h"
#include "save/PlayData.h"

// Fields arrive in the order type, discount, gemaddition, start, end. Missing ones stay 0, extra
// ones are ignored and text that is no number reads as 0: "2&80" gives 2, 80, 0, 0, 0.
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
    const bool inserted =
        db->insertData("insert into jieriactivity (type,discount,gemaddition,starttime,endtime) values(?, ?, ?, ?, ?)",
                       {values[0], values[1], values[2], values[3], values[4]});
    // 0 keeps both statements, 1 undoes them, so a failed insert also takes back the delete.
    db->comitTransaction(deleted && inserted ? 0 : 1);
}

JieriData PlayData::getJieriActivityData() {
    JieriData activity;
    // The built-in event comes before the server's row, which is not even read while
    // isHongbaoAvaible() holds.
    if (isHongbaoAvaible()) {
        activity.type = JieriData::kTopUpEvent;
        // Testers may see the event outside its window, so theirs starts at 0.
        activity.starttime = isTestId() ? 0 : kHongbaoStart;
        activity.endtime = kHongbaoEnd;
        return activity;
    }
    const int now = NetTime::getIns()->getTime();
    const DbRows rows = DBUtil::getInstance()->searchData(
        "select type, discount, gemaddition, starttime, endtime from jieriactivity where starttime < ? and endtime > ? limit 1",
        {now, now});
    if (rows.empty()) {
        // No running event: the caller gets a default JieriData, not an error. Both time bounds in
        // the query are exclusive.
        return activity;
    }
    const DbRow& row = rows.front();
    activity.type = std::atoi(row.at("type").c_str());
    activity.discount = std::atoi(row.at("discount").c_str());
    activity.gemaddition = std::atoi(row.at("gemaddition").c_str());
    activity.starttime = std::atoi(row.at("starttime").c_str());
    activity.endtime = std::atoi(row.at("endtime").c_str());
    return activity;
}
