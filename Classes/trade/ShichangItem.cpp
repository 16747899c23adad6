/*
 * Displays one market lot and buys it when its button is touched. setId fills the widgets from
 * describeLot, and the sign of the lot id decides whether a piece or a good is shown. touchTarget
 * describes the lot afresh and calls buyMarketLot, then refreshes the open market or offers the
 * currency that was short.
 */
#include "trade/ShichangItem.h"

#include "save/BuildingIds.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "equipment/AttributeTexts.h"
#include "save/HeroAttributes.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "trade/MarketRules.h"
#include "trade/ShichangLayer.h"
#include "ui/Badges.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextStock = 137;
constexpr float kCountGap = 4;
constexpr float kIconHeight = 90;
const engine::Color3B kAffordable{0, 255, 0};
const engine::Color3B kTooDear{255, 0, 0};

}  // namespace

ShichangItem* ShichangItem::create() {
    auto* item = new ShichangItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool ShichangItem::init() {
    if (!BaseItem::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    buy_ = bindTouch("Button_buy");
    return true;
}

int ShichangItem::getRealPrice(int price, bool gold) {
    // The leading :: selects the free function; without it the method would call itself without
    // end.
    return ::getRealPrice(price, gold);
}

void ShichangItem::setId(int lotId) {
    id_ = lotId;
    const MarketLot lot = describeLot(lotId);
    // An invalid lot hides the whole layout, so contents from an earlier setId do not stay
    // visible.
    setNodesVisible({layout_}, lot.valid);
    if (!lot.valid) {
        return;
    }
    PlayData* player = PlayData::data();
    const tagTItemCfg* item = DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(lot.itemId));
    if (engine::ui::ImageView* icon = setImagePicture(layout_, "ImageView_icon", formatText("data/icon/%d.png", lot.itemId))) {
        icon->setScale(kIconHeight / std::max(1.0f, icon->getContentSize().height));
    }
    engine::ui::Text* name = setLabelText(layout_, "Label_1", getItemLocal(item, DATA_CONFIG_TYPE_NAME));
    if (engine::ui::Text* count = setLabelText(layout_, "Label_2", formatText("*%d", lot.count)); count && name) {
        // Places the count just right of the name for whatever anchors the two labels have. With
        // the name at x 100, width 60 and anchor 0, its right edge is 160; a count of width 20 and
        // anchor 0.5 goes to 160 + 4 + 10 = 174, so its left edge is at 164.
        count->setPositionX(name->getPositionX() + name->getContentSize().width * (1 - name->getAnchorPoint().x) +
                            kCountGap + count->getContentSize().width * count->getAnchorPoint().x);
    }
    setLabelText(layout_, "Label_3", getItemLocal(item, DATA_CONFIG_TYPE_DES));
    engine::ui::Text* attributes = findWidget<engine::ui::Text>(layout_, "Label_6");
    // A negative id is a piece: -37 reads the piece with seq 37. Label_5 serves both cases, as
    // slot name or as stock.
    if (lotId < 0) {
        const EquipData piece = player->getEquipData(-lotId);
        setLabelText(layout_, "Label_5", getEquipPlaceName(item->slot));
        setLabelText(layout_, "Label_6", getEquipAttrCombine(&piece, 0));
    } else {
        setLabelText(layout_, "Label_5",
                     formatText(localLanguage(kTextStock), player->getItemCount(itemtype::kGoods, lot.itemId)));
    }
    // Set in both directions, so an item that changes from a piece to a good hides the old
    // attributes and one that changes back shows them again.
    if (attributes != nullptr) {
        attributes->setVisible(lotId < 0);
    }
    setImagePicture(layout_, "ImageView_price", lot.gold ? "ui/ziyuan/ziyuan-jinbi.png" : "ui/ziyuan/zuanshi.png",
                    engine::PictureSource::Kind::Frame);
    if (engine::ui::Text* price = setLabelText(layout_, "Label_4", std::to_string(lot.price))) {
        const int held = player->getItemCount(itemtype::kGoods, lot.gold ? goods::kGold : goods::kGems);
        // Holding exactly the price counts as affordable.
        price->setTextColor(held >= lot.price ? kAffordable : kTooDear);
    }
    refreshNotice(buy_, player->hasNewNotice(static_cast<signed char>(building::kMarket), 0), false);
}

void ShichangItem::touchTarget(engine::ui::Widget* sender) {
    if (sender != buy_) {
        return;
    }
    const int lotId = id_;
    // Described before the purchase, so that the lot's currency is at hand if buyMarketLot reports
    // that the player is short.
    const MarketLot lot = describeLot(lotId);
    switch (buyMarketLot(lotId)) {
        case LotPurchase::kBought:
            // getOpen may return null, and then there is no market view to refresh.
            if (ShichangLayer* market = ShichangLayer::getOpen()) {
                market->refresh();
            }
            break;
        case LotPurchase::kShort: ShichangLayer::offerCurrency(lot.gold); break;
        case LotPurchase::kNoLot:
        case LotPurchase::kNoPrice: break;
    }
}
