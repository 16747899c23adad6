// The guide of the first real battle: its one step tells the story, and once that step is done
// a scripted battle starts (once per run of the game), hero 1 leading ten soldiers against two
// small enemy groups. Winning it sends the hero back to the city and ends the guide.
#pragma once

#include "guide/GuideScripts.h"

class FightLayer;

class FirstFightGuide : public ScriptedGuide {
public:
    static constexpr int kStep = 8;

    static FirstFightGuide* create();
    FirstFightGuide();
    ~FirstFightGuide() override;

    void activeGuide() override;
    // The battle's win callback: hero 1 goes back to being idle and the guide leaves.
    void guideFinish();

    // Whether this run has started the battle (a new process has not).
    static bool battleStarted();
    static void resetBattleStarted();
    // The guide whose battle is shown (its own scene is under the battle's), or nullptr.
    static FirstFightGuide* fighting();

    // While its battle is shown: busy until the victory screen waits, then that screen's close
    // button is the point to tap.
    bool isBetweenSteps() const override;
    bool followPoint(engine::Vec2& point) const override;

private:
    void startBattle();
    engine::ui::Widget* victoryClose() const;

    FightLayer* fight_ = nullptr;  // retained while the battle is on
};
