/*
 * Caches the owned resource points, pays their output and releases those whose holding time has
 * run out. refreshKuangchang fills the cache, on first use through getOwningKuang and again after
 * a release. gatherKuangchang walks the list by index because a release replaces it in the middle
 * of the walk.
 */
#include "city/Kuangchang.h"

#include <optional>

#include "city/CityTips.h"
#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "net/NetTime.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

// No value means not loaded yet, which differs from a loaded list without rows; a player owning
// nothing is therefore not queried for again on later reads.
std::optional<std::vector<OwningKuang>> owning;

int materialBonus(const PlayData& player, int goods) {
    // Guards the array index below: the bonus array starts at the first material, and goods
    // outside the range have no bonus.
    if (goods < goods::kFirstMaterial || goods > goods::kLastMaterial) {
        return 0;
    }
    return player.kuangBonus[goods - goods::kFirstMaterial];
}

}  // namespace

int getKuangId(int kind) {
    switch (kind) {
        case 1: return 12;
        case 2: return 10;
        case 3: return 13;
        case 4: return 14;
        case 5: return 11;
        default: return 0;
    }
}

void PlayData::refreshKuangchang() {
    std::vector<OwningKuang> rows;
    for (const DbRow& row : DBUtil::getInstance()->searchData("select * from ziyuandian where isowning = 1")) {
        rows.push_back({rowInt(row, "seq"), rowInt(row, "id"), rowInt(row, "owntime")});
    }
    owning = std::move(rows);
}

const std::vector<OwningKuang>& getOwningKuang() {
    if (!owning) {
        PlayData::data()->refreshKuangchang();
    }
    return *owning;
}

void PlayData::gatherKuangchang(bool pay) {
    const int now = NetTime::getIns()->getTime();
    if (now < 1) {
        return;
    }
    PlayData* player = this;
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    // Called for its side effect: it loads the cache, so owning can be dereferenced below.
    getOwningKuang();
    size_t index = 0;
    while (index < owning->size()) {
        // A copy, because refreshKuangchang replaces the vector and would invalidate a reference
        // into it.
        const OwningKuang point = (*owning)[index];
        const tagTResCfg* record = tables->getResCfg(static_cast<unsigned short>(point.id));
        if (record == nullptr) {
            engine::logWarning("Owned resource point %d has no record", point.id);
            ++index;
            continue;
        }
        if (pay) {
            const int goods = getKuangId(record->kind);
            if (goods > 0) {
                const int amount = record->amount + materialBonus(*player, goods);
                player->addItem(itemtype::kGoods, goods, amount, nullptr);
                addGainTipOnMainScene(goods, amount);
            }
        }
        // The payout above comes first, so the pass that ends a hold still pays it. A hold of 8
        // hours begun at 1000 ends at 1000 + 28800 = 29800 and is released from that second on,
        // provided offline earnings are settled.
        const long long holdEnd = static_cast<long long>(record->hours) * 3600 + point.owntime;
        if (player->offlineSettled && holdEnd - now < 1) {
            const size_t before = owning->size();
            DBUtil::getInstance()->updateData("update ziyuandian set isowning = 0, owntime = 0 where seq = ?",
                                              {point.seq});
            refreshKuangchang();
            // A released row leaves the list and the next one takes its index; a failed write
            // leaves it in place.
            if (owning->size() >= before) {
                ++index;
            }
            continue;
        }
        ++index;
    }
}

void resetKuangchangCache() {
    owning.reset();
}
