// The battle's rules apart from its screen: both sides' stacks, the turn rule, the action chains
// and blows, hero skills and buffs, the waves, the wall, the boss and the end. It knows no scene,
// save or clock: its owner fills the plan, starts it, hands it every frame's scaled seconds and
// the player's buttons, and hears what happens through a BattleView (drawing, results to keep).
//
// A battle is a pure function of its plan, the seed of engine::Random and the frames the buttons
// fall on. It writes the battle log (BattleLog.h) when one is installed.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "battle/BattleTimeline.h"
#include "battle/BattleView.h"
#include "battle/CreatureInfo.h"
#include "battle/DamageRules.h"
#include "battle/EnemyInfo.h"
#include "battle/FightHero.h"

struct tagTHeroSkillCfg;
struct tagTMapfactorCfg;

// The eternal trial's target power on `floor`: (F + 20) F + (F / 10)^3 x 30, computed wide.
int64_t eternalTargetPower(int floor);

// What a battle is fought with, filled before start().
struct BattlePlan {
    static constexpr int kMaxWaves = 5;
    static constexpr int kHeroSlots = 6;

    std::vector<std::pair<int, int>> roster;  // the party: troop, units, in stock order
    std::vector<EnemyInfo> waves[kMaxWaves];
    int waveCount = 1;
    bool eternalTrial = false;
    int eternalFloor = 0;  // the eternal trial's floor (its resistance scale)
    bool enemyHeroes = false;
    int wallHealth = 0;  // 0: no wall
    int bossHealth = 0;  // the boss's kept health; 0: full (kept again as the boss is hit)
    // The player's heroes by fight position - 1 (hero, position and attribute totals filled).
    FightHero heroes[kHeroSlots];
};

// The one wave of an eternal-trial battle on `floor`: random monsters whose power suits the
// floor (enemy heroes from floor 31).
void planEternalTrial(BattlePlan& plan, int floor);

// The wall's health of a stronghold battle: id x 100000 - 13900000, at least 1.
int wallHealthOf(const tagTMapfactorCfg* stronghold);

// The next battle speed after the speed button (1, 2 or 4), or 0 when the second speed is not
// open yet.
int nextBattleSpeed(int speed, bool secondOpen, bool fastOpen);

// ms between two casts of the hero's next skill (infinite without one).
float skillCooldown(const FightHero& hero);

class BattleCore {
public:
    static constexpr int kWallTarget = 6688;
    static constexpr int kAreaTarget = 8888;
    static constexpr float kTickSeconds = 0.05f;
    static constexpr float kPotionSeconds = 5;
    static constexpr int kBattleSkill = 2;    // a skill's kind in battle
    static constexpr int kPendingTrack = -1;  // the timeline's projectiles and skill effects waiting
    using Side = std::vector<CreatureInfo>;

    explicit BattleCore(BattleView* view = nullptr);
    virtual ~BattleCore() = default;
    BattleCore(const BattleCore&) = delete;
    BattleCore& operator=(const BattleCore&) = delete;

    // The battle's first draw: its tune (1..4), drawn whether or not the music plays, so the
    // draws after it do not depend on the music setting.
    int drawTune();

    BattlePlan& plan() { return plan_; }
    const BattlePlan& plan() const { return plan_; }
    // Builds both sides and the heroes (the enemy heroes are drawn now) and starts the tick.
    virtual void start();
    // One frame: the timed steps, the battle clock, the tick every 0.05 s. Nothing once over.
    void advance(float scaledSeconds);

    // The potion heals every party stack by half its maximum health, once per 5 s.
    bool potionReady() const { return potionCooldown_ < 0; }
    void usePotion();
    void logSpeed(int speed) const;

    // --- state -------------------------------------------------------------------------------
    const Side& getPlayerStacks() const { return players_; }
    const Side& getEnemyStacks() const { return enemies_; }
    const FightHero& getFightHero(bool enemySide, int index) const { return heroes_[enemySide ? 1 : 0][index]; }
    int getCurrentWave() const { return currentWave_; }
    int getWaveCount() const { return plan_.waveCount; }
    int getWallHealth() const { return wallHealth_; }
    int getWallMax() const { return plan_.wallHealth; }
    bool isEnded() const { return ended_; }
    bool isOver() const { return over_; }
    float getBossStartDelay() const { return bossStartDelay_; }
    // Milliseconds of scaled battle time since start.
    long long getBattleMillis() const;
    // The party's units now by troop (the roster's troops).
    const std::map<int, int>& getStocks() const { return stocks_; }

