// One line of text input over a nine-slice background, with its own touch priority. A tap on it
// gives it the keyboard focus (TextInput); typed text arrives on the main thread through
// TextInput, from the desktop's SDL text input or from a script.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/ui/NineSliceSprite.h"

union SDL_Event;

namespace engine {
class Label;
}

namespace engine::ui {

class EditBox : public Layer {
public:
    enum class EventType { EditingBegan, TextChanged, EditingEnded, Returned };
    using EventListener = std::function<void(EditBox* sender, EventType type)>;

    // Anchored at its centre, like the game places it.
    static EditBox* create(const Size& size, const PictureSource& background, const CapInsets& insets = {});
    EditBox(const Size& size, const PictureSource& background, const CapInsets& insets);
    ~EditBox() override;

    void setText(const std::string& utf8);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& utf8);
    void setFontName(const std::string& name);
    void setFontSize(float size);
    void setFontColor(const Color3B& color);
    // In characters (code points); 0 = no limit. Longer input is cut.
    void setMaxLength(int characters) { maxLength_ = characters; }
    int getMaxLength() const { return maxLength_; }
    void setEventListener(EventListener listener) { listener_ = std::move(listener); }

    bool hasFocus() const;
    // What TextInput delivers while this box has the focus.
    void insertText(const std::string& utf8);
    void deleteBackward();
    void returnPressed();
    void focusLost();

    bool onTouchBegan(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onExit() override;

private:
    bool contains(const Vec2& worldPoint) const;
    void refresh();
    void notify(EventType type);

    NineSliceSprite* background_;
    Label* label_;
    std::string text_;
    std::string placeHolder_;
    Color3B fontColor_ = Color3B::BLACK;
    int maxLength_ = 0;
    EventListener listener_;
};

// Where typed text goes: the focused edit box, if any. Main thread only.
class TextInput {
public:
    static TextInput& instance();

    EditBox* focused() const { return focused_; }
    // Moves the focus (the previous box hears "editing ended"); starts or stops the platform's
    // text input.
    void focus(EditBox* box);
    void clearFocus() { focus(nullptr); }

    // Platform and script entry points; ignored without a focused box.
    void insertText(const std::string& utf8);
    void deleteBackward();
    void returnPressed();
    // The desktop's keyboard: SDL text input, Backspace and Return go to the focused box. True when
    // the event was taken (only while a box has the focus).
    bool handleEvent(const SDL_Event& event);

    // A box going away: drops the focus without telling it.
    void forget(EditBox* box);

private:
    EditBox* focused_ = nullptr;  // not retained: a box leaving the scene drops the focus
};

}  // namespace engine::ui
