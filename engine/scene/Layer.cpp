/*
 * Connects nodes to touch input and draws plain coloured rectangles. A layer's touch settings are
 * stored at any time but reach the touch dispatcher only while it is registered, which needs touch
 * to be enabled and the layer to be running. Entering, leaving and switching touch on or off all
 * go through one register and unregister pair, guarded by a shared flag. The coloured layer keeps
 * its fill in the node's own colour and opacity and reads both when drawing.
 */
#include "engine/scene/Layer.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

TouchDispatcher& dispatcher() {
    return *Director::getInstance()->getTouchDispatcher();
}

}  // namespace

Layer* Layer::create() {
    return createAutoreleased<Layer>();
}

Layer::Layer() {
    setContentSize(Director::getInstance()->getWinSize());
}

Layer::~Layer() {
    // Registration retains the layer, so it is not registered here; pending adds may remain.
    if (registered_) dispatcher().removeHandler(this);
}

// Before the layer runs, enabling only records the wish, and onEnter registers it later. Disabling
// takes effect at once.
void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    if (enabled && isRunning()) {
        registerTouch();
    } else if (!enabled) {
        unregisterTouch();
    }
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    // Passed on at once when registered; otherwise registerTouch hands over the stored value.
    if (registered_) dispatcher().setPriority(this, priority);
}

void Layer::setSwallowsTouches(bool swallows) {
    swallowsTouches_ = swallows;
    if (registered_) dispatcher().setSwallowsTouches(this, swallows);
}

bool Layer::onTouchBegan(Touch* touch) {
    (void)touch;
    return false;
}

void Layer::onEnter() {
    Node::onEnter();
    if (touchEnabled_) registerTouch();
}

void Layer::onExit() {
    // Mirrors onEnter in reverse: touches stop before the node leaves.
    unregisterTouch();
    Node::onExit();
}

void Layer::registerTouch() {
    // The flag keeps calls paired, so the handler is not added twice when touch is enabled in
    // different ways.
    if (registered_) return;
    registered_ = true;
    dispatcher().addHandler(this, this, touchPriority_, swallowsTouches_);
}

void Layer::unregisterTouch() {
    if (!registered_) return;
    registered_ = false;
    dispatcher().removeHandler(this);
}

// --- LayerColor ------------------------------------------------------------------------------

LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    LayerColor* layer = create();
    layer->setColor4B(color);
    return layer;
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* layer = create(color);
    layer->setContentSize(Size(width, height));
    return layer;
}

LayerColor::LayerColor() = default;

// The alpha becomes the node's opacity, so a later setOpacity replaces it.
void LayerColor::setColor4B(const Color4B& color) {
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
}

void LayerColor::changeWidth(float width) {
    setContentSize(Size(width, getContentSize().height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    if (getOpacity() == 0 || size.width <= 0 || size.height <= 0) return;
    // Corners run from the bottom left through bottom right and top right to top left, transformed
    // one by one so rotation and skew are kept.
    const Vec2 corners[4] = {nodeToWorld.apply(Vec2(0, 0)), nodeToWorld.apply(Vec2(size.width, 0)),
                             nodeToWorld.apply(Vec2(size.width, size.height)), nodeToWorld.apply(Vec2(0, size.height))};
    renderer.drawSolidQuad(corners, Color4B(getColor(), getOpacity()));
}

}  // namespace engine
