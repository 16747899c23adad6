/*
 * Builds the academy panel and keeps it in step with the save. init stacks the assistant page, a
 * frame and the layout, then initUI loads one of the two trees into the scroll view and refresh
 * paints its cells from the stored states. Taps arrive in touch, which switches the tree or passes
 * an id to touchKeji to open the pop-up. The pop-up's callback and a one-second timer both lead
 * back to showStudyingInfo, refresh and updateTime, with studyingShown_ recording which study the
 * panel currently displays.
 */
#include "academy/XueYuanLayer.h"

#include <cstdlib>
#include <string>

#include "academy/KejiDetail.h"
#include "academy/KejiRules.h"
#include "ui/TimeText.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableTexts.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/ZhushouHeroLayer.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/LayoutLoader.h"
#include "ui/Notices.h"
#include "ui/VisibleRect.h"
#include "ui/WidgetLookup.h"

namespace {

constexpr int kAcademyPosition = 3;
constexpr const char* kProductionTree = "data/qelvo_kejishu_neizheng.ExportJson";
constexpr const char* kBattleTree = "data/qelvo_kejishu_zhandou.ExportJson";
constexpr const char* kFrame = "ui/kuangti/liebiaokuang.png";
constexpr const char* kLockedPicture = "ui/kuangti/suo1.png";
constexpr const char* kIconPicture = "ui/kejiicon/%d.png";

constexpr int kTextLocked = 83;
constexpr int kTextAcademyTooLow = 84;
constexpr int kTextStudying = 85;
constexpr int kTextTimeLeft = 86;
constexpr int kTextAcademySubtitle = 16;  // the assistant panel's own right subtitle

constexpr float kMargin = 160;
constexpr float kFrameWidth = 740;
constexpr float kFrameBelowAssistant = 344;
constexpr float kFrameBottomAbove = 155;
constexpr float kTreeBelowAssistant = 470;
constexpr float kTabsAboveTree = 46;
constexpr float kStudyingAboveTree = 96;
constexpr int kFrameDepth = 1;
constexpr int kLayoutDepth = 2;

// Available technologies are drawn dark and those being studied or researched at full brightness,
// so the tint marks what is still to be done.
constexpr engine::Color3B kAvailableTint{100, 100, 100};
constexpr engine::Color3B kStudiedTint{255, 255, 255};
constexpr float kFadeSeconds = 0.8f;
constexpr uint8_t kFadedOpacity = 100;

float usableHeight() {
    // The margin is taken off at both ends. A visible height of 1334 leaves 1014, which makes the
    // frame 1014 - 344 = 670 high and the tree area 1014 - 470 = 544, with the tabs at 590 and the
    // studying line at 640.
    return (visibleTop() - kMargin) - (visibleBottom() + kMargin);
}

}  // namespace

XueYuanLayer* XueYuanLayer::create() {
    auto* panel = new XueYuanLayer();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool XueYuanLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    page_ = ZhushouHeroLayer::create();
    page_->setHeroType(kAcademyPosition, false);
    // The page can ask for a redraw before a tree is loaded; refresh then finds no cells and does
    // nothing.
    page_->setPageRefresh([this] { refresh(); });
    addChild(page_, 0, kAssistantTag);

    engine::NineSliceSprite* frame = engine::NineSliceSprite::createWithSpriteFrameName(kFrame, {10, 10, 15, 15});
    frame->setPreferredSize({kFrameWidth, usableHeight() - kFrameBelowAssistant});
    frame->setAnchorPoint({0.5f, 0});
    frame->setPosition(375, visibleBottom() + kFrameBottomAbove);
    addChild(frame, kFrameDepth);

    layout_ = loadLayout(kLayoutFile);
    layout_->setPosition(0, visibleBottom() + kMargin);
    layout_->setTouchPriority(LayerBg::kPagePriority);
    addChild(layout_, kLayoutDepth);
    const float treeHeight = usableHeight() - kTreeBelowAssistant;
    scroll_ = findWidget<engine::ui::ScrollView>(layout_, "ScrollView_1");
    if (scroll_ != nullptr) {
        // Only the height follows the screen; the width stays as designed in the layout file.
        scroll_->setContentSize({scroll_->getContentSize().width, treeHeight});
    }
    for (const char* tab : {"Button_1", "Button_2"}) {
        if (engine::ui::Widget* button =
                bindWidgetTouch(layout_, tab, [this](auto* sender, auto type) { touch(sender, type); })) {
            // Measured from the layout's bottom edge like the tree, so the tabs keep their
            // distance above it on every screen height.
            button->setPositionY(treeHeight + kTabsAboveTree);
        }
    }
    if (engine::ui::Widget* line = layout_->getWidgetByName("Label_studying")) {
        line->setPositionY(treeHeight + kStudyingAboveTree);
    }

    // Runs after scroll_ and the tabs are set up, because initUI fills the one and repaints the
    // others.
    initUI(true);
    showStudyingInfo(PlayData::data()->getStudingKejiId());
    // A first call by hand, so that a running study's countdown does not wait a second for the
    // timer.
    updateTime();
    schedule([this](float) { updateTime(); }, "updateTime", 1.0f);
    return true;
}

