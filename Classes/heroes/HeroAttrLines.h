// The attribute lines of the hero information pages: "name: value +bonus", leadership first,
// then every other shown attribute in two columns.
#pragma once

#include "engine/base/Geometry.h"
#include "save/HeroAttributes.h"

namespace engine {
class Node;
}

// "name:" in gold, the value 6 to the right, and the bonus in green 6 further when it is not 0
// ("%" after both when `percent`). Tags 555, 556, 557.
engine::Node* getAttrColorLabel(const char* name, int value, int bonus, bool percent);

// Adds the lines to `parent` around `origin`: leadership at (-250, -99), then dodge, health,
// resistance, damage, luck, critical and speed whenever value + bonus >= 1, the k-th of them at
// (-250 or 30, -129 - 30 x (k / 2)). Hit and heal are never shown.
void addHeroAttrLines(engine::Node* parent, const engine::Vec2& origin, const HeroAttrValues& values,
                      const HeroAttrValues& bonuses);
// The y of the lowest of those lines, relative to the origin.
float heroAttrLinesBottom(const HeroAttrValues& values, const HeroAttrValues& bonuses);
