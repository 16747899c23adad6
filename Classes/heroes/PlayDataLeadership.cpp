// The lineup's leadership budget, what the party's soldiers take of it, and team power.
#include "data/DataConfigMgr.h"
#include "heroes/HeroStrength.h"
#include "save/HeroAttributes.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

// Team power for a leadership budget.
int teamPowerOf(int budget) {
    const double t = budget;
    // The factor applies to the whole budget, not just the part inside the band, so power jumps at
    // each limit: 99 gives 59 and 100 gives 80; 1199 gives 2398 and 1200 gives 3600.
    if (budget <= 99) return static_cast<int>(t * 0.6);
    if (budget <= 299) return static_cast<int>(t * 0.8);
    if (budget <= 799) return budget;
    if (budget <= 999) return static_cast<int>(t * 1.2);
    if (budget <= 1199) return 2 * budget;
    if (budget <= 1299) return 3 * budget;
    if (budget <= 1499) return 4 * budget;
    return 5 * budget;
}

}  // namespace

// Only positions the player owns and has filled count towards the sum.
int PlayData::getTotalTongshuai() {
    int total = 0;
    for (int p = 1; p <= kFightPositions; ++p) {
        if (getItemCount(itemtype::kFightPosition, p) <= 0) {
            continue;
        }
        const int seq = getHeroSeqInFightPos(p);
        if (seq == 0) {
            continue;
        }
        const HeroData hero = getHero(seq);
        // The star scales only the hero's own leadership; equipment and set bonuses are added
        // unscaled.
        total += starScaled(hero.tongshuai, hero.star);
        for (int equipSeq : hero.equip) {
            if (equipSeq != 0) {
                total += getEquipData(equipSeq).tongshuai;
            }
        }
        const tagTTaozhuangCfg* set = wornFullSet(hero);
        if (set == nullptr) {
            continue;
        }
        for (int pair = 0; pair < kSetBonusPairs; ++pair) {
            const int type = set->bonusType[pair];
            // Both leadership codes count alike, and a set may carry them in several of its pairs.
            if (type == attrtype::kLeadership || type == attrtype::kLeadership2) {
                total += set->bonusValue[pair];
            }
        }
    }
    return total;
}

// Each marching row takes count x the troop's leadership: 200 soldiers at 3 use 600. A troop
// missing from the table takes nothing.
int PlayData::getUsedTongshuai() {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    // Summed in 64 bits so that large counts cannot overflow before the clamp.
    long long used = 0;
    for (const DbRow& row : getItemVector(itemtype::kSoldiersMarching)) {
        const tagTBingzhongCfg* troop = tables->getBingzhongCfg(static_cast<unsigned short>(rowInt(row, "id")));
        if (troop != nullptr) {
            used += static_cast<long long>(rowInt(row, "count")) * troop->leadership;
        }
    }
    return clampToInt(used);
}

// Reading also updates the record: a higher power is stored, a lower one leaves the old maximum
// standing.
int PlayData::getMaxTeamPower() {
    const int value = teamPowerOf(getTotalTongshuai());
    if (value > getMacrosCount(counter::kMaxTeamPower)) {
        setMacros(counter::kMaxTeamPower, value);
        return value;
    }
    return getMacrosCount(counter::kMaxTeamPower);
}
