/*
 * Reads the living heroes from the save and turns them into the list's seq order. refresh stores
 * that order in ids_ before it reloads the table, and createItem supplies the row views.
 */
#include "heroes/HeroList.h"

#include "heroes/HeroChooseList.h"
#include "heroes/HeroListItem.h"
#include "save/DBUtil.h"
#include "save/HeroData.h"

HeroList* HeroList::create() {
    auto* list = new HeroList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

std::vector<int> HeroList::heroOrder() {
    std::vector<HeroData> heroes;
    // The second staypos test lets in heroes away training, whom staypos >= 0 alone would drop.
    for (const DbRow& row : DBUtil::getInstance()->searchData(
             "select * from hero where isdie = 0 and (staypos >= 0 or staypos = ?)", {kStayTraining})) {
        heroes.push_back(heroFromRow(row));
    }
    return HeroChooseList::groupedOrder(std::move(heroes));
}

void HeroList::refresh() {
    ids_ = heroOrder();
    reloadTable();
}

BaseItem* HeroList::createItem() {
    HeroListItem* item = HeroListItem::create();
    // A row that fails to load gives way to a plain BaseItem.
    return item != nullptr ? static_cast<BaseItem*>(item) : BaseItem::create();
}
