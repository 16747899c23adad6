/*
 * Shows a loading picture with a random tip, then builds the world map and fades over to it. init
 * only lays out the page and sets a timer; the map is created in start, with the city as the
 * fallback when MapLayer gives no scene.
 */
#include "app/LoadingLayer.h"

#include "city/MainScene.h"
#include "data/LocalLanguage.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Transition.h"
#include "map/MapLayer.h"
#include "ui/VisibleRect.h"

namespace {
constexpr float kDesignCentreX = 375;
}

LoadingLayer* LoadingLayer::create() {
    auto* layer = new LoadingLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

engine::Scene* LoadingLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

bool LoadingLayer::init() {
    engine::Sprite* picture = engine::Sprite::create("data/dabeijing/loading.jpg");
    // Anchored at its top centre, so the picture hangs from the visible top whatever the screen
    // height.
    picture->setAnchorPoint(engine::Vec2(0.5f, 1));
    picture->setPosition(kDesignCentreX, visibleTop());
    addChild(picture, -1);

    // With below(15) giving 0 to 14, the text ids run from 269 to 283.
    engine::Label* tip =
        engine::Label::create(localLanguage(kFirstTip + engine::Random::below(kTipCount)), "Helvetica", 30);
    tip->setPosition(kDesignCentreX, visibleBottom() + 140);
    addChild(tip, 1);

    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("ui/kuangti/jiazaizhong.png");
    mark->setPosition(kDesignCentreX, visibleBottom() + 100);
    addChild(mark, 1);

    // Deferred because init runs before this layer is in a scene. The 0.05 s, three frames at 60
    // per second, also leaves time to draw the page before the map is built.
    scheduleOnce([this](float) { start(); }, kStartDelay, "start");
    return true;
}

void LoadingLayer::start() {
    engine::Scene* map = MapLayer::scene();
    // Without a world map the party stays in the city.
    engine::Scene* next = map != nullptr ? map : MainScene::create();
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFadeSeconds, next));
}
