/*
 * Draws random skill ids and turns skill records into display text. The records come from
 * DataConfigMgr, and an id without one yields an empty name or no entry. getSkillDes() joins the
 * entries and adds sign and size to assistant skills.
 */
#include "heroes/SkillTexts.h"

#include <cstdlib>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "data/TableRecords.h"
#include "data/TableTexts.h"
#include "save/HeroAttributes.h"
#include "save/HeroData.h"
#include "save/HeroDraws.h"
#include "save/TextFormat.h"

namespace {

constexpr int kHalvedSkill = 83;

}  // namespace

const char* getSkillName(int skillId) {
    const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(static_cast<unsigned short>(skillId));
    return skill != nullptr ? getHeroSkillLocal(skill, DATA_CONFIG_TYPE_NAME) : "";
}

int getRandomSkillId(bool activeOnly) {
    for (;;) {
        // Redraws rather than picking from a filtered list, so each acceptable id keeps the same
        // chance; it ends only if the table holds at least one active skill.
        int id = drawAnySkillId();
        if (!activeOnly) {
            return id;
        }
        const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(id);
        if (skill != nullptr && skill->passive == 0 && skill->target != 0) {
            return id;
        }
    }
}

int assistantSkillValue(const tagTHeroSkillCfg& skill, int grade, int star) {
    int value = skill.value;
    // The sign is dropped here and supplied by skillValueSign(). Value -3 at grade 2 with a
    // multiplier of 1.5 gives -13.5, cut to -13 and shown as 13; skill 83 would show 6.
    int shown = std::abs(int(double(value) * (2.0 * grade - 1.0) * starMultiplier(star)));
    return skill.id == kHalvedSkill ? shown / 2 : shown;
}

const char* skillValueSign(const tagTHeroSkillCfg& skill) {
    return skill.value >= 1 ? "+" : "-";
}

std::string getSkillDes(const HeroData& hero, int place) {
    std::string text;
    for (int id : hero.skill) {
        const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(id);
        if (skill == nullptr || (place != 0 && skill->place != place)) {
            continue;
        }
        if (!text.empty()) {
            text += "\n";
        }
        text += std::string(getHeroSkillLocal(skill, DATA_CONFIG_TYPE_NAME)) + ": " +
                getHeroSkillLocal(skill, DATA_CONFIG_TYPE_DES);
        if (skill->kind == skillkind::kAssistant) {
            const char* format = skill->valueKind == skillvalue::kPercent ? "%s%s%d%%" : "%s%s%d";
            text += std::string("\n    ") + localLanguage(kSkillEffectText) +
                    formatText(format, getSkillEffectName(skill->place, skill->effect), skillValueSign(*skill),
                               assistantSkillValue(*skill, hero.level, hero.star));
        }
    }
    return text;
}
