// Counters: table `macros` mirrored in macrosCache, which follows only the writes that were saved.
#include <algorithm>

#include "save/PlayData.h"
#include "save/PlayDataRow.h"

namespace {

// The stored value, or false when the counter has no row.
bool storedCounter(int id, int& value) {
    // Asks the table, since the cache answers 0 both for a missing row and for a stored 0.
    DbRows rows = DBUtil::getInstance()->searchData("select count from macros where id = ?", {id});
    if (rows.empty()) {
        return false;
    }
    value = rowInt(rows.front(), "count");
    return true;
}

bool writeCounter(int id, int value, bool exists) {
    if (exists) {
        return DBUtil::getInstance()->updateData("update macros set count = ? where id = ?", {value, id});
    }
    return DBUtil::getInstance()->insertData("insert into macros (id,count) values(?, ?)", {id, value});
}

}  // namespace

int PlayData::getMacrosCount(int id) const {
    auto found = macrosCache.find(id);
    return found == macrosCache.end() ? 0 : found->second;
}

void PlayData::setMacros(int id, int value) {
    int stored = 0;
    if (writeCounter(id, value, storedCounter(id, stored))) {
        writeCache(macrosCache, id, value);
    }
}

void PlayData::addMacros(int id, int delta) {
    int stored = 0;
    const bool exists = storedCounter(id, stored);
    const int value = exists ? clampToInt(std::max(0LL, static_cast<long long>(stored) + delta)) : std::max(delta, 0);
    if (writeCounter(id, value, exists)) {
        writeCache(macrosCache, id, value);
    }
}
