// A bar picture shown up to a percentage of its width, filling from the left or the right.
#pragma once

#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class LoadingBar : public Widget {
public:
    enum class Direction { LeftToRight, RightToLeft };

    static LoadingBar* create();
    static LoadingBar* create(const PictureSource& source, float percent = 0);
    LoadingBar();
    ~LoadingBar() override;

    bool loadTexture(const PictureSource& source);
    bool isPlaceholder() const { return bar_->isPlaceholder(); }
    void setScale9Enabled(bool enabled) { bar_->setNineSliceEnabled(enabled); }
    void setCapInsets(const CapInsets& insets) { bar_->setCapInsets(insets); }

    // Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }

    // The filled part of the content box.
    Rect filledRect() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    NineSliceSprite* bar_;
    float percent_ = 0;
    Direction direction_ = Direction::LeftToRight;
};

}  // namespace engine::ui
