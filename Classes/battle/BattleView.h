// What a battle tells its screen and its owner: the drawing of each step of the rules, and the
// results to keep. Every call does nothing by default, so a battle without a screen (battlesim,
// the benchmark) runs the same rules.
#pragma once

#include <map>
#include <vector>

#include "battle/CreatureInfo.h"
#include "battle/FightHero.h"

struct tagTHeroSkillCfg;

// What a wave cost both sides since the last save: written at the end of each wave and of the
// battle.
struct BattleResults {
    std::map<int, int> stocks;  // troop -> units now, changed since the last save
    int enemiesDestroyed = 0;
};

class BattleView {
public:
    virtual ~BattleView() = default;

    // Both sides.
    virtual void sideBuilt(std::vector<CreatureInfo>& /*side*/, bool /*enemy*/) {}
    virtual void stackWalks(CreatureInfo& /*stack*/, const CreatureInfo* /*aimed*/) {}  // aimed nullptr: the wall
    virtual void stackAttacks(CreatureInfo& /*stack*/, bool /*spark*/, bool /*bossArea*/) {}
    virtual void stackWalksHome(CreatureInfo& /*stack*/) {}
    virtual void stackRests(CreatureInfo& /*stack*/) {}
    virtual void stackRecovers(CreatureInfo& /*stack*/) {}
    virtual void stackShoots(CreatureInfo& /*stack*/) {}
    virtual void stackShotDone(CreatureInfo& /*stack*/) {}
    // Whether the stack's troop has a projectile picture (a shot without one never lands).
    virtual bool hasProjectile(const CreatureInfo& /*stack*/) { return true; }
    virtual void bulletFlies(const CreatureInfo& /*from*/, const CreatureInfo& /*to*/, float /*seconds*/) {}
    virtual void blowSounds() {}
    virtual void wallHit(int /*health*/, int /*maxHealth*/) {}
    virtual void wallDown() {}
    virtual void areaBlow(const CreatureInfo& /*attacker*/) {}
    virtual void healthChanged(CreatureInfo& /*stack*/, int /*delta*/, bool /*critical*/) {}
    // A heal of the other side gave the boss `heal` (its bars and number).
    virtual void bossShared(CreatureInfo& /*boss*/, int /*heal*/) {}
    // The hit animation; `interrupted` stops what the stack was doing.
    virtual void stackHit(CreatureInfo& /*stack*/, bool /*interrupted*/) {}
    virtual void countChanged(const CreatureInfo& /*stack*/) {}
    virtual void stackDies(CreatureInfo& /*stack*/) {}
    virtual void barsReset(CreatureInfo& /*stack*/) {}

    // Heroes and skills.
    virtual void heroReady(const FightHero& /*hero*/) {}
    virtual void cooldownChanged(const FightHero& /*hero*/) {}
    virtual void heroCasts(const FightHero& /*hero*/) {}
    // The cast banner and its effects: on `single`, or on each stack of `side` (or the side's
    // middle when the skill shows once).
    virtual void skillStarts(const FightHero& /*hero*/, const tagTHeroSkillCfg& /*skill*/,
                             const CreatureInfo* /*single*/, const std::vector<CreatureInfo>* /*side*/,
                             bool /*atEnemies*/) {}
    virtual void skillEnds() {}
    virtual void buffApplied(CreatureInfo& /*stack*/, int /*type*/, const tagTHeroSkillCfg* /*skill*/) {}
    virtual void buffExpired(CreatureInfo& /*stack*/, int /*type*/) {}

    // The passage to the next wave (its banner lasts as long as the passage); the end.
    virtual void waveCleared(int /*nextWave*/) {}
    virtual void battleEnds(bool /*won*/) {}
    virtual void keepResults(const BattleResults& /*results*/) {}
    // The boss's health, kept at once: the lair's fights wear it down one after another.
    virtual void bossHealthChanged(int /*health*/) {}
};
