/*
 * Builds the workshop panel from an assistant page, a list of cards and a text for the empty list.
 * A one-second timer recomputes the countdown from the last payout time, so it holds no running
 * counter that could drift. The panel registers itself as the open one during init, which is how
 * the cards reach it to update the idle workers and the city badges.
 */
#include "resources/GongfangLayer.h"

#include <algorithm>

#include "data/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "heroes/ZhushouHeroLayer.h"
#include "net/NetTime.h"
#include "resources/GongfangList.h"
#include "resources/Workshops.h"
#include "save/TextFormat.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kTextEmptyList = 22;
constexpr int kTextNextPayout = 23;

constexpr float kListWidth = 750;
constexpr float kListMargin = 160;
constexpr float kAssistantHeight = 350;
constexpr int kPageDepth = 10;
constexpr int kListDepth = 10;
constexpr int kEmptyTextDepth = 11;

// A plain pointer that owns nothing; the destructor clears it so that getOpen never returns a
// deleted panel.
GongfangLayer* open = nullptr;

}  // namespace

GongfangLayer* GongfangLayer::create() {
    auto* panel = new GongfangLayer();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

GongfangLayer* GongfangLayer::getOpen() {
    return open;
}

GongfangLayer::~GongfangLayer() {
    // Another panel may have registered since, and destroying this one must not clear that entry.
    if (open == this) {
        open = nullptr;
    }
}

bool GongfangLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    open = this;
    // The result is not needed here; the call builds the produce dictionary if it does not exist
    // yet.
    getProduceDic();
    page_ = ZhushouHeroLayer::create();
    page_->setHeroType(kAssistantKind, false);
    page_->setPageRefresh([this] { refresh(); });
    addChild(page_, kPageDepth, kAssistantTag);

    const float bottom = visibleBottom() + kListMargin;
    // The list lies between equal margins, less the assistant's height. For a visible area from 0
    // to 1136 it starts at 160 and is 1136 - 160 - 160 - 350 = 466 high.
    const float height = (visibleTop() - kListMargin) - bottom - kAssistantHeight;
    list_ = GongfangList::create();
    list_->initList({kListWidth, height}, {0, bottom});
    addChild(list_, kListDepth);

    emptyText_ = engine::Label::createWithSystemFont(localLanguage(kTextEmptyList), "Helvetica", 28);
    emptyText_->setPosition(kListWidth / 2, bottom + height / 2);
    addChild(emptyText_, kEmptyTextDepth);
    // Has to follow the creation of both the list and the text, since it uses both.
    showEmptyText();

    updateTime();
    schedule([this](float) { updateTime(); }, "updateTime", 1.0f);
    return true;
}

void GongfangLayer::updateTime() {
    const int now = NetTime::getIns()->getTime();
    const int last = getLastAutoGatherTime();
    if (now < 1 || last < 1) {
        return;  // no payout is counting down while the time is unknown
    }
    // With a 20 s period, a last payout at 100 and the time now 107, 13 seconds are left.
    refreshTime(kWorkshopPayoutPeriod - (now - last));
}

void GongfangLayer::refreshTime(int secs) {
    // An overdue payout shows 0, and a last payout later than the current time shows no more than
    // one full period.
    const int left = std::clamp(secs, 0, kWorkshopPayoutPeriod);
    page_->setTitle(nullptr, formatText(localLanguage(kTextNextPayout), left / 60, left % 60).c_str());
}

void GongfangLayer::refresh() {
    list_->refreshWithOffset();
    showEmptyText();
}

void GongfangLayer::showIdleWorkers(const std::string& text) {
    page_->setTitle(nullptr, nullptr, text.c_str());
}

void GongfangLayer::refreshCityBadges() {
    // The callback is empty until the city sets it, and calling an empty std::function throws.
    if (cityRefresh_) {
        cityRefresh_();
    }
}

void GongfangLayer::showEmptyText() {
    emptyText_->setVisible(list_->getIds().empty());
}
