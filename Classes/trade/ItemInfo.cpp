/*
 * Shows one piece or good and leads on to selling, enhancing and combining it. show() creates the
 * pop-up, fills it with initItem() and, for viewing only, hides the sale controls. For a sale, the
 * slider sets quantity_, the sell button asks for confirmation, and the answer calls sale(), which
 * uses the quantity held at that moment. After a change to the save, refreshOwner() redraws the
 * warehouse if it is open.
 */
#include "trade/ItemInfo.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "equipment/AttributeTexts.h"
#include "equipment/EquipSetText.h"
#include "save/HeroAttributes.h"
#include "equipment/QianghuaLayer.h"
#include "equipment/ZhuangbeiHechengLayer.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "trade/CangkuLayer.h"
#include "trade/SaleRules.h"
#include "ui/Notices.h"
#include "ui/TipLayer.h"
#include "ui/UiTags.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextNothingToSell = 42;
constexpr int kTextConfirmSale = 43;
constexpr int kTextCombineInCity = 438;
constexpr int kTextStock = 137;
constexpr int kConfirmDepth = 9999;

const tagTItemCfg* itemRecord(int id) {
    return DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(id));
}

}  // namespace

ItemInfo* ItemInfo::create() {
    auto* popup = new ItemInfo();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

void ItemInfo::show(bool isEquip, int id, bool forSale) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    ItemInfo* details = create();
    if (scene == nullptr || details == nullptr) {
        return;
    }
    details->initItem(isEquip, id);
    // This must come after initItem(), which makes the slider visible again for a good.
    if (!forSale) {
        details->setNoSale();
    }
    scene->addChild(details, kDepth, kTag);
}

bool ItemInfo::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayoutFile);
    bindCloseButton("Button_close");
    for (const char* name : {"Button_sell", "Button_qianghua", "Button_hecheng"}) {
        bindTouch(name);
    }
    slider_ = findWidget<engine::ui::Slider>(layout_, "Slider_1");
    // The layout may lack the slider, so slider_ can stay null and later uses test it.
    if (slider_ != nullptr) {
        slider_->addEventListener([this](engine::ui::Slider* slider, engine::ui::Slider::EventType) {
            slideCallback(slider);
        });
    }
    return true;
}

// Fills the pop-up and resets the quantity; it runs again after enhancing. For a piece two numbers
// are in play: id_ stays the seq, which finds the piece in the save, while itemId is its entry in
// the item table, used for the icon, name and set. For a good both are the same. An item missing
// from the table gives empty texts rather than a crash.
void ItemInfo::initItem(bool isEquip, int id) {
    isEquip_ = isEquip;
    id_ = id;
    PlayData* player = PlayData::data();
    const EquipData piece = isEquip ? player->getEquipData(id) : EquipData{};
    const int itemId = isEquip ? piece.id : id;
    const tagTItemCfg* item = itemRecord(itemId);
    setImagePicture(layout_, "ImageView_icon", formatText("data/icon/%d.png", itemId));
    setLabelText(layout_, "Label_name", item != nullptr ? getItemLocal(item, DATA_CONFIG_TYPE_NAME) : "");
    for (const char* name : {"Button_qianghua", "Button_hecheng"}) {
        showWidget(layout_->getWidgetByName(name), isEquip);
    }
    // The set's lines only show: a touch-enabled full-screen panel would take the close button's touches.
    if (engine::ui::Widget* set = layout_->getWidgetByName("Panel_set")) set->setVisible(isEquip);
    if (slider_ != nullptr) {
        slider_->setVisible(!isEquip);
        slider_->setTouchEnabled(!isEquip);
    }
    if (isEquip) {
        setLabelText(layout_, "Label_slot", item != nullptr ? getEquipPlaceName(item->slot) : "");
        // The enhancement level is stored as an item count of its own type, keyed by the piece's
        // seq.
        setLabelText(layout_, "Label_attr",
                     getEquipAttrCombine(&piece, player->getItemCountOnly(itemtype::kEnhanceLevel, id)));
        showEquipSet(layout_, "Label_", itemId, 0);
        // Narrows the loop above, which showed this button for any piece: only an item that
        // belongs to a set can be combined.
        showWidget(layout_->getWidgetByName("Button_hecheng"), item != nullptr && item->setId != 0);
        // A piece sells as one unit. A seq of 0 marks an empty record, and the quantity 0 then
        // makes the sell button refuse.
        quantity_ = piece.seq != 0 ? 1 : 0;
    } else {
        setLabelText(layout_, "Label_slot",
                     formatText(localLanguage(kTextStock), player->getItemCountOnly(itemtype::kGoods, id)));
        setLabelText(layout_, "Label_attr", item != nullptr ? getItemLocal(item, DATA_CONFIG_TYPE_DES) : "");
        if (slider_ != nullptr) {
            // The slider starts at its full end to match quantity_, which starts as the whole
            // stock.
            slider_->setPercent(100);
        }
        quantity_ = player->getItemCountOnly(itemtype::kGoods, id);
    }
    showQuantity();
}

