// How many monsters a group on the world map holds and how many extra groups join a battle.
// Every draw takes the single random source.
#pragma once

namespace monster_groups {

// minimum + random(0 .. maximum - minimum).
int firstGroupCount(int minimum, int maximum);
// The count of an extra group from the map's minimum monster count.
int smallGroupCount(int minimum);
// int(ratio) for a ratio above 1, else 1: a group sized from the party's power.
int countFromPower(double ratio);

// Extra groups of a camp, an encounter or a stronghold wave before the last: random(0 .. n - 1),
// n = 8 above map 6, else map + 1.
int extraGroups(int mapId);
// Extra groups of a stronghold's last wave: n = 8 above map 4, else map + 3.
int lastWaveExtraGroups(int mapId);

}  // namespace monster_groups
