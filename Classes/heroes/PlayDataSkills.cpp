// A hero's five skill slots: asking for a skill and learning one.
#include <string>

#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "engine/base/Log.h"
#include "heroes/SkillRules.h"
#include "heroes/SkillTexts.h"
#include "save/HeroDraws.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/TextFormat.h"
#include "ui/Notices.h"

namespace {

constexpr int kSkillSlots = 5;
constexpr int kAllSlotsTaken = 415;
constexpr int kSkillLearned = 416;

// Columns are numbered from 1, while HeroData::skill is indexed from 0.
std::string skillColumn(int slot) {
    return "skill" + std::to_string(slot);
}

// Asking for skill 0 tells whether a slot is empty, since 0 marks an empty slot.
bool rowHasSkill(const DbRow& row, int skillId) {
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        if (rowInt(row, skillColumn(slot)) == skillId) {
            return true;
        }
    }
    return false;
}

// The first empty slot 1..5, or 0 when all are taken.
int firstEmptySlot(const DbRow& row) {
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        if (rowInt(row, skillColumn(slot)) == 0) {
            return slot;
        }
    }
    return 0;
}

// Rewrites all five columns from the hero in memory, so the caller must pass a hero freshly read
// from its row.
void writeSkillSlots(const HeroData& hero) {
    const auto& s = hero.skill;
    DBUtil::getInstance()->updateData(
        "update hero set skill1 = ?, skill2 = ?, skill3 = ?, skill4 = ?, skill5 = ? where seq = ?",
        {s[0], s[1], s[2], s[3], s[4], hero.seq});
}

}  // namespace

// True for a skill that is in the table, is not passive and has a target. An empty slot and an
// unknown id both give false.
bool isActiveBattleSkill(int skillId) {
    if (skillId == 0) {
        return false;
    }
    const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(static_cast<unsigned short>(skillId));
    return skill != nullptr && skill->passive == 0 && skill->target != 0;
}

bool PlayData::heroHasSkill(int seq, int skillId) const {
    const DbRows rows = DBUtil::getInstance()->searchData("select * from hero where seq = ?", {seq});
    return !rows.empty() && rowHasSkill(rows.front(), skillId);
}

// Puts the skill into the lowest empty slot. An id below 1 asks for a random skill the hero lacks;
// a given id is stored as it is, even if the hero already has it. False means no such hero, no
// empty slot or a failed write.
bool PlayData::heroLearnSkill(int seq, int skillId, bool showMessage) {
    const DbRows rows = DBUtil::getInstance()->searchData("select * from hero where seq = ?", {seq});
    if (rows.empty()) {
        engine::logWarning("heroLearnSkill: no hero %d", seq);
        return false;
    }
    const DbRow& row = rows.front();
    const int slot = firstEmptySlot(row);
    if (slot == 0) {
        // Shown whatever showMessage says, as that flag governs only the success text.
        showStringCenter(localLanguage(kAllSlotsTaken));
        return false;
    }
    if (skillId < 1) {
        do {
            skillId = drawAnySkillId();
        } while (rowHasSkill(row, skillId));
    }
    // The column name is joined into the statement because SQL cannot bind one as a parameter;
    // slot is 1 to 5 here.
    if (!DBUtil::getInstance()->updateData("update hero set " + skillColumn(slot) + " = ? where seq = ?",
                                           {skillId, seq})) {
        return false;
    }
    if (showMessage) {
        showStringCenter(formatText(localLanguage(kSkillLearned), getSkillName(skillId)).c_str());
    }
    return true;
}

bool PlayData::heroCanLearnSkill(int seq) {
    const DbRows rows = DBUtil::getInstance()->searchData("select * from hero where seq = ?", {seq});
    return !rows.empty() && firstEmptySlot(rows.front()) != 0;
}

// Clears at most one slot for `a` and one for `b`. When both are the same id, two copies go: {26,
// 26, 26, 26, 69} with a = b = 26 becomes {0, 0, 26, 26, 69}.
void PlayData::heroLoseSkill(int seq, int a, int b) {
    HeroData hero = getHero(seq);
    // An id of -1 is how getHero reports a missing hero.
    if (hero.id == -1) {
        engine::logWarning("heroLoseSkill: no hero %d", seq);
        return;
    }
    bool lostA = false;
    bool lostB = false;
    // Later skills are not moved up; the gap stays, and heroLearnSkill fills the lowest one first.
    for (int& skill : hero.skill) {
        if (!lostA && skill == a) {
            skill = 0;
            lostA = true;
        } else if (!lostB && skill == b) {
            skill = 0;
            lostB = true;
        }
    }
    writeSkillSlots(hero);
}

// Clears every active battle skill, repeats included; passive skills and ids missing from the
// table stay.
void PlayData::heroLosezhudongSkill(int seq) {
    HeroData hero = getHero(seq);
    if (hero.id == -1) {
        engine::logWarning("heroLosezhudongSkill: no hero %d", seq);
        return;
    }
    for (int& skill : hero.skill) {
        if (isActiveBattleSkill(skill)) {
            skill = 0;
        }
    }
    writeSkillSlots(hero);
}
