// SDL events as the game sees them: touches in design units, the back key, background and
// foreground. The mouse is one finger (id 0); with Ctrl held when the button goes down, a second
// finger (id 1) mirrors it through the window centre, so dragging pinches. Keyboard text goes to
// the focused edit box (ui::TextInput) before anything else sees the event.
#pragma once

#include <functional>

#include "engine/base/Geometry.h"

union SDL_Event;

namespace engine {

class SdlInput {
public:
    struct Handlers {
        std::function<void()> backKey;
        std::function<void()> background;
        std::function<void()> foreground;
        std::function<void()> quit;
        // The window's drawable size changed (pixels).
        std::function<void(int, int)> resized;
    };

    explicit SdlInput(Handlers handlers) : handlers_(std::move(handlers)) {}

    // Touches are posted to the main-thread queue (delivered at the start of the next frame);
    // the other events call their handler at once.
    void handle(const SDL_Event& event);

private:
    void touch(int phase, int id, const Vec2& framePoint);
    Vec2 mirrored(const Vec2& framePoint) const;
    void enterBackground();
    void enterForeground();

    Handlers handlers_;
    bool mouseDown_ = false;
    bool pinching_ = false;
    bool inBackground_ = false;
};

}  // namespace engine
