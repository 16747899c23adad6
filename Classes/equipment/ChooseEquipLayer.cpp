/*
 * Lets the player pick one store piece and hands the pick back to the opener. setSeq comes after
 * create and builds the list; a touch there reaches selected, which records the seq and fills the
 * labels. Button_2 then passes the cell's piece index and that seq to the callback and closes,
 * while Button_1 closes without telling the opener.
 */
#include "equipment/ChooseEquipLayer.h"

#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"
#include "engine/ui/WidgetLayer.h"
#include "equipment/AttributeTexts.h"
#include "equipment/EquipForging.h"
#include "equipment/EquipGridList.h"
#include "save/PlayData.h"
#include "ui/Notices.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr const char* kLayout = "data/qelvo_equipchoose.ExportJson";
constexpr const char* kChooseOneText = "请选择一个装备";
constexpr engine::Size kListSize{640, 360};
constexpr engine::Vec2 kListPosition{66, 380};
constexpr int kListDepth = 10;

}  // namespace

ChooseEquipLayer* ChooseEquipLayer::create() {
    auto* page = new ChooseEquipLayer();
    if (!page->init()) {
        // Not yet in the autorelease pool here, so a failed page is deleted directly.
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool ChooseEquipLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayout);
    setPriority(kPriority);
    bindTouch("Button_1");
    bindTouch("Button_2");
    return true;
}

void ChooseEquipLayer::setSeq(int setId, int piece) {
    piece_ = piece;
    list_ = ChooseEquipList::create(setId, piece);
    list_->setChoiceCallback([this](int seq) { selected(seq); });
    list_->initListWithPriority(kListSize, kListPosition, kListPriority);
    addChild(list_, kListDepth);
}

void ChooseEquipLayer::selected(int seq) {
    chosen_ = seq;
    const EquipData piece = PlayData::data()->getEquipData(seq);
    const tagTItemCfg* item = DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(piece.id));
    // An id without a table row leaves the name and description blank.
    setLabelText(layout_, "Label_1", item != nullptr ? getItemLocal(item, DATA_CONFIG_TYPE_NAME) : "");
    setLabelText(layout_, "Label_2", item != nullptr ? getItemLocal(item, DATA_CONFIG_TYPE_DES) : "");
    setLabelText(layout_, "Label_3", getEquipAttrCombine(&piece, getEquipEnhance(seq)));
}

void ChooseEquipLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_1") {
        close();
    } else if (sender->getName() == "Button_2") {
        // 0 means nothing is picked yet; the page stays open after the notice.
        if (chosen_ == 0) {
            showStringCenter(kChooseOneText);
            return;
        }
        if (onChosen_) {
            // Told before close(), while the page and its callback still exist.
            onChosen_(piece_, chosen_);
        }
        close();
    }
}
