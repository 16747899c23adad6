/*
 * Builds the tavern panel and keeps two parts of it current. The hero list and its empty text are
 * redrawn together, at the start and whenever the list reports a recruit. The title line is
 * separate: a one-second timer rewrites it with the seconds left until the saved reset time.
 */
#include "resources/yewaijiuguanLayer.h"

#include "ui/TimeText.h"
#include "data/LocalLanguage.h"
#include "engine/scene/Label.h"
#include "net/NetTime.h"
#include "resources/YewaiHeroList.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"

namespace {

constexpr int kTextTitle = 431;
constexpr int kTextEmpty = 432;
constexpr int kTextReset = 2;
constexpr int kListDepth = 10;
constexpr int kEmptyTextDepth = 11;

}  // namespace

yewaijiuguanLayer* yewaijiuguanLayer::create() {
    auto* panel = new yewaijiuguanLayer();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    panel->autorelease();
    return panel;
}

bool yewaijiuguanLayer::init() {
    if (!initPanel(localLanguage(kTextTitle))) {
        return false;
    }
    const float height = listHeight(kHeightBelowVisible);
    list_ = YewaiHeroList::create();
    list_->setOnRecruited([this] { refresh(); });
    list_->initList({750, height}, {0, listBottom()});
    addChild(list_, kListDepth);
    emptyText_ = engine::Label::createWithSystemFont(localLanguage(kTextEmpty), "Helvetica", 28);
    emptyText_->setPosition(375, listBottom() + height / 2);
    addChild(emptyText_, kEmptyTextDepth);
    refresh();
    // Fills the countdown at once instead of leaving the title line to the timer's first tick.
    refreshTime();
    schedule([this](float) { refreshTime(); }, "refreshTime", 1.0f);
    return true;
}

void yewaijiuguanLayer::refresh() {
    list_->refresh();
    // Read after the list has reloaded, so recruiting the last hero brings up the empty text.
    emptyText_->setVisible(list_->getIds().empty());
}

void yewaijiuguanLayer::refreshTime() {
    const int now = NetTime::getIns()->getTime();
    // A time below 1 means the clock is not known yet; the title line stays as it is and a later
    // tick tries again.
    if (now < 1) {
        return;
    }
    const int reset = PlayData::data()->getMacrosCount(counter::kNextDailyReset);
    setTitle(nullptr, formatText(localLanguage(kTextReset), getTimeString(reset - now, true).c_str()).c_str());
}
