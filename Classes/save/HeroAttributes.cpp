/*
 * Translates between two numberings of the same attributes, the attribute types with their gaps
 * and the gapless display index, and turns numbers into display texts. The record readers put the
 * fields into display order; storedAttrTotals sends that order through typeOfHeroAttr to fill an
 * array indexed by type. Name getters such as getAttrName add their argument to a base entry of
 * the language table.
 */
#include "save/HeroAttributes.h"

#include "data/AssertLine.h"
#include "data/LocalLanguage.h"
#include "save/HeroData.h"

namespace {

// Base entries to which a number is added. Where that number starts at 1, the base itself belongs
// to the block before: slots 1..6 read entries 192..197, and 211 is the last count entry, so grade
// 1 reads 212.
constexpr int kAttrNames = 165;
constexpr int kHeroAttrNames = 182;
constexpr int kPlaceNames = 191;
constexpr int kTargetNames = 197;
constexpr int kCountNames = 202;
constexpr int kGradeNames = 211;

}  // namespace

int attrTypeTransfer(int type) {
    switch (type) {
        case attrtype::kHit: return heroattr::kHit;
        case attrtype::kDodge: return heroattr::kDodge;
        case attrtype::kHealth: return heroattr::kHealth;
        case attrtype::kResistance: return heroattr::kResistance;
        case attrtype::kDamage: return heroattr::kDamage;
        case attrtype::kHeal: return heroattr::kHeal;
        case attrtype::kSpeed: return heroattr::kSpeed;
        case attrtype::kLeadership:
        case attrtype::kLeadership2: return heroattr::kLeadership;
        case attrtype::kLuck: return heroattr::kLuck;
        case attrtype::kCritical: return heroattr::kCritical;
        // kMaxHealth, kAttack and kStun end here too. The 0 they get equals heroattr::kHit, so the
        // result alone does not tell a failed lookup from a hit attribute.
        default: LOG_ASSERT_LINE(); return 0;
    }
}

// The initialiser is purely positional, so the fields must stand in the order of heroattr::Index,
// speed last. The two functions below keep the same order.
HeroAttrValues heroAttrValues(const HeroData& hero) {
    return {hero.mingzhong, hero.shanbi,    hero.hp,   hero.resis, hero.damage,
            hero.heal,      hero.tongshuai, hero.luck, hero.baoji, hero.speed};
}

HeroAttrValues equipAttrValues(const EquipData& piece) {
    return {piece.mingzhong, piece.shanbi,    piece.hp,   piece.resis, piece.damage,
            piece.heal,      piece.tongshuai, piece.luck, piece.baoji, piece.speed};
}

HeroAttrValues jiuguanAttrValues(const JiuguanHeroData& hero) {
    return {hero.mingzhong, hero.shanbi,    hero.hp,   hero.resis, hero.damage,
            hero.heal,      hero.tongshuai, hero.luck, hero.baoji, hero.speed};
}

// Reverse of attrTypeTransfer, except that leadership gives 10 and never the second leadership
// type 16. An index out of range gives 0, a type that carries nothing.
int typeOfHeroAttr(int index) {
    static constexpr int kTypeOfIndex[heroattr::kCount] = {
        attrtype::kHit,  attrtype::kDodge,      attrtype::kHealth, attrtype::kResistance, attrtype::kDamage,
        attrtype::kHeal, attrtype::kLeadership, attrtype::kLuck,   attrtype::kCritical,   attrtype::kSpeed,
    };
    return index >= 0 && index < heroattr::kCount ? kTypeOfIndex[index] : 0;
}

AttrByType storedAttrTotals(const HeroData& hero) {
    AttrByType totals{};
    const HeroAttrValues stored = heroAttrValues(hero);
    for (int index = 0; index < heroattr::kCount; ++index) {
        // Each value is truncated by itself before it is added. At star 3 the multiplier is 2.2,
        // so a stored hp of 101 adds 222 under type 5.
        totals[size_t(typeOfHeroAttr(index))] += starScaled(stored[index], hero.star);
    }
    return totals;
}

const char* getAttrName(int type) {
    return localLanguage(kAttrNames + type);
}

const char* getHeroAttrName(int index) {
    return localLanguage(kHeroAttrNames + index);
}

const char* getEquipAttrName(int index) {
    return getHeroAttrName(index);
}

const char* getEquipPlaceName(int slot) {
    return localLanguage(kPlaceNames + slot);
}

const char* getTargetName(int target) {
    return localLanguage(kTargetNames + target);
}

const char* getHeroLevelDes(int level) {
    return localLanguage(kGradeNames + level);
}

const char* getSkillEffectName(int kind, int n) {
    switch (kind) {
        case 1: return localLanguage(216 + n);
        case 2: return localLanguage(219 + n);
        case 3: return localLanguage(231 + n);
        case 5: return localLanguage(226 + n);
        case 6: return localLanguage(233 + n);
        // Takes kind 4 as well as kinds outside 1..6.
        default: return localLanguage(235 + n);
    }
}

const char* getCountDes(int n) {
    struct Band {
        int upTo;
        int entry;
    };
    // Bands must stay in ascending order, since the first upper bound that fits wins: 20 passes
    // 19, fits 49 and reads entry 206.
    static constexpr Band kBands[] = {{1, 0}, {5, 1}, {10, 2}, {19, 3}, {49, 4}, {99, 5}, {199, 6}, {499, 7}, {999, 8}};
    if (n == 0) {
        LOG_ASSERT_LINE();
    } else {
        for (const Band& band : kBands) {
            if (n >= 1 && n <= band.upTo) {
                return localLanguage(kCountNames + band.entry);
            }
        }
    }
    // Reached by 1000 and more, by 0 after its log line, and by negative numbers without one.
    return localLanguage(kCountNames + 9);
}

const char* getLevelDes(int n) {
    if (n == 0) {
        LOG_ASSERT_LINE();
    }
    if (n >= 1 && n <= 5) return "中级";
    if (n >= 6 && n <= 10) return "高级";
    if (n >= 11 && n <= 20) return "专家级";
    if (n >= 21 && n <= 40) return "大师级";
    if (n >= 41 && n <= 70) return "宗师级";
    if (n >= 71 && n <= 99) return "史诗";
    return "传说";
}
