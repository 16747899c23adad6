/*
 * Takes a code typed by the player, checks it against the codes recorded on this device and passes
 * a new one to the server. init builds the text field, and touchTarget reads it when "Button_2" is
 * touched. This class only reads the record of redeemed codes; sending a code does not add it
 * here.
 */
#include "events/DuihuanLayer.h"

#include "data/LocalLanguage.h"
#include "data/StringUtil.h"
#include "engine/io/Settings.h"
#include "engine/ui/EditBox.h"
#include "net/HttpHandler.h"
#include "ui/Notices.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextTitle = 308;
constexpr int kTextUsed = 256;
constexpr const char* kRedeemedSetting = "duihuanma";

}  // namespace

DuihuanLayer* DuihuanLayer::create() {
    auto* popup = new DuihuanLayer();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool DuihuanLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayoutFile);
    setLabelText(layout_, "Label_35", localLanguage(kTextTitle));
    bindTouch("Button_1");
    bindTouch("Button_2");

    field_ = engine::ui::EditBox::create({500, 40}, engine::PictureSource::file("tex/bggrid.png"));
    field_->setPosition(375, 687);
    field_->setFontColor(engine::Color3B::WHITE);
    // Above the pop-up: the field takes its touches first.
    field_->setTouchPriority(kDefaultPriority - 2);
    addChild(field_, kFieldDepth);
    return true;
}

bool DuihuanLayer::isDuihuanmaUsed(const std::string& code) {
    const std::string redeemed = engine::Settings::instance().getString(kRedeemedSetting);
    // The setting holds the codes joined by "#". Whole entries are compared, so with "AB1#CD2"
    // stored, "CD2" is found but "CD" is not.
    for (const std::string& entry : StringUtil::sharedStrUtil()->split(redeemed.c_str(), "#")) {
        if (entry == code) {
            return true;
        }
    }
    return false;
}

void DuihuanLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_1") {
        close();
        return;
    }
    if (sender->getName() != "Button_2") {
        return;
    }
    const std::string code = field_->getText();
    // With nothing typed the pop-up simply stays open.
    if (code.empty()) {
        return;
    }
    if (isDuihuanmaUsed(code)) {
        showStringCenter(localLanguage(kTextUsed));
        return;
    }
    HttpHandler::getIns()->useDuihuanma(code.c_str());
    // Closes at once without waiting for the server's answer.
    close();
}
