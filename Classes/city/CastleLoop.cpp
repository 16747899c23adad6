#include "city/CastleLoop.h"

#include "academy/KejiStudy.h"
#include "ui/CityTips.h"
#include "city/DailyCardReward.h"
#include "city/DailyReset.h"
#include "resources/Kuangchang.h"
#include "resources/Workshops.h"
#include "city/MainScene.h"
#include "city/Produce.h"
#include "trade/RandomEventOffer.h"
#include "city/XiulianEnd.h"
#include "engine/scene/Director.h"
#include "net/BanCheck.h"
#include "net/HttpHandler.h"
#include "net/NetTime.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/Notices.h"
#include "ui/TipsLabel.h"

namespace {

constexpr float kPassSeconds = 1.0f;
constexpr float kOrderQuerySeconds = 5.0f;
constexpr int kLastSeenEverySeconds = 10;

float lastRefreshTime = 0;
float refreshQueryOrderTime = 0;
int lastAutoGatherTime_Neizhengting = 0;
// The known time of the last frame, and whether the timers wait to be moved past a stay in the
// background.
int lastKnownTime = 0;
bool timersHeld = false;
int lastSeenWrittenSecond = -1;  // the whole running second in which the last-seen time was written

void moveTimersOn(int seconds) {
    for (int* timer : {&lastAutoGatherTime_Neizhengting, &workshopPayoutTime(), &kuangchangPayoutTime()}) {
        if (*timer >= 1) {
            *timer += seconds;
        }
    }
}

// The first known time only starts a timer; afterwards true once `period` has passed, restarting
// the timer.
bool periodElapsed(int& last, int now, int period) {
    // With a period of 15, a first pass at 1000 only stores 1000, 1014 is too early, and 1015
    // returns true and stores 1015. The timer restarts from `now`, so a pass that comes late
    // yields one payout and the extra seconds are dropped.
    if (last < 1) {
        last = now;
        return false;
    }
    if (now - last < period) {
        return false;
    }
    last = now;
    return true;
}

void payNeizhengting(PlayData& player) {
    const int gold = domesticHallGold();
    player.addItem(itemtype::kGoods, goods::kGold, gold, nullptr);
    player.afterCommit([gold] { addGainTipOnMainScene(goods::kGold, gold); });
}

void payGongfang(PlayData& player) {
    for (const auto& [goods, amount] : getProduceDic()) {
        if (amount > 0) {
            player.addItem(itemtype::kGoods, goods, amount, nullptr);
            player.afterCommit([goods = goods, amount = amount] { addGainTipOnMainScene(goods, amount); });
        }
    }
}

// The pass's rules, inside its transaction; each one that refuses takes back only its own writes.
void passRules(PlayData& player, int now) {
    const auto apart = [&player](const std::function<void()>& rule) {
        player.transactApart([&rule] {
            rule();
            return true;
        });
    };
    apart([now] { keji::finishStudyIfDue(now); });
    if (periodElapsed(lastAutoGatherTime_Neizhengting, now, kNeizhengtingPeriod)) {
        apart([&player] { payNeizhengting(player); });
    }
    if (periodElapsed(workshopPayoutTime(), now, kWorkshopPayoutPeriod)) {
        apart([&player] { payGongfang(player); });
    }
    int& mine = kuangchangPayoutTime();
    if (mine < 1) {
        mine = now;
    } else {
        const bool pay = now - mine >= kKuangchangPayoutPeriod;
        if (pay) {
            mine = now;
        }
        apart([&player, pay] { player.gatherKuangchang(pay); });
    }
    if (player.ziyuandianRefreshPending && player.offlineSettled) {
        apart([&player] { player.refreshZiyuandian(false); });
        player.ziyuandianRefreshPending = false;
    }
    apart([now] { finishXiulianIfDue(now); });
    if (isDailyResetDue(now)) {
        apart([] { runDailyReset(); });
    }
    if (isMainSceneRunning()) {
        apart([now] { payDailyCardRewardIfDue(now); });
        player.mainSceneSeconds += 1;
        player.afterCommit([now] {
            offerRandomEventIfDue(now);
            refreshTitle(true);
        });
    }
}

// What the frame writes (the last-seen time when due, the pass when due) commits as one
// transaction; the screens hear of it afterwards.
void writeFrame(PlayData& player, int now, bool lastSeenDue, bool passDue) {
    if (passDue) {
        checkBan();
    }
    const bool committed = player.transact([&] {
        if (lastSeenDue && player.getMacrosCount(counter::kLastSeen) != now) {
            player.setMacros(counter::kLastSeen, now);
        }
        if (passDue) {
            passRules(player, now);
        }
        return true;
    });
    if (!committed) {
        resetKuangchangCache();  // the owned points are read again from the save
    }
}

}  // namespace

void castleLoop(float dt) {
    if (engine::Director::getInstance()->getRunningScene() == nullptr) {
        return;
    }
    PlayData* player = PlayData::data();
    if (player->tipsPending) {
        TipsLabel::getIns()->delayShow();
        player->tipsPending = false;
    }
    if (!player->offlineSettled) {
        MainScene::getLixianThins();
    }
    lastRefreshTime += dt;
    player->runSeconds += dt;
    refreshQueryOrderTime += dt;

    const int now = NetTime::getIns()->getTime();
    if (now < 1) {
        return;
    }
    if (timersHeld) {
        timersHeld = false;
        if (lastKnownTime >= 1 && now > lastKnownTime) {
            moveTimersOn(now - lastKnownTime);
        }
    }
    lastKnownTime = now;
    // The last-seen time stays at most about ten seconds old: written in the first frame of every
    // tenth running second (one synced write, not one per frame or per clock tick of that second).
    const int wholeSeconds = static_cast<int>(player->runSeconds);
    const bool lastSeenDue =
        wholeSeconds % kLastSeenEverySeconds == 0 && wholeSeconds != lastSeenWrittenSecond && player->offlineSettled;
    if (lastSeenDue) {
        lastSeenWrittenSecond = wholeSeconds;
    }
    if (refreshQueryOrderTime >= kOrderQuerySeconds) {
        refreshQueryOrderTime = 0;
        HttpHandler::getIns()->queryOrder(nullptr);
    }
    // A long frame runs one pass, never a catch-up.
    const bool passDue = lastRefreshTime >= kPassSeconds;
    if (passDue) {
        lastRefreshTime = 0;
    }
    if (lastSeenDue || passDue) {
        writeFrame(*player, now, lastSeenDue, passDue);
    }
}

void PlayData::startGameLoop() {
    if (getMacrosCount(counter::kLaunchCount) > 1) {
        MainScene::getLixianThins();
    }
    engine::Director::getInstance()->setFrameHook(castleLoop);
}

int getLastAutoGatherTimeNeizhengting() {
    return lastAutoGatherTime_Neizhengting;
}

void holdCastleTimers() {
    timersHeld = true;
}

void resetCastleLoop() {
    lastKnownTime = 0;
    timersHeld = false;
    lastSeenWrittenSecond = -1;
    lastRefreshTime = 0;
    refreshQueryOrderTime = 0;
    lastAutoGatherTime_Neizhengting = 0;
    resetWorkshops();
    resetKuangchangCache();
}
