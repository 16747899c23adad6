/*
 * Lets the player choose how many units of one troop to recruit and pays for them in goods. After
 * create(), setId() must be called: it loads the troop's record and sets count_ and maximum_,
 * which the other methods rely on. The slider and the maximum button change count_ and call
 * showCount(), which rewrites the count and the costs. recruit() reckons the costs with the same
 * getRealCount(), so the price charged is the price shown.
 */
#include "troops/BSoliderUpdateLayer.h"

#include <algorithm>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "equipment/AttributeTexts.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "troops/BingyingLayer.h"
#include "troops/RecruitRules.h"
#include "troops/TroopTexts.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextRecruitCount = 26;
constexpr int kTextRecruited = 27;
constexpr int kTextRecruit = 339;
constexpr int kTextCosts = 340;
// While tutorial step 15 is not passed the pop-up starts at 5 units.
constexpr int kRecruitTutorialStep = 15;
constexpr int kTutorialCount = 5;
constexpr float kCaptionGap = 6;

const engine::Color3B kEnough(0, 255, 0);
const engine::Color3B kShort(255, 0, 0);

void setText(engine::ui::WidgetLayer* layout, const char* name, const std::string& text) {
    if (auto* label = findWidget<engine::ui::Text>(layout, name)) {
        label->setString(text);
    }
}

}  // namespace

BSoliderUpdateLayer* BSoliderUpdateLayer::create() {
    auto* popup = new BSoliderUpdateLayer();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool BSoliderUpdateLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayoutFile);
    bindTouch("Button_1");
    bindTouch("Button_2");
    bindTouch("Button_3");
    slider_ = findWidget<engine::ui::Slider>(layout_, "Slider_1");
    countLabel_ = findWidget<engine::ui::Text>(layout_, "Label_1");
    countCaption_ = findWidget<engine::ui::Text>(layout_, "Label_47");
    for (int slot = 0; slot < 3; ++slot) {
        costIcons_[slot] =
            findWidget<engine::ui::ImageView>(layout_, formatText("ImageView_xiaohao%d", slot + 1).c_str());
        costLabels_[slot] = findWidget<engine::ui::Text>(layout_, formatText("Label_xiaohao%d", slot + 1).c_str());
    }
    // These widgets are used later without null checks, so init() fails if one is missing and
    // create() then returns nullptr. Labels written through setText() may be absent; they are just
    // skipped.
    const bool complete = slider_ && countLabel_ && countCaption_ &&
                          std::all_of(costIcons_, costIcons_ + 3, [](auto* w) { return w != nullptr; }) &&
                          std::all_of(costLabels_, costLabels_ + 3, [](auto* w) { return w != nullptr; });
    if (!complete) {
        engine::logError("%s lacks a widget of the recruitment pop-up", kLayoutFile);
        return false;
    }
    slider_->addEventListener(
        [this](engine::ui::Slider* slider, engine::ui::Slider::EventType) { sliderChanged(slider->getPercent()); });
    countCaption_->setString(localLanguage(kTextRecruit));
    setText(layout_, "Label_32", localLanguage(kTextCosts));
    setText(layout_, "Label_26", localLanguage(kTextRecruitCount));
    return true;
}

void BSoliderUpdateLayer::setId(int troop) {
    // The number is kept even when no record exists. The methods that need the record look it up
    // again and then return early or give a cost of 0.
    troop_ = troop;
    const tagTBingzhongCfg* record = DataConfigMgr::GetInstance()->getBingzhongCfg(static_cast<unsigned short>(troop));
    if (record == nullptr) {
        engine::log("BSoliderUpdateLayer: no troop %d", troop);
        return;
    }
    if (auto* icon = findWidget<engine::ui::ImageView>(layout_, "ImageView_1")) {
        icon->loadTexture(troopIconPath(*record));
    }
    setText(layout_, "Label_name", getBingzhongLocal(record, DATA_CONFIG_TYPE_NAME));
    setText(layout_, "Label_des", getBingzhongLocal(record, DATA_CONFIG_TYPE_DES));
    setText(layout_, "Label_attr", getBingzhongAttrCombine(record));
    count_ = PlayData::data()->isLeadFinish(kRecruitTutorialStep) ? 1 : kTutorialCount;
    maximum_ = recruit::maximumCount(*record);
    for (int slot = 0; slot < 3; ++slot) {
        const int item = record->costItemId[slot];
        // An item id of 0 marks an unused cost slot, whose icon and label are hidden.
        const bool used = item != 0;
        costIcons_[slot]->setVisible(used);
        costLabels_[slot]->setVisible(used);
        if (used) {
            costIcons_[slot]->loadTexture(formatText("ui/ziyuan/%d.png", item), engine::PictureSource::Kind::Frame);
            const float height = costIcons_[slot]->getContentSize().height;
            // The pictures differ in size, so each is scaled to the common height kCostIconHeight.
            // A height of 0 falls back to scale 1 to avoid dividing by zero.
            costIcons_[slot]->setScale(height > 0 ? kCostIconHeight / height : 1);
        }
    }
    // Integer division rounds down: 5 of 250 units puts the slider at 2 percent.
    slider_->setPercent(count_ * 100 / maximum_);
    showCount();
}

