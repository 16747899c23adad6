// Text: a system font (TrueType through the font map) or a bitmap font (.fnt). Default anchor
// (0.5, 0.5). The content size is known as soon as the text is set, with or without drawing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class BitmapFont;
class Texture2D;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

class Label : public Node {
public:
    // `dimensions` (0, 0): one line per "\n", as wide as the text. With a width, lines wrap inside
    // it; a height of 0 grows with the text, otherwise the box is that tall and the text is
    // aligned in it.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::Left,
                                       TextVAlignment vAlignment = TextVAlignment::Top);
    // One line per "\n": createWithSystemFont without a box.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize);
    // A font that cannot be loaded logs and gives an empty label.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::Left);
    Label();
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    void setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return fontName_; }
    void setSystemFontSize(float fontSize);
    float getSystemFontSize() const { return fontSize_; }
    bool isBitmapFont() const { return bitmap_; }

    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }

    // A stroke around system-font glyphs, drawn below the text in its own colour.
    void enableOutline(const Color4B& color, int width = 1);
    void disableOutline();
    int getOutlineWidth() const { return outlineWidth_; }

    // The text after wrapping, one entry per line.
    const std::vector<std::string>& getLines() const { return lines_; }

    std::optional<std::string> getDisplayedText() const override { return text_; }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    struct GlyphQuad {
        Rect rect;  // node space
        Rect uv;
        int page;
    };

    void layout();
    void layoutSystemFont();
    void layoutBitmapFont();
    // Splits the text into wrapped lines (lines_, lineWidths_) and returns the label's box.
    Size breakLines(const std::function<float(const std::string&)>& measure);
    float textHeight() const { return lineHeight_ * static_cast<float>(lines_.size()); }
    void renderTextures();
    void dropTextures();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    bool bitmap_ = false;
    std::shared_ptr<BitmapFont> bitmapFont_;  // null when the .fnt could not be loaded
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::Left;
    TextVAlignment vAlignment_ = TextVAlignment::Top;
    int outlineWidth_ = 0;
    Color4B outlineColor_ = Color4B::BLACK;

    std::vector<std::string> lines_;
    std::vector<float> lineWidths_;
    float lineHeight_ = 0;
    std::vector<GlyphQuad> glyphs_;

    bool texturesDirty_ = true;
    Texture2D* fillTexture_ = nullptr;
    Texture2D* strokeTexture_ = nullptr;
};

}  // namespace engine