void ItemInfo::setNoSale() {
    for (const char* name : {"Button_sell", "Slider_1", "Label_count"}) {
        showWidget(layout_->getWidgetByName(name), false);
    }
}

void ItemInfo::showQuantity() {
    setLabelText(layout_, "Label_count", formatText("%d", quantity_));
}

void ItemInfo::slideCallback(engine::ui::Slider* slider) {
    if (isEquip_ || slider == nullptr) {
        return;
    }
    const long stock = PlayData::data()->getItemCountOnly(itemtype::kGoods, id_);
    // Multiplying before dividing keeps the fraction until the end, and the result is rounded
    // down: a stock of 7 at 50 percent gives 350 / 100 = 3. A stock of 1 gives 0 anywhere below
    // 100 percent, which the sell button answers with the nothing-to-sell notice.
    quantity_ = static_cast<int>(stock * slider->getPercent() / 100);
    showQuantity();
}

void ItemInfo::touchTarget(engine::ui::Widget* sender) {
    const std::string& name = sender->getName();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return;
    }
    if (name == "Button_sell") {
        if (quantity_ < 1) {
            showStringCenter(localLanguage(kTextNothingToSell));
            return;
        }
        // id_ is a seq for a piece, so the item id for the name has to be read from the save
        // first.
        const int itemId = isEquip_ ? PlayData::data()->getEquipData(id_).id : id_;
        const std::string text =
            formatText(localLanguage(kTextConfirmSale), quantity_, DataConfigMgr::GetInstance()->getItemName(itemId));
        // The question sits at depth 9999, above this pop-up at 999. Nothing is sold until sale()
        // runs from it.
        scene->addChild(TipLayer::create(text.c_str(), TargetAction(this, &ItemInfo::sale)), kConfirmDepth);
    } else if (name == "Button_qianghua") {
        if (QianghuaLayer* enhance = QianghuaLayer::create()) {
            enhance->setEquipSeq(0, id_);
            enhance->setCallback(TargetAction(this, [this](engine::Ref*) {
                // Enhancing changes the piece's attributes, so the same seq is read and shown
                // anew. Sale controls hidden by setNoSale() stay hidden, since initItem() does not
                // show them for a piece.
                initItem(true, id_);
                refreshOwner();
            }));
            scene->addChild(enhance, QianghuaLayer::kDepth);
        }
    } else if (name == "Button_hecheng") {
        // Details can also be opened outside the city, where combining is refused with a notice.
        if (scene->getTag() != kMainSceneTag) {
            showStringCenter(localLanguage(kTextCombineInCity));
            return;
        }
        if (ZhuangbeiHechengLayer* combine = ZhuangbeiHechengLayer::create()) {
            combine->setEquipInfo(id_);
            combine->setCallback(TargetAction(this, [this](engine::Ref*) {
                refreshOwner();
                // Unlike enhancing, combining ends this pop-up instead of redrawing the same seq.
                close();
            }));
            scene->addChild(combine, ZhuangbeiHechengLayer::kDepth);
        }
    }
}

void ItemInfo::sale() {
    // A result of 0 or less counts as no sale and leaves the pop-up open with its quantity
    // unchanged.
    if (sellToWarehouse(isEquip_, id_, quantity_) > 0) {
        refreshOwner();
        close();
    }
}

void ItemInfo::refreshOwner() {
    if (CangkuLayer* warehouse = CangkuLayer::getOpen()) {
        warehouse->refresh();
    }
}
