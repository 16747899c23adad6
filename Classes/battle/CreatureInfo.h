// One troop stack in battle: a value record copied into the side lists. The engine nodes are
// owned by the scene graph; the record only points at them.
#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"
#include "save/HeroAttributes.h"

namespace engine {
class Label;
class Node;
class Sprite;
}

struct CreatureInfo {
    enum State { kIdle = 1, kWalking = 2, kAttacking = 3, kBeingHit = 4, kDying = 5 };
    // Player's stacks are numbered from 1, enemy stacks from kFirstEnemySeq.
    static constexpr int kFirstEnemySeq = 101;
    static constexpr int kBossTroop = 999;
    // The most health a stack may start with: every bonus keeps its maximum health below twice
    // that, within int.
    static constexpr int32_t kMaxBaseHealth = INT32_MAX / 2;
    // count x health per unit, computed wide: above kMaxBaseHealth the stack cannot be held.
    static int64_t baseHealth(int count, int unitHealth) { return int64_t(count) * int64_t(unitHealth); }

    int32_t seq = 0;
    int32_t troop = 0;
    int32_t rank = 0;
    engine::Vec2 position;  // home point
    int32_t hp = 0;
    int32_t initialCount = 0;
    int32_t count = 0;
    int32_t level = 1;
    int32_t base[attrtype::kCount] = {};
    int32_t bonus[attrtype::kCount] = {};
    int32_t buff[attrtype::kCount] = {};
    float buffTime[attrtype::kCount] = {};
    float interval = 0;  // ms between two actions
    float elapsed = 0;   // ms gathered toward the next action
    engine::Sprite* sprite = nullptr;
    engine::Node* barFrame = nullptr;
    engine::Sprite* fillBar = nullptr;
    engine::Sprite* delayedBar = nullptr;
    engine::Label* countLabel = nullptr;
    int32_t state = kIdle;

    bool isEnemy() const { return seq >= 100; }
    bool isBoss() const { return troop == kBossTroop; }
    // base + bonus + buff of one attribute type.
    int effective(int type) const { return base[type] + bonus[type] + buff[type]; }
    // base[t] x (1 + m / (|m| + K)) with m = bonus[t] + buff[t], truncated; speed at least 0.
    int getAttrSpeed() const;
    int getAttrMaxHp() const;
    // 100000 / effective speed (a stack without speed never gets a turn).
    float actionInterval() const;
    // The units `hp` health leaves: ceil(initial x hp / max), at least 1 while hp > 0, at most
    // the initial count.
    int countAt(int hp) const;
};
