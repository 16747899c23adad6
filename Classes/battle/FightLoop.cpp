// The combat loop: the tick and the turn rule, the melee and ranged action chains, and the blows.
#include <cmath>

#include "battle/BattleLog.h"
#include "battle/DamageRules.h"
#include "battle/FightLayer.h"
#include "battle/StackView.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/StringFormat.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "ui/Animations.h"
#include "ui/GameSound.h"

namespace {

// Runs the battle tick by tick. A tick in which no stack acts and no hero casts counts down buffs
// and waiting times and gives at most one stack the turn; heroes get their own step unless one is
// casting. A melee turn goes through walk, blow and walk home, a ranged turn through shot, bullet
// and blow, each stage starting the next by a callback. The stages share actingSeq_ and target_,
// so a second stack cannot start while the turn is held. They carry a seq and look the stack up
// again, because it may be gone after a delay.
constexpr float kWatchdogSeconds = 5;
constexpr float kWalkSeconds = 0.2f;
constexpr float kBlowDelay = 0.5f;
constexpr float kBulletDelay = 0.7f;
constexpr float kBulletSeconds = 0.2f;
constexpr int kChainTag = 7002;
constexpr int kBulletDepth = 999;
// Tested as bossAttackCount_ % 5 == 0, so counts 0, 5 and 10 give the special blow and the counts
// between them a plain one.
constexpr int kBossSpecialEvery = 5;
constexpr const char* kAreaSheet = "data/texiao/qungong15.plist";

const tagTBingzhongCfg* troopOf(const CreatureInfo& stack) {
    return DataConfigMgr::GetInstance()->getBingzhongCfg(stack.troop);
}

// A troop without a record gives 0 here and in the two size helpers below, so positions can still
// be worked out.
int imageOf(const CreatureInfo& stack) {
    const tagTBingzhongCfg* cfg = troopOf(stack);
    return cfg != nullptr ? int(cfg->imageId) : 0;
}

float bodyWidthOf(const CreatureInfo& stack) {
    const tagTBingzhongCfg* cfg = troopOf(stack);
    return cfg != nullptr ? float(cfg->bodyWidth) : 0;
}

float headHeightOf(const CreatureInfo& stack) {
    const tagTBingzhongCfg* cfg = troopOf(stack);
    return cfg != nullptr ? float(cfg->headHeight) : 0;
}

// The player's side attacks towards larger x and the enemy towards smaller x; offsets are
// multiplied by this sign so that one formula serves both sides.
float directionOf(const CreatureInfo& stack) {
    return stack.isEnemy() ? -1.0f : 1.0f;
}

// Without a sprite nothing runs, not even the callbacks in the steps, so the action goes no
// further and the watchdog ends the turn.
void runChain(CreatureInfo& stack, std::initializer_list<engine::FiniteTimeAction*> steps) {
    if (stack.sprite == nullptr) {
        return;
    }
    engine::Action* chain = engine::Sequence::create(steps);
    chain->setTag(kChainTag);
    stack.sprite->runAction(chain);
}

// An effect animation of the area sheet that removes itself.
void playAreaEffect(engine::Node* parent, const engine::Vec2& point, int from, int to, float seconds, float scale,
                    int depth) {
    // The sheet has to be in the frame cache before the animation asks for its frames by name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kAreaSheet);
    engine::Animate* animate = getAnimateWithPlist("texiao/qungong15/%d.png", from, to, seconds, false);
    if (animate == nullptr) {
        return;
    }
    auto* effect = engine::Sprite::create();
    effect->setPosition(point);
    effect->setRotation(90);
    effect->setScale(scale);
    parent->addChild(effect, depth);
    effect->runAction(engine::Sequence::create({animate, engine::RemoveSelf::create()}));
}

}  // namespace

