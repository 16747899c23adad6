// A text label widget in a system font. Its size is the size of the laid-out text (or the text
// area, when one is set), known as soon as the text is set. The widget's colour is the text's.
#pragma once

#include <string>

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    Text();
    ~Text() override;

    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return label_->getSystemFontName(); }
    void setFontSize(float size);
    float getFontSize() const { return label_->getSystemFontSize(); }
    void setTextColor(const Color3B& color) { setColor(color); }
    // (0, 0): as large as the text. A width wraps lines; a height of 0 grows with the text.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return label_->getDimensions(); }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment);
    void enableOutline(const Color4B& color, int width = 1);

    Label* getRenderer() const { return label_; }
    std::optional<std::string> getDisplayedText() const override { return label_->getString(); }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void fitSize();

    Label* label_;
};

// A label in a bitmap font (.fnt), for display.
class TextBMFont : public Widget {
public:
    static TextBMFont* create();
    static TextBMFont* create(const std::string& text, const std::string& fntFile);
    TextBMFont();
    ~TextBMFont() override;

    // false when the font cannot be loaded (nothing is drawn).
    bool setFntFile(const std::string& fntFile);
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    std::optional<std::string> getDisplayedText() const override { return text_; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void fitSize();

    Label* label_ = nullptr;
    std::string fntFile_;
    std::string text_;
};

}  // namespace engine::ui
