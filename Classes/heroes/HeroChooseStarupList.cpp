/*
 * Offers heroes as star-up material and remembers which ones the player has picked. The offer is
 * the shared order of HeroChooseList without the target and the locked heroes, and taps add heroes
 * to the selection or take them out. The selection is kept apart from the portraits, so it
 * survives when the grid rebuilds them.
 */
#include "heroes/HeroChooseStarupList.h"

#include <algorithm>

#include "heroes/HeroChooseList.h"
#include "net/HostCalls.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/HeroItem.h"
#include "ui/Notices.h"

namespace {

GridList::Layout gridLayout() {
    if (isIpad()) {
        return GridList::Layout{4, {675, 139.5f}, 37, 144, -30};
    }
    return GridList::Layout{4, {675, 139.5f}, 22, 160, -20};
}

bool contains(const std::vector<int>& seqs, int seq) {
    return std::find(seqs.begin(), seqs.end(), seq) != seqs.end();
}

}  // namespace

HeroChooseStarupList* HeroChooseStarupList::create() {
    auto* list = new HeroChooseStarupList();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

HeroChooseStarupList::HeroChooseStarupList() : GridList(gridLayout()) {}

std::vector<int> HeroChooseStarupList::materialOrder(int target) {
    PlayData* player = PlayData::data();
    std::vector<int> seqs;
    for (int seq : HeroChooseList::heroOrder(target)) {
        // A hero is locked when the save holds at least one lock item under its seq.
        if (player->getItemCountOnly(itemtype::kHeroLocked, seq) < 1) {
            seqs.push_back(seq);
        }
    }
    return seqs;
}

void HeroChooseStarupList::clearSelection() {
    // The selection is emptied before the refresh because createWidget looks each seq up in it to
    // decide how the portrait is drawn.
    selection_.clear();
    refresh();
}

void HeroChooseStarupList::refresh() {
    clearWidgets();
    ids_ = materialOrder(target_);
    // A picked hero may no longer be on offer, for example after being locked or becoming the
    // target. Dropping it here keeps the selection within ids_, and the remaining picks keep their
    // order. The callback does not run for this.
    selection_.erase(
        std::remove_if(selection_.begin(), selection_.end(), [this](int seq) { return !contains(ids_, seq); }),
        selection_.end());
    reloadTable();
}

engine::Node* HeroChooseStarupList::createWidget(int seq) {
    HeroItem* item = HeroItem::create();
    item->setHeroSeq(seq);
    item->selected(contains(selection_, seq));
    if (isIpad()) {
        item->setScale(0.95f);
    }
    return item;
}

engine::Rect HeroChooseStarupList::widgetRect(engine::Node* widget) const {
    auto* item = dynamic_cast<HeroItem*>(widget);
    return item != nullptr ? item->getRect() : engine::Rect();
}

void HeroChooseStarupList::widgetTouched(int seq, engine::Node* widget) {
    auto* item = dynamic_cast<HeroItem*>(widget);
    if (item == nullptr) {
        return;
    }
    // A seq already present is removed rather than added again, so the selection holds no
    // duplicates.
    if (contains(selection_, seq)) {
        selection_.erase(std::find(selection_.begin(), selection_.end(), seq));
        item->selected(false);
    } else {
        // Fullness is checked only when adding, so a hero can still be taken out of a full
        // selection. A refused tap changes nothing and returns before the callback.
        if (full_) {
            showStringCenter(kFull);
            return;
        }
        selection_.push_back(seq);
        item->selected(true);
    }
    // The selection is up to date by now, so the owner can read it and call setFull before the
    // next tap.
    if (callback_) {
        callback_();
    }
}
