// The effect line of a skill card at a hero's grade and star, as the hero pages show it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataConfigMgr.h"
#include "engine/base/Ref.h"
#include "fixtures/FixtureTables.h"
#include "heroes/SkillDes.h"

namespace {

TEST(SkillTextTest, EffectLinesScaleWithGradeAndStar) {
    ASSERT_EQ(fixtures::useFixtureTables(), 1);
    struct Case {
        int skill;
        int level;
        int star;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{
             {1, 3, 2, "L198: L172+2210"},  // damage grows 8 per grade: 100 x 17 x 1.3
             {2, 2, 3, "L200: L170+343"},   // other effects 2 per grade: 52 x 3 x 2.2
             {29, 2, 1, "L151L225+30。"},   // assistant: 10 x (2 x 2 - 1)
             {83, 1, 1, "L151L237-5%。"},   // halved, a percentage, the sign kept apart
             {84, 5, 6, ""},
         }) {
        SkillDes* card = SkillDes::create();
        card->setSkill(c.skill, c.level, c.star);
        EXPECT_EQ(card->effectText(), c.text) << "skill " << c.skill;
        engine::AutoreleasePool::instance().clear();  // what the end of a frame does
    }
}

}  // namespace
