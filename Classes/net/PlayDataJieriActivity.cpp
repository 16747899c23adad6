// The festival window sent by the server (table `jieriactivity`, one row).
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "data/StringUtil.h"
#include "engine/base/Log.h"
#include "net/HongbaoWindow.h"
#include "net/NetTime.h"
#include "save/GameSwitches.h"
#include "save/PlayData.h"

namespace {

// Field order in the server text: type, discount, gemaddition, starttime, endtime, joined by "&".
constexpr size_t kFields = 5;
constexpr int kStartField = 3;
constexpr int kEndField = 4;

// The whole text as a decimal int; false for anything else.
bool readInt(const std::string& text, int& value) {
    // strtol would read empty text as 0 and stop at its end, which would look like a valid number.
    if (text.empty()) {
        return false;
    }
    char* stop = nullptr;
    errno = 0;
    const long read = std::strtol(text.c_str(), &stop, 10);
    // The explicit bounds matter where long has 64 bits: 3000000000 then parses without ERANGE but
    // does not fit an int.
    if (*stop != '\0' || errno == ERANGE || read < INT32_MIN || read > INT32_MAX) {
        return false;
    }
    value = static_cast<int>(read);
    return true;
}

}  // namespace

// Checks the whole text before touching the table. Empty text removes the window; fields past the
// fifth are ignored, and absent ones stay 0.
void PlayData::setHuodongConfig(const std::string& text) {
    int values[kFields] = {};
    const bool none = text.empty();
    if (!none) {
        const std::vector<std::string> parts = StringUtil::sharedStrUtil()->split(text.c_str(), "&");
        for (size_t i = 0; i < parts.size() && i < kFields; ++i) {
            if (!readInt(parts[i], values[i])) {
                engine::logWarning("Festival window \"%s\": field %zu is not a number; the old window stays",
                                   text.c_str(), i + 1);
                return;
            }
        }
        // This also catches a missing end: "1&80&50&1000" leaves endtime 0, and 1000 > 0 is
        // refused.
        if (values[kStartField] > values[kEndField]) {
            engine::logWarning("Festival window \"%s\" ends before it starts; the old window stays", text.c_str());
            return;
        }
    }
    // Replaced as a whole: the old window stays when the new one cannot be written.
    transact([&] {
        DBUtil* db = DBUtil::getInstance();
        if (!db->deleteData("delete from jieriactivity")) {
            return false;
        }
        // With empty text the deletion alone is the result, and the table is left without a row.
        return none || db->insertData(
                           "insert into jieriactivity (type,discount,gemaddition,starttime,endtime) values(?, ?, ?, ?, ?)",
                           {values[0], values[1], values[2], values[3], values[4]});
    });
}

// The hongbao window takes precedence over the stored one. With neither active, a default
// JieriData is returned.
JieriData PlayData::getJieriActivityData() {
    if (isHongbaoAvaible()) {
        return hongbaoActivity(isTestId());
    }
    JieriData activity;
    const int now = NetTime::getIns()->getTime();
    // Both bounds are exclusive: a window of 1000..2000 is active from 1001 to 1999. While the
    // time is unknown `now` is 0, so a window starting at 0 or later does not match.
    const DbRows rows = DBUtil::getInstance()->searchData(
        "select type, discount, gemaddition, starttime, endtime from jieriactivity where starttime < ? and endtime > ? limit 1",
        {now, now});
    if (rows.empty()) {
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
