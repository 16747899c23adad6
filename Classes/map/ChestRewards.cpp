/*
 * Rolls what a chest holds from the map number. The equipment and resource functions draw for
 * themselves through randomBelow, while the two activity functions turn a draw made by the caller
 * into a quality.
 */
#include "map/ChestRewards.h"

#include "engine/base/Random.h"

namespace chest_rewards {

namespace {
int randomBelow(int n) {
    // An n of zero or less answers 0, which also keeps the modulo from dividing by zero.
    return n > 0 ? static_cast<int>(engine::Random::next() % static_cast<unsigned>(n)) : 0;
}
constexpr int kQualityCaps[] = {1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5};  // maps 1..13
constexpr int kLastCappedMap = 13;
constexpr int kFirstChestGood = 3;
constexpr int kLastWorkshopRoll = 6;
}  // namespace

int equipQualityCap(int mapId) {
    if (mapId < 1) return 1;
    return mapId <= kLastCappedMap ? kQualityCaps[mapId - 1] : 5;
}

int equipQuality(int mapId) {
    return 1 + randomBelow(equipQualityCap(mapId));
}

Goods resourceChest(int mapId) {
    const int a = randomBelow(12);
    Goods goods{a + kFirstChestGood, 0};
    if (a <= kLastWorkshopRoll) {
        // Maps share a base in pairs: maps 3 and 4 both give 2 * 6 = 12, so the amount is 12 to
        // 24.
        const int base = ((mapId + 1) / 2) * 6;
        goods.amount = base + randomBelow(base + 1);
    } else if (mapId <= 5) {
        goods.amount = 1 + randomBelow(2);
    } else {
        // The range widens by one per map: 1 to 2 on map 6, 1 to 6 on map 10.
        goods.amount = 1 + randomBelow(mapId - 5 + 1);
    }
    return goods;
}

bool rollProvision() {
    return randomBelow(10000) < 10;
}

bool rollRedEnvelope() {
    return randomBelow(1000) < 80;
}

int activityEquipQuality(int draw) {
    if (draw <= 9000) return 1;
    if (draw <= 9500) return 2;
    if (draw <= 9900) return 3;
    if (draw <= 9990) return 4;
    return 5;
}

int activityHeroQuality(int draw) {
    if (draw <= 9500) return 1;
    if (draw <= 9800) return 2;
    if (draw <= 9900) return 3;
    if (draw <= 9990) return 4;
    return 5;
}

}  // namespace chest_rewards
