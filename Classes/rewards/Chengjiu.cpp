/*
 * Builds the achievement page in a single pass: touch handling first, then the title line from the
 * saved points and paid steps, then the list. The title texts are composed once in init and no
 * method here rewrites them, so a new claim shows in them when the page is next created.
 */
#include "rewards/Chengjiu.h"

#include "data/LocalLanguage.h"
#include "rewards/AchievePoints.h"
#include "rewards/ChengjiuList.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/VisibleRect.h"

namespace {

constexpr int kTextTitle = 99;
constexpr int kTextNextReward = 98;
constexpr int kTextPoints = 97;
constexpr float kListWidth = 750;
constexpr float kListMargin = 160;
constexpr float kListExtra = 30;
constexpr int kListDepth = 10;

}  // namespace

Chengjiu* Chengjiu::create() {
    auto* page = new Chengjiu();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool Chengjiu::init() {
    if (!LayerBg::init()) {
        return false;
    }
    setTouchPriority(kCatchAllPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);

    PlayData* player = PlayData::data();
    // The number of steps paid is also the index of the next one: with 3 paid, the text names
    // threshold 40 and 60 gems.
    const int step = player->getMacrosCount(counter::kAchievePointsStep);
    // Once every step is paid there is no next reward to name.
    const std::string next = step < achievepoints::kSteps
                                 ? formatText(localLanguage(kTextNextReward), achievepoints::threshold(step),
                                              achievepoints::rewardGems(step))
                                 : "";
    // A claimed achievement is stored with its points as the count, so the sum over the item type
    // is the points total.
    const std::string points = formatText(localLanguage(kTextPoints), player->getSumCount(itemtype::kAchievement));
    setTitle(localLanguage(kTextTitle), next.empty() ? nullptr : next.c_str(), points.c_str());

    const float bottom = visibleBottom() + kListMargin;
    // The top edge ends up 130 below the visible top, the margin less the extra 30. A visible
    // height of 1200 gives 1200 - 320 + 30 = 910.
    const float height = (visibleTop() - kListMargin) - bottom + kListExtra;
    list_ = ChengjiuList::create();
    list_->initList({kListWidth, height}, {0, bottom});
    addChild(list_, kListDepth);
    return true;
}
