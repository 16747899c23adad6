// The opening's scripted first battle as rules: fixed participants (three legendary heroes and
// five soldier stacks against the dragon), its own damage rule and tick order, and the dragon's
// blow that wipes out the army. No waves, wall, results or watchdog.
#pragma once

#include "battle/BattleCore.h"

class FirstFightCore : public BattleCore {
public:
    static constexpr int kDragonSeq = 101;
    static constexpr int kDragonTroop = 56;
    static constexpr int kDragonBlow = -99999;

    explicit FirstFightCore(BattleView* view = nullptr);

    // Builds the fixed sides and heroes (shown at once); the fight runs from start().
    void setUp();
    void start() override;

    int getDamagePercent() const { return damagePercent_; }
    int getHealPercent() const { return healPercent_; }

protected:
    // No watchdog. Both sides are offered the turn in every tick, the enemy side first: stacks
    // gather time also while another acts (an action still starts only while none runs), and a
    // stack that acts starts again from 0.
    void watchActingStack(float) override {}
    void offerTurns(float dt) override;
    float elapsedAfterAction(const CreatureInfo&) const override { return 0; }
    void creatureAttackWork(int seq) override;
    int getDamage(const CreatureInfo& attacker, const CreatureInfo& defender) override;
    int getDamage(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) override;
    int getHeal(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) override;
    int getBuffValue(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) override;
    void initPassiveForOne(const FightHero& hero, const tagTHeroSkillCfg& skill, CreatureInfo& stack) override;
    // All player stacks gone: the tick stops and the owner tells the story after the fight.
    void endBattle(bool won) override;

private:
    void initFixedEnemy();
    void initFixedSoldiers();
    void initFixedHeroes();

    int damagePercent_ = 0;
    int healPercent_ = 0;
};
