/*
 * Draws a background chosen by state and, when selected, a cross over it. The skins are created on
 * first load, retained here and released in the destructor. A touch that ends inside flips the
 * selection once the base class has handled the touch, and then calls the listener.
 */
#include "engine/ui/CheckBox.h"

namespace engine::ui {

CheckBox* CheckBox::create() {
    return createAutoreleased<CheckBox>();
}

CheckBox::CheckBox() {
    setTouchEnabled(true);
}

CheckBox::~CheckBox() {
    for (NineSliceSprite* skin : {background_, backgroundSelected_, cross_, backgroundDisabled_, crossDisabled_}) {
        if (skin != nullptr) skin->release();
    }
}

bool CheckBox::load(NineSliceSprite*& skin, const PictureSource& source, bool adoptSize) {
    if (skin == nullptr) {
        skin = createAutoreleased<NineSliceSprite>();
        skin->retain();
        skin->setNineSliceEnabled(false);
    }
    const bool found = skin->setPicture(source, true);
    // Only the background passes adoptSize, so a 60x60 cross leaves a 40x40 box at 40x40.
    if (found && adoptSize) setContentSize(skin->getOriginalSize());
    return found;
}

bool CheckBox::loadTextureBackground(const PictureSource& source) {
    return load(background_, source, true);
}

bool CheckBox::loadTextureBackgroundSelected(const PictureSource& source) {
    return load(backgroundSelected_, source, false);
}

bool CheckBox::loadTextureFrontCross(const PictureSource& source) {
    return load(cross_, source, false);
}

bool CheckBox::loadTextureBackgroundDisabled(const PictureSource& source) {
    return load(backgroundDisabled_, source, false);
}

bool CheckBox::loadTextureFrontCrossDisabled(const PictureSource& source) {
    return load(crossDisabled_, source, false);
}

void CheckBox::touchEnded(const Vec2& worldPoint) {
    const bool inside = hitTest(worldPoint);
    // Callbacks run below may drop the last outside reference to the box; this one keeps it alive
    // until the final release().
    retain();
    Widget::touchEnded(worldPoint);
    if (inside) {
        selected_ = !selected_;
        if (eventListener_) {
            // A copy runs, so a listener that replaces itself through addEventListener() does not
            // destroy the function being called.
            EventListener listener = eventListener_;
            listener(this, selected_ ? EventType::Selected : EventType::Unselected);
        }
    }
    release();
}

void CheckBox::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    NineSliceSprite* back = background_;
    if (!isBright() && backgroundDisabled_ != nullptr) back = backgroundDisabled_;
    else if (isHighlighted() && backgroundSelected_ != nullptr) back = backgroundSelected_;
    drawSkin(back, renderer, nodeToWorld);
    if (selected_) {
        drawSkin(!isBright() && crossDisabled_ != nullptr ? crossDisabled_ : cross_, renderer, nodeToWorld);
    }
}

}  // namespace engine::ui
