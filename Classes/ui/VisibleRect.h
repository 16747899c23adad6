// Edges of the visible area in design units (the design size cropped to the screen's shape).
#pragma once

#include "engine/base/Geometry.h"

float visibleTop();
float visibleBottom();
float visibleLeft();
float visibleRight();
// The centre of the visible area.
engine::Vec2 visibleCentre();
