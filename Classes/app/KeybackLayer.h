// The quit confirmation opened by the back key: "Button_1" ends the game, "Button_2" closes it.
// A second back key while it is open closes it.
#pragma once

#include "ui/BNoticeLayer.h"

class KeybackLayer : public BNoticeLayer {
public:
    static constexpr int kTag = 124;
    static constexpr int kDepth = 999;
    static constexpr int kQuitText = 321;
    static constexpr int kStayText = 322;

    // Toggles the pop-up on the running scene: closes the open one (and returns nullptr), or
    // opens a new one at depth 999, tag 124, and returns it.
    static KeybackLayer* create();

    bool init() override;
    void touchTarget(engine::ui::Widget* sender) override;

private:
    engine::ui::Widget* quitButton_ = nullptr;
    engine::ui::Widget* closeButton_ = nullptr;
};

// The back-key handler: stores the last-seen time and the party's map position, then toggles
// the quit pop-up. The flag is not used.
void quitGame(bool flag);
