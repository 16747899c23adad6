/*
 * Pays out the owned resource points and releases them when their holding time ends. The table is
 * the source of truth; the cache mirrors its owned rows and is reloaded after each release through
 * refreshKuangchang. gatherKuangchang walks that cache, pays if asked and then checks each hold.
 * Payout amounts and end times are computed from the point's record when needed, not stored.
 */
#include "resources/Kuangchang.h"

#include <optional>
#include <set>

#include "ui/CityTips.h"
#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "net/NetTime.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

// A release keeps the row and only clears its ownership and start time.
constexpr const char* kRelease = "update ziyuandian set isowning = 0, owntime = 0 where seq = ?";

// No value means not loaded yet, which differs from a loaded list with no points; without that
// difference a player who owns none would cause a query on each call.
std::optional<std::vector<OwningKuang>> owning;
// Rows already reported as unreadable, so a reload does not report them again.
std::set<int> reportedRows;
int lastPayout = 0;

int materialBonus(const PlayData& player, int goods) {
    // The bonus array starts at the first material, so goods outside the range must not be used as
    // an index.
    if (goods < goods::kFirstMaterial || goods > goods::kLastMaterial) {
        return 0;
    }
    return player.kuangBonus[goods - goods::kFirstMaterial];
}

void reportOnce(int seq, const char* format, int a, int b) {
    // insert reports whether the seq was new. The set is keyed by row alone, so a row is logged
    // once even if a different problem turns up later.
    if (reportedRows.insert(seq).second) {
        engine::logWarning(format, a, b);
    }
}

// Releases the owned rows that `releases` picks, in one transaction, and reloads the cache.
template <typename Pick>
void releaseOwned(Pick releases) {
    PlayData* player = PlayData::data();
    // A copy, so the loop does not depend on the cache that the reload replaces.
    const std::vector<OwningKuang> rows = getOwningKuang();
    player->transact([&] {
        for (const OwningKuang& point : rows) {
            if (releases(point)) {
                DBUtil::getInstance()->updateData(kRelease, {point.seq});
            }
        }
        return true;
    });
    // Reloads after the transaction, so the cache shows what the table really holds.
    player->refreshKuangchang();
}

}  // namespace

int& kuangchangPayoutTime() {
    return lastPayout;
}

int getLastAutoGatherTimeKuangchang() {
    return lastPayout;
}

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

KuangPayout kuangPayout(int pointId) {
    const tagTResCfg* record = DataConfigMgr::GetInstance()->getResCfg(static_cast<unsigned short>(pointId));
    if (record == nullptr) {
        return {};
    }
    const int goods = getKuangId(record->kind);
    if (goods < 1) {
        return {};
    }
    // The sum is made in long long and then clamped, so a large bonus cannot overflow int. An
    // amount of 50 with a bonus of 7 pays 57.
    return {goods, clampToInt(static_cast<long long>(record->amount) + materialBonus(*PlayData::data(), goods))};
}

long long kuangHoldEnd(const OwningKuang& point) {
    const tagTResCfg* record = DataConfigMgr::GetInstance()->getResCfg(static_cast<unsigned short>(point.id));
    const int hours = record != nullptr ? record->hours : 0;
    // A hold of 8 hours begun at 1000 ends at 28800 + 1000 = 29800. An unknown record counts as 0
    // hours, so its hold ends at the moment it began.
    return static_cast<long long>(hours) * 3600 + point.owntime;
}

void PlayData::refreshKuangchang() {
    const int now = NetTime::getIns()->getTime();
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    std::vector<OwningKuang> rows;
    std::vector<int> unsound;
    for (const DbRow& row : DBUtil::getInstance()->searchData("select * from ziyuandian where isowning = 1")) {
        const OwningKuang point{rowInt(row, "seq"), rowInt(row, "id"), rowInt(row, "owntime")};
        if (tables->getResCfg(static_cast<unsigned short>(point.id)) == nullptr) {
            reportOnce(point.seq, "Owned resource point %d has no record (row %d): ignored", point.id, point.seq);
            continue;
        }
        // Start times can be judged only once the current time is known. A start equal to now is
        // accepted; one second later is not.
        if (now > 0 && (point.owntime < 1 || point.owntime > now)) {
            reportOnce(point.seq, "Owned resource point %d was conquered at %d, not before now: released", point.seq,
                       point.owntime);
            unsound.push_back(point.seq);
            continue;
        }
        rows.push_back(point);
    }
    // The writes wait until the query's rows have all been walked.
    for (int seq : unsound) {
        DBUtil::getInstance()->updateData(kRelease, {seq});
    }
    // Replaced only at the end, so the old list stays in place while the new one is built.
    // References into it, and the loop in gatherKuangchang, must allow for this.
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
    // Called for its effect: it makes sure the cache is loaded before `owning` is used directly.
    getOwningKuang();
    size_t index = 0;
    while (index < owning->size()) {
        // A copy is needed because refreshKuangchang below replaces the vector, which would leave
        // a reference dangling.
        const OwningKuang point = (*owning)[index];
        // Payment comes before the expiry check, so a point whose hold has just ended still
        // receives this payout.
        if (pay) {
            const KuangPayout payout = kuangPayout(point.id);
            if (payout.goods > 0) {
                addItem(itemtype::kGoods, payout.goods, payout.amount, nullptr);
                // The tip waits for the commit, and the payout is captured by value because the
                // local is gone by then.
                afterCommit([payout] { addGainTipOnMainScene(payout.goods, payout.amount); });
            }
        }
        // No hold is ended here until offlineSettled is set. A hold ending at 1000 is released
        // when now is 1000, but not at 999.
        if (offlineSettled && kuangHoldEnd(point) - now < 1) {
            // If the second of three points is released, the size drops from 3 to 2 and the third
            // point is next at the same index.
            const size_t before = owning->size();
            DBUtil::getInstance()->updateData(kRelease, {point.seq});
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

void PlayData::chongzhiKuangChangData() {
    releaseOwned([](const OwningKuang&) { return true; });
}

void PlayData::chongzhiKuangChangItemData(int resourceId) {
    // Only holds that have ended: another point of the same record may still be held.
    const int now = NetTime::getIns()->getTime();
    releaseOwned([&](const OwningKuang& point) { return point.id == resourceId && kuangHoldEnd(point) - now < 1; });
}

void resetKuangchangCache() {
    // The next getOwningKuang call then loads the rows from the table again.
    owning.reset();
    lastPayout = 0;
    reportedRows.clear();
}
