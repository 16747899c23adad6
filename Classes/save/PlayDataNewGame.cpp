// The state of a new game, the steps that bring saves of earlier versions up to date, and the
// one-time filling of the field tavern.
#include "engine/base/Random.h"
#include "save/BuildingIds.h"
#include "save/PlayData.h"
#include "save/RandomHero.h"
#include "save/SaveIds.h"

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
    addItem(itemtype::kGoods, goods::kGold, 10000, nullptr);
    addItem(itemtype::kGoods, goods::kGems, 100, nullptr);
    addItem(itemtype::kGoods, goods::kFirstWorkshopGood + 2, 500, nullptr);
    addItem(itemtype::kGoods, goods::kFirstWorkshopGood, 500, nullptr);
    addItem(itemtype::kGoods, goods::kFirstWorkshopGood + 1, 500, nullptr);

    unlockBuilding(1);
    buildBuilding(building::kHall);

    setMacros(counter::kOfflineCapHours, 1);
    setMacros(counter::kNewGameMark, 1);
    setMacros(counter::kSightRadius, 1);
    setMacros(counter::kMaxStamina, 400);
    setMacros(counter::kStepCost, 100);

    unlockMap(1);

    setItemCount(itemtype::kTechState, 1, 1);
    setItemCount(itemtype::kTechState, 26, 1);
    setItemCount(itemtype::kFightPosition, 1, 1);
}

void PlayData::runUpgradeSteps() {
    // The last map entered used other numbers for maps 17 and 24.
    if (getMacrosCount(counter::kLastMap) == 100) {
        setMacros(counter::kLastMap, 17);
    } else if (getMacrosCount(counter::kLastMap) == 200) {
        setMacros(counter::kLastMap, 24);
    }

    const int maxStamina = getMacrosCount(counter::kMaxStamina);
    const int migrated = migratedMaxStamina(maxStamina, getItemCountOnly(itemtype::kTechState, 19) == 3);
    if (migrated != maxStamina) {
        setMacros(counter::kMaxStamina, migrated);
    }

    // Keys of the field camps for saves that passed their strongholds before the camps existed.
    if (getJudianStatus(13, 10702, 6816) == 2 && getItemCount(itemtype::kGoods, goods::kFieldBarracksKey) < 1) {
        setItemCount(itemtype::kGoods, goods::kFieldBarracksKey, 1);
    }
    if (isMapOpen(15) && getItemCount(itemtype::kGoods, goods::kFieldTavernKey) < 1) {
        setItemCount(itemtype::kGoods, goods::kFieldTavernKey, 1);
    }
    if (isMapOpen(14) && !isBuildingBuilt(building::kTrainingGround)) {
        buildBuilding(building::kTrainingGround);
    }
    if (isMapOpen(15) && !isBuildingBuilt(building::kDragonLair)) {
        buildBuilding(building::kDragonLair);
    }
}

void PlayData::seedFieldTavern() {
    const int filled = static_cast<int>(engine::Random::next() % 4) + 3;
    for (int slot = 1; slot <= kFieldTavernSlots; ++slot) {
        setItemCount(itemtype::kFieldTavernSlot, slot, slot <= filled ? getRandomHeroId() : 0);
    }
    setMacros(counter::kFieldTavernSeeded, 1);
}