void XueYuanLayer::initUI(bool production) {
    production_ = production;
    if (auto* button = findWidget<engine::ui::Button>(layout_, "Button_1")) {
        button->loadTextureNormal(
            production ? "ui/anning/bnt-shenchanneizheng.png" : "ui/anning/bnt-shenchanneizheng2.png",
            engine::PictureSource::Kind::Frame);
    }
    if (auto* button = findWidget<engine::ui::Button>(layout_, "Button_2")) {
        button->loadTextureNormal(production ? "ui/anning/bnt-zhandoufuzhu2.png" : "ui/anning/bnt-zhandoufuzhu.png",
                                  engine::PictureSource::Kind::Frame);
    }
    // Without a scroll view there is nowhere to put a tree; tree_ stays null and the later grid
    // calls skip their work.
    if (scroll_ == nullptr) {
        return;
    }
    if (tree_ != nullptr) {
        tree_->removeFromParent();
        // Cleared at once, because removing the tree may free it and a failed load below returns
        // early; kejiWidget relies on null meaning that no tree is shown.
        tree_ = nullptr;
    }
    tree_ = engine::ui::LayoutReader::getInstance()->widgetFromFile(production ? kProductionTree : kBattleTree);
    if (tree_ == nullptr) {
        engine::logError("layout %s could not be loaded", production ? kProductionTree : kBattleTree);
        return;
    }
    // The scroll range has to match the new tree before jumpToTop, since the two layouts may
    // differ in height.
    scroll_->setInnerContainerSize(tree_->getContentSize());
    scroll_->addChild(tree_, 0, -1);
    scroll_->jumpToTop();
    // Both layouts name their cells keji1 to keji25, so a name alone does not give an id;
    // firstShownId supplies the offset.
    for (int k = 1; k <= keji::kPerTree; ++k) {
        if (engine::ui::Widget* cell = tree_->findWidgetByName(engine::formatString("keji%d", k))) {
            cell->addTouchEventListener([this](auto* sender, auto type) { touch(sender, type); });
        }
    }
    refresh();
}

engine::ui::ImageView* XueYuanLayer::kejiWidget(int id) const {
    // With the battle-support tree shown, id 30 is cell 30 - 26 + 1 = 5. With the production tree
    // shown it would be cell 30, which is out of range and gives nullptr.
    const int k = id - firstShownId() + 1;
    if (tree_ == nullptr || k < 1 || k > keji::kPerTree) {
        return nullptr;
    }
    return dynamic_cast<engine::ui::ImageView*>(tree_->findWidgetByName(engine::formatString("keji%d", k)));
}

void XueYuanLayer::refresh() {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    for (int id = firstShownId(); id < firstShownId() + keji::kPerTree; ++id) {
        engine::ui::ImageView* cell = kejiWidget(id);
        if (cell == nullptr) {
            continue;
        }
        // Ends a fade left by an earlier refresh; without this the fades would pile up, and a cell
        // whose study is over could stay half transparent.
        cell->stopAllActions();
        cell->setOpacity(255);
        const int state = keji::stateOf(id);
        const tagTKejiCfg* record = tables->getKejiCfg(static_cast<unsigned short>(id));
        if (state == keji::kLocked || record == nullptr) {
            cell->loadTexture(kLockedPicture, engine::PictureSource::Kind::Frame);
            // The tint is reset here too, because the cell may have been painted dark before.
            cell->setColor(kStudiedTint);
            continue;
        }
        cell->loadTexture(engine::formatString(kIconPicture, record->icon), engine::PictureSource::Kind::Frame);
        cell->setColor(state == keji::kAvailable ? kAvailableTint : kStudiedTint);
        if (state == keji::kStudying) {
            // The study in progress pulses from full opacity down to 100 and back, 1.6 seconds a
            // cycle, until the next refresh stops it.
            cell->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::FadeTo::create(kFadeSeconds, kFadedOpacity), engine::FadeTo::create(kFadeSeconds, 255)})));
        }
    }
}

