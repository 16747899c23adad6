// What the player state announces to the layers above it (the server reports, the notices).
// The application installs the hooks at launch (installGameHooks, app/GameHooks); without them the
// announcements go nowhere, so the save layer depends on nothing above it.
#pragma once

#include <functional>
#include <string>

struct SaveHooks {
    // The gem stock changed by `delta` for `reason` (nullptr: none given).
    std::function<void(int delta, const char* reason)> gemsChanged;
    // A goods bundle granted one of its goods: "name+amount".
    std::function<void(const std::string& text)> bundleGoodsGranted;
    // Every building, map and troop was opened at once: the city is drawn again.
    std::function<void()> everythingUnlocked;
};

SaveHooks& saveHooks();
