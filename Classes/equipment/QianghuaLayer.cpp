/*
 * Shows one equipment piece with its present and next attributes and raises its enhance level on
 * request. After create, setEquipSeq has to be called to choose the piece; it fills the names and
 * icons and then showLevels writes the figures that depend on the level. The page keeps only the
 * piece's seq and reads the data from the save again when it draws. A touch on "Button_2" runs
 * enhanceEquip, and the result decides between a notice and callback plus closing.
 */
#include "equipment/QianghuaLayer.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/ui/WidgetLayer.h"
#include "equipment/AttributeTexts.h"
#include "equipment/EquipForging.h"
#include "equipment/EquipValues.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/ItemItem.h"
#include "ui/Notices.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr const char* kLayout = "data/qelvo_qianghua.ExportJson";
constexpr int kTitleText = 323;
constexpr int kTopLevelText = 38;
constexpr int kTopLevelCostText = 111;
constexpr int kNextCostText = 112;
constexpr int kAfterText = 113;
constexpr int kStockText = 114;
constexpr int kNowText = 115;
constexpr int kShortText = 116;
constexpr int kDoneText = 117;
constexpr float kStockGap = 10;
constexpr int kIconDepth = 20;

const char* stoneName() {
    const tagTItemCfg* stone = DataConfigMgr::GetInstance()->getItemCfg(goods::kEnhanceMaterial);
    return stone != nullptr ? getItemLocal(stone, DATA_CONFIG_TYPE_NAME) : "";
}

// An icon cell on the layout's anchor image, which it replaces.
void placeIcon(engine::Node* page, engine::ui::WidgetLayer* layout, const char* anchorName, bool isEquip, int id) {
    engine::ui::Widget* anchor = layout->getWidgetByName(anchorName);
    if (anchor == nullptr) {
        return;
    }
    ItemItem* icon = ItemItem::create();
    icon->setId(isEquip, id, !isEquip, false, nullptr);
    // The anchor and the icon have different parents, so the position goes through world
    // coordinates. Half the cell size is then taken off to put the cell's middle, not its corner,
    // on that point.
    const engine::Vec2 at = page->convertToNodeSpace(anchor->getWorldPosition());
    icon->setPosition(at.x - ItemItem::kSize / 2, at.y - ItemItem::kSize / 2);
    page->addChild(icon, kIconDepth);
    anchor->setVisible(false);
}

}  // namespace

// Until autorelease is called the page belongs to this function, which is why a failed init
// deletes it directly.
QianghuaLayer* QianghuaLayer::create() {
    auto* page = new QianghuaLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool QianghuaLayer::init() {
    if (!BNoticeLayer::init()) {
        return false;
    }
    initWithUI(kLayout);
    setPriority(kWidgetPriority + 1);
    bindTouch("Button_1");
    bindTouch("Button_2");
    setLabelText(layout_, "Label_35", localLanguage(kTitleText));
    return true;
}

// Meant for one call per page: placeIcon adds new cells each time and keeps no pointer by which to
// remove the earlier ones.
void QianghuaLayer::setEquipSeq(int heroSeq, int equipSeq) {
    (void)heroSeq;
    equipSeq_ = equipSeq;
    const EquipData piece = PlayData::data()->getEquipData(equipSeq);
    const tagTItemCfg* item = DataConfigMgr::GetInstance()->getItemCfg(static_cast<unsigned short>(piece.id));
    setLabelText(layout_, "Label_1", item != nullptr ? getItemLocal(item, DATA_CONFIG_TYPE_NAME) : "");
    setLabelText(layout_, "Label_2", item != nullptr ? getItemLocal(item, DATA_CONFIG_TYPE_DES) : "");
    placeIcon(this, layout_, "ImageView_1", true, equipSeq);
    placeIcon(this, layout_, "ImageView_2", false, goods::kEnhanceMaterial);
    showLevels();
}

void QianghuaLayer::showLevels() {
    const EquipData piece = PlayData::data()->getEquipData(equipSeq_);
    const int level = getEquipEnhance(equipSeq_);
    // Only levels below 6 have a next level to price and preview. At level 2 the cost shown is
    // getStarUpQianghuashiCount(3) = 10 stones, and the preview uses level 3.
    if (level < kMaxEnhanceLevel) {
        setLabelText(layout_, "Label_3",
                     formatText(localLanguage(kNextCostText), stoneName(), getStarUpQianghuashiCount(level + 1)));
        setLabelText(layout_, "Label_6",
                     std::string(localLanguage(kAfterText)) + getEquipAttrCombine(&piece, level + 1));
    } else {
        setLabelText(layout_, "Label_3", formatText(localLanguage(kTopLevelCostText), stoneName()));
        setLabelText(layout_, "Label_6", localLanguage(kTopLevelText));
    }
    setLabelText(layout_, "Label_4",
                 formatText(localLanguage(kStockText),
                            PlayData::data()->getItemCount(itemtype::kGoods, goods::kEnhanceMaterial)));
    // Puts the stock text just right of the cost text, so it has to run after both texts are set,
    // as the cost's width depends on its words. With the cost at x 100, width 80 and anchor 0.5,
    // its right edge is 140 and the stock goes to 150.
    engine::ui::Widget* cost = layout_->getWidgetByName("Label_3");
    engine::ui::Widget* stock = layout_->getWidgetByName("Label_4");
    if (cost != nullptr && stock != nullptr) {
        stock->setPositionX(cost->getPositionX() + cost->getContentSize().width * (1 - cost->getAnchorPoint().x) +
                            kStockGap);
    }
    setLabelText(layout_, "Label_5", std::string(localLanguage(kNowText)) + getEquipAttrCombine(&piece, level));
}

void QianghuaLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_1") {
        close();
        return;
    }
    if (sender->getName() != "Button_2") {
        return;
    }
    switch (enhanceEquip(equipSeq_)) {
        case EnhanceResult::kTopLevel: showStringCenter(localLanguage(kTopLevelText)); break;
        case EnhanceResult::kNoStones:
            showStringCenter(formatText(localLanguage(kShortText), stoneName()).c_str());
            break;
        case EnhanceResult::kDone:
            // Runs before close(), because cleanup() resets callback_. The figures are not
            // redrawn, since the page goes away.
            callback_(this);
            showStringCenter(localLanguage(kDoneText));
            close();
            break;
    }
}

// From here on the page can no longer call the object that opened it.
void QianghuaLayer::cleanup() {
    BNoticeLayer::cleanup();
    callback_.reset();
}
