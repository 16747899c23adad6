/*
 * Shows a modal SDL message box and turns the button pressed into an index into the caller's list.
 * Nothing is shown, and nullopt comes back, when the list is empty or SDL's video subsystem is not
 * running.
 */
#include "engine/platform/ChoiceBox.h"

#include <SDL.h>

namespace engine {

std::optional<size_t> askChoice(const std::string& title, const std::string& text,
                                const std::vector<std::string>& buttons) {
    if (buttons.empty() || SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return std::nullopt;
    }
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The button id is its list index, so SDL's answer needs no lookup; -1 stays free to mean
        // closed without a choice.
        data.push_back({0, static_cast<int>(i), buttons[i].c_str()});
    }
    data.front().flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 SDL_GL_GetCurrentWindow(),
                                 title.c_str(),
                                 text.c_str(),
                                 static_cast<int>(data.size()),
                                 data.data(),
                                 nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) {
        return std::nullopt;
    }
    return static_cast<size_t>(pressed);
}

}  // namespace engine
