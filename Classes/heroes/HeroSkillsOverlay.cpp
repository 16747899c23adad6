#include "heroes/HeroSkillsOverlay.h"

#include "engine/base/Log.h"

void showHeroSkills(int seq) {
    engine::log("skill overlay of hero %d: the skill cards (SkillDes) are not built yet", seq);
}
