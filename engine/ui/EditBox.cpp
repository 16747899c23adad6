/*
 * A text field node and the shared object that feeds it typing. TextInput holds the one focused
 * box: handleEvent turns SDL events into edits, which are reported to observeInput and then passed
 * to that box. The box changes text_, refreshes its label and notifies its listener. A tap that
 * ends inside takes the focus; return, leaving the scene or another box taking it ends it.
 * TextInput does not keep the box alive, so the destructor must call forget.
 */
#include "engine/ui/EditBox.h"

#include <SDL.h>

#include "engine/input/InputObserver.h"
#include "engine/input/Touch.h"
#include "engine/scene/Label.h"

namespace engine::ui {
namespace {

constexpr float kTextMargin = 8;
const Color3B kPlaceHolderColor{128, 128, 128};

// Byte length of the first `characters` code points of valid UTF-8 (all of it when shorter).
size_t prefixBytes(const std::string& text, size_t characters) {
    size_t i = 0;
    for (size_t n = 0; i < text.size() && n < characters; ++n) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xC3 in "é" is below 0xE0, so 2 bytes. "aéb" cut to 2
        // characters is 1 + 2 = 3 bytes.
        i += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    // A sequence cut off at the end would step past the text; the cap keeps the result a valid
    // length.
    return std::min(i, text.size());
}

// Start of the last code point.
size_t lastCharacterStart(const std::string& text) {
    size_t i = text.size();
    while (i > 0) {
        --i;
        // Continuation bytes have the form 10xxxxxx, so the walk back stops at the first byte that
        // is not one: index 1 in "aé". Empty text gives 0.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) break;
    }
    return i;
}

}  // namespace

EditBox* EditBox::create(const Size& size, const PictureSource& background, const CapInsets& insets) {
    return createAutoreleased<EditBox>(size, background, insets);
}

EditBox::EditBox(const Size& size, const PictureSource& background, const CapInsets& insets)
    : background_(NineSliceSprite::create(background, insets)), label_(Label::create("", "", 24)) {
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    background_->setNineSliceEnabled(true);
    background_->setAnchorPoint(Vec2::ZERO);
    background_->setContentSize(size);
    addChild(background_, -1);
    label_->setAnchorPoint(Vec2(0, 0.5f));
    label_->setPosition(kTextMargin, size.height / 2);
    addChild(label_);
    setTouchEnabled(true);
    refresh();
}

EditBox::~EditBox() {
    TextInput::instance().forget(this);
}

// The label shows either the text or the placeholder, so this must run after a change to text_,
// placeHolder_ or fontColor_.
void EditBox::refresh() {
    const bool empty = text_.empty();
    label_->setString(empty ? placeHolder_ : text_);
    label_->setColor(empty ? kPlaceHolderColor : fontColor_);
}

void EditBox::notify(EventType type) {
    if (listener_) {
        // The listener may release this box or replace listener_; the retain and the local copy
        // keep both alive during the call. The box may be gone after release(), so callers touch
        // no members after notify.
        retain();
        EventListener listener = listener_;
        listener(this, type);
        release();
    }
}

void EditBox::setText(const std::string& utf8) {
    // maxLength_ counts code points, not bytes, and 0 or less means no limit. Setting text from
    // code sends no event.
    text_ = maxLength_ > 0 ? utf8.substr(0, prefixBytes(utf8, static_cast<size_t>(maxLength_))) : utf8;
    refresh();
}

void EditBox::setPlaceHolder(const std::string& utf8) {
    placeHolder_ = utf8;
    refresh();
}

void EditBox::setFontName(const std::string& name) {
    label_->setSystemFontName(name);
}

void EditBox::setFontSize(float size) {
    label_->setSystemFontSize(size);
}

void EditBox::setFontColor(const Color3B& color) {
    fontColor_ = color;
    refresh();
}

bool EditBox::hasFocus() const {
    return TextInput::instance().focused() == this;
}

void EditBox::insertText(const std::string& utf8) {
    // Text over the limit is cut: with a limit of 5, "abcd" plus "xyz" becomes "abcdx". A full box
    // stays unchanged and sends no event.
    const std::string before = text_;
    setText(text_ + utf8);
    if (text_ != before) notify(EventType::TextChanged);
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    text_.erase(lastCharacterStart(text_));
    refresh();
    notify(EventType::TextChanged);
}

void EditBox::returnPressed() {
    // Returned goes out before the focus is dropped.
    notify(EventType::Returned);
    TextInput::instance().clearFocus();
}

void EditBox::focusLost() {
    notify(EventType::EditingEnded);
}

bool EditBox::contains(const Vec2& worldPoint) const {
    // One hidden ancestor hides the box, so the whole parent chain is checked.
    for (const Node* n = this; n != nullptr; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

bool EditBox::onTouchBegan(Touch* touch) {
    return contains(touch->getLocation());
}

void EditBox::onTouchEnded(Touch* touch) {
    // Lifting the finger outside cancels the tap, and a box that already has the focus does not
    // announce EditingBegan again.
    if (contains(touch->getLocation()) && !hasFocus()) {
        TextInput::instance().focus(this);
        notify(EventType::EditingBegan);
    }
}

void EditBox::onExit() {
    // Otherwise a box outside the scene would go on receiving what is typed.
    if (hasFocus()) TextInput::instance().clearFocus();
    Layer::onExit();
}

TextInput& TextInput::instance() {
    static TextInput input;
    return input;
}

void TextInput::focus(EditBox* box) {
    if (box == focused_) return;
    EditBox* previous = focused_;
    // Set before focusLost, whose listener may ask for the focus or move it. For the same reason
    // the SDL step below reads focused_ again instead of `box`.
    focused_ = box;
    if (previous != nullptr) previous->focusLost();
    // SDL's text input belongs to its video subsystem; without that, only the focus changes.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        if (focused_ != nullptr) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
}

// Called from the destructor, so unlike focus it sends the box no event.
void TextInput::forget(EditBox* box) {
    if (focused_ == box) {
        focused_ = nullptr;
        if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_StopTextInput();
    }
}

void TextInput::insertText(const std::string& utf8) {
    // Observers hear the input before the box changes, and also when no box has the focus.
    observeInput({InputEvent::Kind::Text, 0, {}, utf8});
    if (focused_ != nullptr) focused_->insertText(utf8);
}

void TextInput::deleteBackward() {
    observeInput({InputEvent::Kind::DeleteBackward, 0, {}, {}});
    if (focused_ != nullptr) focused_->deleteBackward();
}

void TextInput::returnPressed() {
    observeInput({InputEvent::Kind::Return, 0, {}, {}});
    if (focused_ != nullptr) focused_->returnPressed();
}

bool TextInput::handleEvent(const SDL_Event& event) {
    // Without a focused box nothing is consumed, and false leaves the event to other handlers.
    if (focused_ == nullptr) return false;
    if (event.type == SDL_TEXTINPUT) {
        insertText(event.text.text);
        return true;
    }
    if (event.type == SDL_KEYDOWN) {
        switch (event.key.keysym.sym) {
            // SDL repeats SDL_KEYDOWN while a key is held, so holding backspace keeps deleting.
            case SDLK_BACKSPACE: deleteBackward(); return true;
            case SDLK_RETURN:
            case SDLK_KP_ENTER: returnPressed(); return true;
            default: return false;
        }
    }
    return false;
}

}  // namespace engine::ui
