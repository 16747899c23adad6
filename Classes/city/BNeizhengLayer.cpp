/*
 * Builds the hall panel from an assistant hero page, a list of buildings and a text for when that
 * list is empty, and keeps them current. A one-second schedule rewrites the title with the hall's
 * level and the time to the next payout, while the hero page calls back into refresh for the list.
 */
#include "city/BNeizhengLayer.h"

#include <algorithm>
#include <string>

#include "city/BuildingList.h"
#include "city/CastleLoop.h"
#include "data/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "heroes/ZhushouHeroLayer.h"
#include "net/NetTime.h"
#include "save/BuildingIds.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kTextHallName = 5;
constexpr int kHallPosition = 1;
constexpr int kTextEmptyList = 20;
constexpr int kTextNextHarvest = 21;

constexpr float kListWidth = 750;
constexpr float kListMargin = 160;
constexpr float kAssistantHeight = 350;
constexpr int kListDepth = 1;
constexpr int kEmptyTextDepth = 2;

std::string hallTitle() {
    // A hall with no saved level is shown as level 1.
    const int level = std::max(1, PlayData::data()->getItemCountOnly(itemtype::kBuildingLevel, building::kHall));
    return formatText("%s 等级:%d", localLanguage(kTextHallName), level);
}

}  // namespace

BNeizhengLayer* BNeizhengLayer::create() {
    auto* panel = new BNeizhengLayer();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool BNeizhengLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    page_ = ZhushouHeroLayer::create();
    page_->setHeroType(kHallPosition, false);
    // list_ and emptyText_ do not exist yet at this point, so the callback must not run before
    // init has created them.
    page_->setPageRefresh([this] { refresh(); });
    addChild(page_, 0, kAssistantTag);

    const float bottom = visibleBottom() + kListMargin;
    // The list gets what remains between the two margins after the assistant's share: a visible
    // height of 1334 leaves 1334 - 320 - 350 = 664.
    const float height = (visibleTop() - kListMargin) - bottom - kAssistantHeight;
    list_ = BuildingList::create();
    list_->initList({kListWidth, height}, {0, bottom});
    addChild(list_, kListDepth);

    emptyText_ = engine::Label::createWithSystemFont(localLanguage(kTextEmptyList), "Helvetica", 28);
    emptyText_->setPosition(375, bottom + height / 2);
    addChild(emptyText_, kEmptyTextDepth);
    showEmptyText();

    showNextHarvest();
    schedule([this](float) { showNextHarvest(); }, "nextHarvest", 1.0f);
    return true;
}

void BNeizhengLayer::refresh() {
    list_->refreshWithOffset();
    showEmptyText();
}

void BNeizhengLayer::showEmptyText() {
    emptyText_->setVisible(list_->getIds().empty());
}

void BNeizhengLayer::showNextHarvest() {
    // The hall may have been upgraded, and the list rebuilt, by one of its rows.
    page_->setTitle(hallTitle().c_str());
    showEmptyText();
    const int now = NetTime::getIns()->getTime();
    const int last = getLastAutoGatherTimeNeizhengting();
    if (now < 1 || last < 1) {
        return;  // no payout is counting down while the time is unknown
    }
    // The clamp keeps an overdue payout at 0 and a clock behind the last payout at one full
    // period.
    const int left = std::clamp(kPayoutPeriod - (now - last), 0, kPayoutPeriod);
    // The countdown is passed as minutes and seconds, so 125 seconds left becomes 2 and 5.
    page_->setTitle(nullptr, formatText(localLanguage(kTextNextHarvest), left / 60, left % 60).c_str());
}
