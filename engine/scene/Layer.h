// A node that can take touches: a targeted handler with a priority and swallowing, registered
// while the layer is running and touch is enabled.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node, public TouchDelegate {
public:
    static Layer* create();
    Layer();
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    // Lower numbers see touches first. Default 0.
    void setTouchPriority(int priority);
    int getTouchPriority() const { return touchPriority_; }
    // A claimed touch is hidden from later handlers. Default true.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    // Default: claims nothing.
    bool onTouchBegan(Touch* touch) override;

    void onEnter() override;
    void onExit() override;

private:
    void registerTouch();
    void unregisterTouch();

    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool swallowsTouches_ = true;
    bool registered_ = false;
};

// A layer filled with one colour; its opacity is the colour's alpha. Default size: the design
// resolution.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    LayerColor();

    void setColor4B(const Color4B& color);
    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

}  // namespace engine
