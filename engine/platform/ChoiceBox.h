// A blocking message box with a row of buttons, shown over the desktop window.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The index of the button pressed, or nullopt when no box can be shown (no display) or it was
// closed without a choice.
std::optional<size_t> askChoice(const std::string& title, const std::string& text,
                                const std::vector<std::string>& buttons);

}  // namespace engine
