// The health-advice notice shown at every start: a white page with the five lines of advice and
// the credit lines. After 2.2 s it hands over to startGame.
#pragma once

#include "engine/scene/Layer.h"

class GameNoticeLayer : public engine::LayerColor {
public:
    static constexpr float kShowSeconds = 2.2f;
    static constexpr float kFadeSeconds = 1.0f;

    static GameNoticeLayer* create();
    // A new scene holding the notice, entered through a 1 s fade: run as the first scene, or
    // replacing the running one when `replace`.
    static void show(bool replace);

    bool init() override;
};
