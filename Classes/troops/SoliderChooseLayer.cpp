/*
 * Runs the choice of soldiers and the departure. The list and fill() move units between home and
 * marching counts in the save, and the subtitle shows the leadership left. depart() then takes one
 * of two ways: a stored callback starts a challenge battle and closes both lineup pages, otherwise
 * a new expedition is set up and the world map is loaded. The callback and the open page are kept
 * in statics, so they are shared by all instances.
 */
#include "troops/SoliderChooseLayer.h"

#include <vector>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "save/BuildingIds.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "troops/LineupBudget.h"
#include "troops/SoliderUpItem.h"
#include "troops/SoliderUpList.h"
#include "ui/Notices.h"
#include "ui/ShellHooks.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kTextTitle = 59;
constexpr int kTextLeadershipLeft = 60;
constexpr int kTextNoSoldiers = 61;
constexpr int kTextTotalLeadership = 30;

constexpr float kListWidth = 750;
constexpr float kListBottom = 600;
constexpr float kListTopMargin = 160;
constexpr float kListHeightBottom = 570;
constexpr int kListDepth = 10;

// Expeditions started before the achievements hall and the market are given.
constexpr int kAchievementsAfter = 2;
constexpr int kMarketFrom = 4;

// A static inside the function is built on first use, so the callback can be stored before a
// soldier page exists, as openLineupSelection() does.
TargetAction& departCallback() {
    static TargetAction callback;
    return callback;
}

SoliderChooseLayer* openPage = nullptr;

}  // namespace

