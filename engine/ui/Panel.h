// A container widget with an optional background (a colour with its opacity, or a picture)
// that can clip its children to its box. Anchored at its bottom-left corner.
#pragma once

#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Panel : public Widget {
public:
    static Panel* create();
    Panel();
    ~Panel() override;

    void setBackGroundColor(const Color3B& color);
    void setBackGroundColorOpacity(uint8_t opacity);
    // Removes the colour.
    void clearBackGroundColor() { hasColor_ = false; }
    bool setBackGroundImage(const PictureSource& source);
    bool isBackGroundImagePlaceholder() const { return image_ != nullptr && image_->isPlaceholder(); }
    void setBackGroundImageScale9Enabled(bool enabled);
    void setBackGroundImageCapInsets(const CapInsets& insets);

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const override { return clipping_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    bool hasColor_ = false;
    Color3B backgroundColor_;
    uint8_t backgroundOpacity_ = 255;
    NineSliceSprite* image_ = nullptr;
    bool clipping_ = false;
};

}  // namespace engine::ui
