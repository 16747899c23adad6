// The six resource points on offer (table `ziyuandian`).
#include <vector>

#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"

namespace {

constexpr int kOfferSize = 6;

// The highest open map among 13 .. 3; 3 when none of them is open.
int referenceMap(const PlayData& player) {
    // Maps above 13 are not looked at, so opening them does not widen the offer.
    for (int map = 13; map > 3; --map) {
        if (player.isMapOpen(map)) {
            return map;
        }
    }
    return 3;
}

}  // namespace

// Offers points whose map number is at most the reference map; lowLevelOnly also limits them to
// level 2 and below.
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
    // The whole offer is replaced at once.
    DBUtil* db = DBUtil::getInstance();
    db->beginTransaction();
    db->deleteData("delete from ziyuandian");
    // The old offer is deleted even then, so the table stays empty.
    if (candidates.empty()) {
        engine::log("No resource point can be offered up to map %d", map);
    }
    for (int i = 0; i < kOfferSize && !candidates.empty(); ++i) {
        // A drawn id stays in the list, so it can come up again, and a single candidate fills all
        // six places.
        addZiyuandian(candidates[engine::Random::next() % candidates.size()]);
    }
    db->comitTransaction(0);
}

void PlayData::addZiyuandian(int typeId) {
    DBUtil* db = DBUtil::getInstance();
    DbRows rows = db->searchData("select max(seq) as maxseq from ziyuandian");
    // Numbers continue from the highest seq still in the table, which is why a refresh deletes the
    // old rows first.
    const int seq = rows.empty() ? 1 : rowInt(rows.front(), "maxseq") + 1;
    db->insertData("insert into ziyuandian(seq, id, isowning, owntime) values(?, ?, 0, 0)", {seq, typeId});
}
