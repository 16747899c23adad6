// The blows: on one stack, on every opposing stack (area troops, the boss's special blow), on
// the wall; and their log lines.
#include <algorithm>

#include "battle/BattleCore.h"
#include "battle/BattleLog.h"
#include "battle/DamageRules.h"

namespace {

// The boss's special blow comes once in this many of its attacks.
constexpr int kBossSpecialEvery = 5;

}  // namespace

// Lands the blow according to target_. The wall and area markers are tested first because they are
// not stack numbers, and getCreatureWithSeq() answers nullptr for them. The attacker is looked up
// again here, and nothing happens if it is gone.
void BattleCore::creatureAttackWork(int seq) {
    CreatureInfo* attacker = getCreatureWithSeq(seq);
    if (attacker == nullptr) {
        return;
    }
    view_->blowSounds();
    if (target_ == kWallTarget) {
        hitWall(*attacker);
    } else if (target_ == kAreaTarget) {
        areaBlow(seq);
    } else if (attacker->isBoss()) {
        // Tested before the count goes up, so attacks 1, 6, 11 and so on are special.
        bossSpecialBlow_ = bossAttackCount_ % kBossSpecialEvery == 0;
        ++bossAttackCount_;
        if (bossSpecialBlow_) {
            // The numbers are collected first because a blow also applies deaths, which can change
            // players_ during the walk. blowOn() looks each one up again and skips a stack that is
            // gone.
            std::vector<int> seqs;
            for (auto it = players_.rbegin(); it != players_.rend(); ++it) {
                seqs.push_back(it->seq);
            }
            for (int defender : seqs) {
                blowOn(seq, defender, 0.5f);
            }
        } else {
            blowOn(seq, target_, 1.0f);
        }
        // getDamage() reads this flag during the blows above, so it is dropped only after the last
        // of them.
        bossSpecialBlow_ = false;
    } else {
        blowOn(seq, target_, 1.0f);
    }
}

void BattleCore::hitWall(const CreatureInfo& attacker) {
    if (wallHealth_ <= 0) {
        return;
    }
    wallHealth_ -= wallDamage(attacker);
    if (battle_log::enabled()) {
        // wallHealth_ may be below zero here, as it is set to 0 only further down, so the log
        // clamps its own copy.
        battle_log::write(BattleLogLine(getBattleMillis(), "wall").add("health", std::max(0, wallHealth_)));
    }
    if (wallHealth_ <= 0) {
        wallHealth_ = 0;
        view_->wallDown();
    } else {
        view_->wallHit(wallHealth_, plan_.wallHealth);
    }
}

void BattleCore::areaBlow(int seq) {
    CreatureInfo* attacker = getCreatureWithSeq(seq);
    if (attacker == nullptr) {
        return;
    }
    view_->areaBlow(*attacker);
    std::vector<int> seqs;
    for (const CreatureInfo& stack : attacker->isEnemy() ? players_ : enemies_) {
        seqs.push_back(stack.seq);
    }
    for (int defender : seqs) {
        blowOn(seq, defender, 1.0f);
    }
}

// Returns the signed health change and leaves the roll in lastRoll_ for the log. In the eternal
// trial blows on the party get a scale that falls with the floor: floor 50 gives (100 - 20) / 100
// = 0.8.
int BattleCore::getDamage(const CreatureInfo& attacker, const CreatureInfo& defender) {
    double scale = 1.0;
    if (plan_.eternalTrial && !defender.isEnemy()) {
        scale = (100.0 - 0.4 * plan_.eternalFloor) / 100.0;
    }
    BlowRoll roll = rollBlow(attacker, defender, !(attacker.isBoss() && bossSpecialBlow_), scale);
    lastRoll_ = roll;
    criticalShown_ = roll.critical;
    return roll.result;
}

void BattleCore::blowOn(int attackerSeq, int defenderSeq, float factor) {
    CreatureInfo* attacker = getCreatureWithSeq(attackerSeq);
    CreatureInfo* defender = getCreatureWithSeq(defenderSeq);
    if (attacker == nullptr || defender == nullptr) {
        return;
    }
    int damage = getDamage(*attacker, *defender);
    // A full blow skips the trip through float, which could round a large number. A half blow is
    // cut toward zero: -7 becomes -3.
    int delta = factor == 1.0f ? damage : int(float(damage) * factor);
    if (battle_log::enabled()) {
        // Logged before the change is applied, while the defender still exists and holds its old
        // health; logBlow() works out the result itself.
        logBlow(*attacker, *defender, lastRoll_, delta);
    }
    creatureGetHp(defenderSeq, delta);
}

void BattleCore::logBlow(const CreatureInfo& attacker, const CreatureInfo& defender, const BlowRoll& roll, int delta) {
    // The health the blow will leave: 30 with a delta of -50 is logged as 0.
    int hp = std::clamp(defender.hp + delta, 0, defender.getAttrMaxHp());
    battle_log::write(BattleLogLine(getBattleMillis(), "blow")
                          .add("attacker", attacker.seq)
                          .add("defender", defender.seq)
                          .add("miss", roll.miss)
                          .add("crit", roll.critical)
                          .add("luckX", roll.luckX)
                          .add("B", roll.attack)
                          .add("R", roll.resistance)
                          .add("dm", roll.damageBonus)
                          .add("delta", delta)
                          .add("hp", hp)
                          .add("count", defender.countAt(hp)));
}

void BattleCore::logHeal(const CreatureInfo& stack, const char* from, int skill, int delta) {
    int hp = std::clamp(stack.hp + delta, 0, stack.getAttrMaxHp());
    BattleLogLine line(getBattleMillis(), "heal");
    line.add("seq", stack.seq).add("from", from);
    if (skill != 0) {
        line.add("skill", skill);
    }
    battle_log::write(line.add("delta", delta).add("hp", hp).add("count", stack.countAt(hp)));
}
