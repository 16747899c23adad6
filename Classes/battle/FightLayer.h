// The battle: an automatic fight between the player's troop stacks (one per troop type the party
// carries, led by the lineup heroes) and up to five waves of enemy stacks, on one portrait screen.
//
// Caller contract (world map strongholds, camps, encounters and resource points, the challenge
// modes, the tutorial's scripted battles):
//
//     FightLayer* fight = FightLayer::create();
//     fight->setFightLevel(waves, removeObject);    // then setJudian(record) for a stronghold
//     for (int w = 0; w < waves; ++w) fight->setEnemyInfo(groups[w], w);
//     fight->enableEnemyHero();                      // optional: mirrored enemy heroes
//     fight->setWall(true);                          // optional: a wall in front of the enemy
//     // or, instead of setFightLevel and setEnemyInfo: fight->enableYonghengshilian();
//     fight->setWinCallback({this, &Caller::onWin}); // optional, each
//     fight->setFailCallback({this, &Caller::onFail});
//     FightLayer::pushFightScene(fight);             // a new scene holding the layer (z 1)
//     fight->startFight();
//
// The result screens write the save (soldier stocks after every blow, heroes, rewards), pop the
// battle scene, and then call the win callback once when the victory screen is closed, or the
// fail callback when the defeat screen is left or the party is revived.
//
// A battle is a pure function of its setup, the seed of engine::Random and the touches (potion,
// speed) with the frames they fall on. It writes the battle log (BattleLog.h) when one is
// installed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/CreatureInfo.h"
#include "battle/DamageRules.h"
#include "battle/EnemyInfo.h"
#include "battle/FightHero.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "ui/TargetAction.h"

namespace engine {
class ProgressTimer;
class Scene;
namespace ui {
class ImageView;
class Text;
class WidgetLayer;
}
}

struct tagTHeroSkillCfg;
struct tagTMapfactorCfg;

// The eternal trial's target power on `floor`: (F + 20) F + (F / 10)^3 x 30, computed wide.
int64_t eternalTargetPower(int floor);

class FightLayer : public engine::Layer {
public:
    static constexpr int kMaxWaves = 5;
    static constexpr int kHeroSlots = 6;
    static constexpr int kWallTarget = 6688;
    static constexpr int kAreaTarget = 8888;
    static constexpr int kResultDepth = 9999;
    static constexpr int kTopBarTag = 100;
    static constexpr int kWallTag = 158;
    enum Mode { kNormal = 0, kEternalTrial = 1 };

    static FightLayer* create();
    // A new scene holding `layer` at z 1, pushed on the director's stack.
    static engine::Scene* pushFightScene(FightLayer* layer);
    bool init() override;
    void onEnter() override;
    void cleanup() override;

    // --- caller contract ---------------------------------------------------------------------
    void setFightLevel(int waves, bool removeObject);
    // The stronghold record of a world-map stronghold battle (its id, boss and rewards are read).
    void setJudian(const tagTMapfactorCfg* record);
    void setEnemyInfo(const std::vector<EnemyInfo>& list, int wave);
    void enableEnemyHero();
    void setWall(bool on);
    void enableYonghengshilian();
    void setWinCallback(TargetAction callback) { winCallback_ = std::move(callback); }
    void setFailCallback(TargetAction callback) { failCallback_ = std::move(callback); }
    void startFight();

    // --- what the result screens read --------------------------------------------------------
    const std::vector<std::pair<int, int>>& getRoster() const { return roster_; }
    int getMode() const { return mode_; }
    bool hasEnemyHero() const { return enemyHeroEnabled_; }
    bool removesObject() const { return removeObject_; }
    const tagTMapfactorCfg* getJudian() const { return judian_; }
    TargetAction takeWinCallback() { return std::exchange(winCallback_, TargetAction()); }
    TargetAction takeFailCallback() { return std::exchange(failCallback_, TargetAction()); }
    // Every roster troop's stock back to its pre-battle count; every battle-side player hero
    // revived on its pre-battle position.
    void reviveAllHeroAndSolider();
    // Releases the recorded enemy and effect sheets the player's troops do not also use.
    void releaseUnusedSheets();

