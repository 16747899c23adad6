/*
 * Implements a hero grid with one marked choice, and three lists that differ in where their seqs
 * come from. refresh runs the source function again and rebuilds the grid. A touch moves the mark,
 * stores the choice, shows the details strip if wanted and calls the owner last, so the owner can
 * already read the new choice through getChosen.
 */
#include "heroes/HeroPickList.h"

#include "heroes/HeroChooseList.h"
#include "heroes/HeroListItem.h"
#include "heroes/TrainingRules.h"
#include "save/HeroData.h"
#include "save/PlayData.h"
#include "ui/HeroItem.h"

namespace {

template <typename List, typename... Args>
List* createList(Args... args) {
    auto* list = new List(args...);
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

}  // namespace

HeroPickList::HeroPickList(const Layout& layout, HeroSource source, bool showsDetails)
    : GridList(layout), source_(std::move(source)), showsDetails_(showsDetails) {}

void HeroPickList::refresh() {
    clearWidgets();
    ids_ = source_();
    reloadTable();
}

engine::Node* HeroPickList::createWidget(int seq) {
    HeroItem* item = HeroItem::create();
    item->setHeroSeq(seq);
    // chosen_ outlives the widgets, so a portrait built again after a refresh gets its mark back
    // here.
    item->selected(seq == chosen_);
    return item;
}

engine::Rect HeroPickList::widgetRect(engine::Node* widget) const {
    auto* item = dynamic_cast<HeroItem*>(widget);
    return item != nullptr ? item->getRect() : engine::Rect();
}

void HeroPickList::widgetTouched(int seq, engine::Node* widget) {
    // The old mark is removed before the new one is set, so touching the chosen hero again leaves
    // it marked. The cast gives nullptr when nothing was chosen or the old portrait has no widget
    // now.
    if (auto* previous = dynamic_cast<HeroItem*>(widgetForId(chosen_))) {
        previous->selected(false);
    }
    chosen_ = seq;
    if (auto* item = dynamic_cast<HeroItem*>(widget)) {
        item->selected(true);
    }
    if (showsDetails_) {
        showHeroListItem(seq);
    }
    if (callback_) {
        callback_(seq);
    }
}

HeroChooseChangeList* HeroChooseChangeList::create(int excluded) {
    return createList<HeroChooseChangeList>(excluded);
}

// The lambda copies excluded, because the source runs on later refreshes, long after the
// constructor's argument is gone.
HeroChooseChangeList::HeroChooseChangeList(int excluded)
    : HeroPickList(
          Layout{4, {750, 160}, 18, 160, -20}, [excluded] { return HeroChooseList::heroOrder(excluded); }, true) {}

HeroChooseXiulianList* HeroChooseXiulianList::create() {
    return createList<HeroChooseXiulianList>();
}

HeroChooseXiulianList::HeroChooseXiulianList()
    : HeroPickList(Layout{4, {750, 160}, 18, 158, -20}, &HeroChooseXiulianList::heroOrder, true) {}

std::vector<int> HeroChooseXiulianList::heroOrder() {
    std::vector<int> seqs;
    // Passing 0 excludes nobody, since 0 stands for no hero. Filtering afterwards keeps the order
    // of the choose list.
    for (int seq : HeroChooseList::heroOrder(0)) {
        if (canTrain(seq)) {
            seqs.push_back(seq);
        }
    }
    return seqs;
}

HeroChooseDieList* HeroChooseDieList::create() {
    return createList<HeroChooseDieList>();
}

HeroChooseDieList::HeroChooseDieList()
    : HeroPickList(Layout{4, {750, 160}, 18, 160, -20}, &HeroChooseDieList::heroOrder, false) {}

std::vector<int> HeroChooseDieList::heroOrder() {
    std::vector<HeroData> heroes;
    // The argument 1 selects dead heroes. They pass that query's staypos >= 0 test because heroDie
    // sets staypos to 0.
    for (const DbRow& row : PlayData::data()->getAllHeroVector(1)) {
        heroes.push_back(heroFromRow(row));
    }
    return HeroChooseList::groupedOrder(std::move(heroes));
}
