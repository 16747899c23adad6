/*
 * Writes the goods' names once in init and redraws their counts on request. stock_ selects which
 * of the player's two stores is read, and setType redraws everything because all counts change
 * with it. The counts are read only during a refresh, so a change of stock needs another call.
 */
#include "ui/ZiyuanListLayer.h"

#include "data/DataConfigMgr.h"
#include "engine/ui/WidgetLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/LayoutLoader.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kFirstGoods = goods::kFirstWorkshopGood;
constexpr int kLastGoods = goods::kLastMaterial;
constexpr int kFirstNameLabel = 41;
// The goods whose names labels 41..52 show.
constexpr int kNamedGoods[] = {3, 5, 7, 9, 11, 13, 14, 12, 10, 8, 6, 4};

}  // namespace

ZiyuanListLayer* ZiyuanListLayer::create() {
    auto* strip = new ZiyuanListLayer();
    if (!strip->init()) {
        delete strip;
        return nullptr;
    }
    strip->autorelease();
    return strip;
}

bool ZiyuanListLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    layout_ = loadLayout(kLayoutFile);
    addChild(layout_);
    // Name labels follow the table's order, not the ids: label 41 names goods 3, label 46 goods 13
    // and label 47 goods 14.
    int label = kFirstNameLabel;
    for (int goods : kNamedGoods) {
        setLabelText(layout_, formatText("Label_%d", label++).c_str(),
                     DataConfigMgr::GetInstance()->getItemName(goods));
    }
    refresh(kRefreshAll);
    return true;
}

void ZiyuanListLayer::setType(bool stock) {
    stock_ = stock;
    refresh(kRefreshAll);
}

void ZiyuanListLayer::refresh(int item) {
    PlayData* player = PlayData::data();
    const int type = stock_ ? itemtype::kGoods : itemtype::kBag;
    for (int goods = kFirstGoods; goods <= kLastGoods; ++goods) {
        if (item == kRefreshAll || item == goods) {
            // Count labels do follow the ids: goods 3 goes to Label_1 and goods 14 to Label_12.
            setLabelText(layout_, formatText("Label_%d", goods - kFirstGoods + 1).c_str(),
                         formatText("%d", player->getItemCount(type, goods)));
        }
    }
}
