/*
 * Fills the warehouse and bag grids from the save and opens the details of a tapped entry. Each
 * refresh() rebuilds the id list and reloads the table; createWidget() later turns an id into an
 * icon. The sign of an id is the only mark of its kind, so the lists, the icons and the tap
 * handlers must agree on it: -12 is the piece with seq 12, while 12 is the good with id 12.
 */
#include "trade/CangkuList.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "trade/HongbaoLayer.h"
#include "trade/ItemInfo.h"
#include "ui/ItemItem.h"

namespace {

const GridList::Layout kWarehouseLayout{5, {750, 140}, 22, 140, 20};
const GridList::Layout kBagLayout{4, {750, 160}, 47, 160, 20};

}  // namespace

engine::Node* TradeItemGrid::createWidget(int id) {
    ItemItem* item = ItemItem::create();
    if (id < 0) {
        item->setId(true, -id, false);
    } else {
        item->setId(false, id, false);
        item->initCount(PlayData::data()->getItemCountOnly(stockType_, id));
    }
    return item;
}

// The unchecked cast holds because createWidget() makes nothing but ItemItem; change both
// together.
engine::Rect TradeItemGrid::widgetRect(engine::Node* widget) const {
    return static_cast<ItemItem*>(widget)->getRect();
}

CangkuList::CangkuList() : TradeItemGrid(kWarehouseLayout, itemtype::kGoods) {}

CangkuList* CangkuList::create() {
    auto* list = new CangkuList();
    list->autorelease();
    return list;
}

void CangkuList::refresh() {
    clearWidgets();
    ids_.clear();
    PlayData* player = PlayData::data();
    for (const DbRow& row : player->getAllEquips()) {
        ids_.push_back(-rowInt(row, "seq"));
    }
    for (const DbRow& row : player->getItemVector(itemtype::kGoods)) {
        const int id = rowInt(row, "id");
        // Gold and gems are stored as goods too, but get no cell here.
        if (id != goods::kGold && id != goods::kGems) {
            ids_.push_back(id);
        }
    }
    reloadTable();
}

void CangkuList::widgetTouched(int id, engine::Node* widget) {
    (void)widget;
    if (id == goods::kRedEnvelope) {
        HongbaoLayer::show();
        return;
    }
    ItemInfo::show(id < 0, id < 0 ? -id : id, true);
}

BagList::BagList() : TradeItemGrid(kBagLayout, itemtype::kBag) {}

BagList* BagList::create() {
    auto* list = new BagList();
    list->autorelease();
    return list;
}

void BagList::refresh() {
    clearWidgets();
    ids_.clear();
    for (const DbRow& row : PlayData::data()->getItemVector(itemtype::kBag)) {
        // Ids go in as stored, with no negation, because carried pieces are already kept under
        // -seq.
        ids_.push_back(rowInt(row, "id"));
    }
    reloadTable();
}

void BagList::widgetTouched(int id, engine::Node* widget) {
    (void)widget;
    ItemInfo::show(id < 0, id < 0 ? -id : id, false);
}
