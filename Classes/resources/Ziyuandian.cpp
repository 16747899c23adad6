// The six resource points on offer (table `ziyuandian`).
#include <vector>

#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "net/NetTime.h"
#include "resources/Kuangchang.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"

namespace {

constexpr int kOfferSize = 6;

// The highest open map among 13 .. 3; 3 when none of them is open.
int referenceMap(const PlayData& player) {
    // The search runs downwards, so with maps 5 and 8 open the result is 8. Map 3 is the fallback
    // and is not tested itself.
    for (int map = 13; map > 3; --map) {
        if (player.isMapOpen(map)) {
            return map;
        }
    }
    return 3;
}

}  // namespace

// Collects the points whose map is not above the reference map, limited to levels 1 and 2 on
// request, and draws the new offer from them at random. With reference map 8, a level 3 point on
// map 6 qualifies only when lowLevelOnly is false.
void PlayData::refreshZiyuandian(bool lowLevelOnly) {
    const int map = referenceMap(*this);
    std::vector<int> candidates;
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    for (unsigned short id : tables->getResIds()) {
        const tagTResCfg* point = tables->getResCfg(id);
        if (point->mapNumber <= map && (!lowLevelOnly || point->level <= 2)) {
            candidates.push_back(id);
        }
    }
    // This only logs: the old offer is still cleared below and nothing is inserted, so the table
    // ends up empty.
    if (candidates.empty()) {
        engine::log("No resource point can be offered up to map %d", map);
    }
    // The whole offer is replaced at once, owned points included.
    transact([&] {
        clearZiyuandian(-1);
        for (int i = 0; i < kOfferSize && !candidates.empty(); ++i) {
            // Drawn entries stay in candidates, so one point can fill several rows, and fewer than
            // six candidates still give six rows. The loop's empty test also keeps the modulo from
            // dividing by zero.
            addZiyuandian(candidates[engine::Random::next() % candidates.size()]);
        }
        return true;
    });
    refreshKuangchang();
}

void PlayData::addZiyuandian(int typeId) {
    DBUtil* db = DBUtil::getInstance();
    DbRows rows = db->searchData("select max(seq) as maxseq from ziyuandian");
    // Numbering continues from the highest seq, so 1 to 3 are followed by 4. In SQL, max() returns
    // a row even for an empty table, so rows is empty only when the query gave no result at all.
    const int seq = rows.empty() ? 1 : rowInt(rows.front(), "maxseq") + 1;
    db->insertData("insert into ziyuandian(seq, id, isowning, owntime) values(?, ?, 0, 0)", {seq, typeId});
}

DbRows PlayData::getZiyuandianVector(int seq) {
    DBUtil* db = DBUtil::getInstance();
    // The value -1 selects the whole offer in seq order; other values select by seq, giving an
    // empty result if none matches.
    if (seq == -1) {
        return db->searchData("select * from ziyuandian order by seq");
    }
    return db->searchData("select * from ziyuandian where seq = ?", {seq});
}

void PlayData::clearZiyuandian(int seq) {
    DBUtil* db = DBUtil::getInstance();
    if (seq == -1) {
        db->deleteData("delete from ziyuandian");
    } else {
        db->deleteData("delete from ziyuandian where seq = ?", {seq});
    }
}

bool PlayData::ownZiyuandian(int seq) {
    const int now = NetTime::getIns()->getTime();
    // The start of the hold is stored as a time, so without a known time the row is not touched.
    if (now < 1) {
        return false;
    }
    const bool owned =
        DBUtil::getInstance()->updateData("update ziyuandian set isowning = 1, owntime = ? where seq = ?", {now, seq});
    // The refresh follows the update because the ownership has just changed, and it runs even if
    // the update failed.
    refreshKuangchang();
    return owned;
}
