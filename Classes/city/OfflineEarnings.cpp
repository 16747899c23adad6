#include "city/OfflineEarnings.h"

#include <algorithm>

#include "ui/CityTips.h"
#include "city/MainScene.h"
#include "resources/Kuangchang.h"
#include "resources/Workshops.h"
#include "city/Produce.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"

namespace {

constexpr int kStillRunningText = 252;
constexpr int kEarningsHeadText = 253;
constexpr int kEarningsCapText = 254;
constexpr int kRaiseCapText = 255;

constexpr int kHallPeriod = 15;
constexpr int kWorkshopPeriod = 20;
constexpr int kMinePeriod = 30;

}  // namespace

std::vector<OfflineGain> offlineGains(int away) {
    const int hall = away / kHallPeriod;
    const int mine = away / kMinePeriod;
    const int shop = away / kWorkshopPeriod;
    std::vector<OfflineGain> gains;
    if (hall + mine + shop <= 0) {
        return gains;
    }
    if (hall > 0) {
        gains.push_back({goods::kGold, clampToInt(static_cast<long long>(hall) * domesticHallGold())});
    }
    if (shop > 0) {
        for (const auto& [goods, amount] : getProduceDic()) {
            if (amount > 0) {
                gains.push_back({goods, clampToInt(static_cast<long long>(shop) * amount)});
            }
        }
    }
    if (mine > 0) {
        // Points that expired while away still pay for the whole time: they are released only
        // after the settlement.
        for (const OwningKuang& point : getOwningKuang()) {
            const KuangPayout payout = kuangPayout(point.id);
            if (payout.goods > 0) {
                gains.push_back({payout.goods, clampToInt(static_cast<long long>(mine) * payout.amount)});
            }
        }
    }
    return gains;
}

void MainScene::getLixianThins() {
    NetTime* clock = NetTime::getIns();
    const int now = clock->getTime();
    if (now < 1) {
        clock->checkMachineTime();
        return;
    }
    PlayData* player = PlayData::data();
    const int last = player->getMacrosCount(counter::kLastSeen);
    if (last < 1) {
        if (!player->offlineSettled) {
            player->setMacros(counter::kLastSeen, now);
            player->offlineSettled = true;
        }
        return;
    }
    const int capHours = player->getMacrosCount(counter::kOfflineCapHours);
    const int away = static_cast<int>(std::min<long long>(static_cast<long long>(now) - last, capHours * 3600LL));
    const std::vector<OfflineGain> gains = offlineGains(away);
    if (gains.empty() && away >= 0) {
        // Too short to earn: settled all the same. Waiting for a whole period would pay again
        // the time the running city has paid meanwhile.
        player->setMacros(counter::kLastSeen, now);
        player->offlineSettled = true;
        return;
    }
    if (gains.empty()) {
        return;  // the clock is behind the last-seen time: wait until it has passed it
    }
    // The earnings and the new last-seen time are saved together: a killed run pays them once.
    const bool paid = player->transact([&] {
        for (const OfflineGain& gain : gains) {
            player->addItem(itemtype::kGoods, gain.goods, gain.amount, nullptr);
        }
        player->setMacros(counter::kLastSeen, now);
        return true;
    });
    if (!paid) {
        return;
    }
    addOneTips(localLanguage(kStillRunningText));
    addOneTips(localLanguage(kEarningsHeadText));
    for (const OfflineGain& gain : gains) {
        addGainTip(gain.goods, gain.amount);
    }
    addOneTips(formatText(localLanguage(kEarningsCapText), capHours).c_str());
    addOneTips(localLanguage(kRaiseCapText));
    player->offlineSettled = true;
}
