/*
 * Gathers the pieces a hero wears from the save and hands them to the calculations that work on
 * WornPieces. Each of the other functions reads the pieces afresh through wornPieces, so results
 * follow the save.
 */
#include "heroes/HeroStrength.h"

#include "save/HeroData.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

WornPieces wornPieces(const HeroData& hero) {
    WornPieces pieces{};
    PlayData* player = PlayData::data();
    // Slots stay aligned with hero.equip: an empty one keeps its zeroed entry instead of moving
    // later pieces up.
    for (size_t slot = 0; slot < pieces.size() && slot < hero.equip.size(); ++slot) {
        const int equipSeq = hero.equip[slot];
        if (equipSeq == 0) {
            continue;
        }
        pieces[slot].record = player->getEquipData(equipSeq);
        pieces[slot].enhance = player->getItemCountOnly(itemtype::kEnhanceLevel, equipSeq);
    }
    return pieces;
}

const tagTTaozhuangCfg* wornFullSet(const HeroData& hero) {
    return fullSetOf(wornPieces(hero));
}

HeroAttrValues wornPieceBonuses(const HeroData& hero) {
    return pieceBonuses(wornPieces(hero));
}

AttrByType heroAttrTotals(const HeroData& hero) {
    return heroAttrTotals(hero, wornPieces(hero));
}
