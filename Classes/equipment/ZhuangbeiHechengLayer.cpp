/*
 * Lets the player fill six cells with pieces of one set and combine them into the set's special
 * piece. setEquipInfo finds the set and the starting cells; after that set_ and cells_ are the
 * state that the drawing, the checks and the combining all work from. A touched cell opens a
 * chooser whose answer reaches equipChoosed, which changes the cell and redraws cells and result.
 * "Button_2" leads through combine to a confirmation, and only hechengConfirm calls combineSet.
 * The result on show is computed from the cells each time and is not a saved piece.
 */
#include "equipment/ZhuangbeiHechengLayer.h"

#include <algorithm>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetLayer.h"
#include "equipment/AttributeTexts.h"
#include "equipment/ChooseEquipLayer.h"
#include "equipment/EquipSetText.h"
#include "save/HeroAttributes.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/ItemItem.h"
#include "ui/Notices.h"
#include "ui/TipLayer.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr const char* kLayout = "data/qelvo_taozhuanghecheng.ExportJson";
constexpr const char* kGlow = "data/dabeijing/guang2.png";
constexpr const char* kChooseCellsText = "请选择需要合成的装备";
constexpr const char* kNothingToChooseText = "没有可选择的装备";
constexpr const char* kUnknownAttributes = "???";
constexpr int kTitleText = 427;
constexpr int kCountText = 424;
constexpr int kSetText = 425;
constexpr int kNeedSixText = 428;
constexpr int kConfirmText = 429;
constexpr int kDoneText = 430;
constexpr float kGlowTurnSeconds = 2;
constexpr float kGlowTurnDegrees = 40;
constexpr int kGlowDepth = 15;
constexpr int kIconDepth = 20;

const char* itemName(int itemId) {
    const tagTItemCfg* item = DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(itemId));
    return item != nullptr ? getItemLocal(item, DATA_CONFIG_TYPE_NAME) : "";
}

const char* itemDescription(int itemId) {
    const tagTItemCfg* item = DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(itemId));
    return item != nullptr ? getItemLocal(item, DATA_CONFIG_TYPE_DES) : "";
}

// A cell holding seq 0 is empty.
bool allFilled(const SetCells& cells) {
    return std::none_of(cells.begin(), cells.end(), [](int seq) { return seq == 0; });
}

}  // namespace

ZhuangbeiHechengLayer* ZhuangbeiHechengLayer::create() {
    auto* page = new ZhuangbeiHechengLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool ZhuangbeiHechengLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayout);
    bindTouch("Button_1");
    bindTouch("Button_2");
    for (int cell = 1; cell <= kHeroEquipSlots; ++cell) {
        // The cells are pictures that act as buttons, so touch is switched on for each one the
        // layout has.
        if (engine::ui::Widget* widget = bindTouch(formatText("ImageView_%d", cell).c_str())) {
            widget->setTouchEnabled(true);
        }
    }
    setLabelText(layout_, "Label_35", localLanguage(kTitleText));
    if (engine::ui::Widget* anchor = layout_->getWidgetByName("ImageView_result")) {
        engine::Sprite* glow = engine::Sprite::create(kGlow);
        glow->setPosition(convertToNodeSpace(anchor->getWorldPosition()));
        // 40 degrees in 2 seconds, repeated without end, makes a full turn every 18 seconds. The
        // glow's depth of 15 keeps it under the icons at 20.
        glow->runAction(engine::RepeatForever::create(engine::RotateBy::create(kGlowTurnSeconds, kGlowTurnDegrees)));
        addChild(glow, kGlowDepth);
    }
    return true;
}

void ZhuangbeiHechengLayer::setEquipInfo(int equipSeq) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    const tagTItemCfg* item =
        tables->getItemCfg(static_cast<unsigned short>(PlayData::data()->getEquipData(equipSeq).id));
    // Null when the item is unknown or belongs to no set; touchCell and showResult both allow for
    // that. It must be set before the cells, which are derived from it.
    set_ = item != nullptr && item->setId != 0 ? tables->getTaozhuangCfg(item->setId) : nullptr;
    cells_ = defaultSetCells(set_, equipSeq);
    const int done = PlayData::data()->getMacrosCount(counter::kSyntheses);
    // Shows the number of the coming combination, not of those done: after 4 it says 5.
    setLabelText(layout_, "Label_count", formatText(localLanguage(kCountText), done + 1));
    setLabelText(layout_, "Label_price", std::to_string(combinePrice()));
    showCells();
    showResult();
}

void ZhuangbeiHechengLayer::showCells() {
    for (int cell = 1; cell <= kHeroEquipSlots; ++cell) {
        // The old icon is taken off and its pointer cleared first, so a cell that is now empty, or
        // has no anchor, does not keep a pointer to a removed node.
        if (cellIcons_[cell - 1] != nullptr) {
            cellIcons_[cell - 1]->removeFromParent();
            cellIcons_[cell - 1] = nullptr;
        }
        const int seq = cells_[cell - 1];
        // Only an empty cell carries the name of its slot; a filled one shows the icon instead.
        setLabelText(layout_, formatText("Label_cell%d", cell).c_str(), seq == 0 ? getEquipPlaceName(cell) : "");
        engine::ui::Widget* anchor = layout_->getWidgetByName(formatText("ImageView_%d", cell));
        if (seq == 0 || anchor == nullptr) {
            continue;
        }
        ItemItem* icon = ItemItem::create();
        icon->setId(true, seq, false, false, nullptr);
        const engine::Vec2 at = convertToNodeSpace(anchor->getWorldPosition());
        icon->setPosition(at.x - ItemItem::kSize / 2, at.y - ItemItem::kSize / 2);
        addChild(icon, kIconDepth);
        cellIcons_[cell - 1] = icon;
    }
    setLabelText(layout_, "Label_hint", allFilled(cells_) ? "" : kChooseCellsText);
}

