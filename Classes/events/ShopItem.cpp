/*
 * Shows one shop offer and sells it. setId() fills the cell from the shop record, touched() opens
 * a confirmation with name and description, and that pop-up's action runs buy(). The record is
 * looked up again by id_ at each step, and a missing one ends the step quietly. buy() checks the
 * gems, takes the price and grants the goods in one transaction, and only then shows tips, plays
 * the sound and refreshes the title.
 */
#include "events/ShopItem.h"

#include <string>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "events/Shangchenglist.h"
#include "events/ShopOffers.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/BNoticeLayer.h"
#include "ui/GameSound.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"
#include "ui/Tip2Layer.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextCapRaised = 147;
constexpr int kPopupDepth = 99;
constexpr int kNoAmountKind = 2;
constexpr int kTenfoldGoods = goods::kEnhanceMaterial;

}  // namespace

ShopItem* ShopItem::create() {
    auto* item = new ShopItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool ShopItem::init() {
    return BaseItem::init() && initWithUI(kLayoutFile);
}

void ShopItem::setId(int offer) {
    id_ = offer;
    const tagTShopCfg* record = DataConfigMgr::GetInstance()->getShopCfg(static_cast<unsigned short>(offer));
    if (record == nullptr) {
        return;
    }
    setImagePicture(layout_, "ImageView_1",
                    shop::isOfflineCapOffer(offer) ? std::string("data/icon/guaji.png")
                                                   : formatText("data/icon/%d.png", record->subject));
    setLabelText(layout_, "Label_1", getShopLocal(record, DATA_CONFIG_TYPE_NAME));
    setLabelText(layout_, "Label_2", formatText("%d", record->gemPrice));
}

void ShopItem::touched() {
    const tagTShopCfg* record = DataConfigMgr::GetInstance()->getShopCfg(static_cast<unsigned short>(id_));
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (record == nullptr || scene == nullptr) {
        return;
    }
    // For this kind the pop-up is given goods id 0 instead of the record's subject.
    const int goodsId = record->kind == kNoAmountKind ? 0 : record->subject;
    Tip2Layer* tip = Tip2Layer::create(false, goodsId, getShopLocal(record, DATA_CONFIG_TYPE_NAME),
                                       getShopLocal(record, DATA_CONFIG_TYPE_DES), TargetAction(this, &ShopItem::buy));
    if (tip == nullptr) {
        return;
    }
    tip->setBuyButton();
    scene->addChild(tip, kPopupDepth);
}

void ShopItem::buy(engine::Ref* confirmation) {
    const tagTShopCfg* record = DataConfigMgr::GetInstance()->getShopCfg(static_cast<unsigned short>(id_));
    if (record == nullptr) {
        return;
    }
    const int price = record->gemPrice;
    // Checked before the transaction, so a purchase the player cannot pay for changes nothing in
    // the save.
    if (!itemCountCheck(goods::kGems, price)) {
        playSoundEffect("ms/anniubukeyong.mp3");
        return;
    }
    PlayData* player = PlayData::data();
    const char* name = getShopLocal(record, DATA_CONFIG_TYPE_NAME);
    const int goodsId = record->subject;
    const bool offlineCap = shop::isOfflineCapOffer(id_);
    // Payment and goods are saved together: neither can be kept without the other.
    const bool bought = player->transact([&] {
        player->addItem(itemtype::kGoods, goods::kGems, -price, "购买商城物品");
        if (offlineCap) {
            // The cap is set, not added to: a subject of 12 makes it 12 hours whatever it was
            // before.
            player->setMacros(counter::kOfflineCapHours, goodsId);
        } else {
            // Enhancement material is sold in tens for the one price; other goods come singly.
            player->addItem(itemtype::kGoods, goodsId, goodsId == kTenfoldGoods ? 10 : 1);
        }
        return true;
    });
    if (!bought) {
        return;
    }
    if (offlineCap) {
        addOneTips(formatText(localLanguage(kTextCapRaised), goodsId).c_str());
        // Only a cap purchase closes the confirmation from here; the cast yields null when the
        // sender is no such pop-up.
        if (auto* popup = dynamic_cast<BNoticeLayer*>(confirmation)) {
            popup->close();
        }
        if (list_ != nullptr) {
            // The list's refresh() clears its widgets, this item possibly among them, so what
            // follows must not use members.
            list_->refreshWithOffset();
        }
    } else if (goodsId == kTenfoldGoods) {
        addOneTips(formatText("%s+10", DataConfigMgr::GetInstance()->getItemName(goodsId)).c_str());
    } else if (goodsId < goods::kFirstBundle || goodsId > goods::kLastBundle) {
        // A bundle announces what it held itself.
        addOneTips(formatText("%s+1", name).c_str());
    }
    playSoundEffect("ms/goumai.mp3");
    refreshTitle(false);
}
