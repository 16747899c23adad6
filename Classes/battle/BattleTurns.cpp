// The tick and the turn rule, and the melee and ranged action chains with their timings.
#include "battle/BattleCore.h"
#include "battle/BattleLog.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"

namespace {

// A melee chain is planned to take under 2 seconds and a shot 0.9, so an action reaches this limit
// when its chain broke off before releasing the turn.
constexpr float kWatchdogSeconds = 5;
constexpr double kWalkSeconds = 0.2;
constexpr double kAttackSeconds = 1.0;
constexpr double kBlowDelay = 0.5;
constexpr double kBulletDelay = 0.7;
constexpr float kBulletSeconds = 0.2f;
constexpr double kHitSeconds = 0.3;
constexpr int kChainTag = 7002;
constexpr int kAnimationTag = 7001;

// Null when the table has no row for the troop; startAction then treats the stack as melee with no
// special target.
const tagTBingzhongCfg* troopOf(const CreatureInfo& stack) {
    return DataConfigMgr::GetInstance()->getBingzhongCfg(stack.troop);
}

}  // namespace

void BattleCore::fightLoop(float dt) {
    if (ended_) {
        return;
    }
    // A side that started empty has nothing to finish an action, so the tick ends the battle.
    if (players_.empty() || enemies_.empty()) {
        checkEnd();
        return;
    }
    watchActingStack(dt);
    offerTurns(dt);
    // A hero's cast blocks other heroes as well as the stacks, which offerTurns holds back while
    // caster_ is set.
    if (caster_ == nullptr) {
        heroAct(dt);
    }
}

// Frees a turn whose action stopped partway, for example when creatureMove found no target.
// startAction sets both seqs and zeroes the count. releaseTurn clears only actingSeq_, so the
// first test keeps the count still between actions.
void BattleCore::watchActingStack(float dt) {
    if (actingSeq_ != 0 && actingSeq_ == actionStartSeq_) {
        watchdog_ += dt;
        if (watchdog_ > kWatchdogSeconds) {
            actingSeq_ = 0;
            actionStartSeq_ = 0;
            watchdog_ = 0;
        }
    }
}

// While a stack acts or a hero casts, creatureAct is not called at all, so buff times, the boss
// delay and the gathering of action time stand still too.
void BattleCore::offerTurns(float dt) {
    if (actingSeq_ != 0 || caster_ != nullptr) {
        return;
    }
    // startAction sets this flag to favour the side that did not just act. If the first side
    // starts an action, the second call still gathers time for its stacks, but none of them can
    // start.
    if (playerSideFirst_) {
        creatureAct(players_, dt, false);
        creatureAct(enemies_, dt, true);
    } else {
        creatureAct(enemies_, dt, true);
        creatureAct(players_, dt, false);
    }
}

void BattleCore::creatureAct(Side& side, float dt, bool isEnemySide) {
    for (size_t i = 0; i < side.size(); ++i) {
        CreatureInfo& stack = side[i];
        // Buffs run down before the boss and stun checks below, so a stunned stack's stun can
        // still expire.
        for (int t = 0; t < attrtype::kCount; ++t) {
            if (stack.buff[t] != 0) {
                stack.buffTime[t] -= dt;
                if (stack.buffTime[t] <= 0) {
                    expireBuff(stack, t);
                }
            }
        }
        if (stack.isBoss()) {
            // The delay is counted in seconds, and until it has run out the boss gathers no action
            // time.
            bossStartDelay_ -= dt;
            if (bossStartDelay_ > 0) {
                continue;
            }
        }
        if (stack.buff[attrtype::kStun] >= 1) {
            continue;
        }
        // Time is gathered in whole milliseconds: a tick of 0.0167 s adds 16. Speed 50 gives an
        // interval of 2000 ms, and speed 0 an infinite one that is never reached.
        stack.elapsed += float(int(dt * 1000));
        // When several stacks are ready in one tick, the first in list order acts. The others keep
        // their elapsed time and are offered the next free turn.
        if (stack.elapsed >= stack.interval && actingSeq_ == 0 && caster_ == nullptr) {
            stack.elapsed = elapsedAfterAction(stack);
            startAction(stack, isEnemySide);
        }
    }
}

void BattleCore::startAction(CreatureInfo& stack, bool isEnemySide) {
    actingSeq_ = stack.seq;
    actionStartSeq_ = stack.seq;
    watchdog_ = 0;
    // After an enemy's action the player's side is offered the next turn first, and the other way
    // round.
    playerSideFirst_ = isEnemySide;
    const tagTBingzhongCfg* cfg = troopOf(stack);
    const Side& opposing = isEnemySide ? players_ : enemies_;
    // The order matters: a troop with a special aims at the area even while the wall stands.
    // Otherwise the wall shields the enemy stacks from the player's side, and after that the front
    // stack of the other side is the target, or 0 if there is none.
    if (cfg != nullptr && cfg->special != 0) {
        target_ = kAreaTarget;
    } else if (!isEnemySide && wallHealth_ > 0) {
        target_ = kWallTarget;
    } else {
        target_ = opposing.empty() ? 0 : opposing.front().seq;
    }
    bool ranged = cfg != nullptr && cfg->ranged != 0;
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "act")
                              .add("seq", stack.seq)
                              .add("troop", stack.troop)
                              .add("target", target_)
                              .add("kind", ranged ? "ranged" : "melee"));
    }
    int seq = stack.seq;
    if (ranged) {
        rangeAttack(seq);
    } else {
        creatureMove(seq);
    }
}

