/*
 * Wraps a Label as a widget, once for system fonts and once for bitmap fonts. The label is not
 * added as a child: the wrapper retains it, draws it through drawLabel() and copies its size to
 * the widget through fitSize() when text, font or area change. Text has its label from
 * construction on, whereas TextBMFont gets one when setFntFile() finds the file.
 */
#include "engine/ui/Text.h"

#include "engine/io/FileService.h"

namespace engine::ui {
namespace {

// Colour and opacity are copied at each draw, so changes to the widget need no forwarding. The
// zero anchor and position put the label's corner on the widget's origin.
void drawLabel(Label* label, const Widget& owner, Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (label == nullptr) return;
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(Vec2::ZERO);
    label->setColor(owner.getColor());
    label->setOpacity(owner.getOpacity());
    label->visit(renderer, nodeToWorld);
}

}  // namespace

Text* Text::create() {
    return createAutoreleased<Text>();
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    Text* t = create();
    t->setFontName(fontName);
    t->setFontSize(fontSize);
    t->setString(text);
    return t;
}

Text::Text() : label_(Label::create("", "", 20)) {
    label_->retain();
    fitSize();
}

Text::~Text() {
    label_->release();
}

// Hit testing and the anchor use the content size, so setters that can change the label's extent
// end here.
void Text::fitSize() {
    setContentSize(label_->getContentSize());
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    fitSize();
}

void Text::setFontName(const std::string& name) {
    label_->setSystemFontName(name);
    fitSize();
}

void Text::setFontSize(float size) {
    label_->setSystemFontSize(size);
    fitSize();
}

void Text::setTextAreaSize(const Size& size) {
    label_->setDimensions(size);
    fitSize();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    label_->setHorizontalAlignment(alignment);
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    label_->setVerticalAlignment(alignment);
}

void Text::enableOutline(const Color4B& color, int width) {
    label_->enableOutline(color, width);
}

void Text::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    drawLabel(label_, *this, renderer, nodeToWorld);
}

TextBMFont* TextBMFont::create() {
    return createAutoreleased<TextBMFont>();
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fntFile) {
    TextBMFont* t = create();
    t->setFntFile(fntFile);
    t->setString(text);
    return t;
}

TextBMFont::TextBMFont() = default;

TextBMFont::~TextBMFont() {
    if (label_ != nullptr) label_->release();
}

// The old label goes first, so a file that does not exist leaves no label and a size of zero.
bool TextBMFont::setFntFile(const std::string& fntFile) {
    if (label_ != nullptr) {
        label_->release();
        label_ = nullptr;
    }
    fntFile_ = fntFile;
    if (!FileService::instance().exists(fntFile)) {
        fitSize();
        return false;
    }
    // Text set before the font was kept in text_ and is laid out now, so the two setters work in
    // either order.
    label_ = Label::createWithBMFont(fntFile, text_);
    label_->retain();
    fitSize();
    // Also false when the file exists but did not give a bitmap font.
    return label_->isBitmapFont();
}

void TextBMFont::setString(const std::string& text) {
    text_ = text;
    if (label_ != nullptr) label_->setString(text);
    fitSize();
}

void TextBMFont::fitSize() {
    setContentSize(label_ != nullptr ? label_->getContentSize() : Size::ZERO);
}

void TextBMFont::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    drawLabel(label_, *this, renderer, nodeToWorld);
}

}  // namespace engine::ui
