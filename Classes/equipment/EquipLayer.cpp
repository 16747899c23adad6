/*
 * Runs the page for one equipment slot of a hero. After create, setType reads the worn piece,
 * drops the parts that have nothing to show and builds the store list. A touch in that list goes
 * to showChosen, whose seq wear() later uses; takeOff and enhance work on the worn seq instead.
 * Wearing and taking off change the save, tell the opener through the callback and close the page,
 * while enhancing hands the callback on to another page.
 */
#include "equipment/EquipLayer.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "equipment/AttributeTexts.h"
#include "equipment/EquipForging.h"
#include "equipment/EquipGridList.h"
#include "equipment/EquipSetText.h"
#include "equipment/QianghuaLayer.h"
#include "save/HeroAttributes.h"
#include "save/PlayData.h"
#include "save/TextFormat.h"
#include "ui/GameSound.h"
#include "ui/ItemItem.h"
#include "ui/Notices.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr const char* kLayout = "data/qelvo_equipinfo.ExportJson";
constexpr int kStoreTitleText = 309;
constexpr int kWornTitleText = 310;
constexpr int kSlotTitleText = 48;
constexpr int kNothingWornText = 49;
constexpr int kChooseFirstText = 50;
constexpr int kWornText = 51;
constexpr int kTakenOffText = 52;
constexpr const char* kWearSound = "ms/zhuangbeidaoju.mp3";
// Heights of the page's parts (see the layout): the worn piece and the store.
constexpr float kWornPartHeight = 240;
constexpr float kStorePartHeight = 490;
// Height with both parts shown; with neither, 860 - 240 - 490 leaves 130.
constexpr float kFullHeight = 860;
constexpr engine::Vec2 kStripOffset{55, 300};  // in the store part
constexpr engine::Size kStripSize{620, 150};
constexpr int kIconDepth = 20;

// Goes from the seq to the saved piece and from its id to the item row. The result is null if
// there is no such row, which the two text helpers turn into an empty string.
const tagTItemCfg* itemOf(int equipSeq) {
    return DataConfigMgr::GetInstance()->getItemCfg(
        static_cast<unsigned short>(PlayData::data()->getEquipData(equipSeq).id));
}

const char* itemName(int equipSeq) {
    const tagTItemCfg* item = itemOf(equipSeq);
    return item != nullptr ? getItemLocal(item, DATA_CONFIG_TYPE_NAME) : "";
}

const char* itemDescription(int equipSeq) {
    const tagTItemCfg* item = itemOf(equipSeq);
    return item != nullptr ? getItemLocal(item, DATA_CONFIG_TYPE_DES) : "";
}

}  // namespace

EquipLayer* EquipLayer::create() {
    auto* page = new EquipLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool EquipLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayout);
    // This makes the page's own priority -2500, one apart from the -2501 given to the store list.
    setPriority(kWidgetPriority + 1);
    for (const char* name : {"Button_1", "Button_2", "Button_3", "Button_4"}) {
        bindTouch(name);
    }
    return true;
}

// Call this once per page: raise() shifts from the current position and a new list is added, so a
// second call would move the groups again and add another list.
void EquipLayer::setType(int heroSeq, int slot) {
    heroSeq_ = heroSeq;
    slot_ = slot;
    // 0 means the slot is empty.
    worn_ = PlayData::data()->getHeroEquipSeq(heroSeq, slot);
    setLabelText(layout_, "Label_31", localLanguage(kStoreTitleText));
    setLabelText(layout_, "Label_cur", localLanguage(kWornTitleText));
    setLabelText(layout_, "Label_35", formatText(localLanguage(kSlotTitleText), getEquipPlaceName(slot)));

    float height = kFullHeight;
    if (worn_ != 0) {
        showWorn(worn_);
    } else {
        if (engine::ui::Widget* area = layout_->getWidgetByName("ImageView_cur")) {
            area->setVisible(false);
        }
        setLabelText(layout_, "Label_curname", localLanguage(kNothingWornText));
        for (const char* name : {"Button_3", "Button_4"}) {
            if (engine::ui::Widget* button = layout_->getWidgetByName(name)) {
                // The two buttons act on the worn piece, so they are switched off and dimmed;
                // touchTarget checks worn_ as well.
                button->setTouchEnabled(false);
                button->setBright(false);
            }
        }
        // The parts below close the gap left by the worn piece. If the store is empty too, the
        // buttons rise 240 + 490 = 730 in total.
        raise("Panel_store", kWornPartHeight);
        raise("Panel_buttons", kWornPartHeight);
        height -= kWornPartHeight;
    }

    if (PlayData::data()->hasEquip(slot)) {
        if (engine::ui::Widget* chosenArea = layout_->getWidgetByName("ImageView_bagatt")) {
            // The details of a choice stay hidden until showChosen has one to show.
            chosenArea->setVisible(false);
        }
        list_ = EquipList::create(slot);
        list_->setChoiceCallback([this](int seq) { showChosen(seq); });
        if (engine::ui::Widget* store = layout_->getWidgetByName("Panel_store")) {
            // The list is a child of the page, not of the store panel, so its place is converted
            // through world space. This has to follow the raise() calls above, since it reads
            // where the panel now stands.
            const engine::Vec2 at = convertToNodeSpace(store->convertToWorldSpace(kStripOffset));
            list_->initListWithPriority(kStripSize, at, kWidgetPriority, engine::ScrollDirection::Horizontal);
        }
        addChild(list_, kIconDepth);
    } else {
        // With no store piece for the slot, the store and the wear button go away and list_ stays
        // null.
        for (const char* name : {"Panel_store", "Button_2"}) {
            if (engine::ui::Widget* widget = layout_->getWidgetByName(name)) {
                widget->setVisible(false);
                widget->setTouchEnabled(false);
            }
        }
        raise("Panel_buttons", kStorePartHeight);
        height -= kStorePartHeight;
    }
    if (engine::ui::Widget* background = layout_->getWidgetByName("ImageView_bg")) {
        // The width is kept; the height is what remains after the dropped parts.
        background->setContentSize({background->getContentSize().width, height});
    }
}

