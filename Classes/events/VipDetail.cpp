/*
 * Fills up to three text slots from the owned cards' gem records and keeps a countdown running
 * beside them. init does all the layout work once, so cards bought while the pop-up is open do not
 * appear in it; the scheduled updateTime changes the countdown text alone.
 */
#include "events/VipDetail.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "events/VipCards.h"
#include "ui/GameSound.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextTitle = 347;
constexpr int kTextTimeLeft = 348;
constexpr float kCountdownGap = 10;

// Name and description labels of the three slots.
const char* const kSlotLabels[3][2] = {{"Label_1", "Label_2"}, {"Label_4", "Label_5"}, {"Label_6", "Label_7"}};

}  // namespace

VipDetail* VipDetail::create() {
    auto* popup = new VipDetail();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool VipDetail::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayoutFile);
    if (engine::ui::Widget* close = bindTouch("Button_1")) {
        close->setClickSoundEnabled(false);  // it plays its own sound
    }
    std::vector<int> products = vip::ownedCardProducts();
    // Counted before the fallback product is added: with no card the first slot shows product 3,
    // yet owned stays 0 and the other two panels stay hidden.
    const size_t owned = products.size();
    if (products.empty()) {
        products.push_back(vip::cardProduct(1));
    }
    showWidget(layout_->getWidgetByName("Panel_1"), owned >= 2);
    showWidget(layout_->getWidgetByName("Panel_2"), owned >= 3);
    for (size_t slot = 0; slot < products.size() && slot < 3; ++slot) {
        const tagTGemCfg* record = DataConfigMgr::GetInstance()->getGemCfg(static_cast<unsigned short>(products[slot]));
        if (record == nullptr) {
            continue;
        }
        setLabelText(layout_, kSlotLabels[slot][0], getGemLocal(record, DATA_CONFIG_TYPE_NAME));
        setLabelText(layout_, kSlotLabels[slot][1], getGemLocal(record, DATA_CONFIG_TYPE_DES));
    }
    setLabelText(layout_, "Label_35", localLanguage(kTextTitle));
    engine::ui::Text* timeLeft = setLabelText(layout_, "Label_18", localLanguage(kTextTimeLeft));
    // Puts the countdown just right of the caption. A caption at x 100 with anchor 0.5 and width
    // 80 ends at 140, so the countdown starts at 150; its left anchor makes it grow rightwards.
    if (auto* countdown = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_3")); countdown && timeLeft) {
        const float right =
            timeLeft->getPositionX() + (1 - timeLeft->getAnchorPoint().x) * timeLeft->getContentSize().width;
        countdown->setAnchorPoint({0, countdown->getAnchorPoint().y});
        countdown->setPositionX(right + kCountdownGap);
    }
    updateTime();
    schedule([this](float) { updateTime(); }, "countdown", 1.0f);
    return true;
}

void VipDetail::updateTime() {
    // An empty text means the time is unknown; the label then keeps what it last showed.
    const std::string countdown = vip::nextRewardCountdown();
    if (!countdown.empty()) {
        setLabelText(layout_, "Label_3", countdown);
    }
}

void VipDetail::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_1") {
        playSoundEffect("ms/anniubukeyong.mp3");
        close();
    }
}
