// The hero's skill slots: asking for a skill and learning one.
#include <functional>

#include "PlayDataTestSupport.h"
#include "support/Toasts.h"

namespace playdata_test {
namespace {

// Stores a hero with the given skills in slots 1 onwards. Shorter lists are padded with 0, the
// value of an empty slot, so {12} becomes 12, 0, 0, 0, 0; entries past the fifth are cut off.
void insertHero(int seq, std::vector<int> skills) {
    skills.resize(5, 0);
    DBUtil::getInstance()->insertData(
        "insert into hero (seq, id, star, level, staypos, exp, isdie, skill1, skill2, skill3, skill4, skill5)"
        " values(?, 5, 1, 5, 0, 0, 0, ?, ?, ?, ?, ?)",
        {seq, skills[0], skills[1], skills[2], skills[3], skills[4]});
}

// Reads the five slots back from the save instead of asking PlayData, so the tests see what was
// stored. A hero without a row gives an empty list.
std::vector<int> slots(int seq) {
    const DbRows rows = DBUtil::getInstance()->searchData("select * from hero where seq = ?", {seq});
    std::vector<int> skills;
    if (rows.empty()) return skills;
    for (int slot = 1; slot <= 5; ++slot) skills.push_back(rowInt(rows.front(), "skill" + std::to_string(slot)));
    return skills;
}

std::vector<std::string> toasts() {
    return test_support::shownToasts();
}

// Starts each test with the game launched and a scene running, two steps that PlayDataTest leaves
// to the test itself.
class HeroSkillsTest : public PlayDataTest {
protected:
    void SetUp() override {
        PlayDataTest::SetUp();
        player = launch();
        runScene();
    }
    PlayData* player = nullptr;
};

TEST_F(HeroSkillsTest, HasSkillLooksAtEverySlotOfThatHeroOnly) {
    insertHero(1, {3, 0, 70, 0, 84});
    insertHero(2, {12});
    struct Case {
        int seq;
        int skill;
        bool has;
    };
    // Skills 3 and 12 are each asked of the hero who has them and of the one who doesn't, so a
    // lookup that ignores seq fails. Hero 9 has no row and must simply answer false.
    for (const Case& c : std::vector<Case>{
             {1, 3, true}, {1, 70, true}, {1, 84, true}, {1, 12, false}, {2, 12, true}, {2, 3, false}, {9, 3, false}}) {
        EXPECT_EQ(player->heroHasSkill(c.seq, c.skill), c.has) << "hero " << c.seq << " skill " << c.skill;
    }
}

TEST_F(HeroSkillsTest, LearningFillsTheFirstEmptySlotAndAnnouncesOnlyWhenAsked) {
    insertHero(1, {3, 0, 70});
    EXPECT_TRUE(player->heroLearnSkill(1, 12, false));
    // The gap in slot 2 is filled first: 3, 0, 70, 0, 0 becomes 3, 12, 70, 0, 0, and the next
    // skill then goes to slot 4.
    EXPECT_EQ(slots(1), (std::vector<int>{3, 12, 70, 0, 0}));
    EXPECT_TRUE(toasts().empty());

    EXPECT_TRUE(player->heroLearnSkill(1, 2, true));
    EXPECT_EQ(slots(1), (std::vector<int>{3, 12, 70, 2, 0}));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"L416 战斗技能2"}));
    EXPECT_TRUE(player->heroHasSkill(1, 2));
}

TEST_F(HeroSkillsTest, AFullHeroLearnsNothingAndSaysSo) {
    insertHero(1, {3, 12, 70, 2, 84});
    // The snapshot covers every table, so a refused skill may not leave a trace anywhere in the
    // save.
    const Snapshot before = snapshot();
    EXPECT_FALSE(player->heroLearnSkill(1, 5, true));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"L415"}));
}

TEST_F(HeroSkillsTest, AMissingHeroLearnsNothing) {
    const Snapshot before = snapshot();
    EXPECT_FALSE(player->heroLearnSkill(7, 5, true));
    EXPECT_EQ(snapshot(), before);
    // Unlike the full hero, who answers with a toast, a missing one stays silent even though an
    // announcement was asked for.
    EXPECT_TRUE(toasts().empty());
}

// Skill 0 draws a skill 1..69 the hero does not have yet; with four slots taken the draw must
// skip them every time.
TEST_F(HeroSkillsTest, SkillZeroDrawsOneTheHeroLacks) {
    const std::vector<int> owned = {1, 2, 3, 4};
    for (int seq = 1; seq <= 60; ++seq) {
        insertHero(seq, owned);
        ASSERT_TRUE(player->heroLearnSkill(seq, 0, false));
        // Index 4 is the fifth slot, the only one the four owned skills leave free.
        const int drawn = slots(seq)[4];
        EXPECT_GE(drawn, 1);
        EXPECT_LE(drawn, 69);
        EXPECT_EQ(std::count(owned.begin(), owned.end(), drawn), 0) << "hero " << seq;
    }
}

}  // namespace
}  // namespace playdata_test