    CreatureInfo getInitCreatureInfo(int troop, int count, int level) const;
    CreatureInfo* getCreatureWithSeq(int seq);
    // A uniformly random stack of the side; nullptr when it is empty.
    CreatureInfo* getRandomCreature(Side& side);
    // A health change of one stack (negative for damage), with its deaths and the end check.
    void creatureGetHp(int seq, int delta);

protected:
    // --- the rules a scripted battle replaces ------------------------------------------------
    // The watchdog: an action lasting more than 5 s releases the turn.
    virtual void watchActingStack(float dt);
    // While no stack acts and no skill runs, both sides are offered the turn, the side that did
    // not act last first.
    virtual void offerTurns(float dt);
    // ms a stack keeps toward its next action once it acts.
    virtual float elapsedAfterAction(const CreatureInfo& stack) const { return stack.elapsed - stack.interval; }
    // The blow of an action landing.
    virtual void creatureAttackWork(int seq);
    // 0 for a miss, otherwise negative.
    virtual int getDamage(const CreatureInfo& attacker, const CreatureInfo& defender);
    virtual int getDamage(const tagTHeroSkillCfg& skill, const CreatureInfo& stack);
    virtual int getHeal(const tagTHeroSkillCfg& skill, const CreatureInfo& stack);
    virtual int getBuffValue(const tagTHeroSkillCfg& skill, const CreatureInfo& stack);
    virtual void initPassiveForOne(const FightHero& hero, const tagTHeroSkillCfg& skill, CreatureInfo& stack);
    virtual void endBattle(bool won);

    // --- set-up ------------------------------------------------------------------------------
    void initMonster();
    void initSolider();
    void initHero();
    void mirrorEnemyHeroes();
    void initHeroData(int index, bool playerSide);
    void resetAllCreatureFactor();
    void resetCreatureFactor(CreatureInfo& stack, bool resetHealth);
    void initHeroToMonster();
    // Sorts the side by battle rank and shows it.
    void placeSide(Side& side, bool enemy);
    void startTicking();
    void stopTicking();

    // --- turns and actions -------------------------------------------------------------------
    void fightLoop(float dt);
    void creatureAct(Side& side, float dt, bool isEnemySide);
    void startAction(CreatureInfo& stack, bool isEnemySide);
    CreatureInfo* aimedStack(const CreatureInfo& attacker, int target);
    void creatureMove(int seq);
    void creatureAttack(int seq);
    void creatureAttackFinish(int seq);
    void creatureActionFinish(int seq);
    void rangeAttack(int seq);
    void rangeAttackFinish(int seq);
    void bulletStart(int seq);
    void bulletArrive(int seq);
    void releaseTurn();
    // Drops the waiting projectiles and skill effects.
    void stopPending();
    // A hit stack is back to idle after the hit animation, unless something else moved it.
    void hitRecovery(CreatureInfo& stack);
    // A stack's state animation ends any other it had (a hit's recovery among them).
    void setState(CreatureInfo& stack, int state);

    // --- blows and health --------------------------------------------------------------------
    void hitWall(const CreatureInfo& attacker);
    void areaBlow(int seq);
    // One damage roll of the attacker on the defender, scaled by factor (the boss's half blows).
    void blowOn(int attackerSeq, int defenderSeq, float factor);
    void logBlow(const CreatureInfo& attacker, const CreatureInfo& defender, const BlowRoll& roll, int delta);
    // A heal line: `from` is "skill" (with the skill's id), "potion" or "share".
    void logHeal(const CreatureInfo& stack, const char* from, int skill, int delta);
    void bossHealsFrom(int delta);
    // The units a stack's health leaves it; a party stack's count waits for the next save.
    void saveSoliderCount(CreatureInfo& stack);
    // The results since the last save, to the owner: at the end of each wave and of the battle.
    void keepResults();
    // The boss's health is kept at once (a later boss of the battle starts from it).
    void keepBossHealth(int health);
    void stackDies(int seq);
    void removeCreature(bool isEnemy, int seq);
    bool checkEnd();
    // The tick, the waiting projectiles and skill effects stop; the cast under way is dropped.
    void stopFighting();
    void nextFight();
    void startNextFight();

    // --- skills ------------------------------------------------------------------------------
    void heroAct(float dt);
    void heroFlyOut(FightHero& hero);
    void skillStart(FightHero& hero);
    void skillEffect();
    void creatureActBySkill(int seq);
    void applyBuff(CreatureInfo& stack, int type, int value, float seconds);
    void expireBuff(CreatureInfo& stack, int type);

    BattleView* view_;
    BattlePlan plan_;
    BattleTimeline timeline_;
    Side players_;
    Side enemies_;
    std::map<int, int> stocks_;  // troop -> units now
    BattleResults unsaved_;
    int currentWave_ = 0;
    bool started_ = false;
    bool ended_ = false;
    bool over_ = false;
    bool playerSideFirst_ = true;
    int wallHealth_ = 0;
    int actingSeq_ = 0;
    int actionStartSeq_ = 0;
    int target_ = 0;
    float watchdog_ = 0;
    bool criticalShown_ = false;
    BlowRoll lastRoll_;
    FightHero heroes_[2][BattlePlan::kHeroSlots];
    FightHero* caster_ = nullptr;  // the skill lock
    const tagTHeroSkillCfg* currentSkill_ = nullptr;
    int skillTarget_ = 0;
    int bossAttackCount_ = 0;
    bool bossSpecialBlow_ = false;
    float bossStartDelay_ = 0;
    double battleSeconds_ = 0;
    bool clockRuns_ = false;
    bool ticking_ = false;
    double tickElapsed_ = 0;
    uint64_t tickAddedFrame_ = 0;
    double potionCooldown_ = -1;  // seconds of the cooldown run, -1 when ready
    int nextTrack_ = -100;        // tracks of projectiles, fly-outs and the wave banner
};
