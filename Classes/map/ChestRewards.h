// What the chests of the world maps hold. Every draw takes the single random source.
#pragma once

namespace chest_rewards {

// The highest equipment quality an equipment chest of the map can hold (1..5).
int equipQualityCap(int mapId);
// 1 + random(0 .. cap - 1).
int equipQuality(int mapId);

struct Goods {
    int item = 0;
    int amount = 0;
};
// A resource chest: one of the goods 3..14; workshop goods in amounts growing with the map,
// materials one or a few.
Goods resourceChest(int mapId);

// Chances of the rare extras of a resource chest.
bool rollProvision();    // 10 in 10 000, for each of goods 115 and 116
bool rollRedEnvelope();  // 80 in 1000

// The daily map's chests by the draw d = random(0 .. 9999).
int activityEquipQuality(int draw);
int activityHeroQuality(int draw);

}  // namespace chest_rewards
