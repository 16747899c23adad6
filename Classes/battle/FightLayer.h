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
// The rules are a BattleCore (BattleCore.h) the layer draws and drives with the frame's scaled
// time and the buttons; what it keeps (soldier stocks, the boss's health, enemy stacks destroyed)
// is written in one transaction at the end of each wave and of the battle. The result screens
// write the rest (heroes, rewards), pop the battle scene, and then call the win callback once
// when the victory screen is closed, or the fail callback when the defeat screen is left or the
// party is revived.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleCore.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "ui/TargetAction.h"

namespace engine {
class ProgressTimer;
class Scene;
class Sprite;
namespace ui {
class ImageView;
class Text;
class WidgetLayer;
}
}

struct tagTMapfactorCfg;

// The save's marching units of a troop (what the result screens count losses against).
int marchingUnits(int troop);

class FightLayer : public engine::Layer, protected BattleView {
public:
    static constexpr int kMaxWaves = BattlePlan::kMaxWaves;
    static constexpr int kHeroSlots = BattlePlan::kHeroSlots;
    static constexpr int kWallTarget = BattleCore::kWallTarget;
    static constexpr int kAreaTarget = BattleCore::kAreaTarget;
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
    const std::vector<std::pair<int, int>>& getRoster() const { return core_->plan().roster; }
    int getMode() const { return core_->plan().eternalTrial ? kEternalTrial : kNormal; }
    bool hasEnemyHero() const { return core_->plan().enemyHeroes; }
    bool removesObject() const { return removeObject_; }
    const tagTMapfactorCfg* getJudian() const { return judian_; }
    TargetAction takeWinCallback() { return std::exchange(winCallback_, TargetAction()); }
    TargetAction takeFailCallback() { return std::exchange(failCallback_, TargetAction()); }
    // Every roster troop's stock back to its pre-battle count; every battle-side player hero
    // revived on its pre-battle position.
    void reviveAllHeroAndSolider();
    // Releases the recorded enemy and effect sheets the player's troops do not also use.
    void releaseUnusedSheets();

    // The rules (tests and tools read their state).
    const BattleCore& core() const { return *core_; }
    BattleCore& core() { return *core_; }
    // The battle is decided and its result screen is open.
    bool isOver() const { return resultShown_; }

    // --- buttons (the layout's Button_1 and Button_2 call these on release) -----------------
    void touchPotion();
    void touchSpeed();

protected:
    using Side = BattleCore::Side;

    // The rules this screen draws (the first battle's are its own).
    virtual std::unique_ptr<BattleCore> makeCore();
    void update(float dt) override;

    // Screen.
    void initScreen();
    void initHeroPortraits();
    void playBattleMusic();
    void showSpeedIcon();
    void onWidgetTouch(engine::ui::Widget* widget, engine::ui::Widget::TouchEventType type);
    void addMonsterImage(int troop);
    void showWall();
    // The battle background picture (replaces the one shown).
    void showBackground(const std::string& picture);
    // The player's heroes of the lineup, with what they bring.
    void planHeroes();
    void hideEmptyEnemyPortraits();
    void showTexiaoAtCreature(const CreatureInfo& stack, const tagTHeroSkillCfg& skill);
    void showTexiaoAt(const engine::Vec2& point, const tagTHeroSkillCfg& skill);

    // BattleView: drawing what the rules do, keeping what they leave.
    void sideBuilt(Side& side, bool enemy) override;
    void stackWalks(CreatureInfo& stack, const CreatureInfo* aimed) override;
    void stackAttacks(CreatureInfo& stack, bool spark, bool bossArea) override;
    void stackWalksHome(CreatureInfo& stack) override;
    void stackRests(CreatureInfo& stack) override;
    void stackRecovers(CreatureInfo& stack) override;
    void stackShoots(CreatureInfo& stack) override;
    void stackShotDone(CreatureInfo& stack) override;
    bool hasProjectile(const CreatureInfo& stack) override;
    void bulletFlies(const CreatureInfo& from, const CreatureInfo& to, float seconds) override;
    void blowSounds() override;
    void wallHit(int health, int maxHealth) override;
    void wallDown() override;
    void areaBlow(const CreatureInfo& attacker) override;
    void healthChanged(CreatureInfo& stack, int delta, bool critical) override;
    void bossShared(CreatureInfo& boss, int heal) override;
    void stackHit(CreatureInfo& stack, bool interrupted) override;
    void countChanged(const CreatureInfo& stack) override;
    void stackDies(CreatureInfo& stack) override;
    void barsReset(CreatureInfo& stack) override;
    void heroReady(const FightHero& hero) override;
    void cooldownChanged(const FightHero& hero) override;
    void heroCasts(const FightHero& hero) override;
    void skillStarts(const FightHero& hero, const tagTHeroSkillCfg& skill, const CreatureInfo* single, const Side* side,
                     bool atEnemies) override;
    void skillEnds() override;
    void buffApplied(CreatureInfo& stack, int type, const tagTHeroSkillCfg* skill) override;
    void buffExpired(CreatureInfo& stack, int type) override;
    void waveCleared(int nextWave) override;
    void battleEnds(bool won) override;
    void keepResults(const BattleResults& results) override;
    void bossHealthChanged(int health) override;

    std::unique_ptr<BattleCore> core_;
    bool started_ = false;
    bool resultShown_ = false;
    bool removeObject_ = false;
    const tagTMapfactorCfg* judian_ = nullptr;
    TargetAction winCallback_;
    TargetAction failCallback_;
    std::vector<std::string> loadedSheets_;
    std::vector<std::string> playerSheets_;

    // The screen.
    float backgroundY_ = 414;
    engine::Node* background_ = nullptr;
    engine::Node* castLayer_ = nullptr;  // heroes flying out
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
