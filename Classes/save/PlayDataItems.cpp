// Item stocks: table `item` mirrored in itemCache, and the predicates built on them.
#include <algorithm>
#include <cstdlib>

#include "data/DataConfigMgr.h"
#include "engine/scene/Director.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveHooks.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"

namespace {

// Single stocks are answered from itemCache, while lists, sums and totals over a type query the
// table. Changes pass through setItemCount, which saves the row first and updates the cache
// second; addItem builds on it, opening bundles and handling the side effects of gems. Building
// levels, open maps, tutorial steps and workers are stocks under other types, so their predicates
// are plain count lookups.
struct BundleContent {
    int bundle;
    int amount;
    int goods[4];  // 0 ends the list
};

// The amount goes to each listed good undivided: 108 grants 5000 each of goods 3, 4, 5 and 6,
// 20000 units in all.
constexpr BundleContent kBundles[] = {
    {108, 5000, {3, 4, 5, 6}},
    {109, 6000, {7, 8, 9, 0}},
    {110, 1000, {10, 11, 12, 0}},
    {111, 1000, {13, 14, 0, 0}},
    {112, 5000, {goods::kGold, 0, 0, 0}},
    {113, 300000, {goods::kGold, 0, 0, 0}},
};

bool isSceneRunning() {
    return engine::Director::getInstance()->getRunningScene() != nullptr;
}

}  // namespace

int PlayData::getItemCountOnly(int type, int id) const {
    auto found = itemCache.find(itemKey(type, id));
    return found == itemCache.end() ? 0 : found->second;
}

int PlayData::getItemCount(int type, int id) const {
    if (type == itemtype::kGoods) {
        // Widened before adding, because two stocks at kMaxItemCount sum to 4000000000, beyond a
        // 32-bit int.
        return clampToInt(static_cast<long long>(getItemCountOnly(itemtype::kGoods, id)) +
                          getItemCountOnly(itemtype::kBag, id));
    }
    return getItemCountOnly(type, id);
}

void PlayData::setItemCount(int type, int id, int count) {
    count = std::min(count, kMaxItemCount);
    DBUtil* db = DBUtil::getInstance();
    // A stock of 0 may or may not have a row, so the table decides between insert and update; the
    // cached count could not.
    const bool saved = db->searchData("select count from item where id = ? and type = ?", {id, type}).empty()
                           ? db->insertData("insert into item (id,type,count) values(?, ?, ?)", {id, type, count})
                           : db->updateData("update item set count = ? where id = ? and type = ?", {count, id, type});
    // The cache shows what the save holds: a write that failed changes nothing.
    if (saved) {
        writeCache(itemCache, itemKey(type, id), count);
        if (id == goods::kGems && (type == itemtype::kGoods || type == itemtype::kBag)) {
            db->requireFullSync();  // gems are money
        }
    }
}

// The delta is added to getItemCountOnly because getItemCount would fold the bag into the stock at
// home: with 50 at home, 20 in the bag and delta 10, 60 must be stored, not 80.
void PlayData::addItem(int type, int id, int delta, const char* reason) {
    if (type == itemtype::kGoods && openBundle(id)) {
        return;
    }
    const bool gems = type == itemtype::kGoods && id == goods::kGems;
    // Gems granted while no scene runs reach the stock but neither the gained counter nor the
    // achievements.
    if (gems && delta > 0 && isSceneRunning()) {
        addMacros(counter::kGemsGained, delta);
        checkAchieve(achievekind::kGemsAndVip, 0);
    }
    // Read after the achievement check: a points reward it paid in gems stays in the stock.
    setItemCount(type, id, clampToInt(static_cast<long long>(getItemCountOnly(type, id)) + delta));
    // The step may run long after this call, so it owns a copy of the reason and looks the hook up
    // again; `given` keeps a null reason distinct from an empty one.
    if (gems && saveHooks().gemsChanged) {
        // The server hears of the change once it is saved.
        afterCommit([delta, given = reason != nullptr, why = std::string(reason != nullptr ? reason : "")] {
            if (saveHooks().gemsChanged) saveHooks().gemsChanged(delta, given ? why.c_str() : nullptr);
        });
    }
}

