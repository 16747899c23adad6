// Building both sides: stacks from the troop table, the enemy wave, the party's soldiers, where
// they stand, and their derived values.
#include <algorithm>

#include "battle/FightLayer.h"
#include "battle/FormationPoints.h"
#include "battle/StackView.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "engine/base/Log.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/SpriteFrame.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

void sortByZhanwei(std::vector<CreatureInfo>& side) {
    std::stable_sort(side.begin(), side.end(),
                     [](const CreatureInfo& a, const CreatureInfo& b) { return a.rank < b.rank; });
}

}  // namespace

CreatureInfo FightLayer::getInitCreatureInfo(int troop, int count, int level) const {
    CreatureInfo stack;
    stack.troop = troop;
    stack.level = level;
    stack.initialCount = count;
    stack.count = count;
    const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(troop);
    if (cfg == nullptr) {
        engine::log("FightLayer: troop %d is not in the troop table", troop);
    } else {
        stack.rank = cfg->battleRank;
        if (CreatureInfo::baseHealth(count, cfg->health) > CreatureInfo::kMaxBaseHealth) {
            // More health than a stack can hold: the stack fights with as many units as it can.
            const int held = std::max(1, CreatureInfo::kMaxBaseHealth / std::max(1, int(cfg->health)));
            engine::logWarning(
                "FightLayer: %d of troop %d have %lld health, more than the %d a stack can hold; %d fight", count,
                troop, static_cast<long long>(CreatureInfo::baseHealth(count, cfg->health)),
                CreatureInfo::kMaxBaseHealth, held);
            stack.initialCount = held;
            stack.count = held;
        }
        stack.base[attrtype::kMaxHealth] =
            int(std::min<int64_t>(CreatureInfo::baseHealth(stack.count, cfg->health), CreatureInfo::kMaxBaseHealth));
        stack.base[attrtype::kAttack] = cfg->attack;
        stack.base[attrtype::kSpeed] = cfg->speed;
        stack.base[attrtype::kResistance] = cfg->resistance;
        stack.base[attrtype::kHit] = cfg->hit;
        stack.base[attrtype::kDodge] = cfg->dodge;
        stack.base[attrtype::kLuck] = cfg->luck;
        stack.base[attrtype::kCritical] = cfg->critical;
    }
    stack.hp = stack.base[attrtype::kMaxHealth];
    if (troop == CreatureInfo::kBossTroop) {
        int saved = PlayData::data()->getMacrosCount(counter::kBossHealth);
        if (saved > 0) {
            stack.hp = saved;
        }
    }
    stack.interval = stack.actionInterval();
    stack.elapsed = 0;
    stack.state = CreatureInfo::kIdle;
    return stack;
}

void FightLayer::initMonster() {
    enemies_.clear();
    const std::vector<EnemyInfo>& wave = waves_[currentWave_];
    for (size_t i = 0; i < wave.size(); ++i) {
        CreatureInfo stack = getInitCreatureInfo(wave[i].troop, wave[i].count, wave[i].level);
        stack.seq = CreatureInfo::kFirstEnemySeq + int(i);
        enemies_.push_back(stack);
    }
    placeSide(enemies_, true);
}

void FightLayer::initSolider() {
    players_.clear();
    roster_.clear();
    DbRows rows = PlayData::data()->getItemVector(itemtype::kSoldiersMarching);
    int seq = 1;
    for (const DbRow& row : rows) {
        int troop = std::atoi(row.at("id").c_str());
        int count = std::atoi(row.at("count").c_str());
        roster_.emplace_back(troop, count);
        CreatureInfo stack = getInitCreatureInfo(troop, count, 1);
        stack.seq = seq++;
        players_.push_back(stack);
    }
    placeSide(players_, false);
}

void FightLayer::addMonsterImage(int troop) {
    const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(troop);
    if (cfg == nullptr) {
        return;
    }
    std::string sheet = engine::formatString("data/guaiwu/%d.plist", int(cfg->imageId));
    if (std::find(loadedSheets_.begin(), loadedSheets_.end(), sheet) == loadedSheets_.end()) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        loadedSheets_.push_back(sheet);
    }
}

void FightLayer::placeSide(Side& side, bool enemy) {
    sortByZhanwei(side);
    int stacks = int(side.size());
    if (stacks > formation::kMaxStacks) {
        engine::log("FightLayer: %d stacks on one side, only %d have a place", stacks, formation::kMaxStacks);
    }
    bool loneBoss = enemy && stacks == 1 && side[0].isBoss();
    for (int i = 0; i < stacks; ++i) {
        side[i].position = formation::homePoint(enemy, stacks, i, loneBoss) + engine::Vec2(0, backgroundY_ - 414);
    }
    for (int i = stacks - 1; i >= 0; --i) {
        CreatureInfo& stack = side[i];
        addMonsterImage(stack.troop);
        if (!enemy) {
            const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(stack.troop);
            std::string sheet = engine::formatString("data/guaiwu/%d.plist", cfg != nullptr ? int(cfg->imageId) : 0);
            if (std::find(playerSheets_.begin(), playerSheets_.end(), sheet) == playerSheets_.end()) {
                playerSheets_.push_back(sheet);
            }
        }
        if (const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(stack.troop)) {
            stack_view::drawStack(stack, *cfg, this);
        }
    }
}

void FightLayer::resetCreatureFactor(CreatureInfo& stack, bool resetHealth) {
    stack.interval = stack.actionInterval();
    stack.elapsed = 0;
    if (resetHealth) {
        stack.hp = stack.getAttrMaxHp();
        stack_view::updateBars(stack, stack.getAttrMaxHp());
    }
}

void FightLayer::resetAllCreatureFactor() {
    for (CreatureInfo& stack : enemies_) {
        resetCreatureFactor(stack, !stack.isBoss());
    }
    for (CreatureInfo& stack : players_) {
        resetCreatureFactor(stack, currentWave_ == 0);
    }
}

void FightLayer::releaseUnusedSheets() {
    for (const std::string& sheet : loadedSheets_) {
        if (std::find(playerSheets_.begin(), playerSheets_.end(), sheet) == playerSheets_.end()) {
            engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
        }
    }
    loadedSheets_.clear();
}
