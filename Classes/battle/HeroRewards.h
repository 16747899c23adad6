// Victory rewards made from hero and equipment records: the grade-5 hero of the last stronghold
// map, and the equipment pieces of enemy-hero battles.
#pragma once

// A grade-5 tavern hero with a random template joins the player; its information page opens and
// text 403 is shown.
void grantRewardHero();
// One equipment piece for an enemy-hero battle, quality capped by the map's team power (-1 when
// there is no map): stored and put in the expedition bag. The piece's template item id.
int grantEnemyHeroEquipment(int teamPower);
