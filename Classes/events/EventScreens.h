// Hands the screens of this folder to the frameworks that open them without knowing them: the
// gem page and the shop's map offer cell (ui/PageHooks.h). Called once at launch.
#pragma once

void installEventScreens();