SoliderChooseLayer* SoliderChooseLayer::create() {
    auto* page = new SoliderChooseLayer();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

SoliderChooseLayer::SoliderChooseLayer() {
    openPage = this;
}

SoliderChooseLayer::~SoliderChooseLayer() {
    // A newer page may have registered itself before this one is destroyed; the check keeps its
    // entry from being cleared.
    if (openPage == this) {
        openPage = nullptr;
    }
}

void SoliderChooseLayer::setCallback(TargetAction callback) {
    departCallback() = std::move(callback);
}

bool SoliderChooseLayer::hasCallback() {
    return static_cast<bool>(departCallback());
}

SoliderChooseLayer* SoliderChooseLayer::getSoliderChoooseLayer() {
    return openPage;
}

bool SoliderChooseLayer::init() {
    if (!BLayer::init() || !initWithUI(kLayoutFile)) {
        return false;
    }
    if (engine::ui::Widget* root = layout_->getRootWidget()) {
        root->setPositionY(visibleBottom());
    }
    bindTouch("Button_1");
    bindTouch("Button_2");
    if (!positions_.attach(this, layout_, kLayoutFile)) {
        return false;
    }
    positions_.refresh();

    const float top = visibleTop() - kListTopMargin;
    list_ = SoliderUpList::create();
    list_->initList({kListWidth, top - (visibleBottom() + kListHeightBottom)}, {0, visibleBottom() + kListBottom});
    addChild(list_, kListDepth);
    refreshSubtitle();
    return true;
}

void SoliderChooseLayer::setOwner(engine::Node* owner) {
    // The owner is the hero page; closeBoth() finds it again through getPrevLayer().
    setPrevLayer(owner);
}

void SoliderChooseLayer::refreshSubtitle() {
    PlayData* player = PlayData::data();
    const int total = player->getTotalTongshuai();
    const int used = player->getUsedTongshuai();
    // The subtitle shows what is still free, the label below the whole amount: with 120 in total
    // and 45 used they read 75 and 120. Call this after each change to the marching counts.
    setTitle(localLanguage(kTextTitle), formatText(localLanguage(kTextLeadershipLeft), total - used).c_str());
    if (auto* label = dynamic_cast<engine::ui::Text*>(layout_->getWidgetByName("Label_1"))) {
        label->setString(formatText(localLanguage(kTextTotalLeadership), total));
    }
}

bool SoliderChooseLayer::onTouchBegan(engine::Touch* touch) {
    // Portraits do not react to taps here, unlike on the hero page; only locked positions give an
    // answer.
    positions_.explainLockedAt(touch->getLocation());
    return BLayer::onTouchBegan(touch);
}

void SoliderChooseLayer::touchTarget(engine::ui::Widget* sender) {
    if (sender->getName() == "Button_1") {
        depart();
    } else if (sender->getName() == "Button_2") {
        fill();
    }
}

void SoliderChooseLayer::fill() {
    PlayData* player = PlayData::data();
    DataConfigMgr* tables = DataConfigMgr::GetInstance();
    std::vector<int> troops;
    std::vector<lineup::Row> rows;
    for (int troop : SoliderUpList::ownedTroops()) {
        const tagTBingzhongCfg* record = tables->getBingzhongCfg(static_cast<unsigned short>(troop));
        const int marching = player->getItemCountOnly(itemtype::kSoldiersMarching, troop);
        troops.push_back(troop);
        // A troop without a table record counts with leadership 1. Owned is marching plus home,
        // and troops and rows must stay in the same order because the results are written back by
        // index.
        rows.push_back({record == nullptr ? 1 : record->leadership, marching,
                        marching + player->getItemCountOnly(itemtype::kSoldiersHome, troop)});
    }
    const std::vector<int> marching = lineup::fill(SoliderUpItem::currentBudget(), rows);
    // Both counts of a troop change within one transaction and their sum stays equal to owned:
    // with 12 owned and marching raised from 3 to 8, home becomes 4.
    player->transact([&] {
        for (size_t i = 0; i < troops.size(); ++i) {
            if (marching[i] != rows[i].marching) {
                player->setItemCount(itemtype::kSoldiersMarching, troops[i], marching[i]);
                player->setItemCount(itemtype::kSoldiersHome, troops[i], rows[i].owned - marching[i]);
            }
        }
        return true;
    });
    // The rows and the subtitle show values from the save, so they are redrawn after the
    // transaction.
    list_->refreshWithOffset();
    refreshSubtitle();
}

void SoliderChooseLayer::depart() {
    PlayData* player = PlayData::data();
    if (player->getSumCount(itemtype::kSoldiersMarching) < 1) {
        showStringCenter(localLanguage(kTextNoSoldiers));
        return;
    }
    if (hasCallback()) {
        // The callback may remove this page from the scene, so an extra reference keeps it alive
        // until closeBoth() has run.
        retain();
        // The local copy is needed because the stored callback clears itself while running, which
        // would otherwise destroy the function in the middle of its own call.
        TargetAction callback = departCallback();
        callback();
        closeBoth();
        release();
        return;
    }
    player->transact([&] {
        player->setMacros(counter::kPartyX, -1);
        player->setMacros(counter::kPartyY, -1);
        // Each expedition begins with full stamina, and the party's coordinates are reset to -1
        // above.
        player->setMacros(counter::kStamina, player->getMacrosCount(counter::kMaxStamina));
        player->addMacros(counter::kDepartures, 1);
        const int departures = player->getMacrosCount(counter::kDepartures);
        // The counter already includes this departure, so the achievements hall comes with the 3rd
        // and the market with the 4th. The else allows one building per departure; if the hall is
        // still lacking at the 4th, it is built then and the market follows at the next.
        if (departures > kAchievementsAfter && !player->isBuildingBuilt(building::kAchievements)) {
            player->buildBuilding(building::kAchievements);
        } else if (departures >= kMarketFrom && !player->isBuildingBuilt(building::kMarket)) {
            player->buildBuilding(building::kMarket);
        }
        return true;
    });
    engine::Director::getInstance()->replaceScene(shell::worldMapLoading());
}

void SoliderChooseLayer::closeBoth() {
    // The owner is taken out first, while this page still exists to name it. Removing this page
    // may drop its last reference, so nothing may use it after that unless the caller holds one,
    // as depart() does.
    if (engine::Node* owner = getPrevLayer()) {
        owner->removeFromParent();
    }
    removeFromParent();
}
