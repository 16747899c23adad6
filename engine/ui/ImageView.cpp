/*
 * Wraps a retained NineSliceSprite as a widget: loading hands it the picture, drawing passes it
 * on, and the widget takes the picture's own size only while nine-slicing is off and a picture was
 * found.
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

ImageView* ImageView::create() {
    return createAutoreleased<ImageView>();
}

ImageView* ImageView::create(const PictureSource& source) {
    ImageView* view = create();
    view->loadTexture(source);
    return view;
}

ImageView::ImageView() : skin_(createAutoreleased<NineSliceSprite>()) {
    skin_->retain();
    skin_->setNineSliceEnabled(false);
}

ImageView::~ImageView() {
    skin_->release();
}

bool ImageView::loadTexture(const PictureSource& source) {
    picture_ = source;
    const bool found = skin_->setPicture(source, true);
    if (found && !skin_->isNineSliceEnabled()) {
        setContentSize(skin_->getOriginalSize());
    }
    return found;
}

void ImageView::setScale9Enabled(bool enabled) {
    skin_->setNineSliceEnabled(enabled);
    // A placeholder reports 0 x 0 as its picture size, so the current size is kept for it.
    if (!enabled && !skin_->isPlaceholder()) {
        setContentSize(skin_->getOriginalSize());
    }
}

void ImageView::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    drawSkin(skin_, renderer, nodeToWorld);
}

}  // namespace engine::ui
