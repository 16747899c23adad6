/*
 * Rates a troop from its table row; a null row rates 0.
 */
#include "data/TroopPower.h"

#include "data/TableRecords.h"

float getFightPower(const tagTBingzhongCfg* troop) {
    if (troop == nullptr) {
        return 0;
    }
    return static_cast<float>(troop->speed) * static_cast<float>(troop->attack) / 100;
}
