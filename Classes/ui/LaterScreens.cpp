/*
 * Logs the given screen name and does nothing else.
 */
#include "ui/LaterScreens.h"

#include "engine/base/Log.h"

void logScreenNotBuilt(const char* screen) {
    engine::log("%s is not built yet", screen);
}