void EquipLayer::raise(const char* group, float rise) {
    if (engine::ui::Widget* widget = layout_->getWidgetByName(group)) {
        widget->setPositionY(widget->getPositionY() + rise);
    }
}

void EquipLayer::showWorn(int equipSeq) {
    const EquipData piece = PlayData::data()->getEquipData(equipSeq);
    setLabelText(layout_, "Label_curname", itemName(equipSeq));
    setLabelText(layout_, "Label_curdes", itemDescription(equipSeq));
    setLabelText(layout_, "Label_curatt", getEquipAttrCombine(&piece, getEquipEnhance(equipSeq)));
    if (engine::ui::Widget* anchor = layout_->getWidgetByName("ImageView_equip")) {
        ItemItem* icon = ItemItem::create();
        icon->setId(true, equipSeq, false, false, nullptr);
        const engine::Vec2 at = convertToNodeSpace(anchor->getWorldPosition());
        // The icon is placed half its size left of and below the anchor's position, so that it is
        // centred there.
        icon->setPosition(at.x - ItemItem::kSize / 2, at.y - ItemItem::kSize / 2);
        addChild(icon, kIconDepth);
        // The layout's image only marks the place and is hidden once the icon stands there.
        anchor->setVisible(false);
    }
    showEquipSet(layout_, "Label_cur", piece.id, heroSeq_);
}

void EquipLayer::showChosen(int equipSeq) {
    // Kept for wear(), which equips this seq.
    chosen_ = equipSeq;
    const EquipData piece = PlayData::data()->getEquipData(equipSeq);
    if (engine::ui::Widget* area = layout_->getWidgetByName("ImageView_bagatt")) {
        area->setVisible(true);
    }
    setLabelText(layout_, "Label_choosename", itemName(equipSeq));
    setLabelText(layout_, "Label_choosedes", itemDescription(equipSeq));
    setLabelText(layout_, "Label_chooseatt", getEquipAttrCombine(&piece, getEquipEnhance(equipSeq)));
    showEquipSet(layout_, "Label_choose", piece.id, heroSeq_);
}

void EquipLayer::wear() {
    if (chosen_ == 0) {
        showStringCenter(localLanguage(kChooseFirstText));
        return;
    }
    // Copied into a local string because it is needed after close(); from there on wear() reads no
    // member of the page.
    const std::string name = itemName(chosen_);
    PlayData::data()->heroEquip(heroSeq_, slot_, chosen_);
    // The save is changed first, so the opener redraws with the new piece, and it is told before
    // the page closes.
    callback_(this);
    close();
    showStringCenter(formatText(localLanguage(kWornText), name.c_str()).c_str());
    playSoundEffect(kWearSound);
}

void EquipLayer::takeOff() {
    const std::string name = itemName(worn_);
    // May also disband the party, so the opener can have more to redraw than this slot.
    takeOffEquip(heroSeq_, slot_);
    callback_(this);
    close();
    showStringCenter(formatText(localLanguage(kTakenOffText), name.c_str()).c_str());
    playSoundEffect(kWearSound);
}

void EquipLayer::enhance() {
    QianghuaLayer* page = QianghuaLayer::create();
    page->setEquipSeq(heroSeq_, worn_);
    // The new page gets its own copy of the callback, as this page closes and resets its own in
    // cleanup(). The callback is not called here, because nothing has changed yet.
    page->setCallback(callback_);
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        scene->addChild(page, QianghuaLayer::kDepth);
    }
    close();
}

// At most one branch runs, so neither the sender nor its name is read after a branch has closed
// the page.
void EquipLayer::touchTarget(engine::ui::Widget* sender) {
    const std::string& name = sender->getName();
    if (name == "Button_1") {
        close();
    } else if (name == "Button_2") {
        wear();
    } else if (name == "Button_3" && worn_ != 0) {
        takeOff();
    } else if (name == "Button_4" && worn_ != 0) {
        enhance();
    }
}

void EquipLayer::cleanup() {
    BNoticeLayer::cleanup();
    // Drops the callback along with whatever it holds; calls to the opener have to happen before
    // this.
    callback_.reset();
}
