/*
 * Rolls what a won battle pays and hands it out at once. The roll functions only compute amounts,
 * while grant writes to PlayData and to the returned list together, so the screen shows what was
 * added. No transaction is opened here: callers wrap the grant and settle functions in
 * PlayData::transact to save a victory as one step. Each drop has its own random draw, so one
 * victory can bring several kinds or none.
 */
#include "battle/VictoryRewards.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/BattleHooks.h"
#include "net/HongbaoWindow.h"
#include "battle/HeroRewards.h"
#include "data/LocalLanguage.h"
#include "data/TableRecords.h"
#include "engine/base/Random.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/Notices.h"

namespace {

constexpr int kDoubleMap = 17;
constexpr int kHeroRewardMap = 19;
constexpr int kFirstLoot = 3;
constexpr int kLootKinds = 12;

// random(lo .. hi), both included.
int randomBetween(int lo, int hi) {
    // An empty or reversed range gives lo without drawing, so below is not called with zero or a
    // negative number.
    return hi <= lo ? lo : lo + engine::Random::below(hi - lo + 1);
}

bool isMaterial(int id) {
    return id >= goods::kFirstMaterial && id <= goods::kLastMaterial;
}

int lootDraws() {
    // One draw in 80 of 100 cases, two in the other 20.
    return engine::Random::below(100) < 80 ? 1 : 2;
}

// Keeps save and list in step. Repeated ids are not merged: two draws of the same goods give two
// entries.
void grant(RewardList& list, int bag, int id, int count) {
    PlayData::data()->addItem(bag, id, count);
    list.add(id, count);
}

// "id#count:id#count"
void grantStrongholdReward(RewardList& list, const char* text) {
    std::string reward(text);
    size_t start = 0;
    while (start < reward.size()) {
        size_t end = reward.find(':', start);
        std::string pair = reward.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t hash = pair.find('#');
        if (hash != std::string::npos) {
            // atoi stops at the '#', so the id needs no cutting out of the pair.
            int id = std::atoi(pair.c_str());
            int count = std::atoi(pair.c_str() + hash + 1);
            if (id > 0 && count != 0) {
                grant(list, itemtype::kGoods, id, count);
            }
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
}

}  // namespace

int rollVictoryGold(int level, bool oneShot, bool doubled) {
    // Level 10 gives 100 to 200. A one-shot level raises that by a tenth and drops the fraction,
    // and doubling comes last: 155 becomes 170, then 340.
    int gold = 10 * level + randomBetween(0, 10 * level);
    if (oneShot) {
        gold = int(float(gold) * 1.1f);
    }
    return doubled ? gold * 2 : gold;
}

void rollVictoryLoot(int level, int& id, int& count) {
    // Ids run from 3 to 14. Materials are counted in ones, the other goods in larger amounts,
    // hence the two formulas.
    id = kFirstLoot + engine::Random::below(kLootKinds);
    if (isMaterial(id)) {
        // Level 8 gives 1 to 4. Up to level 5 it is 1 or 2, which also keeps level - 5 from going
        // negative.
        count = level > 5 ? randomBetween(0, level - 5) + 1 : randomBetween(1, 2);
    } else {
        // Integer division pairs the levels: 5 and 6 both give h = 18 and so 18 to 36 pieces.
        int h = ((level + 1) / 2) * 6;
        count = h + randomBetween(0, h);
    }
}

void rollEternalLoot(int floor, int& id, int& count) {
    id = kFirstLoot + engine::Random::below(kLootKinds);
    if (isMaterial(id)) {
        count = 1 + randomBetween(0, 2);
    } else {
        // Floor 7 gives c = 70 and so 35 to 70 pieces. From floor 20 on c stays at 200, which
        // means 100 to 200.
        int c = std::min(10 * floor, 200);
        count = c / 2 + randomBetween(0, c / 2);
    }
}

int rollEquipQuality(int cap) {
    static constexpr int kLimits[] = {40, 70, 90, 95, 100};
    int r = engine::Random::below(100);
    // A roll beyond the cap's limit falls back to quality 1, not to the cap. With cap 3, r = 75
    // gives 3 but r = 95 gives 1.
    for (int q = 1; q <= cap && q <= 5; ++q) {
        if (r < kLimits[q - 1]) {
            return q;
        }
    }
    return 1;
}

RewardList grantVictoryRewards(const VictorySetup& setup) {
    PlayData* player = PlayData::data();
    RewardList list;
    int level = player->getMacrosCount(counter::kLastMap);
    // Decided here from the current map, before a one-shot level can replace level below.
    bool doubled = setup.enemyHeroes && level == kDoubleMap;

    if (setup.removeObject && setup.judian != nullptr) {
        battle_hooks::finishJudian();
        grantStrongholdReward(list, setup.judian->reward);
        if (level == kHeroRewardMap) {
            grantRewardHero();
        }
    }

    bool oneShot = false;
    // At most one counter is used up per victory. When both are set, the break leaves the second
    // for a later win.
    for (int id : {counter::kRewardLevel1, counter::kRewardLevel2}) {
        int oneShotLevel = player->getMacrosCount(id);
        if (oneShotLevel != 0) {
            level = oneShotLevel;
            player->setMacros(id, 0);
            oneShot = true;
            break;
        }
    }

    // Loot from a beaten map object goes to another bag than loot from other battles. Gold goes to
    // kGoods either way.
    int bag = setup.removeObject ? itemtype::kBag : itemtype::kGoods;
    if (engine::Random::below(100) <= 79) {
        grant(list, itemtype::kGoods, goods::kGold, rollVictoryGold(level, oneShot, doubled));
    }
    if (engine::Random::below(100) <= 59) {
        for (int draw = lootDraws(); draw > 0; --draw) {
            int id = 0;
            int count = 0;
            rollVictoryLoot(level, id, count);
            grant(list, bag, id, doubled ? count * 2 : count);
        }
    }
    // Five numbers out of 1000, a chance of 0.5 percent. The two provisions below have 1 percent
    // each.
    if (engine::Random::below(1000) <= 4) {
        grant(list, bag, goods::kSkillBook, 1);
    }
    if (engine::Random::below(100) <= 0) {
        grant(list, bag, goods::kProvision2, 1);
    }
    if (engine::Random::below(100) <= 0) {
        grant(list, bag, goods::kProvision1, 1);
    }
    if (isHongbaoAvaible() && engine::Random::below(100) < 8) {
        grant(list, bag, goods::kRedEnvelope, 1);
        player->addMacros(counter::kRedEnvelopes, 1);
    }
    if (setup.enemyHeroes && level == kDoubleMap) {
        for (int piece = 0; piece < 2; ++piece) {
            int itemId = grantEnemyHeroEquipment(battle_hooks::teamPower());
            // Only a positive id stands for a piece that was granted, so other results stay out of
            // the list.
            if (itemId > 0) {
                list.add(itemId, 1);
            }
        }
    }
    return list;
}

void settleEternalFloor(int floor) {
    PlayData* player = PlayData::data();
    // Calling this again for the same floor changes nothing, because the best floor then equals
    // it.
    if (floor > player->getMacrosCount(counter::kEternalBestFloor)) {
        if (battle_hooks::nextRewardWave() == floor) {
            battle_hooks::ownWaveReward(floor);
        }
        player->setMacros(counter::kEternalBestFloor, floor);
    }
}

RewardList grantEternalRewards(int floor) {
    RewardList list;
    if (floor % 5 == 0) {
        grant(list, itemtype::kGoods, goods::kEnhanceMaterial, 1);
    }
    if (engine::Random::below(100) <= 79) {
        // Floor 10 gives 300 to 500 gold, in 80 of 100 cases.
        grant(list, itemtype::kGoods, goods::kGold, 30 * floor + randomBetween(0, 20 * floor));
    }
    if (engine::Random::below(100) <= 59) {
        for (int draw = lootDraws(); draw > 0; --draw) {
            int id = 0;
            int count = 0;
            rollEternalLoot(floor, id, count);
            grant(list, itemtype::kGoods, id, count);
        }
    }
    return list;
}
