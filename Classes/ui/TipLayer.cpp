/*
 * Builds a modal dialog that blocks touches behind it and runs at most one action before closing.
 * initWithText loads the layout, binds both buttons to the same handler and then sets the text and
 * touch priority. The setters adjust the buttons, text or cancel action afterwards, and touch ends
 * the dialog's life by taking both actions, running the matching one and removing the dialog.
 */
#include "ui/TipLayer.h"

#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "ui/LayoutLoader.h"

namespace {

constexpr const char* kLayout = "data/qelvo_tip.ExportJson";
constexpr int kLayoutDepth = 9;
constexpr uint8_t kDimOpacity = 150;

}  // namespace

TipLayer* TipLayer::create(const char* text, TargetAction confirm) {
    auto* tip = new TipLayer();
    if (!tip->initWithText(text, std::move(confirm))) {
        delete tip;
        return nullptr;
    }
    tip->autorelease();
    return tip;
}

bool TipLayer::initWithText(const char* text, TargetAction confirm) {
    confirm_ = std::move(confirm);
    // The dimming layer sits at depth -1, behind the layout at depth 9.
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimOpacity), 750, 2668), -1);
    layout_ = loadLayout(kLayout);
    addChild(layout_, kLayoutDepth);
    auto handler = [this](engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) { touch(sender, type); };
    cancelButton_ = bindWidgetTouch(layout_, "Button_1", handler);
    confirmButton_ = bindWidgetTouch(layout_, "Button_2", handler);
    // The label has to be looked up before setContent, which does nothing while content_ is null.
    content_ = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_1"));
    setContent(text);
    setSwallowsTouches(true);
    // Needs layout_ to be loaded, because the override of the priority reaches into it. With -3000
    // the widgets get -3001, so the buttons are served ahead of the dialog's own swallowing
    // handler.
    setTouchPriority(kPriority);
    setTouchEnabled(true);
    return true;
}

void TipLayer::setNoCancel() {
    if (cancelButton_ != nullptr) {
        cancelButton_->setVisible(false);
        cancelButton_->setTouchEnabled(false);
    }
    if (confirmButton_ != nullptr) {
        // With the cancel button gone, the confirm button moves to x = 0 in its parent's
        // coordinates; showYes does not move it back.
        confirmButton_->setPositionX(0);
    }
}

void TipLayer::setNoYes() {
    if (confirmButton_ != nullptr) {
        confirmButton_->setVisible(false);
        confirmButton_->setTouchEnabled(false);
    }
}

void TipLayer::showYes() {
    if (confirmButton_ != nullptr) {
        confirmButton_->setVisible(true);
        confirmButton_->setTouchEnabled(true);
    }
}

void TipLayer::setContent(const char* text) {
    if (content_ != nullptr) {
        content_->setString(text != nullptr ? text : "");
    }
}

void TipLayer::setCancelCallback(TargetAction cancel) {
    cancel_ = std::move(cancel);
}

void TipLayer::setTouchPriority(int priority) {
    Layer::setTouchPriority(priority);
    layout_->setTouchPriority(priority - 1);
}

bool TipLayer::onTouchBegan(engine::Touch* touch) {
    (void)touch;
    // Claims each touch offered to it; together with swallowing, this keeps touches from reaching
    // the layers behind.
    return true;
}

void TipLayer::cleanup() {
    Layer::cleanup();
    confirm_.reset();
    cancel_.reset();
}

void TipLayer::touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::Ended) {
        return;
    }
    // Removing the dialog, here or inside the action, may drop its last other reference, so this
    // one keeps it alive until the end of the handler.
    retain();
    // Taken out first: an action may open another dialog or close this one.
    TargetAction confirm = std::move(confirm_);
    // Both actions are moved out whichever button was pressed, so a second touch end during the
    // call finds them empty and cannot run either again.
    TargetAction cancel = std::move(cancel_);
    if (sender == confirmButton_ && confirm) {
        confirm(this);
    } else if (sender == cancelButton_ && cancel) {
        cancel(this);
    }
    removeFromParent();
    release();
}