void FightLayer::fightLoop(float dt) {
    if (ended_) {
        return;
    }
    // A side that started empty has nothing to finish an action, so the tick ends the battle.
    if (players_.empty() || enemies_.empty()) {
        checkEnd();
        return;
    }
    // The watchdog goes first, so a turn it frees can be offered again in the same tick.
    watchActingStack(dt);
    offerTurns(dt);
    // Heroes may act while a stack holds the turn; only a cast in progress keeps them waiting.
    if (caster_ == nullptr) {
        heroAct(dt);
    }
}

// Frees a turn that has been held for more than five seconds, so a chain that broke off cannot
// stop the battle. startAction sets both seqs and zeroes the count; a normal release clears
// actingSeq_ alone, which is enough to stop the counting.
void FightLayer::watchActingStack(float dt) {
    if (actingSeq_ != 0 && actingSeq_ == actionStartSeq_) {
        watchdog_ += dt;
        if (watchdog_ > kWatchdogSeconds) {
            actingSeq_ = 0;
            actionStartSeq_ = 0;
            watchdog_ = 0;
        }
    }
}

// Returning early also freezes buff times, the boss delay and the waiting times, since creatureAct
// is what advances them. Long animations therefore do not use up a buff.
void FightLayer::offerTurns(float dt) {
    if (actingSeq_ != 0 || caster_ != nullptr) {
        return;
    }
    // The side asked first wins when both have a stack ready. startAction sets the flag in favour
    // of the side that did not just act.
    if (playerSideFirst_) {
        creatureAct(players_, dt, false);
        creatureAct(enemies_, dt, true);
    } else {
        creatureAct(enemies_, dt, true);
        creatureAct(players_, dt, false);
    }
}

// Advances the clocks of each stack on one side and starts the first one that is due. The loop
// goes on after a start, so the stacks behind it still gain their time for this tick.
void FightLayer::creatureAct(Side& side, float dt, bool isEnemySide) {
    for (size_t i = 0; i < side.size(); ++i) {
        CreatureInfo& stack = side[i];
        for (int t = 0; t < attrtype::kCount; ++t) {
            if (stack.buff[t] != 0) {
                stack.buffTime[t] -= dt;
                if (stack.buffTime[t] <= 0) {
                    expireBuff(stack, t);
                }
            }
        }
        // Until the start delay has run out a boss gains no waiting time, though its buffs already
        // count down.
        if (stack.isBoss()) {
            bossStartDelay_ -= dt;
            if (bossStartDelay_ > 0) {
                continue;
            }
        }
        // The stun is tested after the buff countdown, so it can run out; until then the stack
        // gains no waiting time.
        if (stack.buff[attrtype::kStun] >= 1) {
            continue;
        }
        // Waiting time is kept in whole milliseconds and the rest of each tick is dropped: a dt of
        // 0.0167 adds 16.
        stack.elapsed += float(int(dt * 1000));
        // The turn is tested again because a stack earlier in this same pass may have taken it. A
        // stack that is due but blocked keeps its time and is still due on the next pass.
        if (stack.elapsed >= stack.interval && actingSeq_ == 0 && caster_ == nullptr) {
            stack.elapsed = elapsedAfterAction(stack);
            startAction(stack, isEnemySide);
        }
    }
}

