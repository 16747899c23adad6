/*
 * Charges for the trial ground's battles and pays out their wins, keeping each multi-step change
 * to the save inside one PlayData transaction. A try is spent with spendTry before the fight.
 * After a win, rollWin draws the amounts without touching the save, and payWin then writes exactly
 * those amounts; a loss just clears the recorded reward level.
 */
#include "challenge/ShilianRules.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableRecords.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/StockCheck.h"

namespace shilian {

namespace {

// Indexed by difficulty, like the two quality arrays below; an entry left out when a difficulty is
// added would silently become 0.
constexpr int kGoldBase[kDifficulties] = {500, 1000, 1500};
constexpr int kGoldSpread = 500;
constexpr int kLowestQuality[kDifficulties] = {1, 2, 4};
constexpr int kQualitySpread[kDifficulties] = {1, 2, 2};
constexpr int kEquipChance = 30;
constexpr int kGemChance = 25;
constexpr int kGemDifficulty = 2;
constexpr int kGemBase = 10;
constexpr int kGemSpread = 8;
constexpr int kTextWon = 81;
constexpr const char* kRefillNote = "重置寻宝船";
constexpr const char* kGemNote = "寻宝船奖励";

}  // namespace

bool refillTries() {
    if (!itemCountCheck(goods::kGems, kRefillGems)) {
        return false;
    }
    PlayData* player = PlayData::data();
    return player->transact([player] {
        player->addItem(itemtype::kGoods, goods::kGems, -kRefillGems, kRefillNote);
        // Sets rather than adds, so tries still left do not come on top of the three.
        player->setMacros(counter::kTrialAttempts, kTriesPerDay);
        return true;
    });
}

// The level recorded is the map number (2, 6 or 10), not the difficulty index.
bool spendTry(int difficulty) {
    PlayData* player = PlayData::data();
    const int map = mapOfDifficulty(difficulty);
    return player->transact([player, map] {
        player->setMacros(counter::kRewardLevel2, map);
        player->addMacros(counter::kTrialAttempts, -1);
        return true;
    });
}

void forgetRewardLevel() {
    PlayData::data()->setMacros(counter::kRewardLevel2, 0);
}

// Difficulty 2, for example, gives 1500 to 1999 gold, a 30% chance of equipment of quality 4 or 5,
// and a 25% chance of 10 to 17 gems.
WinReward rollWin(int difficulty) {
    difficulty = clampDifficulty(difficulty);
    WinReward reward;
    reward.gold = kGoldBase[difficulty] + engine::Random::below(kGoldSpread);
    if (engine::Random::below(100) < kEquipChance) {
        reward.equipQuality = kLowestQuality[difficulty] + engine::Random::below(kQualitySpread[difficulty]);
    }
    if (difficulty == kGemDifficulty && engine::Random::below(100) < kGemChance) {
        reward.gems = kGemBase + engine::Random::below(kGemSpread);
    }
    return reward;
}

std::string payWin(int difficulty, const WinReward& reward) {
    difficulty = clampDifficulty(difficulty);
    PlayData* player = PlayData::data();
    DataConfigMgr* tables = DataConfigMgr::GetInstance();
    std::string text = localLanguage(kTextWon);
    const bool saved = player->transact([&] {
        player->addItem(itemtype::kGoods, goods::kGold, reward.gold);
        text += formatText("%s+%d,", tables->getItemName(goods::kGold), reward.gold);
        if (reward.equipQuality > 0) {
            const EquipData piece = player->createRandomEquip(player->getRandomEquipId(true), reward.equipQuality);
            player->addEquip(piece, true);
            text += formatText("%s+%d", tables->getItemName(piece.id), 1);
        }
        if (reward.gems > 0) {
            player->addItem(itemtype::kGoods, goods::kGems, reward.gems, kGemNote);
            text += formatText(",%s+%d", tables->getItemName(goods::kGems), reward.gems);
        }
        // The win counters lie in a row, one per difficulty, so the clamp above also keeps this
        // index inside them.
        player->addMacros(counter::kTrialWins + difficulty, 1);
        return true;
    });
    // The text was put together inside the transaction, so it is dropped here; otherwise the
    // player would read about goods that were not saved.
    if (!saved) {
        return "";
    }
    player->checkAchieve(achievekind::kTrialWins, 0);
    return text;
}

}  // namespace shilian
