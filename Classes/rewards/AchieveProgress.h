// How far the player is toward an achievement, as its goal reads it and as its row shows it.
#pragma once

struct tagTAchieveCfg;

// The counted progress of the achievement's type (trial wins, maps explored, gambles, living
// heroes, altar refreshes, stacks destroyed, resource points, potions, market purchases,
// shares); 0 for the types claimed on a condition (4, 6, 8, 14).
long long achieveProgress(const tagTAchieveCfg& record);

// The progress the achievement page shows before the claim: 0 for a target of 1 or less and
// for types 6 and 8; the technologies p .. p + 4 studied for type 4; the gems gained for
// type 14; otherwise achieveProgress.
long long shownAchieveProgress(const tagTAchieveCfg& record);

// Whether the technology is studied (item type 12 state 3).
bool isTechnologyStudied(int id);
// Technologies studied among first .. first + 4.
int studiedTechnologies(int first);