// Each change of state cancels the pending hit recovery, so a late recovery cannot turn a stack
// that has moved on back to idle.
void BattleCore::setState(CreatureInfo& stack, int state) {
    stack.state = state;
    timeline_.stopTag(stack.seq, kAnimationTag);
}

// The area target resolves to the front opposing stack, which gives the walk or the bullet a place
// to go. The wall and 0 give null.
CreatureInfo* BattleCore::aimedStack(const CreatureInfo& attacker, int target) {
    if (target == kAreaTarget) {
        const Side& opposing = attacker.isEnemy() ? players_ : enemies_;
        return opposing.empty() ? nullptr : getCreatureWithSeq(opposing.front().seq);
    }
    return target == kWallTarget || target == 0 ? nullptr : getCreatureWithSeq(target);
}

void BattleCore::creatureMove(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    const CreatureInfo* aimed = nullptr;
    // With the wall standing, aimed stays null and the view takes that as the wall. If the wall
    // fell after the target was chosen, aimedStack returns null and the action stops here, leaving
    // the turn to the watchdog.
    if (!(target_ == kWallTarget && wallHealth_ > 0)) {
        aimed = aimedStack(*stack, target_);
        if (aimed == nullptr) {
            return;
        }
    }
    setState(*stack, CreatureInfo::kWalking);
    view_->stackWalks(*stack, aimed);
    // The steps capture the seq and look the stack up again, because the record may be gone by the
    // time they run.
    timeline_.start(seq, kChainTag, {{kWalkSeconds, [this, seq] { creatureAttack(seq); }}});
}

void BattleCore::creatureAttack(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    setState(*stack, CreatureInfo::kAttacking);
    timeline_.start(seq, kChainTag,
                    {{kBlowDelay, [this, seq] { creatureAttackWork(seq); }},
                     {kAttackSeconds, [this, seq] { creatureAttackFinish(seq); }}});
    view_->stackAttacks(*stack, target_ != kAreaTarget, stack->isBoss() && bossAttackCount_ % 5 == 0);
}

void BattleCore::creatureAttackFinish(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    setState(*stack, CreatureInfo::kWalking);
    view_->stackWalksHome(*stack);
    timeline_.start(seq, kChainTag, {{kWalkSeconds, [this, seq] { creatureActionFinish(seq); }}});
}

void BattleCore::creatureActionFinish(int seq) {
    if (CreatureInfo* stack = getCreatureWithSeq(seq)) {
        setState(*stack, CreatureInfo::kIdle);
        view_->stackRests(*stack);
    }
    // The turn is released even if the stack itself is gone. The comparison protects another
    // stack's turn when the watchdog has already passed this one on.
    if (actingSeq_ == seq) {
        releaseTurn();
    }
    checkEnd();
}

void BattleCore::releaseTurn() {
    actingSeq_ = 0;
    target_ = 0;
}

void BattleCore::rangeAttack(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    setState(*stack, CreatureInfo::kAttacking);
    view_->stackShoots(*stack);
    // The pose and the shot run on separate tracks. The pose only returns the stack to idle; the
    // turn ends with the bullet.
    timeline_.start(seq, kChainTag, {{kAttackSeconds, [this, seq] { rangeAttackFinish(seq); }}});
    timeline_.start(kPendingTrack, 0, {{kBulletDelay, [this, seq] { bulletStart(seq); }}});
}

void BattleCore::rangeAttackFinish(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    // The bullet normally lands after 0.7 + 0.2 = 0.9 s and has already set the stack idle, so at
    // 1.0 s this does nothing. It matters when no bullet flew.
    if (stack != nullptr && stack->state == CreatureInfo::kAttacking) {
        setState(*stack, CreatureInfo::kIdle);
        view_->stackShotDone(*stack);
    }
}

void BattleCore::bulletStart(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    CreatureInfo* target = aimedStack(*stack, target_);
    if (target == nullptr) {
        return;
    }
    // Without a picture there is no blow: the turn is released at once, and rangeAttackFinish ends
    // the pose later.
    if (!view_->hasProjectile(*stack)) {
        releaseTurn();
        return;
    }
    view_->bulletFlies(*stack, *target, kBulletSeconds);
    // Each flight takes a fresh track number, so it does not share one with an earlier bullet.
    timeline_.start(nextTrack_--, 0, {{kBulletSeconds, [this, seq] { bulletArrive(seq); }}});
}

void BattleCore::bulletArrive(int seq) {
    // The blow must come first, since creatureActionFinish clears target_ and then checks whether
    // the battle is over.
    creatureAttackWork(seq);
    creatureActionFinish(seq);
}

void BattleCore::stopPending() {
    timeline_.stop(kPendingTrack);
}

void BattleCore::hitRecovery(CreatureInfo& stack) {
    const int seq = stack.seq;
    timeline_.start(seq, kAnimationTag, {{kHitSeconds, [this, seq] {
                                              CreatureInfo* hit = getCreatureWithSeq(seq);
                                              // Only a stack still in its hit state goes idle; one
                                              // that has begun dying or acting is left alone.
                                              if (hit != nullptr && hit->state == CreatureInfo::kBeingHit) {
                                                  setState(*hit, CreatureInfo::kIdle);
                                                  view_->stackRecovers(*hit);
                                              }
                                          }}});
}
