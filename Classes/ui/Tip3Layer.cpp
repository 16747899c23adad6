/*
 * Fills the dialog's layout from a shop offer: the offer leads to a map, the map to its
 * description, and the shop's page hook supplies the picture cell. init must succeed before the
 * other calls, because they look widgets up in the layout it loads. Touches on the two buttons are
 * told apart by widget name, and the stored action runs only for the buy button.
 */
#include "ui/Tip3Layer.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "ui/BaseItem.h"
#include "ui/PageHooks.h"

namespace {

constexpr const char* kLayout = "data/qelvo_tip3.ExportJson";
constexpr int kTitleText = 344;
constexpr int kCellDepth = 10;

void setText(engine::ui::WidgetLayer* layout, const char* name, const char* text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(layout->getWidgetByName(name))) {
        label->setString(text != nullptr ? text : "");
    }
}

}  // namespace

Tip3Layer* Tip3Layer::create(int shopId, TargetAction action) {
    auto* tip = new Tip3Layer();
    if (!tip->init(shopId, std::move(action))) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

bool Tip3Layer::init(int shopId, TargetAction action) {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayout);
    action_ = std::move(action);
    setText(layout_, "Label_35", localLanguage(kTitleText));
    bindTouch("Button_1");
    bindTouch("Button_2");

    const tagTShopCfg* offer = DataConfigMgr::GetInstance()->getShopCfg(static_cast<unsigned short>(shopId));
    // The offer's subject is the map's id. A missing offer or map leaves the description empty and
    // does not fail init.
    const tagTMapCfg* map = offer != nullptr ? DataConfigMgr::GetInstance()->getMapCfg(offer->subject) : nullptr;
    setText(layout_, "Label_1", map != nullptr ? getMapLocal(map, DATA_CONFIG_TYPE_DES) : "");

    engine::ui::Widget* anchor = layout_->getWidgetByName("ImageView_1");
    if (BaseItem* cell = page_hooks::makeMapOfferCell(shopId); cell != nullptr && anchor != nullptr) {
        // The cell is for display only here, so both it and its layout stop taking touches.
        cell->setTouchEnabled(false);
        if (cell->getLayout() != nullptr) {
            cell->getLayout()->setTouchEnabled(false);
        }
        // The cell becomes a child of this layer, not of the anchor's parent, so the anchor's
        // world position is converted to this layer's space.
        cell->setPosition(convertToNodeSpace(anchor->getWorldPosition()));
        addChild(cell, kCellDepth);
    }
    return true;
}

void Tip3Layer::setNoBuyBtn() {
    if (auto* button = dynamic_cast<engine::ui::Button*>(layout_->getWidgetByName("Button_2"))) {
        button->setTouchEnabled(false);
        button->setVisible(false);
    }
}

void Tip3Layer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_1") {
        close();
    } else if (sender->getName() == "Button_2" && action_) {
        // The dialog stays open after this call; the action receives it and decides whether to
        // close it.
        action_(this);
    }
}

void Tip3Layer::cleanup() {
    BNoticeLayer::cleanup();
    action_.reset();
}
