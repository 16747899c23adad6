/*
 * Fills one map cell from its shop record and sells that map for gems. setId stores only the offer
 * id; mapId, touched and buy each look the record up again from it. touched hands the pop-up a
 * callback to buy, which tests ownership and gems, pays and unlocks in one transaction, and then
 * brings the pop-up, the title and the cell's own mark up to date.
 */
#include "events/ShopMapItem.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"
#include "ui/Tip3Layer.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextBought = 148;
constexpr int kPopupDepth = 99;

const tagTShopCfg* offerRecord(int id) {
    return DataConfigMgr::GetInstance()->getShopCfg(static_cast<unsigned short>(id));
}

}  // namespace

ShopMapItem* ShopMapItem::create() {
    auto* item = new ShopMapItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool ShopMapItem::init() {
    return BaseItem::init() && initWithUI(kLayoutFile);
}

// Gives 0 when the offer has no record; touched has already ruled that case out before it asks.
int ShopMapItem::mapId() const {
    const tagTShopCfg* record = offerRecord(id_);
    return record != nullptr ? record->subject : 0;
}

void ShopMapItem::setId(int offer) {
    id_ = offer;
    const tagTShopCfg* record = offerRecord(offer);
    if (record == nullptr) {
        return;
    }
    // The precision lets at most 30 characters of the picture name into the path.
    setImagePicture(layout_, "ImageView_1", formatText("ui/anning/%.30s.png", record->picture),
                    engine::PictureSource::Kind::Frame);
    const tagTMapCfg* map = DataConfigMgr::GetInstance()->getMapCfg(record->subject);
    setLabelText(layout_, "Label_15", map != nullptr ? getMapLocal(map, DATA_CONFIG_TYPE_NAME) : "");
    setLabelText(layout_, "Label_2", formatText("%d", record->gemPrice));
    // Set both ways, so a cell that is given another offer does not keep the mark of the former
    // one.
    if (engine::ui::Widget* owned = layout_->getWidgetByName("ImageView_select")) {
        owned->setVisible(PlayData::data()->isMapOpen(record->subject));
    }
}

void ShopMapItem::touched() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr || offerRecord(id_) == nullptr) {
        return;
    }
    Tip3Layer* tip = Tip3Layer::create(id_, TargetAction(this, &ShopMapItem::buy));
    if (tip == nullptr) {
        return;
    }
    if (PlayData::data()->isMapOpen(mapId())) {
        tip->setNoBuyBtn();
    }
    scene->addChild(tip, kPopupDepth);
}

void ShopMapItem::buy(engine::Ref* offerPopup) {
    const tagTShopCfg* record = offerRecord(id_);
    PlayData* player = PlayData::data();
    if (record == nullptr || player->isMapOpen(record->subject)) {
        return;
    }
    if (!itemCountCheck(goods::kGems, record->gemPrice)) {
        playSoundEffect("ms/anniubukeyong.mp3");
        return;
    }
    // Payment and unlock share one transact call. The price goes in negated, so an offer of 60
    // gems books -60.
    const bool bought = player->transact([&] {
        player->addItem(itemtype::kGoods, goods::kGems, -record->gemPrice, "购买地图");
        player->unlockMap(record->subject);
        return true;
    });
    // Without a completed purchase the pop-up keeps its buy button and the mark stays as it was.
    if (!bought) {
        return;
    }
    // An open map cannot be bought twice.
    if (auto* popup = dynamic_cast<Tip3Layer*>(offerPopup)) {
        popup->setNoBuyBtn();
    }
    addOneTips(formatText(localLanguage(kTextBought), getShopLocal(record, DATA_CONFIG_TYPE_NAME)).c_str());
    refreshTitle(false);
    if (engine::ui::Widget* owned = layout_->getWidgetByName("ImageView_select")) {
        owned->setVisible(true);
    }
    playSoundEffect("ms/goumai.mp3");
}
