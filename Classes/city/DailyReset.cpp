/*
 * Decides whether the daily reset is due and carries it out in one transaction: counters return to
 * their starting values, offers are redrawn for what the player has unlocked, and the next due
 * time is written last. tavernRebuilt carries a result out of the transaction, so an open altar
 * panel is reloaded after the save has succeeded. runDailyReset does not test the time itself;
 * callers ask isDailyResetDue first.
 */
#include "city/DailyReset.h"
#include "save/BuildingIds.h"

#include "city/MainCityLayer.h"
#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "heroes/BJitanLayer.h"
#include "net/NextDay.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/RandomHero.h"
#include "save/SaveIds.h"

namespace {

constexpr int kFieldTavernSlots = 6;
constexpr int kLairDragon = 999;

}  // namespace

bool isDailyResetDue(int now) {
    const int next = PlayData::data()->getMacrosCount(counter::kNextDailyReset);
    return next == 0 || now >= next;
}

void runDailyReset() {
    bool tavernRebuilt = false;
    // Every daily counter and the time of the next reset are saved together.
    const bool saved = PlayData::data()->transact([&] {
        PlayData* player = PlayData::data();
        // Has to be read before the counter is overwritten at the end of this block, as 0 is what
        // marks a game without an earlier reset.
        const bool firstReset = player->getMacrosCount(counter::kNextDailyReset) == 0;

        player->ziyuandianRefreshPending = true;
        // Resource-point gold and gem redraws, trial-ground attempts, the share gift, market refreshes.
        player->setMacros(counter::kPointGoldRefreshes, 0);
        player->setMacros(counter::kPointGemRefreshes, 0);
        player->setMacros(counter::kTrialAttempts, 3);
        player->setMacros(counter::kShareGiftsToday, 0);
        player->setMacros(counter::kMarketRefreshes, 0);
        player->setMacros(counter::kMarketRefreshes2, 0);
        player->refreshShichang(true);
        // Altar refreshes.
        player->setMacros(counter::kAltarGoldRefreshes, 0);
        player->setMacros(counter::kAltarGemRefreshes, 0);
        if (firstReset || player->isLeadFinish(21)) {
            player->refreshJiuguanHero(6, false);
            tavernRebuilt = true;
        }
        if (player->isBuildingBuilt(building::kWishingWell)) {
            player->setMacros(counter::kWishesToday, 0);
        }
        if (player->isBuildingBuilt(building::kEternalTower)) {
            player->setMacros(counter::kEternalSweepsToday, 0);
        }
        if (player->isMapOpen(19)) {
            DBUtil::getInstance()->deleteData("delete from judian where mapid = ?", {19});
        }
        if (player->isMapOpen(16)) {
            // The mask gives 0 to 3, so 3 to 6 slots are filled. With a draw of 2, slots 1 to 5
            // get a hero and slot 6 gets 0.
            const int filled = 3 + static_cast<int>(engine::Random::next() & 3);
            for (int slot = 1; slot <= kFieldTavernSlots; ++slot) {
                // Slots above the filled count are written as 0 rather than skipped, otherwise the
                // previous day's heroes would stay in them.
                player->setItemCount(itemtype::kFieldTavernSlot, slot, slot <= filled ? getRandomHeroId() : 0);
            }
        }
        // Boss fights today and the lair dragon's remaining health.
        player->setMacros(counter::kBossFightsToday, 0);
        if (const tagTBingzhongCfg* dragon = DataConfigMgr::GetInstance()->getBingzhongCfg(kLairDragon)) {
            player->setMacros(counter::kBossHealth, dragon->health);
        } else {
            // A missing record affects the dragon's health alone; the transaction goes on and the
            // reset still counts as done.
            engine::logWarning("The lair dragon (troop %d) has no record; its health is not restored", kLairDragon);
        }
        player->setMacros(counter::kNextDailyReset, getNextDay());
        return true;
    });
    // An open altar shows the new candidates.
    if (saved && tavernRebuilt) {
        if (MainCityLayer* city = MainCityLayer::getRunningCityLayer()) {
            if (auto* altar = dynamic_cast<BJitanLayer*>(city->getChildByTag(MainCityLayer::kAltarTag))) {
                altar->reloadTavern();
            }
        }
    }
}
