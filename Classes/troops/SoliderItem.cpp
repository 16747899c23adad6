/*
 * Builds one barracks row and redraws it from the troop table and the saved counts. init() looks
 * up the widgets once and fails if one is absent, so setId() can use them unchecked. setId()
 * chooses between an unlocked look (units and recruit button) and a locked look (condition and
 * lock picture). A touch on the recruit button opens the recruitment pop-up, clears the troop's
 * news and runs setId() again. showBtn() has to be called before setId(), which reads the flag it
 * sets.
 */
#include "troops/SoliderItem.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "equipment/AttributeTexts.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "troops/BSoliderUpdateLayer.h"
#include "troops/TroopTexts.h"
#include "ui/Badges.h"
#include "ui/ShellHooks.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextSpecial = 460;
constexpr int kTextBarracksLevel = 125;
constexpr int kTextStrongholdOfMap = 126;
constexpr int kTextLeadership = 127;
constexpr int kLastBarracksTroop = 5005;
constexpr int kFirstTroop = 5000;
// News badges of troops are markers of type 4, id = troop.
constexpr signed char kTroopNews = 4;

}  // namespace

SoliderItem* SoliderItem::create() {
    auto* item = new SoliderItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool SoliderItem::init() {
    if (!BaseItem::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    icon_ = findWidget<engine::ui::ImageView>(layout_, "ImageView_icon");
    name_ = findWidget<engine::ui::Text>(layout_, "Label_name");
    count_ = findWidget<engine::ui::Text>(layout_, "Label_count");
    special_ = findWidget<engine::ui::Text>(layout_, "Label_special");
    locked_ = findWidget<engine::ui::Text>(layout_, "Label_locked");
    description_ = findWidget<engine::ui::Text>(layout_, "Label_des");
    attributes_ = findWidget<engine::ui::Text>(layout_, "Label_attr");
    leadership_ = findWidget<engine::ui::Text>(layout_, "Label_leader");
    recruit_ = dynamic_cast<engine::ui::Button*>(bindTouch("Button_recruit"));
    if (!icon_ || !name_ || !count_ || !special_ || !locked_ || !description_ || !attributes_ || !leadership_ ||
        !recruit_) {
        engine::logError("%s lacks a widget of the barracks row", kLayoutFile);
        return false;
    }
    return true;
}

void SoliderItem::setId(int troop) {
    id_ = troop;
    PlayData* player = PlayData::data();
    const tagTBingzhongCfg* record = DataConfigMgr::GetInstance()->getBingzhongCfg(static_cast<unsigned short>(troop));
    // id_ already holds the new troop here; without a record the widgets keep whatever they showed
    // before.
    if (record == nullptr) {
        engine::log("SoliderItem: no troop %d", troop);
        return;
    }
    const bool special = record->special != 0;
    // A special troop gets the button only after showBtn(); an ordinary one gets it whenever it is
    // unlocked.
    const bool recruitable = !special || showButton_;
    // The flag also stands in for the saved unlock marker, so such a row takes the unlocked branch
    // whatever the save holds.
    const bool unlocked = showButton_ || player->getItemCountOnly(itemtype::kTroopUnlocked, troop) >= 1;

    icon_->loadTexture(troopIconPath(*record));
    name_->setString(getBingzhongLocal(record, DATA_CONFIG_TYPE_NAME));
    special_->setVisible(special);
    special_->setString(special ? localLanguage(kTextSpecial) : "");
    description_->setString(getBingzhongLocal(record, DATA_CONFIG_TYPE_DES));
    attributes_->setString(getBingzhongAttrCombine(record));
    leadership_->setString(formatText(localLanguage(kTextLeadership), record->leadership));

    count_->setVisible(unlocked);
    locked_->setVisible(!unlocked);
    if (unlocked) {
        // Units on the march still belong to the player: 12 at home and 5 marching show as *17.
        const int units = player->getItemCountOnly(itemtype::kSoldiersHome, troop) +
                          player->getItemCountOnly(itemtype::kSoldiersMarching, troop);
        count_->setString(formatText("*%d", units));
        // The locked branch puts another picture on this same button, so both branches set its
        // picture, visibility and touch afresh. A row can then change from one state to the other.
        recruit_->loadTextureNormal("ui/anning/bnt-zhaomu.png", engine::PictureSource::Kind::Frame);
        recruit_->setVisible(recruitable);
        recruit_->setTouchEnabled(recruitable);
        recruit_->setBright(true);
        refreshNotice(recruit_, recruitable && player->hasNewNotice(kTroopNews, troop), false);
        return;
    }
    // Up to 5005 the number in the text is the id less 5000, so troop 5003 gives 3. Higher ids
    // name the map of their record, with a blank name when the table lacks that map.
    if (troop <= kLastBarracksTroop) {
        locked_->setString(formatText(localLanguage(kTextBarracksLevel), troop - kFirstTroop));
    } else {
        const tagTMapCfg* map = DataConfigMgr::GetInstance()->getMapCfg(record->mapNumber);
        locked_->setString(formatText(localLanguage(kTextStrongholdOfMap),
                                      map == nullptr ? "" : getMapLocal(map, DATA_CONFIG_TYPE_NAME)));
    }
    recruit_->loadTextureNormal("ui/kuangti/weijiesuo.png", engine::PictureSource::Kind::Frame);
    recruit_->setVisible(true);
    recruit_->setTouchEnabled(false);
    // Takes away a badge the button may still carry from an earlier unlocked state.
    refreshNotice(recruit_, false, false);
}

void SoliderItem::touchTarget(engine::ui::Widget* sender) {
    if (sender != recruit_) {
        return;
    }
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    BSoliderUpdateLayer* popup = BSoliderUpdateLayer::create();
    if (scene == nullptr || popup == nullptr) {
        return;
    }
    popup->setId(id_);
    scene->addChild(popup, kRecruitPopupDepth, kRecruitPopupTag);

    // The marker must go before setId(), which asks hasNewNotice() whether the button keeps its
    // badge. The city badges follow once the marker is gone.
    PlayData::data()->removeNewNotice(kTroopNews, id_);
    setId(id_);
    shell::refreshCityBadges();
}
