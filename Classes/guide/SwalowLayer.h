// A colour layer over the design size that claims and swallows every touch it is offered, at
// priority -9999, so nothing else reacts while it is shown (even controls drawn above it).
#pragma once

#include "engine/scene/Layer.h"

class SwalowLayer : public engine::LayerColor {
public:
    static constexpr int kTouchPriority = -9999;

    static SwalowLayer* create(const engine::Color4B& color);
    bool onTouchBegan(engine::Touch* touch) override;
};
