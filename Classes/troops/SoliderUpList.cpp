/*
 * Lists the troop types found in the saved home and marching records and makes a lineup row for
 * each. The ids are collected again on every refresh().
 */
#include "troops/SoliderUpList.h"

#include <set>

#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "troops/SoliderUpItem.h"

SoliderUpList* SoliderUpList::create() {
    auto* list = new SoliderUpList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

std::vector<int> SoliderUpList::ownedTroops() {
    PlayData* player = PlayData::data();
    // A type can have records both at home and marching; the set keeps its id once and sorts the
    // ids ascending.
    std::set<int> troops;
    for (int type : {itemtype::kSoldiersHome, itemtype::kSoldiersMarching}) {
        for (const DbRow& row : player->getItemVector(type)) {
            troops.insert(rowInt(row, "id"));
        }
    }
    return {troops.begin(), troops.end()};
}

void SoliderUpList::refresh() {
    ids_ = ownedTroops();
    reloadTable();
}

BaseItem* SoliderUpList::createItem() {
    SoliderUpItem* item = SoliderUpItem::create();
    return item != nullptr ? static_cast<BaseItem*>(item) : BaseItem::create();
}
