// The victory screen: settles the rewards when it opens, lists them four a page, and leaves the
// battle (pops its scene, then calls the caller's win callback once).
#pragma once

#include "battle/VictoryLayer.h"

class WinLayer : public VictoryLayer {
public:
    static WinLayer* create();
    bool init() override;
    void onEnter() override;
    void touchTarget(engine::ui::Widget* sender) override;
};
