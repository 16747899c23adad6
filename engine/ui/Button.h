// A button: normal, pressed and disabled pictures (files or atlas frames) and a title. The
// pressed picture shows while the finger is on it; the disabled one while it is not bright
// (without one, the normal picture is greyed). Touch is enabled at creation.
#pragma once

#include <string>

#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

class Button : public Widget {
public:
    static Button* create();
    static Button* create(const PictureSource& normal, const PictureSource& pressed = {},
                          const PictureSource& disabled = {});
    Button();
    ~Button() override;

    // Each returns false when the picture does not exist (a placeholder is shown for normal).
    bool loadTextureNormal(const PictureSource& source);
    bool loadTexturePressed(const PictureSource& source);
    bool loadTextureDisabled(const PictureSource& source);
    bool loadTextureNormal(const std::string& name, PictureSource::Kind kind = PictureSource::Kind::File) {
        return loadTextureNormal(PictureSource{kind, name});
    }

    // Nine-sliced pictures stretch to the button's size; otherwise the button takes the normal
    // picture's size.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const CapInsets& insets);

    void setTitleText(const std::string& text);
    std::string getTitleText() const;
    void setTitleColor(const Color3B& color);
    void setTitleFontSize(float size);
    void setTitleFontName(const std::string& name);
    // The title label, created on first use.
    Label* getTitleRenderer();

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

protected:
    void onContentSizeChanged() override;

private:
    NineSliceSprite* currentSkin() const;
    bool load(NineSliceSprite*& skin, const PictureSource& source, bool adoptSize);

    NineSliceSprite* normal_ = nullptr;
    NineSliceSprite* pressed_ = nullptr;
    NineSliceSprite* disabled_ = nullptr;
    bool scale9_ = false;
    CapInsets insets_;
    Label* title_ = nullptr;  // a child, centred
};

}  // namespace engine::ui
