#include "city/XiulianEnd.h"

#include "city/CityTips.h"
#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "heroes/HeroDraws.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/PlayDataRow.h"
#include "save/TextFormat.h"

namespace {

constexpr int kEndTime = 409;
constexpr int kHeroInTraining = 410;

constexpr const char* kBasicFormat = "修炼结束。%s大鱼大肉度假，习得初级技能: %s。";
constexpr const char* kMiddleFormat = "修炼结束。%s表现中规中矩，习得中阶技能: %s。";
constexpr const char* kHighFormat = "修炼结束。%s训练异常刻苦，习得高阶技能: %s。";

// The hero's row, or nothing.
bool heroRow(int seq, DbRow& row) {
    DbRows rows = DBUtil::getInstance()->searchData("select * from hero where seq = ?", {seq});
    if (rows.empty()) {
        return false;
    }
    row = rows.front();
    return true;
}

// Idle: staypos 0, and the assistant bonuses of a position the hero left.
void heroBecomesIdle(int seq, const DbRow& row) {
    const int before = rowInt(row, "staypos");
    DBUtil::getInstance()->updateData("update hero set staypos = 0 where seq = ?", {seq});
    if (before >= 1 && before <= 99) {
        PlayData::data()->initZhushouData(before);
    }
}

std::string heroDisplayName(int seq, const DbRow& row) {
    DbRows names = DBUtil::getInstance()->searchData("select name from heroname where seq = ?", {seq});
    if (!names.empty() && !names.front()["name"].empty()) {
        return names.front()["name"];
    }
    const tagTHeroCfg* hero = DataConfigMgr::GetInstance()->getHeroCfg(static_cast<unsigned short>(rowInt(row, "id")));
    return hero != nullptr ? getHeroLocal(hero, DATA_CONFIG_TYPE_NAME) : "";
}

}  // namespace

XiulianSkill drawXiulianSkill() {
    const int roll = engine::Random::below(100);
    if (roll < 50) {
        return {drawAnySkillId(), kBasicFormat};
    }
    if (roll < 65) {
        return {70, kMiddleFormat};
    }
    if (roll < 75) {
        return {71, kMiddleFormat};
    }
    if (roll < 84) {
        return {72, kMiddleFormat};
    }
    if (roll < 90) {
        return {73, kMiddleFormat};
    }
    return {74 + engine::Random::below(11), kHighFormat};
}

std::string xiulianMessage(int seq, const XiulianSkill& drawn) {
    DbRow row;
    heroRow(seq, row);
    const tagTHeroSkillCfg* skill = DataConfigMgr::GetInstance()->getHeroSkillCfg(static_cast<unsigned short>(drawn.skill));
    const char* skillName = skill != nullptr ? getHeroSkillLocal(skill, DATA_CONFIG_TYPE_NAME) : "";
    return formatText(drawn.format, heroDisplayName(seq, row).c_str(), skillName);
}

bool finishXiulianIfDue(int now) {
    PlayData* player = PlayData::data();
    const int seq = player->getMacrosCount(kHeroInTraining);
    if (seq < 1 || now < player->getMacrosCount(kEndTime)) {
        return false;
    }
    player->setMacros(kHeroInTraining, 0);
    player->setMacros(kEndTime, 0);
    DbRow row;
    if (!heroRow(seq, row)) {
        engine::logWarning("The hero %d in training no longer exists; the training ends without a skill", seq);
        return true;
    }
    heroBecomesIdle(seq, row);
    XiulianSkill drawn;
    do {
        drawn = drawXiulianSkill();
    } while (player->heroHasSkill(seq, drawn.skill));
    player->heroLearnSkill(seq, drawn.skill, false);
    showConfirmMessage(xiulianMessage(seq, drawn));
    return true;
}
