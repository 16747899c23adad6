/*
 * Builds a pop-up from a layout with a title, a text, a picture and two buttons, one to close it
 * and one to run the caller's action. init() loads the layout first, since the texts, buttons and
 * picture are all looked up in it by widget name. Touches bound there arrive in touchTarget(),
 * which tells the buttons apart by the same names.
 */
#include "ui/Tip2Layer.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "ui/GameSound.h"
#include "ui/ItemItem.h"

namespace {

constexpr const char* kLayout = "data/qelvo_tip2.ExportJson";
constexpr const char* kGenericPicture = "data/icon/guaji.png";
constexpr const char* kBuyPicture = "ui/anning/bnt-goumai2.png";
constexpr int kIconDepth = 10;

void setText(engine::ui::WidgetLayer* layout, const char* name, const char* text) {
    // A widget that is missing or not a text is skipped, so a changed layout loses the text
    // without a crash.
    if (auto* label = dynamic_cast<engine::ui::Text*>(layout->getWidgetByName(name))) {
        label->setString(text != nullptr ? text : "");
    }
}

}  // namespace

Tip2Layer* Tip2Layer::create(bool isEquip, int id, const char* title, const char* text, TargetAction action) {
    auto* tip = new Tip2Layer();
    if (!tip->init(isEquip, id, title, text, std::move(action))) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

bool Tip2Layer::init(bool isEquip, int id, const char* title, const char* text, TargetAction action) {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayout);
    action_ = std::move(action);
    setText(layout_, "Label_35", title);
    setText(layout_, "Label_3", text);
    if (engine::ui::Widget* closeButton = bindTouch("Button_1")) {
        closeButton->setClickSoundEnabled(false);  // it plays its own sound
    }
    bindTouch("Button_2");
    if (engine::ui::Widget* anchor = layout_->getWidgetByName("ImageView_16")) {
        // The anchor's place is turned into this layer's coordinates, because the picture is added
        // to the layer and not to the anchor's parent.
        const engine::Vec2 at = convertToNodeSpace(anchor->getWorldPosition());
        if (id > 0) {
            ItemItem* item = ItemItem::create();
            item->setId(isEquip, id, true, false, nullptr);
            // Half the item's size is taken off so that its middle, not its corner, lies on the
            // anchor.
            item->setPosition(at.x - ItemItem::kSize / 2, at.y - ItemItem::kSize / 2);
            addChild(item, kIconDepth);
            // The item stands in for the anchor picture, which would otherwise show behind it.
            anchor->setVisible(false);
        } else {
            engine::Sprite* picture = engine::Sprite::create(kGenericPicture);
            picture->setPosition(at);
            addChild(picture, kIconDepth);
        }
    }
    return true;
}

void Tip2Layer::setBuyButton() {
    if (auto* button = dynamic_cast<engine::ui::Button*>(layout_->getWidgetByName("Button_2"))) {
        button->loadTextureNormal(kBuyPicture, engine::PictureSource::Kind::Frame);
        button->setTitleText("");  // the picture carries its word
    }
}

void Tip2Layer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_1") {
        playSoundEffect("ms/anniubukeyong.mp3");
        close();
    } else if (sender->getName() == "Button_2" && action_) {
        // The pop-up passes itself as sender and does not close here; the action has to do that if
        // wanted. Without an action the button does nothing.
        action_(this);
    }
}

void Tip2Layer::cleanup() {
    BNoticeLayer::cleanup();
    // The action keeps its target retained, so dropping it here lets the target go.
    action_.reset();
}
