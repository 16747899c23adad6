/*
 * Draws one workshop card and handles its two worker buttons. setId fills the whole card for a
 * building and ends with refreshWorker, which redraws only the output and worker labels. A button
 * press goes through touchTarget to the worker functions, then redraws those labels and the open
 * panel's idle-worker line. The counts live in the save, so the card keeps just the building id
 * and its widgets.
 */
#include "resources/GongfangItem.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "resources/GongfangLayer.h"
#include "resources/Workshops.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Badges.h"
#include "ui/GameSound.h"
#include "ui/Notices.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextMaxLevel = 38;
constexpr int kTextNextLevel = 128;
constexpr int kTextIdleWorkers = 129;
constexpr int kTextOutput = 315;
constexpr int kTextWorkers = 316;
constexpr signed char kWorkshopNews = 6;

}  // namespace

GongfangItem* GongfangItem::create() {
    auto* item = new GongfangItem();
    // A card whose init fails is deleted here, before autorelease, and the caller gets nullptr.
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool GongfangItem::init() {
    if (!BaseItem::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    removeButton_ = bindTouch("Button_1");
    addButton_ = bindTouch("Button_2");
    output_ = findWidget<engine::ui::Text>(layout_, "Label_5");
    workers_ = findWidget<engine::ui::Text>(layout_, "Label_6");
    // The later methods use these four pointers without a check, so a layout that lacks one of
    // them must fail here.
    if (!removeButton_ || !addButton_ || !output_ || !workers_) {
        engine::logError("%s lacks a widget of the workshop card", kLayoutFile);
        return false;
    }
    setLabelText(layout_, "Label_7", localLanguage(kTextOutput));
    setLabelText(layout_, "Label_13_0", localLanguage(kTextWorkers));
    return true;
}

// An unknown building has a null record: its name and description are drawn empty and it counts as
// having no next level.
void GongfangItem::setId(int building) {
    id_ = building;
    PlayData* player = PlayData::data();
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    const tagTBuildingCfg* record = tables->getBuildingCfg(static_cast<unsigned short>(building));
    const int level = player->getItemCountOnly(itemtype::kBuildingLevel, building);
    setImagePicture(layout_, "ImageView_1", formatText("ui/jianzhuxiaotu/%d.png", building),
                    engine::PictureSource::Kind::Frame);
    setLabelText(
        layout_, "Label_1",
        formatText("%s ( 等级:%d )", record != nullptr ? getBuildingLocal(record, DATA_CONFIG_TYPE_NAME) : "", level));
    if (engine::ui::Widget* hidden = layout_->getWidgetByName("Label_2")) {
        hidden->setVisible(false);
    }
    setLabelText(layout_, "Label_3", record != nullptr ? getBuildingLocal(record, DATA_CONFIG_TYPE_DES) : "");
    // The row of the level above the current one; at level 3 this looks up level 4.
    const tagTBuildingLevelCfg* next =
        tables->getBuildingLevelCfg(static_cast<unsigned short>(building), static_cast<unsigned short>(level + 1));
    // The next level needs both a level below the record's maximum and a table row for it.
    // Otherwise the card shows the maximum-level text.
    const bool hasNext = record != nullptr && level < record->maxLevel && next != nullptr;
    setLabelText(layout_, "Label_4",
                 hasNext ? formatText(localLanguage(kTextNextLevel), next->amount, workersAtLevel(level + 1))
                         : std::string(localLanguage(kTextMaxLevel)));
    // The badge appears only while the add button is visible and this building has a pending
    // notice.
    refreshNotice(addButton_, addButton_->isVisible() && player->hasNewNotice(kWorkshopNews, building), true);
    refreshWorker();
}

// Blanks both labels when workshopProduce finds no level or no level row, so a card never keeps
// the figures of the building it showed before.
void GongfangItem::refreshWorker() {
    WorkshopProduce produce;
    if (!workshopProduce(id_, produce)) {
        output_->setString("");
        workers_->setString("");
        return;
    }
    const char* name = DataConfigMgr::GetInstance()->getItemName(produce.goods);
    const int base = produce.perWorker * produce.workers;
    // The total already includes the bonus, so the bonus is found by subtraction. With 3 per
    // worker, 4 workers and a total of 17, the base is 12 and the label ends in "*12(+5)".
    const int bonus = produce.total - base;
    output_->setString(bonus > 0 ? formatText("%s*%d(+%d)", name, base, bonus)
                                 : formatText("%s*%d", name, produce.total));
    // Keeps the shared produce dictionary in step with the numbers just drawn, including after a
    // worker has moved.
    refreshWorkshopProduce(id_);
    workers_->setString(formatText("%d/%d", produce.workers, workshopCapacity(id_)));
}

void GongfangItem::refreshTitle3() {
    // The idle-worker line belongs to the panel, so nothing is drawn when no panel is open.
    if (GongfangLayer* panel = GongfangLayer::getOpen()) {
        panel->showIdleWorkers(
            formatText(localLanguage(kTextIdleWorkers), PlayData::data()->getMacrosCount(counter::kIdleWorkers)));
    }
}

void GongfangItem::touchTarget(engine::ui::Widget* sender) {
    if (sender != removeButton_ && sender != addButton_) {
        return;
    }
    playGameSound();
    // Both functions return the id of a text to show, or 0 when there is nothing to tell, as when
    // a worker is taken from an empty workshop.
    const int message = sender == addButton_ ? addWorkerToWorkshop(id_) : removeWorkerFromWorkshop(id_);
    if (message != 0) {
        showStringCenter(localLanguage(message));
    }
    // Pressing the add button clears the notice even if no worker could be added. The save is
    // updated before the city's badges are redrawn, so that they no longer count it.
    if (sender == addButton_) {
        PlayData::data()->removeNewNotice(kWorkshopNews, id_);
        refreshNotice(addButton_, false, true);
        if (GongfangLayer* panel = GongfangLayer::getOpen()) {
            panel->refreshCityBadges();
        }
    }
    // Redrawn after every press, whatever its outcome, from the values in the save.
    refreshWorker();
    refreshTitle3();
}
