// A check box: a background and a cross shown when selected (each with a disabled picture). A
// tap toggles it; the listener hears the touch's "ended" first, then selected or unselected.
#pragma once

#include <functional>

#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class CheckBox : public Widget {
public:
    enum class EventType { Selected, Unselected };
    using EventListener = std::function<void(CheckBox* sender, EventType type)>;

    static CheckBox* create();
    CheckBox();
    ~CheckBox() override;

    bool loadTextureBackground(const PictureSource& source);
    bool loadTextureBackgroundSelected(const PictureSource& source);
    bool loadTextureFrontCross(const PictureSource& source);
    bool loadTextureBackgroundDisabled(const PictureSource& source);
    bool loadTextureFrontCrossDisabled(const PictureSource& source);

    // From code: no event.
    void setSelected(bool selected) { selected_ = selected; }
    bool isSelected() const { return selected_; }
    void addEventListener(EventListener listener) { eventListener_ = std::move(listener); }

    void touchEnded(const Vec2& worldPoint) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    bool load(NineSliceSprite*& skin, const PictureSource& source, bool adoptSize);

    NineSliceSprite* background_ = nullptr;
    NineSliceSprite* backgroundSelected_ = nullptr;
    NineSliceSprite* cross_ = nullptr;
    NineSliceSprite* backgroundDisabled_ = nullptr;
    NineSliceSprite* crossDisabled_ = nullptr;
    bool selected_ = false;
    EventListener eventListener_;
};

}  // namespace engine::ui