    // --- state (tests and tools read it) -----------------------------------------------------
    const std::vector<CreatureInfo>& getPlayerStacks() const { return players_; }
    const std::vector<CreatureInfo>& getEnemyStacks() const { return enemies_; }
    const FightHero& getFightHero(bool enemySide, int index) const { return heroes_[enemySide ? 1 : 0][index]; }
    int getCurrentWave() const { return currentWave_; }
    int getWaveCount() const { return waveCount_; }
    int getWallHealth() const { return wallHealth_; }
    bool isEnded() const { return ended_; }
    // The battle is decided and its result screen is open.
    bool isOver() const { return resultShown_; }
    float getBossStartDelay() const { return bossStartDelay_; }
    // Milliseconds of scaled battle time since startFight.
    long long getBattleMillis() const;

    // --- setup -------------------------------------------------------------------------------
    CreatureInfo getInitCreatureInfo(int troop, int count, int level) const;
    void initMonster();
    void initSolider();
    void initHero();
    void initEnemyHero();
    void initHeroData(int index, bool playerSide);
    void resetAllCreatureFactor();
    void resetCreatureFactor(CreatureInfo& stack, bool resetHealth);

    // --- combat loop -------------------------------------------------------------------------
    void fightLoop(float dt);
    // The watchdog: an action lasting more than 5 s releases the turn.
    virtual void watchActingStack(float dt);
    // While no stack acts and no skill runs, both sides are offered the turn, the side that did
    // not act last first.
    virtual void offerTurns(float dt);
    void creatureAct(std::vector<CreatureInfo>& side, float dt, bool isEnemySide);
    // 0 for a miss, otherwise negative.
    virtual int getDamage(const CreatureInfo& attacker, const CreatureInfo& defender);
    void creatureGetHp(int seq, int delta);
    // The units a stack's health leaves it (and the boss's health, saved); a party stack's new
    // count waits in unsavedStocks_ for saveSoldierStocks.
    void saveSoliderCount(CreatureInfo& stack);
    // The party's changed soldier stocks in one transaction: at the end of each wave and of the
    // battle.
    void saveSoldierStocks();
    bool checkEnd();
    void nextFight();
    void startNextFight();
    CreatureInfo* getCreatureWithSeq(int seq);
    // A uniformly random stack of the side; nullptr when it is empty.
    CreatureInfo* getRandomCreature(std::vector<CreatureInfo>& side);

    // --- buttons (the layout's Button_1 and Button_2 call these on release) -----------------
    void touchPotion();
    void touchSpeed();

    // --- skills ------------------------------------------------------------------------------
    void heroAct(float dt);
    void creatureActBySkill(int seq);
    // Skill damage on one stack: negative.
    virtual int getDamage(const tagTHeroSkillCfg& skill, const CreatureInfo& stack);
    // Skill healing on one stack: positive.
    virtual int getHeal(const tagTHeroSkillCfg& skill, const CreatureInfo& stack);
    // The buff value a skill writes into buff[effect] of one stack.
    virtual int getBuffValue(const tagTHeroSkillCfg& skill, const CreatureInfo& stack);

protected:
    using Side = std::vector<CreatureInfo>;

    // Screen.
    void initScreen();
    void initHeroPortraits();
    void playBattleMusic();
    void showSpeedIcon();
    void onWidgetTouch(engine::ui::Widget* widget, engine::ui::Widget::TouchEventType type);
    void addMonsterImage(int troop);
    // Sorts the side by battle rank, gives each stack its home point and draws it.
    void placeSide(Side& side, bool enemy);
    // The battle background picture (replaces the one shown).
    void showBackground(const std::string& picture);
    // ms a stack keeps toward its next action once it acts.
    virtual float elapsedAfterAction(const CreatureInfo& stack) const { return stack.elapsed - stack.interval; }
    void removeCreature(bool isEnemy, int seq);

