/*
 * Supplies the achievement list with its ids and its row items, reading the ids from the table
 * again on each refresh.
 */
#include "rewards/ChengjiuList.h"

#include "save/GameSwitches.h"
#include "data/DataConfigMgr.h"
#include "rewards/ChengjiuItem.h"
#include "save/SaveIds.h"

ChengjiuList* ChengjiuList::create() {
    auto* list = new ChengjiuList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

std::vector<int> ChengjiuList::achievementIds() {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    const bool reviewing = isBanhaoReviewing();
    std::vector<int> ids;
    for (unsigned short id : tables->getAchieveIds()) {
        const tagTAchieveCfg* record = tables->getAchieveCfg(id);
        if (record != nullptr && !(reviewing && record->type == achievekind::kGamblesWon)) {
            ids.push_back(id);
        }
    }
    return ids;
}

void ChengjiuList::refresh() {
    ids_ = achievementIds();
    // Sorted before the reload, so that the rows are built from the final order.
    sortData();
    reloadTable();
}

BaseItem* ChengjiuList::createItem() {
    ChengjiuItem* item = ChengjiuItem::create();
    // A row whose layout fails to load is replaced by a plain BaseItem instead of being passed on
    // as null.
    return item != nullptr ? static_cast<BaseItem*>(item) : BaseItem::create();
}
