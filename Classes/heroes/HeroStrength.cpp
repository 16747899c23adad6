#include "heroes/HeroStrength.h"

#include "data/DataConfigMgr.h"
#include "equipment/EquipValues.h"
#include "save/HeroData.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

const tagTTaozhuangCfg* wornFullSet(const HeroData& hero) {
    if (hero.equip[0] == 0) {
        return nullptr;
    }
    PlayData* player = PlayData::data();
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    const tagTItemCfg* first = tables->getItemCfg(static_cast<unsigned short>(player->getEquipData(hero.equip[0]).id));
    if (first == nullptr || first->setId == 0 || !player->isHeroEquipBundle(hero.seq, first->setId)) {
        return nullptr;
    }
    return tables->getTaozhuangCfg(first->setId);
}

HeroAttrValues wornPieceBonuses(const HeroData& hero) {
    HeroAttrValues bonuses{};
    PlayData* player = PlayData::data();
    for (int equipSeq : hero.equip) {
        if (equipSeq == 0) {
            continue;
        }
        const int enhance = player->getItemCountOnly(itemtype::kEnhanceLevel, equipSeq);
        const HeroAttrValues values = equipAttrValues(player->getEquipData(equipSeq));
        for (int index = 0; index < heroattr::kCount; ++index) {
            bonuses[index] += getEquipValue(values[index], enhance);
        }
    }
    return bonuses;
}

AttrByType heroAttrTotals(const HeroData& hero) {
    AttrByType totals = storedAttrTotals(hero);
    const HeroAttrValues pieces = wornPieceBonuses(hero);
    for (int index = 0; index < heroattr::kCount; ++index) {
        totals[typeOfHeroAttr(index)] += pieces[index];
    }
    if (const tagTTaozhuangCfg* set = wornFullSet(hero)) {
        for (int pair = 0; pair < kSetBonusPairs; ++pair) {
            const int type = set->bonusType[pair];
            if (type > 0 && type < attrtype::kCount) {
                totals[type] += set->bonusValue[pair];
            }
        }
    }
    return totals;
}
