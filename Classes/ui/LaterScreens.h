// Screens and guides of later features that the city already names. Until one is built, asking
// for it opens nothing and logs one line naming it.
#pragma once

void logScreenNotBuilt(const char* screen);
