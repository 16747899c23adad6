// The cumulative top-up event: yuan paid during the event (counter 403) unlock four reward tiers
// once each (404, 405, 406, 414); everything starts from nothing once the event's end time
// (counter 407) has passed.
#include <string>
#include <utility>

#include "save/JieriData.h"
#include "net/NetTime.h"
#include "save/JieriData.h"
#include "save/PlayData.h"
#include "save/RewardDraws.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"

namespace {

struct TopUpTier {
    int total;  // yuan
    int claimedCounter;
    const char* tip;
    int gold;
    int gems;
    int sets;
    int heroes;
};

constexpr TopUpTier kTiers[] = {
    {100, counter::kTopUpTier100, "累计充值100元奖励", 10000, 288, 1, 1},
    {200, counter::kTopUpTier200, "累计充值200元奖励", 30000, 588, 2, 2},
    {500, counter::kTopUpTier500, "累计充值500元奖励", 80000, 1588, 5, 3},
    {1000, counter::kTopUpTier1000, "累计充值1000元奖励", 150000, 3888, 10, 5},
};

// Set pieces of the tiers' equipment sets are of quality 2..4.
constexpr int kSetQualityLow = 2;

// The tiers are paid inside the purchase's transaction: their tips show once it has committed.
void tipOnceCommitted(std::string text) {
    PlayData::data()->afterCommit([text = std::move(text)] { addOneTips(text.c_str()); });
}

}  // namespace

void PlayData::resetHuodongLeijiChongzhi() {
    const int now = NetTime::getIns()->getTime();
    if (now <= 0 || getMacrosCount(counter::kTopUpEventEnd) >= now) {
        return;
    }
    for (int id : {counter::kTopUpTotal, counter::kTopUpTier100, counter::kTopUpTier200, counter::kTopUpTier500,
                   counter::kTopUpTier1000}) {
        // A counter never set already reads 0; the save is left as it is.
        if (getMacrosCount(id) != 0) {
            setMacros(id, 0);
        }
    }
}

void PlayData::leijiChongzhiHuodong(const JieriData& activity, int yuan) {
    if (activity.type != JieriData::kTopUpEvent) {
        return;
    }
    setMacros(counter::kTopUpEventEnd, activity.endtime);
    const int total = getMacrosCount(counter::kTopUpTotal) + yuan;
    for (const TopUpTier& tier : kTiers) {
        if (total < tier.total || getMacrosCount(tier.claimedCounter) > 0) {
            continue;
        }
        setMacros(tier.claimedCounter, 1);
        tipOnceCommitted(tier.tip);
        leijiGetItems(tier.gold, tier.gems, tier.sets, tier.heroes);
    }
    setMacros(counter::kTopUpTotal, total);
}

void PlayData::leijiGetItems(int gold, int gems, int sets, int heroes) {
    addItem(itemtype::kGoods, goods::kGold, gold, nullptr);
    tipOnceCommitted(formatText("金币+%d", gold));
    addItem(itemtype::kGoods, goods::kGems, gems, "累计充值");
    tipOnceCommitted(formatText("钻石+%d", gems));
    for (int i = 0; i < sets; ++i) {
        grantRandomEquipSet(kSetQualityLow);
    }
    tipOnceCommitted(formatText("套装+%d", sets));
    for (int i = 0; i < heroes; ++i) {
        grantLegendaryHero();
    }
    tipOnceCommitted(formatText("传说英雄+%d", heroes));
}
