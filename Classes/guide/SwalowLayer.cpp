/*
 * Builds the touch-blocking layer with its size, priority and swallowing set before touch is
 * enabled; it is returned autoreleased, so it lasts only if a parent takes it.
 */
#include "guide/SwalowLayer.h"

#include "guide/GuideGeometry.h"

SwalowLayer* SwalowLayer::create(const engine::Color4B& color) {
    auto* layer = new SwalowLayer();
    layer->setColor4B(color);
    layer->changeWidthAndHeight(guide_geometry::kScreenWidth, guide_geometry::kScreenHeight);
    layer->setTouchPriority(kTouchPriority);
    layer->setSwallowsTouches(true);
    layer->setTouchEnabled(true);
    layer->autorelease();
    return layer;
}

bool SwalowLayer::onTouchBegan(engine::Touch* touch) {
    (void)touch;
    // Claiming the touch is what lets swallowing stop it here.
    return true;
}
