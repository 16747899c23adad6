// Scene transitions. While one runs it is the director's running scene and touches are ignored.
// The incoming scene enters at the start and gets onEnterTransitionDidFinish at the end; the
// outgoing scene exits at the end.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Scene.h"

namespace engine {

class LayerColor;

class TransitionScene : public Scene {
public:
    ~TransitionScene() override;

    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }

    // Called by the director when the transition becomes the running scene. `cleanupOut`: the
    // outgoing scene left the stack (replace, pop) and is cleaned up when it exits.
    void takeOutScene(Scene* outScene, bool cleanupOut);
    // Called by the director when the incoming scene has taken over: exits the outgoing scene.
    void finish();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    TransitionScene(float duration, Scene* inScene);
    // Tells the director the incoming scene can take over.
    void done();

    bool showingIn_ = false;

private:
    float duration_;
    Scene* inScene_;
    Scene* outScene_ = nullptr;
    bool cleanupOut_ = false;
    bool finished_ = false;
};

// Fades the outgoing scene to a colour over half the duration, then the incoming one in from it.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
    TransitionFade(float duration, Scene* scene, const Color3B& color);

    void onEnter() override;

private:
    LayerColor* curtain_;
};

}  // namespace engine
