/*
 * Fills a grid with hero portraits for picking a lineup and passes taps on to the owner. refresh
 * reads the heroes from the save and sorts them into ids, createWidget turns an id into a
 * portrait, and widgetTouched hands the tapped portrait to the callback. The ordering functions
 * are static, so other lists can use the same order without a grid.
 */
#include "heroes/HeroChooseList.h"

#include <algorithm>

#include "save/HeroData.h"
#include "save/PlayData.h"
#include "ui/HeroItem.h"

namespace {

// Lineup 0, at work 1, idle 2.
int group(int staypos) {
    // This test comes first so that a lineup position counts as lineup even though it may also lie
    // above kStayIdle.
    if (staypos >= kStayFightBase) {
        return 0;
    }
    return staypos > kStayIdle ? 1 : 2;
}

}  // namespace

HeroChooseList* HeroChooseList::create() {
    auto* list = new HeroChooseList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

HeroChooseList::HeroChooseList() : GridList(Layout{4, {750, 160}, 18, 160, -20}) {}

std::vector<int> HeroChooseList::heroOrder(int excluded) {
    std::vector<HeroData> heroes;
    for (const DbRow& row : PlayData::data()->getAllHeroVector(0)) {
        HeroData hero = heroFromRow(row);
        if (hero.seq != excluded) {
            heroes.push_back(hero);
        }
    }
    return groupedOrder(std::move(heroes));
}

std::vector<int> HeroChooseList::groupedOrder(std::vector<HeroData> heroes) {
    // The group is compared before the stars, so a 2-star lineup hero comes ahead of a 5-star idle
    // one. The sort is stable: heroes equal in both keep the order in which they were passed in.
    std::stable_sort(heroes.begin(), heroes.end(), [](const HeroData& a, const HeroData& b) {
        if (group(a.staypos) != group(b.staypos)) {
            return group(a.staypos) < group(b.staypos);
        }
        return a.star > b.star;
    });
    std::vector<int> seqs;
    seqs.reserve(heroes.size());
    for (const HeroData& hero : heroes) {
        seqs.push_back(hero.seq);
    }
    return seqs;
}

void HeroChooseList::refresh() {
    clearWidgets();
    ids_ = heroOrder(excluded_);
    reloadTable();
}

HeroItem* HeroChooseList::itemForHero(int seq) const {
    return dynamic_cast<HeroItem*>(widgetForId(seq));
}

engine::Node* HeroChooseList::createWidget(int seq) {
    HeroItem* item = HeroItem::create();
    item->setHeroSeq(seq);
    // The lineup state is read when the portrait is made, so a later change shows once the
    // portrait is built again or updated from outside.
    const bool inLineup = PlayData::data()->isHeroInFightPos(seq);
    item->selected(inLineup);
    if (inLineup) {
        item->setStatus(HeroItem::kInLineup);
    }
    return item;
}

engine::Rect HeroChooseList::widgetRect(engine::Node* widget) const {
    auto* item = dynamic_cast<HeroItem*>(widget);
    return item != nullptr ? item->getRect() : engine::Rect();
}

void HeroChooseList::widgetTouched(int seq, engine::Node* widget) {
    (void)seq;
    if (callback_) {
        callback_(dynamic_cast<HeroItem*>(widget));
    }
}
