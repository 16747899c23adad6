/*
 * Shows pieces as icons with one marked as chosen. The two list classes differ in how refresh
 * fills ids_ from the save; the shared base builds an icon per seq and handles touches. A touch
 * records the seq, redraws the list and then calls the owner. A refresh does not reset the chosen
 * seq.
 */
#include "equipment/EquipGridList.h"

#include <algorithm>

#include "data/DataConfigMgr.h"
#include "engine/ui/TableView.h"
#include "save/HeroData.h"
#include "save/PlayData.h"
#include "ui/ItemItem.h"

namespace {

const GridList::Layout kStripLayout{1, {150, 150}, 20, 0, 20};
const GridList::Layout kChooserLayout{4, {750, 150}, 32, 150, 0};

// A piece without an item row counts as having no set.
int setOfPiece(const EquipData& piece) {
    const tagTItemCfg* item = DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(piece.id));
    return item != nullptr ? item->setId : 0;
}

int slotOfPiece(const EquipData& piece) {
    const tagTItemCfg* item = DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(piece.id));
    return item != nullptr ? item->slot : 0;
}

}  // namespace

engine::Node* EquipGridList::createWidget(int id) {
    ItemItem* item = ItemItem::create();
    item->setId(true, id, false, false, nullptr);
    // The mark is set when the icon is built, so moving it takes a redraw.
    item->select(id == chosen_);
    return item;
}

engine::Rect EquipGridList::widgetRect(engine::Node* widget) const {
    return static_cast<ItemItem*>(widget)->getRect();
}

void EquipGridList::widgetTouched(int id, engine::Node* widget) {
    (void)widget;
    // Must precede the refresh, which rebuilds the icons from chosen_.
    chosen_ = id;
    // Saved before the refresh, which may move the strip.
    const float scrolledX = tableView_->getContentOffset().x;
    // The old x is limited to the range after the redraw: at -500 with a new minimum of -400, the
    // strip goes to -400. The y set by the refresh is kept.
    refreshTableWithOffset();
    // A horizontal strip stays where it was scrolled to, as a vertical list does.
    const float x = std::clamp(scrolledX, tableView_->minContainerOffset().x, tableView_->maxContainerOffset().x);
    tableView_->setContentOffset({x, tableView_->getContentOffset().y});
    if (onChoice_) {
        // Told last, when the list already shows the new choice.
        onChoice_(id);
    }
}

EquipList::EquipList() : EquipGridList(kStripLayout) {}

// Gives an autoreleased list that is not laid out yet; the owner still calls initListWithPriority
// and adds it as a child.
EquipList* EquipList::create(int slot) {
    auto* list = new EquipList();
    list->autorelease();
    list->slot_ = slot;
    return list;
}

void EquipList::setEquipType(int slot) {
    slot_ = slot;
    refresh();
}

void EquipList::refresh() {
    clearWidgets();
    PlayData* player = PlayData::data();
    std::vector<int> setPieces;
    std::vector<int> plain;
    // Splitting into two groups keeps the order within each: seqs 3 (set), 5 (plain), 8 (set) are
    // listed as 3, 8, 5.
    for (int seq : player->getOwnedEquips(slot_)) {
        (setOfPiece(player->getEquipData(seq)) != 0 ? setPieces : plain).push_back(seq);
    }
    ids_ = setPieces;
    ids_.insert(ids_.end(), plain.begin(), plain.end());
    reloadTable();
}

ChooseEquipList::ChooseEquipList() : EquipGridList(kChooserLayout) {}

ChooseEquipList* ChooseEquipList::create(int setId, int piece) {
    auto* list = new ChooseEquipList();
    list->autorelease();
    list->setId_ = setId;
    list->piece_ = piece;
    return list;
}

void ChooseEquipList::refresh() {
    clearWidgets();
    ids_.clear();
    for (const DbRow& row : PlayData::data()->getAllEquips()) {
        const EquipData piece = equipFromRow(row);
        // piece_ counts from 0 and slots from 1, so index 2 matches slot 3. A set id of 0 is not
        // "any": it matches pieces that belong to no set.
        if ((setId_ < 0 || setOfPiece(piece) == setId_) && (piece_ < 0 || slotOfPiece(piece) == piece_ + 1)) {
            ids_.push_back(piece.seq);
        }
    }
    reloadTable();
}
