// Assistant bonuses: heroes working at positions 1..6 turn their assistant skills into economy
// bonuses. Run-time only; rebuilt from the hero rows and the technology counters.
#include <iterator>

#include "data/DataConfigMgr.h"
#include "save/HeroAttributes.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

constexpr int kPositions = 6;

// Goods whose workshop (position 2) and resource-point (position 5) bonuses effects 1.. name.
constexpr int kWorkshopGoodsByEffect[] = {9, 6, 5, 7, 3, 4, 8};
constexpr int kResourceGoodsByEffect[] = {14, 13, 10, 12, 11};

// The field an effect code adds to at a position; neither pointer set when it names none.
struct BonusField {
    int* whole = nullptr;
    float* percent = nullptr;
    // Factor on the amount added; it stays 1 except for effect 2 at position 4.
    double scale = 1.0;
};

// Hands back a pointer into `player`, so the caller changes the bonus in place. An unknown
// position or effect leaves both pointers null, and the skill then adds nothing.
BonusField bonusField(PlayData& player, int position, int effect) {
    BonusField field;
    switch (position) {
        case 1:
            if (effect == 1) field.whole = &player.neizhengBonus;
            if (effect == 2) field.percent = &player.goldCostPercent;
            if (effect == 3) field.percent = &player.materialCostPercent;
            break;
        case 2:
            if (effect >= 1 && effect <= static_cast<int>(std::size(kWorkshopGoodsByEffect))) {
                // Effects count from 1 and goods from 3: effect 3 names goods 5, which is
                // gongfangBonus[2].
                field.whole = &player.gongfangBonus[kWorkshopGoodsByEffect[effect - 1] - 3];
            }
            break;
        case 3:
            if (effect == 1) field.percent = &player.researchGoldPercent;
            if (effect == 2) field.percent = &player.researchTimePercent;
            break;
        case 4:
            if (effect == 1) field.percent = &player.marketGoldPercent;
            if (effect == 2) {
                field.percent = &player.marketGemPercent;
                field.scale = 0.5;
            }
            break;
        case 5:
            if (effect >= 1 && effect <= static_cast<int>(std::size(kResourceGoodsByEffect))) {
                // Goods count from 10 here: effect 1 names goods 14, which is kuangBonus[4].
                field.whole = &player.kuangBonus[kResourceGoodsByEffect[effect - 1] - 10];
            }
            break;
        case 6:
            if (effect == 1) field.percent = &player.recruitGoldPercent;
            if (effect == 2) field.percent = &player.recruitMaterialPercent;
            break;
        default: break;
    }
    return field;
}

}  // namespace

// Puts a position back to its value without assistants. The whole-number bonuses start from
// technology counters, except goods 8, and the percentages start from zero.
void PlayData::resetZhushouPosition(int position) {
    switch (position) {
        case 1:
            neizhengBonus = getMacrosCount(counter::kAssistantBase1);
            goldCostPercent = 0;
            materialCostPercent = 0;
            break;
        case 2:
            // Goods 9, 6 and 7 share one counter and goods 5, 3 and 4 the next, while goods 8 has
            // none and starts at zero.
            for (int goods : {9, 6, 7}) gongfangBonus[goods - 3] = getMacrosCount(counter::kAssistantBase1 + 1);
            for (int goods : {5, 3, 4}) gongfangBonus[goods - 3] = getMacrosCount(counter::kAssistantBase1 + 2);
            gongfangBonus[8 - 3] = 0;
            break;
        case 3:
            researchGoldPercent = 0;
            researchTimePercent = 0;
            break;
        case 4:
            marketGoldPercent = 0;
            marketGemPercent = 0;
            break;
        case 5:
            for (int& bonus : kuangBonus) bonus = getMacrosCount(counter::kAssistantBase1 + 3);
            break;
        case 6:
            recruitGoldPercent = 0;
            recruitMaterialPercent = 0;
            break;
        default: break;
    }
}

// Position 0 rebuilds all six positions, another value just that one. The reset has to come before
// the skills are added, or a second call would count them twice.
void PlayData::initZhushouData(int position) {
    DBUtil* db = DBUtil::getInstance();
    DbRows heroes;
    if (position == 0) {
        // Only living heroes with a staypos from 1 to 99 are read.
        heroes = db->searchData("select * from hero where staypos > 0 and staypos < 100 and isdie = 0");
        for (int p = 1; p <= kPositions; ++p) {
            resetZhushouPosition(p);
        }
    } else {
        heroes = db->searchData("select * from hero where staypos = ? and isdie = 0", {position});
        resetZhushouPosition(position);
    }

    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    for (const DbRow& hero : heroes) {
        const int staypos = rowInt(hero, "staypos");
        const int grade = rowInt(hero, "level");
        const int star = rowInt(hero, "star");
        // Grows with the square of the star: 1, 1.3, 2.2, 3.7 for stars 1 to 4.
        const double starMultiplier = 1 + 0.3 * (star - 1) * (star - 1);
        for (int slot = 1; slot <= kHeroSkillSlots; ++slot) {
            const int skillId = rowInt(hero, "skill" + std::to_string(slot));
            if (skillId == 0) {
                continue;
            }
            const tagTHeroSkillCfg* skill = tables->getHeroSkillCfg(static_cast<unsigned short>(skillId));
            // A skill works only at its own place, so a hero's assistant skills for other
            // positions add nothing here.
            if (skill == nullptr || skill->kind != skillkind::kAssistant || skill->place != staypos) {
                continue;
            }
            const BonusField field = bonusField(*this, staypos, skill->effect);
            // A skill of value 2 on a grade 3, star 2 hero adds 2 x 5 x 1.3 = 13 before the
            // field's scale.
            const double amount = static_cast<double>(skill->value) * (2 * grade - 1) * starMultiplier * field.scale;
            // Whole bonuses drop the fraction after each skill, not once at the end: from 0, two
            // skills of 2.6 give 2 and then 4, not 5. Percentages keep their fractions.
            if (field.whole != nullptr) {
                *field.whole = static_cast<int>(*field.whole + amount);
            } else if (field.percent != nullptr) {
                *field.percent = static_cast<float>(*field.percent + amount);
            }
        }
    }
}