// Takes the turn for the stack, fixes the target for the whole action and enters the melee or
// ranged chain.
void FightLayer::startAction(CreatureInfo& stack, bool isEnemySide) {
    actingSeq_ = stack.seq;
    actionStartSeq_ = stack.seq;
    watchdog_ = 0;
    playerSideFirst_ = isEnemySide;
    const tagTBingzhongCfg* cfg = troopOf(stack);
    const Side& opposing = isEnemySide ? players_ : enemies_;
    // The order decides the target: a special troop always strikes the area, even while the wall
    // stands. Otherwise the player's stacks must bring down the wall first, and enemies go for the
    // front player stack.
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

// The stack an action aims at: the target stack, or for an area attack the front of the opposing side.
static CreatureInfo* aimedStack(FightLayer& fight, const CreatureInfo& attacker, int target) {
    if (target == FightLayer::kAreaTarget) {
        const auto& opposing = attacker.isEnemy() ? fight.getPlayerStacks() : fight.getEnemyStacks();
        // The side is read only here, so the front stack is fetched again by its seq to get a
        // pointer that can be changed.
        return opposing.empty() ? nullptr : fight.getCreatureWithSeq(opposing.front().seq);
    }
    return target == FightLayer::kWallTarget || target == 0 ? nullptr : fight.getCreatureWithSeq(target);
}

// First melee stage: walks the sprite to the target. With no one to walk to it starts no chain,
// and the turn stays held until the watchdog frees it.
void FightLayer::creatureMove(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    engine::Vec2 destination;
    if (target_ == kWallTarget && wallHealth_ > 0) {
        destination = engine::Vec2(280, backgroundY_ + 360);
    } else if (CreatureInfo* target = aimedStack(*this, *stack, target_)) {
        // The stacks stop 50 apart between body edges. Widths of 100 and 80 give 50 + 40 + 50 =
        // 140, so against a target at x 600 a player stack halts at 460.
        float gap = bodyWidthOf(*stack) / 2 + bodyWidthOf(*target) / 2 + 50;
        destination = engine::Vec2(target->position.x - gap * directionOf(*stack), target->position.y);
    } else {
        return;
    }
    stack->state = CreatureInfo::kWalking;
    stack_view::playState(*stack, imageOf(*stack), CreatureInfo::kWalking);
    runChain(*stack, {engine::MoveTo::create(kWalkSeconds, destination),
                      engine::CallFunc::create([this, seq] { creatureAttack(seq); })});
}

// Second melee stage: plays the attack, lands the blow partway through and then sends the stack
// home.
void FightLayer::creatureAttack(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    stack->state = CreatureInfo::kAttacking;
    stack_view::playState(*stack, imageOf(*stack), CreatureInfo::kAttacking);
    float attackSeconds = stack_view::stateSeconds(CreatureInfo::kAttacking);
    // The second delay is what is left of the animation. If it lasts 1.2 seconds, the blow lands
    // at 0.5 and the way home begins at 1.2.
    runChain(*stack,
             {engine::DelayTime::create(kBlowDelay), engine::CallFunc::create([this, seq] { creatureAttackWork(seq); }),
              engine::DelayTime::create(attackSeconds - kBlowDelay),
              engine::CallFunc::create([this, seq] { creatureAttackFinish(seq); })});
    if (target_ != kAreaTarget) {
        engine::Animate* animate = getAnimateWithPlist("texiao/gongji/%d.png", 1, 7, 0.5f, false);
        if (animate != nullptr) {
            auto* spark = engine::Sprite::create();
            spark->setPosition(
                stack->sprite->getPosition() +
                engine::Vec2(1.1f * bodyWidthOf(*stack) * directionOf(*stack), 0.8f * headHeightOf(*stack)));
            // The spark stays hidden for its 0.2 second delay, then shows, plays and removes
            // itself.
            spark->setVisible(false);
            addChild(spark, stack->sprite->getLocalZOrder() + 1);
            spark->runAction(
                engine::Sequence::create({engine::DelayTime::create(0.2f),
                                          engine::CallFuncN::create([](engine::Node* node) { node->setVisible(true); }),
                                          animate, engine::RemoveSelf::create()}));
        }
    }
    // The count is raised only when the blow lands half a second later, so this test and the one
    // in creatureAttackWork agree on whether the blow is special.
    if (stack->isBoss() && bossAttackCount_ % kBossSpecialEvery == 0) {
        playAreaEffect(this, engine::Vec2(230, 800), 1, 18, 1.0f, 3, stack_view::kNumberDepth - 1);
    }
}

// Third melee stage. Only the sprite left its place; position still holds the home point, so it is
// where the walk back ends.
void FightLayer::creatureAttackFinish(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    stack->state = CreatureInfo::kWalking;
    stack_view::playState(*stack, imageOf(*stack), CreatureInfo::kWalking);
    stack_view::faceHome(*stack);
    runChain(*stack, {engine::MoveTo::create(kWalkSeconds, stack->position),
                      engine::CallFunc::create([this, seq] { creatureActionFinish(seq); })});
}

// Last stage of both chains. The end of the battle is checked even when the stack itself is gone.
void FightLayer::creatureActionFinish(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack != nullptr) {
        stack->state = CreatureInfo::kIdle;
        stack_view::playState(*stack, imageOf(*stack), CreatureInfo::kIdle);
        stack_view::faceForward(*stack);
    }
    // After a watchdog release another stack may hold the turn, and a late finish must not take it
    // away.
    if (actingSeq_ == seq) {
        releaseTurn();
    }
    checkEnd();
}

