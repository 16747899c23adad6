// The trial ground page (the treasure ship): three difficulty buttons, the tries left and the
// countdown to the daily reset. A difficulty starts a battle from the lineup; the page stays alive
// (hidden) meanwhile and is shown again by the battle's win or fail callback.
#pragma once

#include "ui/BLayer.h"

class ShilianchangLayer : public BLayer {
public:
    static constexpr const char* kLayoutFile = "data/qelvo_shilian.ExportJson";

    static ShilianchangLayer* create();
    bool init() override;

    void updateTime();
    void refreshTime(int seconds);
    // "Button_1" .. "Button_3": difficulty 0 .. 2.
    void touchTarget(engine::ui::Widget* sender) override;
    void buyShilianCount();
    void chooseHeroAndSolider();
    void startFight();
    void fightWin();
    void fightFail();

    int getDifficulty() const { return difficulty_; }

private:
    void refreshTries();
    void placeLayout();

    int difficulty_ = 0;
};