// Redraws everything that depends on the result. Called after each change of a cell, so it has to
// cope with cells that are still empty.
void ZhuangbeiHechengLayer::showResult() {
    const EquipData result = combinedPiece(set_, cells_);
    setLabelText(layout_, "Label_name", itemName(result.id));
    setLabelText(layout_, "Label_des", itemDescription(result.id));
    setLabelText(layout_, "Label_setname",
                 formatText(localLanguage(kSetText), set_ != nullptr ? getTaozhuangNameLocal(set_) : ""));
    // The prefix makes the widget names "Label_resultset", "Label_resultsetatt" and
    // "Label_resultmember1" onwards. Hero 0 means no hero's equipment is looked at.
    showEquipSet(layout_, "Label_result", result.id, 0);
    // The sum means something only with all six pieces in place, so until then question marks
    // stand in. The result is shown at enhance level 0.
    setLabelText(layout_, "Label_att", allFilled(cells_) ? getEquipAttrCombine(&result, 0) : kUnknownAttributes);
    // The result icon is created once and afterwards only given a new id, unlike the cell icons,
    // which are rebuilt.
    if (resultIcon_ == nullptr) {
        if (engine::ui::Widget* anchor = layout_->getWidgetByName("ImageView_result")) {
            resultIcon_ = ItemItem::create();
            const engine::Vec2 at = convertToNodeSpace(anchor->getWorldPosition());
            resultIcon_->setPosition(at.x - ItemItem::kSize / 2, at.y - ItemItem::kSize / 2);
            addChild(resultIcon_, kIconDepth);
            anchor->setVisible(false);
        }
    }
    if (resultIcon_ != nullptr) {
        // Passed as an item id, since the result has no seq yet; the cell icons pass true and a
        // seq.
        resultIcon_->setId(false, result.id, false, false, nullptr);
        resultIcon_->setLegend();
        resultIcon_->shine(true);
    }
}

void ZhuangbeiHechengLayer::touchCell(int piece) {
    // Cells count from 0 and slots from 1, so cell 0 asks for slot 1. The chooser opens only if
    // the store has at least one fitting piece; the piece already in the cell is not left out of
    // that check.
    if (set_ == nullptr || PlayData::data()->getEquipSeq(piece + 1, set_->id) == 0) {
        showStringCenter(kNothingToChooseText);
        return;
    }
    ChooseEquipLayer* chooser = ChooseEquipLayer::create();
    chooser->setSeq(set_->id, piece);
    chooser->setChosenCallback([this](int cell, int seq) { equipChoosed(cell, seq); });
    addChild(chooser, ChooseEquipLayer::kDepth);
}

void ZhuangbeiHechengLayer::equipChoosed(int piece, int seq) {
    // The cell number indexes cells_, so one outside 0 to 5 is ignored.
    if (piece < 0 || piece >= kHeroEquipSlots) {
        return;
    }
    cells_[piece] = seq;
    showCells();
    showResult();
}

// Checks and asks only; no piece or gem is spent before the player confirms.
void ZhuangbeiHechengLayer::combine() {
    if (!allFilled(cells_)) {
        showStringCenter(localLanguage(kNeedSixText));
        return;
    }
    if (PlayData::data()->getItemCount(itemtype::kGoods, goods::kGems) < combinePrice()) {
        return;
    }
    const EquipData result = combinedPiece(set_, cells_);
    TipLayer* confirm =
        TipLayer::create(formatText(localLanguage(kConfirmText), itemName(result.id), combineRefund(cells_)).c_str(),
                         TargetAction(this, &ZhuangbeiHechengLayer::hechengConfirm));
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        scene->addChild(confirm, kDepth);
    }
}

void ZhuangbeiHechengLayer::hechengConfirm() {
    // Worked out before combineSet, while the six pieces are still there to compute it from; the
    // name is needed for the notice afterwards.
    const EquipData result = combinedPiece(set_, cells_);
    // 0 means nothing was combined: the page stays open and the opener is not told.
    if (combineSet(set_, cells_) == 0) {
        return;
    }
    refreshTitle(true);
    const std::string name = itemName(result.id);
    // Copied because cleanup() resets callback_ when the page closes, and the call comes after
    // close().
    TargetAction callback = callback_;
    close();
    showStringCenter(formatText(localLanguage(kDoneText), name.c_str()).c_str());
    callback(this);
}

void ZhuangbeiHechengLayer::touchTarget(engine::ui::Widget* sender) {
    const std::string& name = sender->getName();
    if (name == "Button_1") {
        close();
    } else if (name == "Button_2") {
        combine();
    } else {
        for (int cell = 1; cell <= kHeroEquipSlots; ++cell) {
            // "ImageView_3" becomes cell 2, as touchCell counts from 0.
            if (name == formatText("ImageView_%d", cell)) {
                touchCell(cell - 1);
            }
        }
    }
}

void ZhuangbeiHechengLayer::cleanup() {
    BNoticeLayer::cleanup();
    callback_.reset();
}
