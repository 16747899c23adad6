/*
 * Keeps a whole percentage from 0 to 100 and draws it as a bar, a clipped progress picture and a
 * ball. Touches go through followFinger, which turns the finger's x into a percentage and tells
 * the listener only when it changed; setPercent stores a value without telling it. Pictures get
 * their sprite on first load, so a null one was not loaded.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ClippedDrawing.h"

namespace engine::ui {

Slider* Slider::create() {
    return createAutoreleased<Slider>();
}

Slider::Slider() {
    setTouchEnabled(true);
}

Slider::~Slider() {
    for (NineSliceSprite* skin : {bar_, progress_, ballNormal_, ballPressed_, ballDisabled_}) {
        if (skin != nullptr) skin->release();
    }
}

NineSliceSprite* Slider::makeSkin(NineSliceSprite*& skin) {
    if (skin == nullptr) {
        skin = createAutoreleased<NineSliceSprite>();
        skin->retain();
        skin->setNineSliceEnabled(false);
    }
    return skin;
}

bool Slider::loadBarTexture(const PictureSource& source) {
    const bool found = makeSkin(bar_)->setPicture(source, true);
    if (found) setContentSize(bar_->getOriginalSize());
    return found;
}

bool Slider::loadProgressBarTexture(const PictureSource& source) {
    return makeSkin(progress_)->setPicture(source);
}

bool Slider::loadSlidBallTextures(const PictureSource& normal, const PictureSource& pressed,
                                  const PictureSource& disabled) {
    const bool found = makeSkin(ballNormal_)->setPicture(normal);
    // An empty source leaves that ball as it was; draw falls back to the normal ball while no
    // other is loaded.
    if (!pressed.empty()) makeSkin(ballPressed_)->setPicture(pressed);
    if (!disabled.empty()) makeSkin(ballDisabled_)->setPicture(disabled);
    return found;
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
}

Vec2 Slider::ballPosition() const {
    return {getContentSize().width * static_cast<float>(percent_) / 100, getContentSize().height / 2};
}

bool Slider::hitTest(const Vec2& worldPoint) const {
    if (Widget::hitTest(worldPoint)) return true;
    // The ball may stick out of a thin bar.
    if (ballNormal_ == nullptr) return false;
    const Size ball = ballNormal_->getContentSize();
    const Vec2 c = ballPosition();
    // With a 200 x 10 bar at 50 percent, a 30 x 30 ball adds the box from x 85 to 115 and y -10 to
    // 20.
    return Rect(c.x - ball.width / 2, c.y - ball.height / 2, ball.width, ball.height)
        .containsPoint(convertToNodeSpace(worldPoint));
}

void Slider::followFinger(const Vec2& worldPoint) {
    const float width = getContentSize().width;
    if (width <= 0) return;
    // Width 300 and x 67 give 22.3, rounded to 22; x -12 gives -4, clamped to 0.
    const int percent =
        std::clamp(static_cast<int>(std::lround(convertToNodeSpace(worldPoint).x / width * 100)), 0, 100);
    if (percent == percent_) return;
    percent_ = percent;
    if (eventListener_) {
        // The listener may remove the slider or set another listener: the retain keeps the slider
        // alive during the call, and the copy keeps the running function alive.
        retain();
        EventListener listener = eventListener_;
        listener(this, EventType::PercentChanged);
        release();
    }
}

void Slider::touchBegan(const Vec2& worldPoint) {
    Widget::touchBegan(worldPoint);
    followFinger(worldPoint);
}

void Slider::touchMoved(const Vec2& worldPoint) {
    followFinger(worldPoint);
    Widget::touchMoved(worldPoint);
}

void Slider::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    drawSkin(bar_, renderer, nodeToWorld);
    if (progress_ != nullptr && percent_ > 0) {
        const Size s = getContentSize();
        // Cut, not squeezed: at 25 percent a slider 200 wide shows the left 50 of the progress
        // drawing.
        drawClipped(renderer, nodeToWorld, Rect(0, 0, s.width * static_cast<float>(percent_) / 100, s.height),
                    [&] { drawSkin(progress_, renderer, nodeToWorld); });
    }
    NineSliceSprite* ball = ballNormal_;
    if (!isBright() && ballDisabled_ != nullptr) ball = ballDisabled_;
    else if (isHighlighted() && ballPressed_ != nullptr) ball = ballPressed_;
    if (ball != nullptr) {
        ball->setAnchorPoint(Vec2(0.5f, 0.5f));
        // The ball is not a child of the slider, so it is placed anew at each draw and visited by
        // hand.
        ball->setPosition(ballPosition());
        ball->setOpacity(getOpacity());
        ball->visit(renderer, nodeToWorld);
    }
}

}  // namespace engine::ui
