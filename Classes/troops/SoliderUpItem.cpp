/*
 * Shows one troop type in the lineup and moves its units between home and the party. Buttons and
 * slider don't change counts themselves: the lineup functions turn the current budget and row into
 * a Change, and apply() writes it, redraws the row and updates the page's subtitle. The counts
 * live in PlayData and are read anew for each step, so rows sharing one leadership budget see each
 * other's changes.
 */
#include "troops/SoliderUpItem.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "save/HeroAttributes.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "troops/SoliderChooseLayer.h"
#include "troops/TroopTexts.h"
#include "ui/Notices.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextHomeAndMarching = 138;

}  // namespace

SoliderUpItem* SoliderUpItem::create() {
    auto* item = new SoliderUpItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool SoliderUpItem::init() {
    if (!BaseItem::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    icon_ = findWidget<engine::ui::ImageView>(layout_, "ImageView_icon");
    name_ = findWidget<engine::ui::Text>(layout_, "Label_name");
    marching_ = findWidget<engine::ui::Text>(layout_, "Label_marching");
    counts_ = findWidget<engine::ui::Text>(layout_, "Label_138");
    attributes_ = findWidget<engine::ui::Text>(layout_, "Label_attr");
    slider_ = findWidget<engine::ui::Slider>(layout_, "Slider_1");
    const bool buttons = bindTouch("Button_plus") != nullptr && bindTouch("Button_minus") != nullptr;
    if (!icon_ || !name_ || !marching_ || !counts_ || !attributes_ || !slider_ || !buttons) {
        engine::logError("%s lacks a widget of the soldier lineup row", kLayoutFile);
        return false;
    }
    // The slider sits in this row's own layout, and its listener captures the row itself.
    slider_->addEventListener(
        [this](engine::ui::Slider* slider, engine::ui::Slider::EventType) { sliderChanged(slider->getPercent()); });
    return true;
}

lineup::Budget SoliderUpItem::currentBudget() {
    PlayData* player = PlayData::data();
    // Total leadership, leadership in use, then units marching over all troop types; the order
    // must match the fields of lineup::Budget.
    return {player->getTotalTongshuai(), player->getUsedTongshuai(),
            player->getTotalCount(itemtype::kSoldiersMarching)};
}

lineup::Row SoliderUpItem::row() const {
    PlayData* player = PlayData::data();
    const tagTBingzhongCfg* record = DataConfigMgr::GetInstance()->getBingzhongCfg(static_cast<unsigned short>(id_));
    const int marching = player->getItemCountOnly(itemtype::kSoldiersMarching, id_);
    // The last value is everything owned, home plus marching, not just the units at home. A troop
    // without a record is given a cost of 1 instead of 0.
    return {record == nullptr ? 1 : record->leadership, marching,
            marching + player->getItemCountOnly(itemtype::kSoldiersHome, id_)};
}

void SoliderUpItem::setId(int troop) {
    id_ = troop;
    const tagTBingzhongCfg* record = DataConfigMgr::GetInstance()->getBingzhongCfg(static_cast<unsigned short>(troop));
    if (record == nullptr) {
        engine::log("SoliderUpItem: no troop %d", troop);
        return;
    }
    const lineup::Row units = row();
    icon_->loadTexture(troopIconPath(*record));
    name_->setString(getBingzhongLocal(record, DATA_CONFIG_TYPE_NAME));
    marching_->setString(formatText("*%d", units.marching));
    // The count follows the name, whose width depends on its text, so the name must be set first.
    // A name at x 100 and 80 wide puts the count at 186.
    marching_->setPositionX(name_->getPositionX() + name_->getContentSize().width + kCountGap);
    counts_->setString(formatText(localLanguage(kTextHomeAndMarching), units.owned - units.marching, units.marching));
    attributes_->setString(formatText("%s:%d %s:%d %s:%d %s:%d", getAttrName(attrtype::kAttack), record->attack,
                                      getAttrName(attrtype::kResistance), record->resistance,
                                      getAttrName(attrtype::kHealth), record->health, getAttrName(attrtype::kSpeed),
                                      record->speed));
    // Whole-number share of the owned units: 3 marching of 7 owned gives 42. The check avoids
    // dividing by zero when none are owned.
    slider_->setPercent(units.owned > 0 ? units.marching * 100 / units.owned : 0);
}

void SoliderUpItem::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_plus") {
        apply(lineup::addOne(currentBudget(), row()));
    } else if (sender->getName() == "Button_minus") {
        apply(lineup::removeOne(row()));
    }
}

void SoliderUpItem::sliderChanged(int percent) {
    const lineup::Change change = lineup::slideTo(currentBudget(), row(), percent);
    // Going over the leadership locks the slider for a second. The plus and minus buttons keep
    // working, and apply() below still shows the message and redraws.
    if (change.message == lineup::kTextOverLeadership) {
        slider_->setTouchEnabled(false);
        scheduleOnce([this](float) { slider_->setTouchEnabled(true); }, kSliderRest, "sliderRest");
    }
    apply(change);
}

void SoliderUpItem::apply(const lineup::Change& change) {
    if (change.message != 0) {
        showStringCenter(localLanguage(change.message));
    }
    // Read again from the save, so the home count written below is worked out from current
    // numbers.
    const lineup::Row units = row();
    // With an unchanged count nothing is saved, but the redraw further down still runs and puts
    // the slider back at the stored share.
    if (change.marching != units.marching) {
        PlayData* player = PlayData::data();
        // Both counts change within one transact() because they are two halves of one total. With
        // 10 owned and 4 marching, a change to 6 writes 6 marching and 4 at home.
        player->transact([&] {
            player->setItemCount(itemtype::kSoldiersMarching, id_, change.marching);
            player->setItemCount(itemtype::kSoldiersHome, id_, units.owned - change.marching);
            return true;
        });
    }
    setId(id_);
    // The row also works with no lineup page open; then there is no subtitle to update.
    if (SoliderChooseLayer* page = SoliderChooseLayer::getSoliderChoooseLayer()) {
        page->refreshSubtitle();
    }
}
