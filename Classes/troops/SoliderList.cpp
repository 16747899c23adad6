/*
 * Fills the barracks list from the troop table, using the saved unlock markers to split it in two
 * groups. refresh() recomputes the order each time, so a newly unlocked troop moves up on the next
 * call.
 */
#include "troops/SoliderList.h"

#include "data/DataConfigMgr.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "troops/SoliderItem.h"

SoliderList* SoliderList::create() {
    auto* list = new SoliderList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

std::vector<int> SoliderList::troopOrder() {
    DataConfigMgr* tables = DataConfigMgr::GetInstance();
    PlayData* player = PlayData::data();
    std::vector<int> unlocked;
    std::vector<int> locked;
    for (unsigned short id : tables->getBingzhongIds()) {
        const tagTBingzhongCfg* troop = tables->getBingzhongCfg(id);
        if (troop == nullptr || troop->leadership == 0) {
            continue;
        }
        (player->getItemCountOnly(itemtype::kTroopUnlocked, id) >= 1 ? unlocked : locked).push_back(id);
    }
    // Appending keeps the table order inside both groups: ids 1, 2, 3, 4 with 2 and 4 unlocked
    // become 2, 4, 1, 3.
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    return unlocked;
}

void SoliderList::refresh() {
    ids_ = troopOrder();
    reloadTable();
}

BaseItem* SoliderList::createItem() {
    SoliderItem* item = SoliderItem::create();
    // A plain BaseItem takes the place of a row that failed to load.
    return item != nullptr ? static_cast<BaseItem*>(item) : BaseItem::create();
}