void FightLayer::releaseTurn() {
    actingSeq_ = 0;
    target_ = 0;
}

// First ranged stage. The attack animation and the shot run on separate timers, and it is the
// bullet's arrival, not the end of the animation, that finishes the action.
void FightLayer::rangeAttack(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    stack->state = CreatureInfo::kAttacking;
    stack_view::playState(*stack, imageOf(*stack), CreatureInfo::kAttacking);
    runChain(*stack, {engine::DelayTime::create(stack_view::stateSeconds(CreatureInfo::kAttacking)),
                      engine::CallFunc::create([this, seq] { rangeAttackFinish(seq); })});
    playSoundEffect("ms/yuanchenggongji.mp3");
    pending_->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kBulletDelay), engine::CallFunc::create([this, seq] { bulletStart(seq); })}));
}

// The bullet arrives 0.7 + 0.2 = 0.9 seconds after the attack starts. If the animation is longer,
// creatureActionFinish has already made the stack idle, and the state test keeps this from
// restarting the idle animation.
void FightLayer::rangeAttackFinish(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack != nullptr && stack->state == CreatureInfo::kAttacking) {
        stack->state = CreatureInfo::kIdle;
        stack_view::playState(*stack, imageOf(*stack), CreatureInfo::kIdle);
    }
}

void FightLayer::bulletStart(int seq) {
    CreatureInfo* stack = getCreatureWithSeq(seq);
    if (stack == nullptr) {
        return;
    }
    CreatureInfo* target = aimedStack(*this, *stack, target_);
    if (target == nullptr) {
        return;
    }
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
        engine::formatString("guaiwu/%d/zidan.png", imageOf(*stack)));
    if (frame == nullptr) {
        releaseTurn();
        return;
    }
    float direction = directionOf(*stack);
    // The bullet flies from the shooter's front edge to the target's near edge, at 65 percent of
    // each one's head height.
    engine::Vec2 from =
        stack->position + engine::Vec2(direction * bodyWidthOf(*stack) / 2, 0.65f * headHeightOf(*stack));
    engine::Vec2 to =
        target->position + engine::Vec2(-direction * bodyWidthOf(*target) / 2, 0.65f * headHeightOf(*target));
    auto* bullet = engine::Sprite::createWithSpriteFrame(frame);
    bullet->setPosition(from);
    float dx = to.x - from.x;
    float dy = to.y - from.y;
    // The angle is negated: a flight of dx 100 and dy -100 has an arctangent of -45 degrees and
    // gives a rotation of 45. A vertical flight is left at 0 to avoid dividing by zero.
    bullet->setRotation(dx != 0 ? -std::atan(dy / dx) * 180.0f / float(M_PI) : 0);
    addChild(bullet, kBulletDepth);
    bullet->runAction(engine::Sequence::create(
        {engine::MoveTo::create(kBulletSeconds, to),
         engine::CallFuncN::create([this, seq](engine::Node* node) { bulletArrive(node, seq); })}));
}

// The blow must come before the finish, because releasing the turn clears target_, which the blow
// reads, and the end check has to see the result.
void FightLayer::bulletArrive(engine::Node* bullet, int seq) {
    bullet->removeFromParent();
    creatureAttackWork(seq);
    creatureActionFinish(seq);
}

