// The eternal trial's victory screen: the floor's rewards, then leave or climb to the next floor
// (a new battle on a new scene).
#pragma once

#include "battle/VictoryLayer.h"

class YonghengFightWinLayer : public VictoryLayer {
public:
    static YonghengFightWinLayer* create();
    bool init() override;
    void onEnter() override;
    void touchTarget(engine::ui::Widget* sender) override;
};