    // Actions.
    void startAction(CreatureInfo& stack, bool isEnemySide);
    void creatureMove(int seq);
    void creatureAttack(int seq);
    // The blow of an action landing.
    virtual void creatureAttackWork(int seq);
    void creatureAttackFinish(int seq);
    void creatureActionFinish(int seq);
    void rangeAttack(int seq);
    void rangeAttackFinish(int seq);
    void bulletStart(int seq);
    void bulletArrive(engine::Node* bullet, int seq);
    void hitWall(const CreatureInfo& attacker);
    void areaBlow(int seq);
    // One damage roll of the attacker on the defender, scaled by factor (the boss's half blows).
    void blowOn(int attackerSeq, int defenderSeq, float factor);
    void releaseTurn();
    void logBlow(const CreatureInfo& attacker, const CreatureInfo& defender, const BlowRoll& roll, int delta);
    // A heal line: `from` is "skill" (with the skill's id), "potion" or "share" (the boss's part
    // of a heal of the other side).
    void logHeal(const CreatureInfo& stack, const char* from, int skill, int delta);

    // Health.
    void stackDies(int seq);
    void bossHealsFrom(int delta);
    virtual void endBattle(bool won);
    void update(float dt) override;

    // Skills.
    void heroFlyOut(FightHero& hero);
    void skillStart(FightHero& hero);
    void skillEffect();
    void applyBuff(CreatureInfo& stack, int type, int value, float seconds);
    void expireBuff(CreatureInfo& stack, int type);
    virtual void initPassiveForOne(const FightHero& hero, const tagTHeroSkillCfg& skill, CreatureInfo& stack);
    void initHeroToMonster();
    void showTexiaoAtCreature(const CreatureInfo& stack, const tagTHeroSkillCfg& skill);
    void showTexiaoAt(const engine::Vec2& point, const tagTHeroSkillCfg& skill);
    void updateCooldownRing(const FightHero& hero);

    // The battle's state.
    Side players_;
    Side enemies_;
    std::vector<std::pair<int, int>> roster_;  // troop, units, in stock order
    std::map<int, int> unsavedStocks_;         // troop -> units, changed since the last save
    std::vector<EnemyInfo> waves_[kMaxWaves];
    int waveCount_ = 1;
    int currentWave_ = 0;
    int mode_ = kNormal;
    bool started_ = false;
    bool ended_ = false;
    bool resultShown_ = false;
    bool enemyHeroEnabled_ = false;
    bool removeObject_ = false;
    bool playerSideFirst_ = true;
    const tagTMapfactorCfg* judian_ = nullptr;
    int wallHealth_ = 0;
    int wallMax_ = 0;
    int actingSeq_ = 0;
    int actionStartSeq_ = 0;
    int target_ = 0;
    float watchdog_ = 0;
    bool criticalShown_ = false;
    BlowRoll lastRoll_;
    FightHero heroes_[2][kHeroSlots];
    FightHero* caster_ = nullptr;  // the skill lock
    const tagTHeroSkillCfg* currentSkill_ = nullptr;
    int skillTarget_ = 0;
    int bossAttackCount_ = 0;
    bool bossSpecialBlow_ = false;
    float bossStartDelay_ = 0;
    double battleSeconds_ = 0;
    TargetAction winCallback_;
    TargetAction failCallback_;
    std::vector<std::string> loadedSheets_;
    std::vector<std::string> playerSheets_;

    // The screen.
    float backgroundY_ = 414;
    engine::Node* background_ = nullptr;
    engine::Node* pending_ = nullptr;  // runs delayed projectile and skill calls
    engine::ui::WidgetLayer* layout_ = nullptr;
    engine::ui::WidgetLayer* enemyLayout_ = nullptr;
    engine::ui::Text* caption_ = nullptr;
    engine::ui::Text* potionLabel_ = nullptr;
    engine::ui::ImageView* speedIcon_ = nullptr;
    engine::ui::Widget* potionButton_ = nullptr;
    engine::ProgressTimer* potionRing_ = nullptr;
    engine::ProgressTimer* cooldownRings_[2][kHeroSlots] = {};
    engine::Sprite* wallFill_ = nullptr;
};
