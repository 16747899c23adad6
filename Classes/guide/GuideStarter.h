// Starting guides: on the running scene (depth 1000, tag 63874, replacing a guide shown there),
// rolled back, then shown; the city's chain of guides; the hooks that let lower screens start
// them.
#pragma once

#include <optional>

#include "ui/GuideHooks.h"

class BaseGuide;

// The started guide, or nullptr (no running scene).
BaseGuide* startGuide(GuideName name);
// The first guide of the city's chain that is due, or nothing. Marks the academy's last step
// done when its technology was studied before the guide came.
std::optional<GuideName> dueCityGuide();
// Starts dueCityGuide(); false when none is due (or it cannot start).
bool startDueCityGuide();
// Installs startGuide and the chain into the hooks of the screens below (at launch).
void installGuides();
