// The dragon's lair pop-up: the dragon's health, the countdown to the next day, the fight button
// (hidden once the dragon is slain today, back after the daily reset) and the totem's information.
#pragma once

#include "ui/BNoticeLayer.h"

class ItemItem;

class BossLayer : public BNoticeLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_boss.json";
    static constexpr int kPriority = -98;
    static constexpr int kTotemDepth = 9;
    static constexpr int kInfoPriority = -5000;
    static constexpr int kInfoDepth = 999;

    static BossLayer* create();
    bool init() override;

    void updateTime();
    // "Button_2" fights, "Button_3" shows the totem ("Button_1" closes).
    void touchTarget(engine::ui::Widget* sender) override;
    void startCofirm();
    void startFightBoss();
    void fightBossWin();
    void fightBossFail();

    bool isFightOffered() const;

private:
    void refreshHealth();
    // Visible again (after the lineup pages hid it) with the current health.
    void showAgain();
    void offerFight(bool offered);
};