bool PlayData::openBundle(int id) {
    const auto* bundle = std::find_if(std::begin(kBundles), std::end(kBundles),
                                      [id](const BundleContent& content) { return content.bundle == id; });
    if (bundle == std::end(kBundles)) {
        return false;
    }
    // Each good passes through addItem, which calls openBundle again, so a bundle must never list
    // itself, directly or through another.
    for (int goods : bundle->goods) {
        if (goods == 0) {
            break;
        }
        addItem(itemtype::kGoods, goods, bundle->amount, nullptr);
        afterCommit([text = formatText("%s+%d", DataConfigMgr::GetInstance()->getItemName(goods), bundle->amount)] {
            if (saveHooks().bundleGoodsGranted) saveHooks().bundleGoodsGranted(text);
        });
    }
    return true;
}

void PlayData::addItems(int type, const int* ids, const int* deltas, int n) {
    for (int i = 0; i < n; ++i) {
        if (ids[i] > 0) {
            addItem(type, ids[i], deltas[i], nullptr);
        }
    }
}

// Nothing checks the stock first: taking 50 from 40 stores -10.
void PlayData::subItems(int type, const int* ids, const int* deltas, int n) {
    for (int i = 0; i < n; ++i) {
        if (ids[i] > 0) {
            addItem(type, ids[i], -deltas[i], nullptr);
        }
    }
}

void PlayData::clearItems(int type) {
    // Zeroed row by row through setItemCount, since one bulk update would leave itemCache with the
    // old counts.
    for (const DbRow& row : getItemVector(type)) {
        setItemCount(type, rowInt(row, "id"), 0);
    }
}

DbRows PlayData::getItemVector(int type) {
    return DBUtil::getInstance()->searchData("select * from item where type = ? and count > 0", {type});
}

// Negative stocks lower this sum but are ignored by getTotalCount: counts 10 and -3 give 7 here
// and 1 there.
int PlayData::getSumCount(int type) {
    DbRows rows = DBUtil::getInstance()->searchData("select sum(count) as sumtotal from item where type = ?", {type});
    return rows.empty() ? 0 : rowInt(rows.front(), "sumtotal");
}

int PlayData::getTotalCount(int type) {
    DbRows rows =
        DBUtil::getInstance()->searchData("select count(*) as total from item where type = ? and count > 0", {type});
    return rows.empty() ? 0 : rowInt(rows.front(), "total");
}

void PlayData::giveItemToCangku() {
    // Home and out of the bag together: a killed run neither loses nor doubles the loot.
    transact([&] {
        // The bag must be read before it is cleared, as getItemVector skips rows at 0; that also
        // makes a second call move nothing.
        for (const DbRow& row : getItemVector(itemtype::kBag)) {
            const int id = rowInt(row, "id");
            if (id > 0) {
                addItem(itemtype::kGoods, id, rowInt(row, "count"), nullptr);
            } else {
                // Equipment lies in the bag under its negated seq: id -25 is piece 25.
                ownEquip(-id);
            }
        }
        clearItems(itemtype::kBag);
        return true;
    });
}

bool PlayData::isBuildingBuilt(int building) const {
    return getItemCountOnly(itemtype::kBuildingLevel, building) > 0;
}

bool PlayData::isBuildingUnlock(int building) const {
    return getItemCountOnly(itemtype::kBuildingUnlocked, building) > 0;
}

bool PlayData::isMapOpen(int map) const {
    return getItemCountOnly(itemtype::kMapOpen, map) != 0;
}

// Asked about map 17, this answers for maps 1 to 16 alone; below 1 it is true.
bool PlayData::isMapOpenWithPre(int map) const {
    for (int m = 1; m <= map; ++m) {
        if (m != 17 && m != 19 && !isMapOpen(m)) {
            return false;
        }
    }
    return true;
}

bool PlayData::isLeadFinish(int step) const {
    return getItemCountOnly(itemtype::kTutorialStep, step) > 0;
}

void PlayData::finishLead(int step) {
    setItemCount(itemtype::kTutorialStep, step, 1);
}

int PlayData::getWorkerCount(int building) const {
    return getItemCount(itemtype::kWorkers, building);
}