// The moment of impact for both chains: sends the blow to the wall, the whole side, a boss attack
// or the single target.
void FightLayer::creatureAttackWork(int seq) {
    CreatureInfo* attacker = getCreatureWithSeq(seq);
    if (attacker == nullptr) {
        return;
    }
    playSoundEffect("ms/jinzhangongji.mp3");
    if (target_ == kWallTarget) {
        hitWall(*attacker);
    } else if (target_ == kAreaTarget) {
        areaBlow(seq);
    } else if (attacker->isBoss()) {
        // The flag is set from the count before it is raised, and it stays up during the blows
        // because getDamage reads it.
        bossSpecialBlow_ = bossAttackCount_ % kBossSpecialEvery == 0;
        ++bossAttackCount_;
        if (bossSpecialBlow_) {
            // The seqs are copied first, so the loop does not depend on the side staying unchanged
            // while blows land. Each player stack takes half damage, the rearmost first.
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
        // Lowered again so that later damage rolls are not treated as special.
        bossSpecialBlow_ = false;
    } else {
        blowOn(seq, target_, 1.0f);
    }
}

void FightLayer::hitWall(const CreatureInfo& attacker) {
    if (wallHealth_ <= 0) {
        return;
    }
    wallHealth_ -= wallDamage(attacker);
    if (battle_log::enabled()) {
        battle_log::write(BattleLogLine(getBattleMillis(), "wall").add("health", std::max(0, wallHealth_)));
    }
    if (wallHealth_ <= 0) {
        setWall(false);
    } else if (wallFill_ != nullptr) {
        // The fill shows the share that is left: 300 of 400 gives a scale of 0.75.
        wallFill_->setScaleX(float(wallHealth_) / float(wallMax_));
    }
}

// Plays the effect ahead of the attacker, then gives each opposing stack a full blow, again over a
// copied list of seqs.
void FightLayer::areaBlow(int seq) {
    CreatureInfo* attacker = getCreatureWithSeq(seq);
    if (attacker == nullptr) {
        return;
    }
    engine::Vec2 offset(150 * directionOf(*attacker), 60);
    playAreaEffect(this,
                   attacker->sprite != nullptr ? attacker->sprite->getPosition() + offset : attacker->position + offset,
                   10, 18, 0.9f, 2, stack_view::kNumberDepth - 1);
    std::vector<int> seqs;
    for (const CreatureInfo& stack : attacker->isEnemy() ? players_ : enemies_) {
        seqs.push_back(stack.seq);
    }
    for (int defender : seqs) {
        blowOn(seq, defender, 1.0f);
    }
}

// Rolls one blow and keeps the roll in lastRoll_ for the log and its critical mark in
// criticalShown_.
int FightLayer::getDamage(const CreatureInfo& attacker, const CreatureInfo& defender) {
    double scale = 1.0;
    if (mode_ == kEternalTrial && !defender.isEnemy()) {
        // In this mode each floor counted takes 0.4 percent off the scale for blows on the
        // player's stacks: a count of 50 gives (100 - 20) / 100 = 0.8.
        scale = (100.0 - 0.4 * PlayData::data()->getMacrosCount(counter::kEternalFloor)) / 100.0;
    }
    BlowRoll roll = rollBlow(attacker, defender, !(attacker.isBoss() && bossSpecialBlow_), scale);
    lastRoll_ = roll;
    criticalShown_ = roll.critical;
    return roll.result;
}

// One blow from one stack on another. Both are looked up again, so a seq whose stack has gone is
// skipped.
void FightLayer::blowOn(int attackerSeq, int defenderSeq, float factor) {
    CreatureInfo* attacker = getCreatureWithSeq(attackerSeq);
    CreatureInfo* defender = getCreatureWithSeq(defenderSeq);
    if (attacker == nullptr || defender == nullptr) {
        return;
    }
    int damage = getDamage(*attacker, *defender);
    // A full blow skips the float conversion and stays exact. Half of 101 is 50.5 and is cut to
    // 50.
    int delta = factor == 1.0f ? damage : int(float(damage) * factor);
    if (battle_log::enabled()) {
        logBlow(*attacker, *defender, lastRoll_, delta);
    }
    creatureGetHp(defenderSeq, delta);
}
