/*
 * Reads single counts with SQL straight from the `item` and `macros` tables, not through PlayData.
 */
#include "save/SaveScriptQueries.h"

#include "save/PlayDataRow.h"

namespace {

long long firstCount(const DbRows& rows) {
    // rowInt clamps to the int range, although the return type is wider.
    return rows.empty() ? 0 : rowInt(rows.front(), "count");
}

}  // namespace

long long savedItemCount(int type, int id) {
    return firstCount(
        DBUtil::getInstance()->searchData("select count from item where type = ? and id = ?", {type, id}));
}

long long savedCounterValue(int id) {
    return firstCount(DBUtil::getInstance()->searchData("select count from macros where id = ?", {id}));
}
