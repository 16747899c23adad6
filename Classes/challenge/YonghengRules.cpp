/*
 * Works out what the eternal trial pays and what its sweeps cost. Milestone rewards come from a
 * table for the lower floors and are a fixed hero from floor 120 on; ownWaveReward pays them. A
 * sweep draws loot for each floor up to the best one, then takes its price and grants the totals
 * in a single transaction. The best floor should be read through bestFloor, since its upper bound
 * limits the sweep loop and the price.
 */
#include "challenge/YonghengRules.h"

#include <algorithm>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableRecords.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "save/RandomHero.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"

namespace yongheng {

namespace {

// Negative so that they can share a field with item ids, which are above 0; 0 is left to mean no
// reward.
constexpr int kEquipReward = -1;
constexpr int kHeroReward = -2;
constexpr int kRewardQuality = 5;
constexpr int kTextWave = 247;
constexpr int kTextMilestone = 376;
constexpr int kTextEquipment = 379;
constexpr int kTextHero = 380;
constexpr int kTextNoLoot = 383;
constexpr const char* kPriceNote = "钻石扫荡";
constexpr const char* kLootNote = "扫荡奖励";

struct Milestone {
    int wave;
    int item;
    int count;
};
constexpr Milestone kMilestones[] = {
    {10, goods::kGold, 5000}, {20, goods::kGold, 10000}, {30, goods::kGems, 30},
    {40, goods::kGems, 50},   {50, goods::kGems, 80},    {60, kEquipReward, 1},
    {70, kEquipReward, 1},    {80, goods::kGems, 288},   {90, kEquipReward, 1},
};
constexpr int kHeroMilestonesFrom = 120;

const Milestone* milestone(int wave) {
    for (const Milestone& m : kMilestones) {
        if (m.wave == wave) {
            return &m;
        }
    }
    return nullptr;
}

// The u16 at offset 325 over the u32 at offset 327 of the enhancement stone's record: its gem
// price per unit of its lot.
int stoneGemsPerUnit() {
    const tagTItemCfg* stone = DataConfigMgr::GetInstance()->getItemCfg(goods::kEnhanceMaterial);
    if (stone == nullptr) {
        return 0;
    }
    // A lot quantity of 0 counts as 1 to avoid dividing by zero. The division is whole: a price of
    // 25 for a lot of 10 gives 2.
    return stone->gemPrice / std::max(1, static_cast<int>(stone->lotQuantity));
}

}  // namespace

int bestFloor() {
    PlayData* player = PlayData::data();
    const int best = player->getMacrosCount(counter::kEternalBestFloor);
    if (best >= 0 && best <= kMaxFloor) {
        return best;
    }
    const int clamped = std::clamp(best, 0, kMaxFloor);
    engine::logWarning("Eternal trial: the saved best floor %d cannot be fought; %d is kept", best, clamped);
    // Writing the clamped value back lets later calls return early, so the warning is not logged
    // each time the page refreshes.
    player->setMacros(counter::kEternalBestFloor, clamped);
    return clamped;
}

// Whole division drops to the milestone at or below best and one step is added, so the result is
// strictly greater: 37 gives 40, 40 gives 50, 100 gives 120 and 135 gives 140.
int getNextRewardWave(int best) {
    if (best < 100) {
        return best / 10 * 10 + 10;
    }
    return (best - 100) / 20 * 20 + 120;
}

int getWaveRewardItem(int wave) {
    // Any wave from 120 up answers with the hero, 121 included, so callers must ask only about
    // real milestones such as those from getNextRewardWave.
    if (wave >= kHeroMilestonesFrom) {
        return kHeroReward;
    }
    const Milestone* m = milestone(wave);
    return m == nullptr ? 0 : m->item;
}

int getWaveRewardCount(int wave) {
    if (wave >= kHeroMilestonesFrom) {
        return 1;
    }
    const Milestone* m = milestone(wave);
    return m == nullptr ? 0 : m->count;
}

std::string waveRewardText(int wave) {
    const int item = getWaveRewardItem(wave);
    const char* name = item == kEquipReward  ? localLanguage(kTextEquipment)
                       : item == kHeroReward ? localLanguage(kTextHero)
                       : item > 0            ? DataConfigMgr::GetInstance()->getItemName(item)
                                             : nullptr;
    return name == nullptr ? "" : formatText("%s*%d", name, getWaveRewardCount(wave));
}

void ownWaveReward(int wave) {
    const int item = getWaveRewardItem(wave);
    const int count = getWaveRewardCount(wave);
    // A wave without a reward ends here, with no transaction and no tip.
    if (item == 0 || count < 1) {
        return;
    }
    PlayData* player = PlayData::data();
    const bool saved = player->transact([&] {
        if (item == kEquipReward) {
            player->addEquip(player->createRandomEquip(player->getRandomEquipId(true), kRewardQuality), true);
        } else if (item == kHeroReward) {
            JiuguanHeroData candidate;
            player->createJiuguanHero(getRandomHeroId(), kRewardQuality, &candidate);
            player->ownInitHero(&candidate);
        } else {
            player->addItem(itemtype::kGoods, item, count);
        }
        return true;
    });
    // The tip below announces the reward as received, so it must wait for a successful save.
    if (!saved) {
        return;
    }
    if (item > 0) {
        refreshTitle(false);
    }
    addOneTips(formatText(localLanguage(kTextMilestone), wave, waveRewardText(wave).c_str()).c_str());
}

// The day's first sweep has a flat price. Later ones grow with the number already made: with best
// 50 and a stone price of 5 per unit, one sweep costs 10 * 5 * 0.8 + 150 = 190, so the second
// sweep costs 190 and the third 380.
int getSaodangGem(int best, int sweeps) {
    if (sweeps < 1) {
        return kFirstSweepGems;
    }
    const int perSweep = static_cast<int>(static_cast<float>(best / 5) * static_cast<float>(stoneGemsPerUnit()) * 0.8f +
                                          static_cast<float>(3 * best));
    return sweeps * perSweep;
}

SweepLoot rollSweep(int best) {
    SweepLoot loot;
    DataConfigMgr* tables = DataConfigMgr::GetInstance();
    // Adds the same amount to the totals and to the floor's line, so the tips match what is
    // granted. Repeated goods are summed under their id.
    auto add = [&](std::string& line, int id, int count) {
        loot.goods[id] += count;
        line += formatText("%s*%d ", tables->getItemName(id), count);
    };
    // The gold's random part widens by 20 per floor: 0 to 20 on floor 1, 0 to 40 on floor 2, which
    // therefore pays 60 to 100.
    int goldCap = 21;
    for (int wave = 1; wave <= best; ++wave, goldCap += 20) {
        std::string line = formatText(localLanguage(kTextWave), wave) + ": ";
        bool paid = false;
        if (wave % 5 == 0) {
            add(line, goods::kEnhanceMaterial, 1);
            paid = true;
        }
        // The gold, resource and gem rolls are independent, so a floor can pay several of them or
        // none.
        if (engine::Random::below(100) < 60) {
            add(line, goods::kGold, wave * 30 + engine::Random::below(goldCap));
            paid = true;
        }
        if (engine::Random::below(100) < 30) {
            const int resource = 3 + engine::Random::below(12);
            int amount = 0;
            if (resource >= goods::kFirstMaterial && resource <= goods::kLastMaterial) {
                amount = 1 + engine::Random::below(3);
            } else {
                // Floor 7 gives a half of 35 and so 35 to 70 units; from floor 20 on the cap holds
                // the amount at 100 to 200.
                const int half = std::min(10 * wave, 200) / 2;
                amount = half + engine::Random::below(half + 1);
            }
            add(line, resource, amount);
            paid = true;
        }
        if (engine::Random::below(100) < 6) {
            add(line, goods::kGems, 10 + engine::Random::below(15));
            paid = true;
        }
        if (!paid) {
            line += localLanguage(kTextNoLoot);
        }
        loot.lines.push_back(line);
    }
    return loot;
}

// The price is taken as given, without checking that the gems are held, so the caller must do both
// sums first.
bool sweep(int price) {
    PlayData* player = PlayData::data();
    SweepLoot loot;
    const bool saved = player->transact([&] {
        // Drawn inside the transaction but stored outside it, because the lines are still needed
        // for the tips after the save.
        loot = rollSweep(bestFloor());
        player->addItem(itemtype::kGoods, goods::kGems, -price, kPriceNote);
        player->addMacros(counter::kEternalSweepsToday, 1);
        for (const auto& [id, count] : loot.goods) {
            player->addItem(itemtype::kGoods, id, count, id == goods::kGems ? kLootNote : nullptr);
        }
        return true;
    });
    if (!saved) {
        return false;
    }
    for (const std::string& line : loot.lines) {
        addOneTips(line.c_str());
    }
    refreshTitle(false);
    return true;
}

}  // namespace yongheng
