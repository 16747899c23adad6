/*
 * Works out each edge from the director's visible origin and size on every call, so results follow
 * a change of resolution.
 */
#include "ui/VisibleRect.h"

#include "engine/scene/Director.h"

float visibleTop() {
    auto* director = engine::Director::getInstance();
    return director->getVisibleOrigin().y + director->getVisibleSize().height;
}

float visibleBottom() {
    return engine::Director::getInstance()->getVisibleOrigin().y;
}

float visibleLeft() {
    return engine::Director::getInstance()->getVisibleOrigin().x;
}

float visibleRight() {
    auto* director = engine::Director::getInstance();
    return director->getVisibleOrigin().x + director->getVisibleSize().width;
}

engine::Vec2 visibleCentre() {
    auto* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size size = director->getVisibleSize();
    // Cropping can move the origin off zero, so it is added: origin.x 50 and width 650 give 375.
    return {origin.x + size.width / 2, origin.y + size.height / 2};
}
