// The state of a new game, the steps that bring saves of earlier versions up to date, and the
// one-time filling of the field tavern.
#include "engine/base/Random.h"
#include "heroes/RandomHero.h"
#include "save/PlayData.h"

namespace {

// Maximum stamina was stored at a quarter of today's scale.
int migratedMaxStamina(int stored, bool technology19Studied) {
    switch (stored) {
        case 100: return 400;
        case 120: return 480;
        case 180: return 720;
        case 300: return 1200;
        case 500: return 2000;
        case 400: return technology19Studied ? 1600 : 400;
        default: return stored;
    }
}

constexpr int kFieldTavernSlots = 6;

}  // namespace

void PlayData::startNewGame() {
    addItem(1, 1, 10000, nullptr);
    addItem(1, 2, 100, nullptr);
    addItem(1, 5, 500, nullptr);
    addItem(1, 3, 500, nullptr);
    addItem(1, 4, 500, nullptr);

    unlockBuilding(1);
    buildBuilding(1);

    setMacros(21, 1);
    setMacros(17, 1);
    setMacros(31, 1);
    setMacros(33, 400);
    setMacros(32, 100);

    unlockMap(1);

    setItemCount(12, 1, 1);
    setItemCount(12, 26, 1);
    setItemCount(8, 1, 1);
}

void PlayData::runUpgradeSteps() {
    // The last map entered used other numbers for maps 17 and 24.
    if (getMacrosCount(9) == 100) {
        setMacros(9, 17);
    } else if (getMacrosCount(9) == 200) {
        setMacros(9, 24);
    }

    const int maxStamina = getMacrosCount(33);
    const int migrated = migratedMaxStamina(maxStamina, getItemCountOnly(12, 19) == 3);
    if (migrated != maxStamina) {
        setMacros(33, migrated);
    }

    // Keys of the field camps for saves that passed their strongholds before the camps existed.
    if (getJudianStatus(13, 10702, 6816) == 2 && getItemCount(1, 186) < 1) {
        setItemCount(1, 186, 1);
    }
    if (isMapOpen(15) && getItemCount(1, 194) < 1) {
        setItemCount(1, 194, 1);
    }
    if (isMapOpen(14) && !isBuildingBuilt(33)) {
        buildBuilding(33);
    }
    if (isMapOpen(15) && !isBuildingBuilt(32)) {
        buildBuilding(32);
    }
}

void PlayData::seedFieldTavern() {
    const int filled = static_cast<int>(engine::Random::next() % 4) + 3;
    for (int slot = 1; slot <= kFieldTavernSlots; ++slot) {
        setItemCount(25, slot, slot <= filled ? getRandomHeroId() : 0);
    }
    setMacros(408, 1);
}
