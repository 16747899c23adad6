// Every input the game receives, as it receives it, for a host that records sessions.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

struct InputEvent {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        Text,
        DeleteBackward,
        Return,
        Back,
        Background,
        Foreground
    };
    Kind kind = Kind::Back;
    int finger = 0;
    Vec2 point;        // touches: design units
    std::string text;  // Text: the typed UTF-8
};

// One observer at most; an empty function removes it.
void setInputObserver(std::function<void(const InputEvent&)> observer);
// Called by whatever delivers an input to the game.
void observeInput(const InputEvent& event);

}  // namespace engine
