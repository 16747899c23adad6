/*
 * Adds up what worn equipment gives a hero: each piece at its enhance level, then a bonus when the
 * six form one set. heroAttrTotals starts from the hero's stored totals and lays the results of
 * pieceBonuses and fullSetOf on top. The hero and the pieces come in as arguments.
 */
#include "heroes/WornPieces.h"

#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "equipment/EquipValues.h"

const tagTTaozhuangCfg* fullSetOf(const WornPieces& pieces) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    // The slot-1 piece names the set to compare with, so an empty first slot already rules a full
    // set out.
    if (pieces[0].record.id == 0) {
        return nullptr;
    }
    const tagTItemCfg* first = tables->getItemCfg(static_cast<unsigned short>(pieces[0].record.id));
    if (first == nullptr || first->setId == 0) {
        return nullptr;
    }
    for (const WornPiece& piece : pieces) {
        const tagTItemCfg* item =
            piece.record.id != 0 ? tables->getItemCfg(static_cast<unsigned short>(piece.record.id)) : nullptr;
        if (item == nullptr || item->setId != first->setId) {
            return nullptr;
        }
    }
    return tables->getTaozhuangCfg(first->setId);
}

HeroAttrValues pieceBonuses(const WornPieces& pieces) {
    HeroAttrValues bonuses{};
    for (const WornPiece& piece : pieces) {
        if (piece.record.id == 0) {
            continue;
        }
        const HeroAttrValues values = equipAttrValues(piece.record);
        // Enhancement is applied piece by piece before summing, since the pieces can have
        // different levels.
        for (int index = 0; index < heroattr::kCount; ++index) {
            bonuses[index] += getEquipValue(values[index], piece.enhance);
        }
    }
    return bonuses;
}

AttrByType heroAttrTotals(const HeroData& hero, const WornPieces& pieces) {
    AttrByType totals = storedAttrTotals(hero);
    const HeroAttrValues bonuses = pieceBonuses(pieces);
    for (int index = 0; index < heroattr::kCount; ++index) {
        // bonuses run by hero attribute index and totals by attribute type, so typeOfHeroAttr
        // translates between the two numberings.
        totals[size_t(typeOfHeroAttr(index))] += bonuses[index];
    }
    if (const tagTTaozhuangCfg* set = fullSetOf(pieces)) {
        for (int pair = 0; pair < kSetBonusPairs; ++pair) {
            const int type = set->bonusType[pair];
            // A pair whose type is 0 or outside the totals is skipped. The set bonus is added as
            // the table gives it, without enhancement.
            if (type > 0 && type < attrtype::kCount) {
                totals[size_t(type)] += set->bonusValue[pair];
            }
        }
    }
    return totals;
}
