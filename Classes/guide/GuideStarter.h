// Starting guides: on the running scene (depth 1000, tag 63874, replacing a guide shown there),
// rolled back, then shown; the city's chain of guides; the hooks that let lower screens start
// them.
#pragma once

#include "ui/GuideHooks.h"

class BaseGuide;

// The started guide, or nullptr (no running scene, or a screen it needs is not in this build).
BaseGuide* startGuide(GuideName name);
// Starts the first guide of the city's chain that is due; false when none is (or it cannot start).
bool startDueCityGuide();
// Installs startGuide and the chain into the hooks of the screens below (at launch).
void installGuides();
