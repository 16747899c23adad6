// New-item markers (table `newnotice`): the "new" badges of the city. Not cached.
#include "save/PlayData.h"

namespace {

// Each marker is a (type, id) row whose mere existence is the badge. Adding and removing look for
// the row first, so repeating either call writes nothing.
bool markerStored(int type, int id) {
    return !DBUtil::getInstance()
                ->searchData("select type from newnotice where type = ? and id = ?", {type, id})
                .empty();
}

}  // namespace

void PlayData::addNewNotice(signed char type, int id) {
    if (!markerStored(type, id)) {
        DBUtil::getInstance()->insertData("insert into newnotice (type,id) values(?, ?)", {type, id});
    }
}

void PlayData::removeNewNotice(signed char type, int id) {
    if (markerStored(type, id)) {
        DBUtil::getInstance()->deleteData("delete from newnotice where type = ? and id = ?", {type, id});
    }
}

bool PlayData::hasNewNotice(signed char type, int id) {
    // Id 0 is a wildcard here, so a marker stored under id 0 cannot be asked for on its own.
    if (id != 0) {
        return markerStored(type, id);
    }
    return !DBUtil::getInstance()->searchData("select type from newnotice where type = ? limit 1", {type}).empty();
}