void XueYuanLayer::touch(engine::ui::Widget* sender, engine::ui::Widget::TouchEventType type) {
    // Only a completed tap counts; the press and move events of the same touch are ignored.
    if (type != engine::ui::Widget::TouchEventType::Ended) {
        return;
    }
    const std::string& name = sender->getName();
    if (name == "Button_1" || name == "Button_2") {
        const bool production = name == "Button_1";
        // Tapping the tab already shown does nothing, which keeps the scroll position and saves
        // loading the tree again.
        if (production != production_) {
            initUI(production);
        }
        return;
    }
    if (name.rfind("keji", 0) == 0) {
        // The number follows the four letters of the prefix: "keji7" is id 7 in the production
        // tree and 26 + 7 - 1 = 32 in the battle-support tree.
        touchKeji(firstShownId() + std::atoi(name.c_str() + 4) - 1);
    }
}

void XueYuanLayer::touchKeji(int id) {
    switch (keji::openingOf(id)) {
        case keji::Opening::Locked: showStringCenter(localLanguage(kTextLocked)); return;
        case keji::Opening::AcademyTooLow: showStringCenter(localLanguage(kTextAcademyTooLow)); return;
        case keji::Opening::Open: break;
    }
    // The tag lookup keeps it to one pop-up at a time, so a second tap while one is open is
    // dropped.
    if (getParent() == nullptr || getParent()->getChildByTag(kDetailTag) != nullptr) {
        return;
    }
    KejiDetail* detail = KejiDetail::create();
    if (detail == nullptr) {
        return;
    }
    detail->setId(id);
    // The callback holds this panel while the pop-up hangs on the panel's parent, so the panel has
    // to exist for as long as the pop-up can call back.
    detail->setOnChange([this](int studying) {
        showStudyingInfo(studying);
        refresh();
        updateTime();
    });
    getParent()->addChild(detail, kDetailDepth, kDetailTag);
}

void XueYuanLayer::showStudyingInfo(int id) {
    // Remembered so that updateTime can tell when the study in the save is no longer the one on
    // display.
    studyingShown_ = id;
    const tagTKejiCfg* record =
        id > 0 ? DataConfigMgr::GetInstance()->getKejiCfg(static_cast<unsigned short>(id)) : nullptr;
    setLabelText(layout_, "Label_studying",
                 record != nullptr
                     ? formatText(localLanguage(kTextStudying), getKejiLocal(record, DATA_CONFIG_TYPE_NAME))
                     : std::string());
}

void XueYuanLayer::updateTime() {
    PlayData* player = PlayData::data();
    // Notices the end of a study through its state, whoever completed it. This must come before
    // the early return below: with no study left, the id is 0 and the old line and countdown would
    // stay on screen.
    if (studyingShown_ > 0 && keji::stateOf(studyingShown_) == keji::kResearched) {
        showStudyingInfo(0);
        page_->setTitle(nullptr, localLanguage(kTextAcademySubtitle));
        refresh();
    }
    const int id = player->getStudingKejiId();
    const int now = NetTime::getIns()->getTime();
    if (id == 0 || now < 1) {
        return;
    }
    // Catches a study that this panel has not displayed yet; once the ids match, the grid is not
    // redrawn on each tick.
    if (studyingShown_ != id) {
        showStudyingInfo(id);
        refresh();
    }
    const int left = player->getItemCountOnly(itemtype::kTechEnd, id) - now;
    page_->setTitle(nullptr, formatText(localLanguage(kTextTimeLeft), getTimeString(left, true).c_str()).c_str());
}
