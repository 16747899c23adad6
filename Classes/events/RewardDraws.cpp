/*
 * Each function writes its request to the log and returns 0; the save is not touched, so callers
 * get the same answer for whatever arguments they pass.
 */
#include "events/RewardDraws.h"

#include "engine/base/Log.h"

// Hero and equipment creation come with the hero records.
int grantRandomEquipSet(int lowQuality) {
    engine::log("equipment set (quality from %d) not granted: hero records are not built yet", lowQuality);
    return 0;
}

int grantHero(int templateId, int grade) {
    engine::log("hero %d of grade %d not granted: hero records are not built yet", templateId, grade);
    return 0;
}

int grantLegendaryHero() {
    engine::log("legendary hero not granted: hero records are not built yet");
    return 0;
}
