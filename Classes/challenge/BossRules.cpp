/*
 * Keeps the dragon's state in two saved counters, one for its health and one for today's kills.
 * Paying a kill raises the second but leaves the health at 0, so slainToday is what tells a paid
 * death from an unpaid one. The fight page and settleUnpaidKill both pay through payKill, which
 * does not check for an earlier payment itself.
 */
#include "challenge/BossRules.h"

#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "engine/base/Log.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace boss {

int fullHealth() {
    const tagTBingzhongCfg* dragon = DataConfigMgr::GetInstance()->getBingzhongCfg(kDragonTroop);
    return dragon == nullptr ? 0 : dragon->health;
}

int health() {
    PlayData* player = PlayData::data();
    const int saved = player->getMacrosCount(counter::kBossHealth);
    const int full = fullHealth();
    // Without a troop record full is 0, so only a saved 0 is accepted.
    if (saved >= 0 && saved <= full) {
        return saved;
    }
    engine::logWarning("Dragon's lair: the saved dragon health %d is outside 0..%d; the dragon is at full health",
                       saved, full);
    player->setMacros(counter::kBossHealth, full);
    return full;
}

int healthPercent() {
    const int full = fullHealth();
    // Widened before multiplying, since health times 100 can exceed an int. The fraction is
    // dropped: 999 of 1000 shows 99.
    return full < 1 ? 0 : static_cast<int>(static_cast<long long>(health()) * 100 / full);
}

bool slainToday() {
    return PlayData::data()->getMacrosCount(counter::kBossFightsToday) > 0;
}

KillResult payKill() {
    PlayData* player = PlayData::data();
    KillResult result;
    result.paid = player->transact([&] {
        player->addMacros(counter::kBossFightsToday, 1);
        player->addItem(itemtype::kGoods, goods::kDragonToken, 1);
        // Counted after the new fragment is added: 29 saved plus this one make the totem and leave
        // 0. Owners of a totem just keep collecting.
        if (player->getItemCount(itemtype::kGoods, goods::kDragonToken) >= kFragmentsForTotem &&
            player->getItemCount(itemtype::kGoods, goods::kDragonTotem) < 1) {
            player->addItem(itemtype::kGoods, goods::kDragonTotem, 1);
            player->addItem(itemtype::kGoods, goods::kDragonToken, -kFragmentsForTotem);
            result.totemMade = true;
        }
        return true;
    });
    // The lambda may have set totemMade before the save refused, so it is taken back.
    if (!result.paid) {
        result.totemMade = false;
    }
    return result;
}

KillResult settleUnpaidKill() {
    // The record is checked before health(), because without one a health of 0 would look like a
    // death.
    if (slainToday() || fullHealth() < 1 || health() != 0) {
        return {};
    }
    engine::log("Dragon's lair: the dragon died in a battle that did not finish; its kill is paid now");
    return payKill();
}

}  // namespace boss
