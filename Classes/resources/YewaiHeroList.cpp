/*
 * Lists the ids from fieldTavernHeroes and gives each hero row a pointer back to the list it
 * belongs to.
 */
#include "resources/YewaiHeroList.h"

#include "resources/FieldCamps.h"
#include "resources/HeroListItemYewai.h"

YewaiHeroList* YewaiHeroList::create() {
    auto* list = new YewaiHeroList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

void YewaiHeroList::refresh() {
    ids_ = fieldTavernHeroes();
    reloadTable();
}

void YewaiHeroList::recruited() {
    // The callback replaces the list's own reload, so a panel that sets one must call refresh
    // itself.
    if (onRecruited_) {
        onRecruited_();
    } else {
        refresh();
    }
}

BaseItem* YewaiHeroList::createItem() {
    HeroListItemYewai* item = HeroListItemYewai::create();
    if (item == nullptr) {
        return BaseItem::create();
    }
    item->setList(this);
    return item;
}
