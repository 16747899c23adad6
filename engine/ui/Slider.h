// A horizontal slider: a bar, a progress picture over it up to the percentage, and a ball the
// finger drags. Touch is enabled at creation; the percentage follows the finger from the press.
#pragma once

#include <functional>

#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Slider : public Widget {
public:
    enum class EventType { PercentChanged };
    using EventListener = std::function<void(Slider* sender, EventType type)>;

    static Slider* create();
    Slider();
    ~Slider() override;

    bool loadBarTexture(const PictureSource& source);
    bool loadProgressBarTexture(const PictureSource& source);
    bool loadSlidBallTextures(const PictureSource& normal, const PictureSource& pressed = {},
                              const PictureSource& disabled = {});

    // Clamped to 0..100.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    // Told when a drag changes the percentage (not when set from code).
    void addEventListener(EventListener listener) { eventListener_ = std::move(listener); }

    // The ball's centre in the slider's space.
    Vec2 ballPosition() const;

    void touchBegan(const Vec2& worldPoint) override;
    void touchMoved(const Vec2& worldPoint) override;
    bool hitTest(const Vec2& worldPoint) const override;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void followFinger(const Vec2& worldPoint);
    static NineSliceSprite* makeSkin(NineSliceSprite*& skin);

    NineSliceSprite* bar_ = nullptr;
    NineSliceSprite* progress_ = nullptr;
    NineSliceSprite* ballNormal_ = nullptr;
    NineSliceSprite* ballPressed_ = nullptr;
    NineSliceSprite* ballDisabled_ = nullptr;
    int percent_ = 0;
    EventListener eventListener_;
};

}  // namespace engine::ui
