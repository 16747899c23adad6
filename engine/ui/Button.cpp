/*
 * Draws one skin at a time, normal, pressed or disabled, at the widget's content size, with the
 * title label as a child above it. A skin is made on its first load, held by a reference until the
 * destructor and never added as a child, so draw() has to pass it size, colour and opacity itself.
 * Slicing and insets are stored here as well as pushed to existing skins, so they can be set
 * before or after the pictures.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Label.h"

namespace engine::ui {
namespace {

const Color3B kGreyed{128, 128, 128};

}  // namespace

Button* Button::create() {
    return createAutoreleased<Button>();
}

Button* Button::create(const PictureSource& normal, const PictureSource& pressed, const PictureSource& disabled) {
    Button* button = create();
    button->loadTextureNormal(normal);
    // An empty pressed or disabled source is skipped, which leaves that skin null for
    // currentSkin() to pass over.
    if (!pressed.empty()) button->loadTexturePressed(pressed);
    if (!disabled.empty()) button->loadTextureDisabled(disabled);
    return button;
}

Button::Button() {
    setTouchEnabled(true);
}

Button::~Button() {
    for (NineSliceSprite* skin : {normal_, pressed_, disabled_}) {
        if (skin != nullptr) skin->release();
    }
}

bool Button::load(NineSliceSprite*& skin, const PictureSource& source, bool adoptSize) {
    if (skin == nullptr) {
        skin = createAutoreleased<NineSliceSprite>();
        // No parent holds the skin, so without this reference the autorelease pool would drop the
        // last one.
        skin->retain();
    }
    skin->setNineSliceEnabled(scale9_);
    skin->setCapInsets(insets_);
    const bool found = skin->setPicture(source, true);
    // Only the normal picture sets the button's size: a 120x40 normal picture makes it 120x40, and
    // a 130x44 pressed one leaves that alone.
    if (found && adoptSize && !scale9_) {
        setContentSize(skin->getOriginalSize());
    }
    return found;
}

bool Button::loadTextureNormal(const PictureSource& source) {
    return load(normal_, source, true);
}

bool Button::loadTexturePressed(const PictureSource& source) {
    return load(pressed_, source, false);
}

bool Button::loadTextureDisabled(const PictureSource& source) {
    return load(disabled_, source, false);
}

void Button::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    for (NineSliceSprite* skin : {normal_, pressed_, disabled_}) {
        if (skin != nullptr) skin->setNineSliceEnabled(enabled);
    }
    if (!enabled && normal_ != nullptr && !normal_->isPlaceholder()) {
        setContentSize(normal_->getOriginalSize());
    }
}

void Button::setCapInsets(const CapInsets& insets) {
    insets_ = insets;
    for (NineSliceSprite* skin : {normal_, pressed_, disabled_}) {
        if (skin != nullptr) skin->setCapInsets(insets);
    }
}

// Disabled wins over pressed. Placeholders are passed over, so a picture that was not found falls
// back to the next choice. The result can be null while normal_ was never loaded.
NineSliceSprite* Button::currentSkin() const {
    if (!isBright() && disabled_ != nullptr && !disabled_->isPlaceholder()) return disabled_;
    if (isHighlighted() && pressed_ != nullptr && !pressed_->isPlaceholder()) return pressed_;
    return normal_;
}

void Button::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    NineSliceSprite* skin = currentSkin();
    if (skin == nullptr) return;
    // A disabled picture already shows the state, so only a substitute for it, normal or pressed,
    // is greyed.
    const bool greyed = !isBright() && skin != disabled_;
    const Color3B own = getColor();
    skin->setAnchorPoint(Vec2::ZERO);
    skin->setPosition(Vec2::ZERO);
    if (skin->getContentSize() != getContentSize()) skin->setContentSize(getContentSize());
    skin->setColor(greyed ? kGreyed : own);
    skin->setOpacity(getOpacity());
    skin->visit(renderer, nodeToWorld);
}

Label* Button::getTitleRenderer() {
    if (title_ == nullptr) {
        title_ = Label::create("", "", 20);
        title_->setAnchorPoint(Vec2(0.5f, 0.5f));
        title_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        addChild(title_, 1);
    }
    return title_;
}

void Button::onContentSizeChanged() {
    // The label may not exist yet; when it does, a 200x60 button puts it back at (100, 30).
    if (title_ != nullptr) {
        title_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    }
}

void Button::setTitleText(const std::string& text) {
    getTitleRenderer()->setString(text);
}

std::string Button::getTitleText() const {
    return title_ != nullptr ? title_->getString() : std::string();
}

void Button::setTitleColor(const Color3B& color) {
    getTitleRenderer()->setColor(color);
}

void Button::setTitleFontSize(float size) {
    getTitleRenderer()->setSystemFontSize(size);
}

void Button::setTitleFontName(const std::string& name) {
    getTitleRenderer()->setSystemFontName(name);
}

}  // namespace engine::ui
