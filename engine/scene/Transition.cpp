/*
 * Runs two scenes under a third one while the picture changes from one to the other. The
 * transition retains both, enters the incoming scene with itself and exits the outgoing one when
 * it leaves. A subclass flips showingIn_ to choose which scene is drawn and calls done() at the
 * end; the finished_ flag then decides whether the incoming scene outlives the transition.
 */
#include "engine/scene/Transition.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace engine {

TransitionScene::TransitionScene(float duration, Scene* inScene) : duration_(duration), inScene_(inScene) {
    inScene_->retain();
}

TransitionScene::~TransitionScene() {
    if (outScene_) outScene_->release();
    inScene_->release();
}

void TransitionScene::takeOutScene(Scene* outScene, bool cleanupOut) {
    // Retained before the old one is released, so passing the scene already held cannot destroy
    // it.
    if (outScene) outScene->retain();
    if (outScene_) outScene_->release();
    outScene_ = outScene;
    cleanupOut_ = cleanupOut;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (outScene_) outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
}

void TransitionScene::done() {
    Director::getInstance()->transitionFinished(this);
}

void TransitionScene::finish() {
    // Only sets the flag; onExit() and cleanup() read it and then leave the incoming scene
    // running, so it has to be set before they are called.
    finished_ = true;
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (outScene_ && outScene_->isRunning()) outScene_->onExit();
    // Left before its end (another scene request): the incoming scene goes too.
    if (!finished_ && inScene_->isRunning()) inScene_->onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (outScene_ && cleanupOut_) outScene_->cleanup();
    if (!finished_) inScene_->cleanup();
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    Scene* shown = showingIn_ ? inScene_ : outScene_;
    if (shown) shown->visit(renderer, parentToWorld);
    // The transition's own children come last, which puts the fade's curtain over the scene.
    Scene::visit(renderer, parentToWorld);
}

// --- TransitionFade --------------------------------------------------------------------------

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createAutoreleased<TransitionFade>(duration, scene, color);
}

TransitionFade::TransitionFade(float duration, Scene* scene, const Color3B& color)
    : TransitionScene(duration, scene), curtain_(LayerColor::create(Color4B(color, 0))) {
    addChild(curtain_);
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    const float half = getDuration() / 2;
    // For a duration of 1, the curtain turns opaque over 0.5 s, the scenes swap behind it, and it
    // clears over the next 0.5 s before done() is called.
    curtain_->setOpacity(0);
    curtain_->runAction(Sequence::create({
        FadeIn::create(half),
        CallFunc::create([this] { showingIn_ = true; }),
        FadeOut::create(half),
        CallFunc::create([this] { done(); }),
    }));
}

}  // namespace engine
