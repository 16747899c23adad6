/*
 * Draws one offered resource point and runs the battle for it. setId reads the row by seq, keeps
 * the record id and the start of the hold, and hands the owned flag to showOwned, which switches
 * between countdown and attack button. A one-second timer calls refreshTime, which turns an
 * expired hold back. A touch leads through the lineup to startFight; fightWin then records the
 * conquest and reloads the row from the save, while fightFail leaves it as it was. id_ holds the
 * seq and pointId_ the record id, which are different numbers.
 */
#include "resources/ZiyuanItem.h"

#include "battle/FightLayer.h"
#include "ui/TimeText.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "troops/LineupStart.h"
#include "net/NetTime.h"
#include "resources/Kuangchang.h"
#include "resources/ZiyuanConquest.h"
#include "resources/ZiyuanLayer.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Badges.h"
#include "ui/GameSound.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextPerPayout = 355;
constexpr int kTextOwned = 135;
constexpr int kTextNotOwned = 136;
constexpr signed char kPointNews = 8;

const tagTResCfg* pointRecord(int id) {
    return DataConfigMgr::GetInstance()->getResCfg(static_cast<unsigned short>(id));
}

}  // namespace

ZiyuanItem* ZiyuanItem::create() {
    auto* item = new ZiyuanItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool ZiyuanItem::init() {
    if (!BaseItem::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    picture_ = findWidget<engine::ui::ImageView>(layout_, "ImageView_1");
    name_ = findWidget<engine::ui::Text>(layout_, "Label_1");
    description_ = findWidget<engine::ui::Text>(layout_, "Label_2");
    yield_ = findWidget<engine::ui::Text>(layout_, "Label_3");
    resourceIcon_ = findWidget<engine::ui::ImageView>(layout_, "ImageView_2");
    countdown_ = findWidget<engine::ui::Text>(layout_, "Label_4");
    status_ = findWidget<engine::ui::Text>(layout_, "Label_5");
    button_ = dynamic_cast<engine::ui::Button*>(bindTouch("Button_1"));
    // The other methods use these pointers without checking them, so a layout that lacks one of
    // them must fail here.
    if (!picture_ || !name_ || !description_ || !yield_ || !resourceIcon_ || !countdown_ || !status_ || !button_) {
        engine::logError("%s lacks a widget of the resource-point row", kLayoutFile);
        return false;
    }
    setLabelText(layout_, "Label_7", localLanguage(kTextPerPayout));
    schedule([this](float) { refreshTime(); }, "countdown", 1.0f);
    return true;
}

void ZiyuanItem::setId(int seq) {
    id_ = seq;
    const DbRows rows = PlayData::data()->getZiyuandianVector(seq);
    const tagTResCfg* record = rows.empty() ? nullptr : pointRecord(rowInt(rows.front(), "id"));
    if (record == nullptr) {
        // Zero marks a row without a known point. It is set before showOwned, which reads it to
        // keep the button from taking touches; touchTarget tests it too.
        pointId_ = 0;
        showOwned(false);
        return;
    }
    pointId_ = record->id;
    owntime_ = rowInt(rows.front(), "owntime");
    picture_->loadTexture(formatText("ui/jianzhuxiaotu/k%d.png", record->kind), engine::PictureSource::Kind::Frame);
    name_->setString(formatText("%s ( 等级:%d )", getResLocal(record, DATA_CONFIG_TYPE_NAME), record->level));
    description_->setString(getResLocal(record, DATA_CONFIG_TYPE_DES));
    const KuangPayout payout = kuangPayout(record->id);
    yield_->setString(formatText("%d", payout.amount));
    if (payout.goods > 0) {
        resourceIcon_->loadTexture(formatText("ui/ziyuan/%d.png", payout.goods), engine::PictureSource::Kind::Frame);
        // The height is read after the new picture is loaded, so icons of different sizes come out
        // equally tall: a 48-high picture gets scale 24 / 48 = 0.5. A height of 0 falls back to
        // scale 1 instead of dividing by zero.
        const float height = resourceIcon_->getContentSize().height;
        resourceIcon_->setScale(height > 0 ? kResourceIconHeight / height : 1.0f);
    }
    // showOwned comes first because refreshTime returns at once unless owned_ is set; the direct
    // call then fills in the countdown without waiting a second for the timer.
    showOwned(rowInt(rows.front(), "isowning") == 1);
    refreshTime();
}

void ZiyuanItem::showOwned(bool owned) {
    owned_ = owned;
    countdown_->setVisible(owned);
    status_->setString(localLanguage(owned ? kTextOwned : kTextNotOwned));
    button_->loadTextureNormal(owned ? "ui/anning/bnt-zhanling.png" : "ui/anning/bnt-gongzhan.png",
                               engine::PictureSource::Kind::Frame);
    button_->setTouchEnabled(!owned && pointId_ > 0);
    button_->setBright(!owned);
    refreshNotice(button_, !owned && pointId_ > 0, false);
}

void ZiyuanItem::refreshTime() {
    const int now = NetTime::getIns()->getTime();
    // While the time is unknown the label keeps its last text, and no hold is treated as ended.
    if (!owned_ || now < 1) {
        return;
    }
    const long long left = kuangHoldEnd({id_, pointId_, owntime_}) - now;
    if (left < 1) {
        // The save is reset as well as the row. Clearing owned_ through showOwned also stops later
        // ticks from coming back here.
        PlayData::data()->chongzhiKuangChangItemData(pointId_);
        showOwned(false);
        return;
    }
    countdown_->setString(getTimeString(static_cast<int>(left), true));
}

void ZiyuanItem::touchTarget(engine::ui::Widget* sender) {
    // The state is tested again here in addition to the button's touch setting, so an owned or
    // unknown point cannot reach the lineup.
    if (sender != button_ || owned_ || pointId_ < 1) {
        return;
    }
    startWithLineup(ZiyuanLayer::getOpen(), {this, &ZiyuanItem::startFight});
}

void ZiyuanItem::chooseHeroAndSolider() {
    openLineupSelection(ZiyuanLayer::getOpen(), {this, &ZiyuanItem::startFight});
}

void ZiyuanItem::startFight() {
    const tagTResCfg* record = pointRecord(pointId_);
    // winConquest records nothing without a known time, so a battle is not started in that state
    // either.
    if (record == nullptr || NetTime::getIns()->getTime() < 1) {
        return;
    }
    const int map = record->mapNumber;
    PlayData::data()->setMacros(counter::kRewardLevel1, map);
    FightLayer* fight = FightLayer::create();
    fight->setFightLevel(1, false);
    fight->setEnemyInfo(conquestGroups(map), 0);
    // Both callbacks are bound to this row, and its id_ decides which offered point a win is
    // recorded for.
    fight->setWinCallback({this, &ZiyuanItem::fightWin});
    fight->setFailCallback({this, &ZiyuanItem::fightFail});
    FightLayer::pushFightScene(fight);
    fight->startFight();
}

void ZiyuanItem::fightWin() {
    // The win is saved before setId reads the row again, so the redraw shows the new ownership and
    // countdown. If winConquest refused, the same redraw shows the state that is actually stored.
    winConquest(id_);
    setId(id_);
    playMainSceneMusic();
    ZiyuanLayer::showAgain();
}

void ZiyuanItem::fightFail() {
    playMainSceneMusic();
    ZiyuanLayer::showAgain();
}
