/*
 * Draws the defenders for a resource-point battle and records the conquest once it is won.
 * conquestGroups reads the map's unit limits and monster pool and changes nothing in the save.
 * winConquest checks the time, the row and its record before it opens a transaction that sets the
 * ownership and the counter together.
 */
#include "resources/ZiyuanConquest.h"

#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

constexpr int kMaxSmallGroups = 6;
constexpr int kPointKinds = 5;

// random(0 .. n - 1); 0 when n < 1.
int below(int n) {
    // The guard keeps the modulo from dividing by zero.
    return n < 1 ? 0 : static_cast<int>(engine::Random::next() % static_cast<uint32_t>(n));
}

}  // namespace

std::vector<EnemyInfo> conquestGroups(int map) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    const tagTMapCfg* record = tables->getMapCfg(static_cast<unsigned short>(map));
    const std::vector<int> pool = tables->getRandMonster(map);
    if (record == nullptr || pool.empty()) {
        engine::logWarning("Resource-point battle: map %d has no monsters", map);
        return {};
    }
    const int minimum = record->minMonsters;
    const int maximum = record->maxMonsters;
    std::vector<EnemyInfo> groups;
    const int first = pool[below(static_cast<int>(pool.size()))];
    // With limits 10 and 15 this gives 10 + below(6), so 10 to 15 units; a maximum below the
    // minimum gives just the minimum.
    groups.push_back({first, minimum + below(maximum - minimum + 1), 1});
    const int small = 1 + below(kMaxSmallGroups);
    for (int i = 0; i < small; ++i) {
        const int troop = pool[below(static_cast<int>(pool.size()))];
        const int half = minimum / 2;
        const int spread = minimum > 3 ? half : 1;
        int count = 1;
        // The test passes exactly when half is at least 2, that is from a minimum of 4. A minimum
        // of 10 gives half 5 and spread 5, so 5 to 9 units; a minimum of 3 gives half 1 and spread
        // 1, so the count stays 1.
        if (below(spread) + half >= 2) {
            count = below(spread) + half;  // drawn again
        }
        groups.push_back({troop, count, 1});
    }
    return groups;
}

bool winConquest(int seq) {
    PlayData* player = PlayData::data();
    if (NetTime::getIns()->getTime() < 1) {
        return false;
    }
    const DbRows rows = player->getZiyuandianVector(seq);
    const tagTResCfg* record =
        rows.empty() ? nullptr
                     : DataConfigMgr::GetInstance()->getResCfg(static_cast<unsigned short>(rowInt(rows.front(), "id")));
    if (record == nullptr || record->kind < 1 || record->kind > kPointKinds) {
        engine::logWarning("Resource point %d cannot be owned: no such row or record", seq);
        return false;
    }
    const bool won = player->transact([&] {
        if (!player->ownZiyuandian(seq)) {
            return false;
        }
        // The counters of the kinds have consecutive ids: kind 1 uses the base id and kind 5 the
        // base plus 4, which is why the kind was range-checked above.
        player->addMacros(counter::kResourcePointsWon + record->kind - 1, 1);
        return true;
    });
    // ownZiyuandian already refreshed inside the transaction, before its outcome was settled, so
    // this runs again for success and failure alike.
    player->refreshKuangchang();
    if (won) {
        player->checkAchieve(achievekind::kResourcePointsWon, 0);
    }
    return won;
}
