// The opening's scripted first battle: three legendary heroes and five soldier stacks against the
// dragon, told in speech bubbles before (story 4) and after (story 5) the fight. It runs on the
// battle's stacks, drawing, skills and health changes with its own fixed participants, damage
// rule and tick order; the dragon's first blow wipes out the army, and the seal of the dragon
// leads to page 4 of the opening. No result screens, rewards, waves, potion or speed.
//
// Flow: the dragon walks in (touches off) -> story 4, one line per tap -> the fight -> the
// dragon's blow -> story 5, lines 1..3 per tap -> the seal effect, then line 4 -> a tap: page 4.
#pragma once

#include <string>
#include <vector>

#include "battle/FightLayer.h"

namespace engine {
class Scene;
class Touch;
}

class FirstFight : public FightLayer {
public:
    static constexpr int kStoryBefore = 4;
    static constexpr int kStoryAfter = 5;
    static constexpr int kDragonSeq = 101;
    static constexpr int kDragonTroop = 56;
    static constexpr int kBubbleTag = 1278;
    static constexpr int kBubbleDepth = 999;
    static constexpr int kSealDepth = 9999;
    static constexpr int kSealTag = 1279;
    static constexpr int kDragonBlow = -99999;
    static constexpr int kTouchPriority = -1001;

    static FirstFight* create();
    // A new scene holding a FirstFight at z 1.
    static engine::Scene* scene();
    bool init() override;
    void onEnter() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    // The story told (4 before the fight, 5 after) and the number of the next line to speak.
    int getStory() const { return story_; }
    int getNextLine() const { return line_; }
    bool isFighting() const { return fighting_; }
    // A story line is shown and the next tap goes on.
    bool waitsForTap() const { return isTouchEnabled(); }
    int getDamagePercent() const { return damagePercent_; }
    int getHealPercent() const { return healPercent_; }
    // Page 4 of the opening replaces the battle's scene; the battle's sheets are unloaded.
    void showFengyin();

    // The first battle's own rules.
    int getDamage(const CreatureInfo& attacker, const CreatureInfo& defender) override;
    int getDamage(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) override;
    int getHeal(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) override;
    int getBuffValue(const tagTHeroSkillCfg& skill, const CreatureInfo& stack) override;

protected:
    // No watchdog. Both sides are offered the turn in every tick, the enemy side first: stacks
    // gather time also while another acts (an action still starts only while none runs), and a
    // stack that acts starts again from 0.
    void watchActingStack(float) override {}
    void offerTurns(float dt) override;
    float elapsedAfterAction(const CreatureInfo&) const override { return 0; }
    void creatureAttackWork(int seq) override;
    // All player stacks gone: the fight loop stops and story 5 begins.
    void endBattle(bool won) override;
    void initPassiveForOne(const FightHero& hero, const tagTHeroSkillCfg& skill, CreatureInfo& stack) override;

private:
    void hideBattleButtons();
    void initFixedEnemy();
    void initFixedSoldiers();
    void initFixedHeroes();
    void dragonEnters();
    void startFighting();

    // Story lines in the bubble.
    void npcSpeak1();
    void npcSpeak2();
    void speak(const engine::Vec2& point, bool mirrored);
    engine::Vec2 besidePortrait(int slot, bool mirrored) const;
    engine::Vec2 atDragon() const;
    void removeBubble();
    void playSeal();

    int story_ = kStoryBefore;
    int line_ = 1;
    bool fighting_ = false;
    int damagePercent_ = 0;
    int healPercent_ = 0;
    std::vector<std::string> effectSheets_;
};
