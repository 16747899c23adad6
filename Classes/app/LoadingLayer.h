// The loading page shown while the world map is prepared: a picture, a random tip and the
// loading mark; the map replaces it through a 1 s fade.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

class LoadingLayer : public engine::Layer {
public:
    static constexpr int kFirstTip = 269;
    static constexpr int kTipCount = 15;
    static constexpr float kStartDelay = 0.05f;
    static constexpr float kFadeSeconds = 1.0f;

    static LoadingLayer* create();
    // A new scene holding one.
    static engine::Scene* scene();

    bool init() override;
    // Replaces the scene by the world map.
    void start();
};
