// The opening's scripted first battle: three legendary heroes and five soldier stacks against the
// dragon, told in speech bubbles before (story 4) and after (story 5) the fight. Its rules are
// FirstFightCore (fixed participants, its own damage rule and tick order; the dragon's first blow
// wipes out the army), drawn by the battle's screen; the seal of the dragon leads to page 4 of the
// opening. No result screens, rewards, waves, potion or speed.
//
// Flow: the dragon walks in (touches off) -> story 4, one line per tap -> the fight -> the
// dragon's blow -> story 5, lines 1..3 per tap -> the seal effect, then line 4 -> a tap: page 4.
#pragma once

#include <string>
#include <vector>

#include "battle/FightLayer.h"
#include "battle/FirstFightCore.h"

namespace engine {
class Scene;
class Touch;
}

class FirstFight : public FightLayer {
public:
    static constexpr int kStoryBefore = 4;
    static constexpr int kStoryAfter = 5;
    static constexpr int kDragonSeq = FirstFightCore::kDragonSeq;
    static constexpr int kDragonTroop = FirstFightCore::kDragonTroop;
    static constexpr int kBubbleTag = 1278;
    static constexpr int kBubbleDepth = 999;
    static constexpr int kSealDepth = 9999;
    static constexpr int kSealTag = 1279;
    static constexpr int kDragonBlow = FirstFightCore::kDragonBlow;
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
    int getDamagePercent() const { return rules().getDamagePercent(); }
    int getHealPercent() const { return rules().getHealPercent(); }
    // Page 4 of the opening replaces the battle's scene; the battle's sheets are unloaded.
    void showFengyin();

protected:
    std::unique_ptr<BattleCore> makeCore() override;
    // All player stacks gone: story 5 begins.
    void battleEnds(bool won) override;

private:
    const FirstFightCore& rules() const { return static_cast<const FirstFightCore&>(*core_); }
    CreatureInfo* dragon() { return core_->getCreatureWithSeq(kDragonSeq); }
    void hideBattleButtons();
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
    std::vector<std::string> effectSheets_;
};