// The cost depends on the current count_, so it has to be asked for again after each change of the
// count.
int BSoliderUpdateLayer::getRealCount(int item, int perUnit) const {
    const tagTBingzhongCfg* record = DataConfigMgr::GetInstance()->getBingzhongCfg(static_cast<unsigned short>(troop_));
    return record == nullptr ? 0 : recruit::realCost(*record, item, perUnit, count_);
}

void BSoliderUpdateLayer::showCount() {
    countLabel_->setString(formatText("%d/%d", count_, maximum_));
    // The caption is placed relative to the count label, kCaptionGap to the left of that label's
    // position.
    countCaption_->setPositionX(countLabel_->getPositionX() - kCaptionGap);
    const tagTBingzhongCfg* record = DataConfigMgr::GetInstance()->getBingzhongCfg(static_cast<unsigned short>(troop_));
    if (record == nullptr) {
        return;
    }
    PlayData* player = PlayData::data();
    for (int slot = 0; slot < 3; ++slot) {
        const int item = record->costItemId[slot];
        if (item == 0) {
            continue;
        }
        const int cost = getRealCount(item, record->costAmount[slot]);
        costLabels_[slot]->setString(formatText("%d", cost));
        costLabels_[slot]->setTextColor(cost < player->getItemCount(itemtype::kGoods, item) ? kEnough : kShort);
    }
}

void BSoliderUpdateLayer::sliderChanged(int percent) {
    // The count is rounded down: with a maximum of 250, 33 percent gives 82 units. With a maximum
    // of 40, 2 percent gives 0, and the recruit button then does nothing.
    count_ = percent * maximum_ / 100;
    showCount();
}

void BSoliderUpdateLayer::touchTarget(engine::ui::Widget* sender) {
    const std::string& name = sender->getName();
    if (name == "Button_1") {
        close();
    } else if (name == "Button_2") {
        // The maximum is set directly, and 100 percent converts back to the same number in
        // sliderChanged(), so the slider and the count agree.
        count_ = maximum_;
        slider_->setPercent(100);
        showCount();
    } else if (name == "Button_3" && count_ > 0) {
        recruit();
    }
}

void BSoliderUpdateLayer::recruit() {
    const tagTBingzhongCfg* record = DataConfigMgr::GetInstance()->getBingzhongCfg(static_cast<unsigned short>(troop_));
    if (record == nullptr) {
        return;
    }
    int items[3];
    int costs[3];
    for (int slot = 0; slot < 3; ++slot) {
        items[slot] = record->costItemId[slot];
        // Unused slots stay in the arrays with a cost of 0, because the check and the payment both
        // take three entries.
        costs[slot] = items[slot] == 0 ? 0 : getRealCount(items[slot], record->costAmount[slot]);
    }
    // The check comes before anything is changed. If it fails, the pop-up stays open with the
    // chosen count.
    if (!itemCountCheckMore(items, costs, 3)) {
        return;
    }
    PlayData* player = PlayData::data();
    // Local copies keep the troop and the number fixed for the transaction and the message after
    // it.
    const int count = count_;
    const int troop = troop_;
    // Payment and new units belong to one transaction, so goods are not taken without the troops
    // being added.
    player->transact([&] {
        player->subItems(itemtype::kGoods, items, costs, 3);
        player->addItem(itemtype::kSoldiersHome, troop, count);
        return true;
    });
    showStringCenter(
        formatText(localLanguage(kTextRecruited), getBingzhongLocal(record, DATA_CONFIG_TYPE_NAME), count).c_str());
    refreshTitle(true);
    // The barracks may not be open, as getOpen() can return nullptr. If it is, it is redrawn to
    // show the new units before this pop-up closes.
    if (BingyingLayer* barracks = BingyingLayer::getOpen()) {
        barracks->refresh();
    }
    close();
}
