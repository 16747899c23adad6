/*
 * Shows a hero on offer in the field tavern and recruits it when its button is pressed. init draws
 * the price, which is the same for each hero, and setId draws the parts that depend on the type.
 * touchTarget leaves payment and saving to recruitFieldHero and reacts to the seq it returns.
 */
#include "resources/HeroListItemYewai.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/BHeroInfoLayer.h"
#include "save/HeroAttributes.h"
#include "resources/FieldCamps.h"
#include "resources/YewaiHeroList.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/Notices.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kTextRecruited = 4;

// An unknown type gives an empty name rather than nullptr, so the result can go straight into a
// label or a format.
const char* heroName(int heroType) {
    const tagTHeroCfg* record = DataConfigMgr::GetInstance()->getHeroCfg(static_cast<unsigned short>(heroType));
    return record != nullptr ? getHeroLocal(record, DATA_CONFIG_TYPE_NAME) : "";
}

}  // namespace

HeroListItemYewai* HeroListItemYewai::create() {
    auto* item = new HeroListItemYewai();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool HeroListItemYewai::init() {
    if (!BaseItem::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    recruit_ = bindTouch("Button_1");
    // Without its button the row could not recruit, so init fails and create returns nullptr.
    if (recruit_ == nullptr) {
        engine::logError("%s lacks its recruit button", kLayoutFile);
        return false;
    }
    // The pictures and counts come from the same constants recruitFieldHero charges, so the price
    // shown is the price paid.
    setImagePicture(layout_, "ImageView_2", formatText("data/icon_xiaoziyuan/%d.png", kFieldHeroPriceItems[0]));
    setImagePicture(layout_, "ImageView_3", formatText("data/icon_xiaoziyuan/%d.png", kFieldHeroPriceItems[1]));
    setLabelText(layout_, "Label_3", formatText("%d", kFieldHeroPriceCounts[0]));
    setLabelText(layout_, "Label_4", formatText("%d", kFieldHeroPriceCounts[1]));
    return true;
}

void HeroListItemYewai::setId(int heroType) {
    // Kept because touchTarget recruits whatever type the row holds at the time of the press.
    id_ = heroType;
    const tagTHeroCfg* record = DataConfigMgr::GetInstance()->getHeroCfg(static_cast<unsigned short>(heroType));
    setLabelText(layout_, "Label_1", heroName(heroType));
    setLabelText(layout_, "Label_2", record != nullptr ? getHeroLocal(record, DATA_CONFIG_TYPE_DES) : "");
    setImagePicture(layout_, "ImageView_1", formatText("data/npc_tou/%d.png", heroType));
}

void HeroListItemYewai::touchTarget(engine::ui::Widget* sender) {
    if (sender != recruit_) {
        return;
    }
    // A local copy keeps the type fixed for the whole handler, even if the row is given another
    // hero.
    const int heroType = id_;
    const int seq = recruitFieldHero(heroType);
    // Nothing was spent in this case, so only the refusal sound plays and the list stays as it is.
    if (seq == 0) {
        playSoundEffect("ms/anniubukeyong.mp3");
        return;
    }
    addOneTips(formatText(localLanguage(kTextRecruited), getHeroLevelDes(kFieldHeroGrade), heroName(heroType)).c_str());
    showHeroInfo(seq, kInfoDepth);
    playSoundEffect("ms/zhaomuyingxiong.mp3");
    if (list_ != nullptr) {
        // Kept as the last step: after it, id_ and the labels may belong to another hero.
        list_->recruited();  // may reuse this row
    }
}
