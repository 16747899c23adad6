#include "city/XiulianEnd.h"

#include "ui/CityTips.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "heroes/HeroNames.h"
#include "heroes/SkillTexts.h"
#include "save/HeroDraws.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "save/TextFormat.h"

namespace {

// Each format takes the hero's name first and the skill's name second; xiulianMessage passes them
// in that order.
constexpr const char* kBasicFormat = "修炼结束。%s大鱼大肉度假，习得初级技能: %s。";
constexpr const char* kMiddleFormat = "修炼结束。%s表现中规中矩，习得中阶技能: %s。";
constexpr const char* kHighFormat = "修炼结束。%s训练异常刻苦，习得高阶技能: %s。";

}  // namespace

XiulianSkill drawXiulianSkill() {
    // One roll is tested against rising limits, so the order of the tests matters: 80 fails at 50,
    // 65 and 75 and falls below 84, giving skill 72.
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
    return formatText(drawn.format, getHeroName(seq).c_str(), getSkillName(drawn.skill));
}

bool finishXiulianIfDue(int now) {
    PlayData* player = PlayData::data();
    const int seq = player->getMacrosCount(counter::kHeroInTraining);
    if (seq < 1 || now < player->getMacrosCount(counter::kTrainingEnd)) {
        return false;
    }
    const bool heroExists = player->getHero(seq).id != -1;
    XiulianSkill drawn;
    // The end of the training and the skill it teaches are saved together.
    const bool ended = player->transact([&] {
        player->setMacros(counter::kHeroInTraining, 0);
        player->setMacros(counter::kTrainingEnd, 0);
        if (heroExists) {
            player->heroPlaceInZhushouPos(seq, kStayIdle);
            do {
                drawn = drawXiulianSkill();
            } while (player->heroHasSkill(seq, drawn.skill));
            player->heroLearnSkill(seq, drawn.skill, false);
        }
        return true;
    });
    if (!ended) {
        return false;
    }
    if (!heroExists) {
        engine::logWarning("The hero %d in training no longer exists; the training ends without a skill", seq);
        return true;
    }
    showConfirmMessage(xiulianMessage(seq, drawn));
    return true;
}
