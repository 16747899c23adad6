// A picture (file or atlas frame). Without nine-slicing it takes the picture's size; with it the
// picture stretches to whatever size is set, corners kept.
#pragma once

#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const PictureSource& source);
    ImageView();
    ~ImageView() override;

    // false (a placeholder is drawn at the current size) when the picture does not exist.
    bool loadTexture(const PictureSource& source);
    bool loadTexture(const std::string& name, PictureSource::Kind kind = PictureSource::Kind::File) {
        return loadTexture(PictureSource{kind, name});
    }
    bool isPlaceholder() const { return skin_->isPlaceholder(); }
    // The picture last asked for (found or not).
    const PictureSource& getPicture() const { return picture_; }
    // The atlas frame or picture shown; nullptr for a placeholder.
    SpriteFrame* getSpriteFrame() const { return skin_->getSpriteFrame(); }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return skin_->isNineSliceEnabled(); }
    void setCapInsets(const CapInsets& insets) { skin_->setCapInsets(insets); }
    void setFlippedX(bool flipped) { skin_->setFlippedX(flipped); }
    void setFlippedY(bool flipped) { skin_->setFlippedY(flipped); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    NineSliceSprite* skin_;
    PictureSource picture_;
};

}  // namespace engine::ui
