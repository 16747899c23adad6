#include "challenge/ShilianRules.h"

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableRecords.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "map/MonsterGroups.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"
#include "ui/StockCheck.h"

namespace shilian {

namespace {

constexpr int kMaps[kDifficulties] = {2, 6, 10};
constexpr int kGoldBase[kDifficulties] = {500, 1000, 1500};
constexpr int kGoldSpread = 500;
constexpr int kLowestQuality[kDifficulties] = {1, 2, 4};
constexpr int kQualitySpread[kDifficulties] = {1, 2, 2};
constexpr int kEquipChance = 30;
constexpr int kGemChance = 25;
constexpr int kGemDifficulty = 2;
constexpr int kGemBase = 10;
constexpr int kGemSpread = 8;
constexpr int kMaxExtraGroups = 4;
constexpr int kTextWon = 81;
constexpr const char* kRefillNote = "重置寻宝船";
constexpr const char* kGemNote = "寻宝船奖励";

int clampDifficulty(int difficulty) {
    if (difficulty < 0 || difficulty >= kDifficulties) {
        engine::logWarning("Trial ground: difficulty %d does not exist; 0 is used", difficulty);
        return 0;
    }
    return difficulty;
}

}  // namespace

int mapOfDifficulty(int difficulty) {
    return kMaps[clampDifficulty(difficulty)];
}

std::vector<EnemyInfo> rollEnemies(int difficulty) {
    const int map = mapOfDifficulty(difficulty);
    DataConfigMgr* tables = DataConfigMgr::GetInstance();
    const std::vector<int> pool = tables->getRandMonster(map);
    const tagTMapCfg* record = tables->getMapCfg(static_cast<unsigned short>(map));
    std::vector<EnemyInfo> groups;
    if (pool.empty() || record == nullptr) {
        engine::logWarning("Trial ground: map %d has no monster pool or no record", map);
        return groups;
    }
    auto poolTroop = [&pool] { return pool[static_cast<size_t>(engine::Random::below(int(pool.size())))]; };
    const int first = poolTroop();
    groups.push_back({first, monster_groups::firstGroupCount(record->minMonsters, record->maxMonsters), 1});
    for (int more = 1 + engine::Random::below(kMaxExtraGroups); more > 0; --more) {
        const int troop = poolTroop();
        groups.push_back({troop, monster_groups::smallGroupCount(record->minMonsters), 1});
    }
    return groups;
}

bool refillTries() {
    if (!itemCountCheck(goods::kGems, kRefillGems)) {
        return false;
    }
    PlayData* player = PlayData::data();
    return player->transact([player] {
        player->addItem(itemtype::kGoods, goods::kGems, -kRefillGems, kRefillNote);
        player->setMacros(counter::kTrialAttempts, kTriesPerDay);
        return true;
    });
}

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
        player->addMacros(counter::kTrialWins + difficulty, 1);
        return true;
    });
    if (!saved) {
        return "";
    }
    player->checkAchieve(achievekind::kTrialWins, 0);
    return text;
}

}  // namespace shilian
