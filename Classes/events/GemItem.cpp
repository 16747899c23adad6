/*
 * Draws one gem product from the config tables and starts its purchase when the buy button is
 * touched. setId has to follow create, as it supplies both the contents and the id to buy.
 */
#include "events/GemItem.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/ui/WidgetLayer.h"
#include "net/Purchase.h"
#include "save/TextFormat.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextPrice = 146;

}  // namespace

GemItem* GemItem::create() {
    auto* item = new GemItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool GemItem::init() {
    // The layout is loaded before the button is bound, and a failure of either step makes create
    // return null.
    if (!BaseItem::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    bindTouch("Button_3");
    return true;
}

void GemItem::setId(int id) {
    id_ = id;
    // Scripts and tests find a product's row by this name.
    setName(formatText("GemItem_%d", id));
    const tagTGemCfg* product = DataConfigMgr::GetInstance()->getGemCfg(static_cast<unsigned short>(id));
    // An unknown product keeps its id and node name, but its texts and picture stay as the layout
    // has them.
    if (product == nullptr) {
        return;
    }
    setLabelText(layout_, "Label_1", getGemLocal(product, DATA_CONFIG_TYPE_NAME));
    setLabelText(layout_, "Label_2", getGemLocal(product, DATA_CONFIG_TYPE_DES));
    setLabelText(layout_, "Label_3", formatText(localLanguage(kTextPrice), getGemPriceLocal(product)));
    setImagePicture(layout_, "ImageView_1", formatText("data/icon/zuanshi/%d.png", id));
    if (engine::ui::Widget* badge = layout_->getWidgetByName("ImageView_4")) {
        // Set both ways, so the badge does not depend on the layout's default.
        badge->setVisible(product->badge != 0);
    }
}

void GemItem::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_3" && id_ > 0) {
        buy(id_);
    }
}
