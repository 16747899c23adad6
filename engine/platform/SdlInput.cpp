/*
 * Turns one SDL event at a time into either a touch queued for the main thread or a direct handler
 * call. The text input is asked first, and only an event it declines reaches the switch on the
 * event type. Mouse state carries over between events: a press sets it, motion and release read
 * it, and release clears it. Minimise, restore and the app lifecycle events share one flag, so
 * each change of state is reported once.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"

namespace engine {
namespace {

// touch() takes the phase as a plain int, because this enum is local to the file and the header
// cannot name it.
enum Phase { kBegan, kMoved, kEnded, kCancelled };

// Finger ids of SDL touch devices start above the mouse's two.
constexpr int kFingerIdBase = 16;

}  // namespace

// The point is converted at once, with the scaling in force when the event came, while the
// dispatcher is looked up only when the task runs. The task holds copies and not `this`, so it
// does not depend on this object still existing.
void SdlInput::touch(int phase, int id, const Vec2& framePoint) {
    const Vec2 point = Director::getInstance()->convertFrameToDesign(framePoint);
    MainThreadQueue::post([phase, id, point] {
        TouchDispatcher* dispatcher = Director::getInstance()->getTouchDispatcher();
        switch (phase) {
            case kBegan: dispatcher->touchBegan(id, point); break;
            case kMoved: dispatcher->touchMoved(id, point); break;
            case kEnded: dispatcher->touchEnded(id, point); break;
            default: dispatcher->touchCancelled(id, point); break;
        }
    });
}

void SdlInput::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    // Calling an empty std::function throws, so every handler is tested first and an unset one
    // means the event is ignored.
    if (handlers_.background) handlers_.background();
}

void SdlInput::enterForeground() {
    // A restore from maximised is no return from the background.
    if (!inBackground_) return;
    inBackground_ = false;
    if (handlers_.foreground) handlers_.foreground();
}

// In an 800 x 600 frame the point (300, 200) gives (500, 400), and the centre (400, 300) gives
// itself.
Vec2 SdlInput::mirrored(const Vec2& framePoint) const {
    const Size& frame = Director::getInstance()->getFrameSize();
    return Vec2(frame.width - framePoint.x, frame.height - framePoint.y);
}

void SdlInput::handle(const SDL_Event& event) {
    // Typed text, Backspace and Return belong to the focused edit box, if there is one.
    if (ui::TextInput::instance().handleEvent(event)) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            // SDL also makes mouse events out of touches, marked SDL_TOUCH_MOUSEID. Taking them
            // would deliver one finger twice, once here as id 0 and once through the finger
            // events.
            if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) return;
            const Vec2 p(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            mouseDown_ = true;
            // Ctrl is read only at the press. Letting go of it during the drag changes nothing, so
            // a second finger that began also gets its end.
            pinching_ = (SDL_GetModState() & KMOD_CTRL) != 0;
            touch(kBegan, 0, p);
            if (pinching_) touch(kBegan, 1, mirrored(p));
            return;
        }
        case SDL_MOUSEMOTION: {
            if (!mouseDown_ || event.motion.which == SDL_TOUCH_MOUSEID) return;
            const Vec2 p(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            touch(kMoved, 0, p);
            if (pinching_) touch(kMoved, 1, mirrored(p));
            return;
        }
        case SDL_MOUSEBUTTONUP: {
            // A release without a press recorded here has no finger to end.
            if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_ || event.button.which == SDL_TOUCH_MOUSEID)
                return;
            const Vec2 p(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            touch(kEnded, 0, p);
            if (pinching_) touch(kEnded, 1, mirrored(p));
            mouseDown_ = false;
            pinching_ = false;
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Size& frame = Director::getInstance()->getFrameSize();
            // SDL gives finger positions as fractions of the window: 0.5 in a frame 800 wide is
            // 400.
            const Vec2 p(event.tfinger.x * frame.width, event.tfinger.y * frame.height);
            // The mask keeps the id between 16 and 65551, clear of the mouse's 0 and 1. SDL finger
            // 3 becomes 19.
            const int id = kFingerIdBase + static_cast<int>(event.tfinger.fingerId & 0xFFFF);
            const int phase = event.type == SDL_FINGERDOWN ? kBegan : event.type == SDL_FINGERUP ? kEnded : kMoved;
            touch(phase, id, p);
            return;
        }
        case SDL_KEYDOWN:
            // Key repeats are left out, so holding Escape counts as one press.
            if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat && handlers_.backKey) handlers_.backKey();
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: enterBackground(); return;
                case SDL_WINDOWEVENT_RESTORED: enterForeground(); return;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    if (handlers_.resized) handlers_.resized(event.window.data1, event.window.data2);
                    return;
                default: return;
            }
        case SDL_APP_WILLENTERBACKGROUND: enterBackground(); return;
        case SDL_APP_DIDENTERFOREGROUND: enterForeground(); return;
        case SDL_QUIT:
            if (handlers_.quit) handlers_.quit();
            return;
        default: return;
    }
}

}  // namespace engine
