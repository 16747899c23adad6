// Health changes, deaths, the party's units kept for the save, the end check and the passage
// between waves.
#include <algorithm>

#include "battle/BattleCore.h"
#include "battle/BattleLog.h"
#include "battle/BattleLosses.h"

namespace {

constexpr float kBossHealShare = 0.2f;
constexpr double kWavePassageSeconds = 1.4;  // the banner's three moves: 0.3 s, 0.8 s, 0.3 s

}  // namespace

// Adds a signed change to the stack's hp, held within 0 and its maximum: with 30 of 100 hp, -50
// gives 0 and death, +90 gives 100. A death erases the stack from its side and can end the wave,
// so a caller must not use a stack pointer or reference it held before this call.
void BattleCore::creatureGetHp(int seq, int delta) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    int maxHp = stack->getAttrMaxHp();
    stack->hp = std::clamp(delta + stack->hp, 0, std::max(0, maxHp));
    view_->healthChanged(*stack, delta, criticalShown_);
    // The flag covers one health change; left set, the next change would be shown as critical too.
    criticalShown_ = false;
    if (delta > 0 && bossAttackCount_ > 0) {
        bossHealsFrom(delta);
        stack = getCreatureWithSeq(seq);
    }
    // stackDies erases the stack, so nothing below may run for it.
    if (stack->hp < 1) {
        stackDies(seq);
        return;
    }
    if (delta < 0) {
        // A hit stops what a stack that is neither walking nor attacking was doing.
        const bool interrupted = stack->state != CreatureInfo::kWalking && stack->state != CreatureInfo::kAttacking;
        // A stack's timed steps run on the track numbered by its seq. Those of a walking or
        // attacking stack go on, though its state still becomes kBeingHit.
        if (interrupted) {
            timeline_.stop(seq);
        }
        setState(*stack, CreatureInfo::kBeingHit);
        view_->stackHit(*stack, interrupted);
        hitRecovery(*stack);
    }
    saveSoliderCount(*stack);
    view_->countChanged(*stack);
}

// Gives the first enemy stack a fifth of a heal, whichever stack was healed. For a heal of 57 the
// share is 11.4: hp 100 becomes 111, and the view gets 11. The view's number ignores the cap at
// maximum hp, while the log has the real difference.
void BattleCore::bossHealsFrom(int delta) {
    if (enemies_.empty()) {
        return;
    }
    CreatureInfo& front = enemies_.front();
    int maxHp = front.getAttrMaxHp();
    int heal = int(float(delta) * kBossHealShare);
    int before = front.hp;
    front.hp = int(std::clamp(float(front.hp) + float(delta) * kBossHealShare, 0.0f, float(std::max(0, maxHp))));
    if (battle_log::enabled()) {
        BattleLogLine line(getBattleMillis(), "heal");
        line.add("seq", front.seq).add("from", "share").add("delta", front.hp - before).add("hp", front.hp);
        battle_log::write(line.add("count", front.countAt(front.hp)));
    }
    keepBossHealth(front.hp);
    view_->bossShared(front, heal);
}

// Works out the unit count from hp. A party count goes to unsaved_ only when it differs from
// stocks_, so the batch holds just the troops that changed; for a boss the health is kept instead.
void BattleCore::saveSoliderCount(CreatureInfo& stack) {
    stack.count = stack.countAt(stack.hp);
    if (!stack.isEnemy()) {
        if (stocks_[stack.troop] != stack.count) {
            stocks_[stack.troop] = stack.count;
            unsaved_.stocks[stack.troop] = stack.count;
        }
    } else if (stack.isBoss()) {
        keepBossHealth(stack.hp);
    }
}

void BattleCore::keepBossHealth(int health) {
    plan_.bossHealth = health;
    view_->bossHealthChanged(health);
}

// Emptying the batch after the handover keeps the next wave from reporting the same kills again.
void BattleCore::keepResults() {
    view_->keepResults(unsaved_);
    unsaved_ = BattleResults();
}

// Whatever needs the stack itself comes before removeCreature, and checkEnd comes last because it
// judges by which side is empty.
void BattleCore::stackDies(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    stack->state = CreatureInfo::kDying;
    timeline_.stop(seq);
    view_->stackDies(*stack);
    bool enemy = stack->isEnemy();
    if (!enemy) {
        saveSoliderCount(*stack);
    } else {
        stack->count = 0;
        ++unsaved_.enemiesDestroyed;
        if (stack->isBoss()) {
            keepBossHealth(0);
        }
    }
    view_->countChanged(*stack);
    // Zero means no stack. With skillTarget_ cleared, a cast aimed at this stack finds no target
    // when its effect comes due.
    if (actingSeq_ == seq) {
        actingSeq_ = 0;
    }
    if (target_ == seq) {
        target_ = 0;
    }
    if (skillTarget_ == seq) {
        skillTarget_ = 0;
    }
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "death").add("seq", seq));
    }
    removeCreature(enemy, seq);
    checkEnd();
}

void BattleCore::removeCreature(bool isEnemy, int seq) {
    Side& side = isEnemy ? enemies_ : players_;
    side.erase(std::remove_if(side.begin(), side.end(), [seq](const CreatureInfo& stack) { return stack.seq == seq; }),
               side.end());
}

// Returns true once the wave is decided; ended_ makes the results and the ending happen once. The
// party is checked first, so two empty sides count as a loss. With waveCount 3, clearing wave 0 or
// 1 leads on and clearing wave 2 wins; in the eternal trial a cleared wave wins at once.
bool BattleCore::checkEnd() {
    if (ended_) {
        return true;
    }
    if (players_.empty()) {
        ended_ = true;
        keepResults();
        endBattle(false);
        return true;
    }
    if (!enemies_.empty()) {
        return false;
    }
    ended_ = true;
    keepResults();
    if (!plan_.eternalTrial && currentWave_ < plan_.waveCount - 1) {
        stopFighting();
        nextFight();
        return true;
    }
    endBattle(true);
    return true;
}

// Drops a cast in progress. caster_ must be null again, or heroAct would let no hero cast in the
// next wave.
void BattleCore::stopFighting() {
    stopTicking();
    stopPending();
    caster_ = nullptr;
    currentSkill_ = nullptr;
    skillTarget_ = 0;
    view_->skillEnds();
}

void BattleCore::endBattle(bool won) {
    stopTicking();
    clockRuns_ = false;
    stopPending();
    if (battle_log::enabled()) {
        BattleLosses losses = countLosses(plan_.roster, [this](int troop) { return stocks_[troop]; });
        battle_log::write(BattleLogLine(getBattleMillis(), "end")
                              .add("result", won ? "win" : "loss")
                              .add("waves", currentWave_ + 1)
                              .add("losses", losses.byTroop)
                              .add("stars", won ? losses.stars : 0));
    }
    over_ = true;
    view_->battleEnds(won);
}

// The view gets the wave number counted from 1. The next wave starts from the timeline when the
// passage is over.
void BattleCore::nextFight() {
    view_->waveCleared(currentWave_ + 1);
    timeline_.start(nextTrack_--, 0, {{kWavePassageSeconds, [this] { startNextFight(); }}});
}

void BattleCore::startNextFight() {
    // heroFlyOut and skillStart do nothing while ended_ is set.
    ended_ = false;
    ++currentWave_;
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "wave").add("index", currentWave_));
    }
    initMonster();
    // Applies passives to the stacks now in enemies_, so it has to follow initMonster.
    initHeroToMonster();
    startTicking();
    resetAllCreatureFactor();
    if (wallHealth_ > 0) {
        wallHealth_ = 0;
    }
    view_->wallDown();
}
