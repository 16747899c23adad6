/*
 * Lets the player type a new name for one hero and writes it to the save once it passes the check.
 * init creates the text field, so setSeq has to come after it to fill in the current name.
 * Pressing confirm then checks, saves, runs the owner's callback and closes the page.
 */
#include "heroes/ChangeNameLayer.h"

#include "engine/ui/EditBox.h"
#include "heroes/HeroNames.h"
#include "heroes/HeroRename.h"
#include "save/PlayData.h"
#include "ui/Notices.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr const char* kTitle = "英雄改名";
constexpr const char* kTooLong = "名字太长了，改短点吧...";
constexpr const char* kRenamed = "改名成功！";

}  // namespace

ChangeNameLayer* ChangeNameLayer::create() {
    auto* page = new ChangeNameLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool ChangeNameLayer::init() {
    if (!BNoticeLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    setPriority(kPriority);
    setLabelText(layout_, "Label_35", kTitle);
    bindCloseButton("Button_1");
    bindTouch("Button_2");
    field_ = engine::ui::EditBox::create({500, 40}, engine::PictureSource::file("tex/bggrid.png"));
    field_->setPosition(375, 687);
    field_->setFontColor(engine::Color3B::BLACK);
    field_->setTouchPriority(kFieldPriority);
    addChild(field_, kFieldDepth);
    return true;
}

void ChangeNameLayer::cleanup() {
    callback_.reset();
    BNoticeLayer::cleanup();
}

void ChangeNameLayer::setSeq(int seq) {
    seq_ = seq;
    field_->setText(getHeroName(seq));
}

void ChangeNameLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() != "Button_2") {
        return;
    }
    const std::string name = field_->getText();
    switch (checkHeroName(name)) {
        // An empty name is turned down without a notice, and the page stays open for another try.
        case HeroNameCheck::kEmpty: return;
        case HeroNameCheck::kTooLong:
        // Text that is not valid UTF-8 gets the same notice as a long name, and nothing is saved.
        case HeroNameCheck::kNotUtf8: showStringCenter(kTooLong); return;
        case HeroNameCheck::kAccepted: break;
    }
    showStringCenter(kRenamed);
    PlayData::data()->setHeroName(seq_, name);
    // The save already holds the new name here, so an owner that redraws from it shows the right
    // one.
    callback_();
    close();
}
