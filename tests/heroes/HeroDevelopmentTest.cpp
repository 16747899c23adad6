// Hero development: star-up, the skill slots and the skill page's rules, training, revival,
// renaming and the assistant posts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HeroTestSupport.h"
#include "data/DataConfigMgr.h"
#include "engine/base/Random.h"
#include "heroes/AssistantRules.h"
#include "heroes/HeroRename.h"
#include "heroes/ReviveRules.h"
#include "heroes/SkillRules.h"
#include "heroes/StarupRules.h"
#include "heroes/TrainingRules.h"

namespace heroes_test {
namespace {

// Hero development is checked at two levels: pure rules such as previews, prices and roll tables
// are called with plain numbers, and the actions built on them run on stored heroes, after which
// the hero, the goods and the counters are read back. The tests write skills straight to the
// database, so a hero can have a combination that play would take long to reach. Assistant bonuses
// are values cached in the player object, so those tests read them twice: in the running process
// and after a relaunch that has to rebuild them from the save. A hero's skills are set before it
// is given a post.
class HeroDevelopmentTest : public HeroTest {
protected:
    // Slots beyond the end of the list are written as 0, so a short list also clears what the hero
    // had. The seq goes last because the values are bound in the order of the question marks.
    void setSkills(int seq, const std::vector<int>& skills) {
        std::vector<DbValue> values;
        for (int slot = 0; slot < 5; ++slot)
            values.emplace_back(slot < static_cast<int>(skills.size()) ? skills[slot] : 0);
        values.emplace_back(seq);
        DBUtil::getInstance()->updateData(
            "update hero set skill1 = ?, skill2 = ?, skill3 = ?, skill4 = ?, skill5 = ? where seq = ?", values);
    }
    std::vector<int> skills(int seq) {
        const auto slots = player->getHero(seq).skill;
        return {slots.begin(), slots.end()};
    }
    // Counts non-zero slots wherever they are, since losing a skill can leave a gap.
    int filledSlots(int seq) {
        const auto slots = player->getHero(seq).skill;
        return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](int s) { return s != 0; }));
    }
    int gems() { return player->getItemCount(itemtype::kGoods, goods::kGems); }
};

// Grade-1 star-1 target: stars 2..6 cost 300, 550, 1800, 4300, 6400.
TEST_F(HeroDevelopmentTest, StarupPreviewCountsStarsAndTheRest) {
    struct Case {
        int star;
        int exp;
        int material;
        int stars;
        int expLeft;
        int nextCost;
        bool full;
    };
    // 850 pays exactly 300 + 550, so two stars are gained with nothing left. In the third case the
    // 100 already held and 200 from materials make up the 300. All five stars cost 13350; one
    // point less stops at four stars, with 13349 - 6950 = 6399 towards the 6400 of the last.
    for (const Case& c : std::vector<Case>{{1, 0, 254, 0, 254, 300, false},
                                           {1, 0, 850, 2, 0, 1800, false},
                                           {1, 100, 200, 1, 0, 550, false},
                                           {1, 0, 13349, 4, 6399, 6400, false},
                                           {1, 0, 13350, 5, 0, 0, true},
                                           {6, 0, 0, 0, 0, 0, true}}) {
        // The hero exists only in memory: the preview works from star, grade and experience and
        // needs no stored row.
        HeroData hero;
        hero.star = c.star;
        hero.level = 1;
        hero.exp = c.exp;
        const StarupPreview preview = previewStarup(hero, c.material);
        EXPECT_EQ(preview.stars, c.stars) << c.material;
        EXPECT_EQ(preview.expLeft, c.expLeft) << c.material;
        EXPECT_EQ(preview.nextCost, c.nextCost) << c.material;
        EXPECT_EQ(preview.full, c.full) << c.material;
    }
}

TEST_F(HeroDevelopmentTest, StarupConsumesMaterialsIntoStars) {
    struct Material {
        int grade;
        int star;
    };
    struct Case {
        std::vector<Material> materials;
        int star;
        int exp;
        StarupOutcome outcome;
    };
    // Turned experience: g3s2 254, g5s2 575, g5s1 250, g1s2 25, g5s3 1025, g5s6 3625.
    const std::vector<Case> cases = {
        {{}, 1, 0, StarupOutcome::kNoMaterial},
        {{{3, 2}}, 1, 254, StarupOutcome::kNoStar},
        {{{5, 2}, {5, 1}, {1, 2}}, 3, 0, StarupOutcome::kStarGained},
        {{{5, 3}}, 3, 175, StarupOutcome::kStarGained},
        {{{5, 6}, {5, 6}, {5, 6}, {5, 6}, {5, 6}, {5, 6}}, 6, 21750 - 13350, StarupOutcome::kStarGained},
    };
    // The third case turns 575 + 250 + 25 = 850 into exactly two stars, and the fourth keeps 1025
    // - 850 = 175. In the last, six materials give 21750, and the 8400 beyond the top star stay on
    // the hero as experience.
    for (const Case& c : cases) {
        const int target = addHero(1, 1);
        std::vector<int> materials;
        for (const Material& m : c.materials) materials.push_back(addHero(m.grade, m.star));
        EXPECT_EQ(starupHero(target, materials), c.outcome);
        const HeroData hero = player->getHero(target);
        EXPECT_EQ(hero.star, c.star) << c.materials.size() << " materials";
        EXPECT_EQ(hero.exp, c.exp) << c.materials.size() << " materials";
        // Materials are consumed even when no star is gained; a hero that is gone reads back with
        // id -1.
        for (int seq : materials) EXPECT_EQ(player->getHero(seq).id, -1) << "material " << seq << " stays";
    }
}

TEST_F(HeroDevelopmentTest, AStarupOfWhatThePageNeverOffersIsRefusedAndChangesNothing) {
    const int target = addHero(1, 1);
    const int material = addHero(5, 2);
    // Placed between the two copies of the repeated material, so a check that compares only
    // neighbours would not catch the repetition.
    const int other = addHero(5, 1);
    const int training = addHero(5, 2);
    player->heroPlaceInZhushouPos(training, kStayTraining);
    const int locked = addHero(5, 2);
    player->setItemCount(itemtype::kHeroLocked, locked, 1);
    const int dead = addHero(5, 2);
    player->heroDie(dead);
    const int topStar = addHero(1, HeroData::kTopStar);
    constexpr int kMissing = 9999;

    const struct {
        const char* why;
        int target;
        std::vector<int> materials;
    } cases[] = {
        {"the target among the materials", target, {material, target}},
        {"a material twice", target, {material, other, material}},
        {"a missing target", kMissing, {material}},
        {"a missing material", target, {material, kMissing}},
        {"a material in training", target, {training}},
        {"a locked material", target, {locked}},
        {"a dead material", target, {dead}},
        {"a target at the top star", topStar, {material}},
    };
    for (const auto& c : cases) {
        // Nothing may change in a refused call, which also lets the cases share one target and one
        // material. The snapshot is taken after the heroes were put into training, locked or
        // killed.
        const playdata_test::Snapshot before = playdata_test::snapshot();
        EXPECT_EQ(starupHero(c.target, c.materials), StarupOutcome::kRefused) << c.why;
        EXPECT_EQ(playdata_test::snapshot(), before) << c.why;
    }
}

TEST_F(HeroDevelopmentTest, ConsumedHeroesReturnTheirEquipmentAndALineupHeroSendsThePartyHome) {
    unlockFightPositions({1, 2});
    const int target = addHero(1, 1);
    const int fighter = addHero(2, 1);
    // A second hero stays in the lineup, to show that losing one fighter is enough to send the
    // soldiers home even though the party is not empty.
    const int stayer = addHero(2, 1);
    player->heroPlaceInFightPos(fighter, 1);
    player->heroPlaceInFightPos(stayer, 2);
    const int piece = addPiece(1, 3);
    player->heroEquip(fighter, 1, piece);
    player->setItemCount(itemtype::kSoldiersMarching, 1, 40);
    player->setItemCount(itemtype::kSoldiersHome, 1, 5);

    // One grade 2, star 1 hero is not worth the 300 for a star, yet it is consumed, so its piece
    // and the party are affected all the same.
    EXPECT_EQ(starupHero(target, {fighter}), StarupOutcome::kNoStar);

    // The stored row is read directly: 1 in isown means that the piece is back in the store and
    // not lost with its wearer.
    const DbRows stored = DBUtil::getInstance()->searchData("select isown from equip where seq = ?", {piece});
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(rowInt(stored.front(), "isown"), 1);
    EXPECT_EQ(player->getItemCount(itemtype::kSoldiersMarching, 1), 0);
    // The 40 marching soldiers are added to the 5 at home and do not replace them.
    EXPECT_EQ(player->getItemCount(itemtype::kSoldiersHome, 1), 45);
    EXPECT_TRUE(player->isHeroInFightPos(stayer));
}

TEST_F(HeroDevelopmentTest, LearningFillsTheFirstEmptySlot) {
    struct Case {
        std::vector<int> before;
        std::vector<int> after;
        bool learned;
    };
    // The first case has gaps on both sides of skill 7, and only the first gap is filled. A hero
    // with five skills is left as it was.
    for (const Case& c : std::vector<Case>{{{0, 5, 0, 7, 0}, {9, 5, 0, 7, 0}, true},
                                           {{5, 7, 0, 0, 0}, {5, 7, 9, 0, 0}, true},
                                           {{1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, false}}) {
        const int seq = addHero(1, 1);
        setSkills(seq, c.before);
        EXPECT_EQ(player->heroLearnSkill(seq, 9, false), c.learned);
        EXPECT_EQ(skills(seq), c.after);
        EXPECT_EQ(player->heroCanLearnSkill(seq), filledSlots(seq) < 5);
    }
}

TEST_F(HeroDevelopmentTest, LosingSkillsEmptiesTheRightSlots) {
    struct Case {
        std::vector<int> before;
        int a;
        int b;
        std::vector<int> after;
    };
    // Each argument clears one slot, the first that holds the skill. Asking for 5 twice therefore
    // clears both copies, while 5 and 7 leave the second 5. A skill the hero lacks, 8 here, is
    // passed over, and the order of the arguments does not matter.
    for (const Case& c : std::vector<Case>{{{5, 5, 7, 0, 9}, 5, 5, {0, 0, 7, 0, 9}},
                                           {{5, 5, 7, 0, 9}, 5, 7, {0, 5, 0, 0, 9}},
                                           {{5, 5, 7, 0, 9}, 5, 8, {0, 5, 7, 0, 9}},
                                           {{1, 2, 3, 4, 5}, 4, 1, {0, 2, 3, 0, 5}}}) {
        const int seq = addHero(1, 1);
        setSkills(seq, c.before);
        player->heroLoseSkill(seq, c.a, c.b);
        EXPECT_EQ(skills(seq), c.after) << c.a << "," << c.b;
    }
    // 1 and 56 are active battle skills; 41 and 84 passive; 21 an assistant skill without target.
    const int seq = addHero(1, 1);
    setSkills(seq, {1, 41, 21, 56, 84});
    EXPECT_EQ(activeSkillCount(seq), 2);
    player->heroLosezhudongSkill(seq);
    // The cleared slots stay where they are; the remaining skills do not move up.
    EXPECT_EQ(skills(seq), (std::vector<int>{0, 41, 21, 0, 84}));
}

TEST_F(HeroDevelopmentTest, SkillPagePricesGrowWithUse) {
    // Each earlier fusion of the hero adds 20 gems and each earlier breakthrough 30, so the third
    // fusion costs 100 + 2 x 20 = 140.
    EXPECT_EQ(fusionPrice(0), 100);
    EXPECT_EQ(fusionPrice(2), 140);
    EXPECT_EQ(breakthroughPrice(0), 300);
    EXPECT_EQ(breakthroughPrice(1), 330);
}

TEST_F(HeroDevelopmentTest, BreakthroughResultByActiveSkillsAndRoll) {
    struct Case {
        int active;
        int roll;
        int skill;  // 0: a random active skill
        int tier;
    };
    // The rows sit on both sides of each limit. With three active skills, rolls up to 19 give tier
    // 3, 20 to 61 tier 2 and the rest tier 1. More active skills open a higher tier: at five, only
    // rolls 0 to 4 reach skill 73. With one active skill even roll 0 stays at tier 1.
    for (const Case& c : std::vector<Case>{
             {1, 0, 0, 1},   {2, 0, 70, 2},  {2, 39, 70, 2}, {2, 40, 0, 1},  {3, 19, 71, 3}, {3, 20, 70, 2},
             {3, 61, 70, 2}, {3, 62, 0, 1},  {4, 9, 72, 4},  {4, 10, 71, 3}, {4, 31, 71, 3}, {4, 32, 70, 2},
             {4, 76, 70, 2}, {4, 77, 0, 1},  {5, 4, 73, 5},  {5, 5, 72, 4},  {5, 15, 72, 4}, {5, 16, 71, 3},
             {5, 39, 71, 3}, {5, 40, 70, 2}, {5, 85, 70, 2}, {5, 86, 0, 1},  {5, 99, 0, 1}}) {
        const BreakthroughResult result = breakthroughResult(c.active, c.roll);
        EXPECT_EQ(result.skill, c.skill) << c.active << " active, roll " << c.roll;
        EXPECT_EQ(result.tier, c.tier) << c.active << " active, roll " << c.roll;
    }
}

TEST_F(HeroDevelopmentTest, LearningFromABookSpendsItAndCountsTheLearning) {
    const int seq = addHero(1, 1);
    setSkills(seq, {1, 0, 0, 0, 0});
    EXPECT_FALSE(learnSkillFromBook(seq));  // no book
    EXPECT_EQ(filledSlots(seq), 1);

    player->setItemCount(itemtype::kGoods, goods::kSkillBook, 1);
    EXPECT_TRUE(learnSkillFromBook(seq));
    EXPECT_EQ(filledSlots(seq), 2);
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kSkillBook), 0);
    // The count is kept per hero, under its seq, and rises only when a skill was really learned.
    EXPECT_EQ(player->getItemCount(itemtype::kSkillsLearned, seq), 1);

    setSkills(seq, {1, 2, 3, 4, 5});
    player->setItemCount(itemtype::kGoods, goods::kSkillBook, 1);
    // The hero is checked before the book is spent, otherwise a full hero would cost the player a
    // book.
    EXPECT_FALSE(learnSkillFromBook(seq));  // five skills already: the book stays
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kSkillBook), 1);
    EXPECT_EQ(player->getItemCount(itemtype::kSkillsLearned, seq), 1);
}

TEST_F(HeroDevelopmentTest, FusionTurnsTwoSkillsIntoOneNewOne) {
    // The resulting skill is drawn at random; a fixed seed makes a failure repeatable.
    engine::Random::seed(7);
    const int seq = addHero(1, 1);
    setSkills(seq, {1, 41, 2, 0, 0});
    // Two earlier fusions put the price at 140, so 139 is refused and 200 leaves 60.
    player->setItemCount(itemtype::kSkillFusions, seq, 2);
    player->setItemCount(itemtype::kGoods, goods::kGems, 139);
    EXPECT_EQ(fuseSkills(seq, 1, 2), 0);  // 140 gems needed
    EXPECT_EQ(skills(seq), (std::vector<int>{1, 41, 2, 0, 0}));

    player->setItemCount(itemtype::kGoods, goods::kGems, 200);
    const int drawn = fuseSkills(seq, 1, 2);
    ASSERT_GT(drawn, 0);
    // Both skills go first and the new one then takes the first empty slot. That is why it stands
    // in slot 1, and slot 3, where 2 was, ends up empty.
    EXPECT_EQ(skills(seq), (std::vector<int>{drawn, 41, 0, 0, 0}));
    EXPECT_EQ(gems(), 60);
    EXPECT_EQ(player->getItemCount(itemtype::kSkillFusions, seq), 3);
}

TEST_F(HeroDevelopmentTest, BreakthroughReplacesTheActiveSkills) {
    const int seq = addHero(1, 1);
    setSkills(seq, {1, 2, 3, 4, 5});
    // One earlier breakthrough makes the price 330, which leaves 70 of the 400 gems.
    player->setItemCount(itemtype::kSkillBreakthroughs, seq, 1);
    player->setItemCount(itemtype::kGoods, goods::kGems, 400);
    // The roll is passed in, so the outcome is certain: five active skills and roll 4, the last
    // one that gives skill 73.
    const BreakthroughResult result = breakThroughSkills(seq, 4);
    EXPECT_EQ(result.skill, 73);
    EXPECT_EQ(result.tier, 5);
    // All five skills were active, so they are all cleared before the new one goes into slot 1.
    EXPECT_EQ(skills(seq), (std::vector<int>{73, 0, 0, 0, 0}));
    EXPECT_EQ(gems(), 70);
    EXPECT_EQ(player->getItemCount(itemtype::kSkillBreakthroughs, seq), 2);

    // Fewer than two active skills: nothing is paid.
    setSkills(seq, {73, 41, 0, 0, 0});
    player->setItemCount(itemtype::kGoods, goods::kGems, 1000);
    // 73 is active but 41 is passive, so one active skill is left, and a skill of 0 reports the
    // refusal.
    EXPECT_EQ(breakThroughSkills(seq, 0).skill, 0);
    EXPECT_EQ(gems(), 1000);
}

TEST_F(HeroDevelopmentTest, TrainingStartsOnlyForAnEligibleHeroWithProvisions) {
    constexpr int kNow = 1700000000;
    struct Case {
        const char* what;
        int grade;
        bool locked;
        bool fullSlots;
        int provisions;
        int now;
        bool started;
    };
    // Each refused case differs from the eligible one in a single field, so the refusal can only
    // be due to that field. A time of 0 means that the clock is not known.
    for (const Case& c : std::vector<Case>{{"eligible", 5, false, false, 10, kNow, true},
                                           {"time unknown", 5, false, false, 10, 0, false},
                                           {"grade 4", 4, false, false, 10, kNow, false},
                                           {"locked", 5, true, false, 10, kNow, false},
                                           {"five skills", 5, false, true, 10, kNow, false},
                                           {"provisions short", 5, false, false, 9, kNow, false}}) {
        // The eligible case comes first and leaves a hero in training. Without clearing both
        // counters, the later cases could be refused because of that hero.
        player->setMacros(counter::kHeroInTraining, 0);
        player->setMacros(counter::kTrainingEnd, 0);
        const int seq = addHero(c.grade, 1);
        setSkills(seq, c.fullSlots ? std::vector<int>{1, 2, 3, 4, 5} : std::vector<int>{1});
        player->setItemCount(itemtype::kHeroLocked, seq, c.locked ? 1 : 0);
        player->setItemCount(itemtype::kGoods, goods::kProvision1, c.provisions);
        player->setItemCount(itemtype::kGoods, goods::kProvision2, 10);

        EXPECT_EQ(startTraining(seq, c.now), c.started) << c.what;
        EXPECT_EQ(player->getHero(seq).staypos, c.started ? kStayTraining : kStayIdle) << c.what;
        EXPECT_EQ(player->getMacrosCount(counter::kHeroInTraining), c.started ? seq : 0) << c.what;
        EXPECT_EQ(player->getMacrosCount(counter::kTrainingEnd), c.started ? kNow + kTrainingSeconds : 0) << c.what;
        // The second provision is in full supply in each case, so it must stay at 10 when only the
        // first is short: nothing is spent before all conditions hold.
        EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kProvision2), c.started ? 0 : 10) << c.what;
    }
}

TEST_F(HeroDevelopmentTest, HalvingTheTrainingTimeAgainAndAgain) {
    constexpr int kNow = 1700000000;
    // The running training is written directly into its two counters, to start from a round 10000
    // seconds without depending on the full training time.
    player->setMacros(counter::kHeroInTraining, addHero(5, 1));
    player->setMacros(counter::kTrainingEnd, kNow + 10000);
    player->setItemCount(itemtype::kGoods, goods::kGems, 400);

    // With the time unknown the rest cannot be worked out, so the call is refused before gems are
    // taken.
    EXPECT_FALSE(halveTraining(0));
    EXPECT_TRUE(halveTraining(kNow));
    EXPECT_EQ(trainingSecondsLeft(kNow), 5000);
    EXPECT_TRUE(halveTraining(kNow));
    // Each call halves what is left at that moment, not the full time: 10000, 5000, 2500. It can
    // be repeated while the gems last.
    EXPECT_EQ(trainingSecondsLeft(kNow), 2500);
    EXPECT_EQ(gems(), 400 - 2 * kHalvingGems);
    EXPECT_FALSE(halveTraining(kNow));  // 24 gems left
    EXPECT_EQ(trainingSecondsLeft(kNow), 2500);
}

TEST_F(HeroDevelopmentTest, RevivePriceByStarAndGrade) {
    struct Case {
        int star;
        int grade;
        int price;
    };
    // The row order is star, then grade, the reverse of addHero(). Stars outside 1 to 6 have no
    // price and give 0, as the last two rows show.
    for (const Case& c : std::vector<Case>{
             {1, 1, 100}, {3, 4, 3900}, {2, 3, 1200}, {5, 2, 13200}, {6, 5, 140000}, {0, 1, 0}, {7, 1, 0}}) {
        EXPECT_EQ(revivePrice(c.star, c.grade), c.price) << "star " << c.star << " grade " << c.grade;
    }
}

TEST_F(HeroDevelopmentTest, ReviveNeedsTheGoldAndADeadHero) {
    // Grade 4 at star 3, whose price is 3900. The first call has enough gold and is refused only
    // because the hero is alive.
    const int seq = addHero(4, 3);
    player->setItemCount(itemtype::kGoods, goods::kGold, 5000);
    EXPECT_FALSE(reviveHero(seq));  // alive
    player->heroDie(seq);
    // One gold short of the price, and the hero must stay dead.
    player->setItemCount(itemtype::kGoods, goods::kGold, 3899);
    EXPECT_FALSE(reviveHero(seq));
    EXPECT_TRUE(player->getHero(seq).isdie);
    player->setItemCount(itemtype::kGoods, goods::kGold, 4000);
    EXPECT_TRUE(reviveHero(seq));
    EXPECT_FALSE(player->getHero(seq).isdie);
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kGold), 100);
}

TEST_F(HeroDevelopmentTest, NamesUpToTwentyBytes) {
    EXPECT_EQ(checkHeroName(""), HeroNameCheck::kEmpty);
    EXPECT_EQ(checkHeroName("六个汉字名字"), HeroNameCheck::kAccepted);   // 18 bytes
    EXPECT_EQ(checkHeroName("七个汉字的名字"), HeroNameCheck::kTooLong);  // 21 bytes
    // The limit is inclusive and counted in bytes, so twenty ASCII letters fit while seven
    // three-byte characters do not.
    EXPECT_EQ(checkHeroName(std::string(20, 'a')), HeroNameCheck::kAccepted);
    // Kinds of bytes that UTF-8 forbids: a byte that never occurs in it, an overlong form, an
    // encoded surrogate, and three-byte characters cut off after one or two bytes. All are short
    // enough, so length cannot be the reason for refusal.
    for (const std::string& notUtf8 :
         {std::string("a\xff"
                      "b"),
          std::string("\xc0\xaf"), std::string("\xed\xa0\x80"), std::string("六个\xe6"), std::string("ab\xe6\xb1")}) {
        EXPECT_EQ(checkHeroName(notUtf8), HeroNameCheck::kNotUtf8) << notUtf8.size() << " bytes";
    }
}

// Skill 21: hall gold +10; 33: market gold price -10 %; 24: workshop goods 9 +10. The bonus is
// V x (2L - 1) x M.
TEST_F(HeroDevelopmentTest, AssistantBonusesFollowPlacingMovingAndRemoving) {
    // The two skills belong to different posts, 21 to the hall and 24 to the workshops, so one
    // hero shows which of them works as it moves.
    const int hallHero = addHero(2, 2);  // 10 x 3 x 1.3 = 39; at star 3 66
    setSkills(hallHero, {21, 24});
    const int marketHero = addHero(1, 1);  // -10
    setSkills(marketHero, {33});
    const int rival = addHero(5, 1);  // 10 x 9 = 90
    setSkills(rival, {21});

    struct Step {
        const char* what;
        std::function<void()> act;
        int hall;
        float market;
        int workshop9;
    };
    // The steps build on each other and must run in this order. Moving the hall hero to post 2
    // ends skill 21 and starts skill 24 with the same 10 x 3 x 1.3 = 39. When it takes the hall
    // back from the rival, post 2 is left empty and its bonus falls to 0.
    const std::vector<Step> steps = {
        {"nobody placed", [] {}, 0, 0, 0},
        {"hall hero placed", [&] { assignAssistant(1, hallHero); }, 39, 0, 0},
        {"market hero placed", [&] { assignAssistant(4, marketHero); }, 39, -10, 0},
        {"hall hero moved to the workshops", [&] { assignAssistant(2, hallHero); }, 0, -10, 39},
        {"rival takes the hall", [&] { assignAssistant(1, rival); }, 90, -10, 39},
        {"hall hero replaces the rival", [&] { assignAssistant(1, hallHero); }, 39, -10, 0},
        // 250 + 575 experience: star 3 (650).
        {"the hall hero gains a star",
         [&] {
             // The rival lost its post in the step before, so it can serve as material. The new
             // star raises the factor from 1.3 to 2.2 while the hero stays in the hall: 10 x 3 x
             // 2.2 = 66.
             starupHero(hallHero, {rival, addHero(5, 2)});
         },
         66, -10, 0},
        {"market hero dismissed", [&] { dismissAssistant(4); }, 66, 0, 0},
        {"hall hero consumed", [&] { starupHero(marketHero, {hallHero}); }, 0, 0, 0},
    };
    for (const Step& step : steps) {
        step.act();
        // This process's state, then a new process's (relaunch() drops the first).
        for (bool relaunched : {false, true}) {
            if (relaunched) player = relaunch();
            EXPECT_EQ(player->neizhengBonus, step.hall) << step.what;
            EXPECT_FLOAT_EQ(player->marketGoldPercent, step.market) << step.what;
            // The workshop array starts at goods 3, so goods 9 is found at index 6.
            EXPECT_EQ(player->gongfangBonus[9 - 3], step.workshop9) << step.what;
        }
    }
    // Consuming the hero must also free its post, otherwise post 1 would point to a hero that no
    // longer exists.
    EXPECT_EQ(player->getZhushouHero(1), 0);
}

// Every bonus field of every post, each with its own skill (fixture skills 21..40 and 83, V = +-10)
// on a hero of a given grade and star, over technology base counters 35..38 of 5, 6, 7 and 8:
// the bonus is the base plus V x (2L - 1) x M (half for the market gem price) while the hero works
// at the skill's post, and only the base once it moves to another post or leaves.
TEST_F(HeroDevelopmentTest, EveryAssistantBonusFieldFollowsItsHero) {
    // Four different bases let a mix-up between groups show: 5 for the hall, 6 for goods 6, 7 and
    // 9, 7 for goods 3 to 5, and 8 for the resource points. Goods 8 and the percentages have no
    // base.
    for (int k = 0; k < 4; ++k) player->setMacros(counter::kAssistantBase1 + k, 5 + k);
    player = relaunch();  // the bases are read at launch, as after the technologies that set them
    struct Field {
        int skill;
        int grade;
        int star;
        // The player is handed in on each read because a relaunch replaces the object; a reader
        // that kept the pointer would look at the old one.
        std::function<double(PlayData*)> read;
        double base;
        double working;
    };
    const auto goodsBonus = [](int goods) {
        return [goods](PlayData* p) { return double(p->gongfangBonus[goods - 3]); };
    };
    // These goods are numbered from 10, so index 0 belongs to goods 10 and goods 14 is at index 4.
    const auto pointBonus = [](int goods) {
        return [goods](PlayData* p) { return double(p->kuangBonus[goods - 10]); };
    };
    // Grades and stars vary so that both factors are tested: skill 29 at grade 5, star 3 gives 10
    // x 9 x 2.2 = 198 on a base of 7. Skill 83 has the halved bonus, -10 / 2 = -5.
    const std::vector<Field> fields = {
        {21, 1, 1, [](PlayData* p) { return double(p->neizhengBonus); }, 5, 5 + 10},
        {22, 2, 3, [](PlayData* p) { return double(p->goldCostPercent); }, 0, -10 * 3 * 2.2},
        {23, 5, 2, [](PlayData* p) { return double(p->materialCostPercent); }, 0, -10 * 9 * 1.3},
        {24, 3, 1, goodsBonus(9), 6, 6 + 50},
        {25, 1, 4, goodsBonus(6), 6, 6 + 37},  // 10 x 1 x 3.7
        {26, 2, 2, goodsBonus(5), 7, 7 + 39},
        {27, 4, 1, goodsBonus(7), 6, 6 + 70},
        {28, 1, 2, goodsBonus(3), 7, 7 + 13},
        {29, 5, 3, goodsBonus(4), 7, 7 + 198},
        {30, 2, 1, goodsBonus(8), 0, 30},
        {31, 3, 2, [](PlayData* p) { return double(p->researchGoldPercent); }, 0, -10 * 5 * 1.3},
        {32, 1, 1, [](PlayData* p) { return double(p->researchTimePercent); }, 0, -10},
        {33, 4, 2, [](PlayData* p) { return double(p->marketGoldPercent); }, 0, -10 * 7 * 1.3},
        {83, 1, 1, [](PlayData* p) { return double(p->marketGemPercent); }, 0, -5},
        {34, 2, 3, pointBonus(14), 8, 8 + 66},
        {35, 1, 1, pointBonus(13), 8, 8 + 10},
        {36, 5, 1, pointBonus(10), 8, 8 + 90},
        {37, 3, 4, pointBonus(12), 8, 8 + 185},
        {38, 1, 2, pointBonus(11), 8, 8 + 13},
        {39, 2, 2, [](PlayData* p) { return double(p->recruitGoldPercent); }, 0, -10 * 3 * 1.3},
        {40, 4, 3, [](PlayData* p) { return double(p->recruitMaterialPercent); }, 0, -10 * 7 * 2.2},
    };
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    for (const Field& field : fields) {
        // The post comes from the skill table, so the hero is sent where its skill is meant to
        // work.
        const int post = tables->getHeroSkillCfg(static_cast<unsigned short>(field.skill))->place;
        const int seq = addHero(field.grade, field.star);
        setSkills(seq, {field.skill});
        const std::string what = "skill " + std::to_string(field.skill) + " at post " + std::to_string(post);
        const auto expectBoth = [&](double expected, const char* when) {
            // This process's state, then a new process's (relaunch() drops the first).
            for (bool relaunched : {false, true}) {
                if (relaunched) player = relaunch();
                // The small tolerance absorbs rounding in products with factors such as 1.3 and
                // 2.2.
                EXPECT_NEAR(field.read(player), expected, 1e-3) << what << ", " << when;
            }
        };
        expectBoth(field.base, "before");
        assignAssistant(post, seq);
        expectBoth(field.working, "placed");
        // Takes the next post and wraps from the last one to 1, so it is a valid post other than
        // the skill's own.
        assignAssistant(post % kAssistantPositions + 1, seq);
        expectBoth(field.base, "moved to another post");
        // The hero returns to its working post first; dismissing it from the other one would not
        // show that a working bonus is withdrawn. It also leaves the posts empty for the next
        // field.
        assignAssistant(post, seq);
        dismissAssistant(post);
        expectBoth(field.base, "removed");
    }
}

TEST_F(HeroDevelopmentTest, AStarGainedAwayFromTheHallShowsAtOnce) {
    const int workshopHero = addHero(1, 1);
    setSkills(workshopHero, {24});
    assignAssistant(2, workshopHero);
    EXPECT_EQ(player->gongfangBonus[9 - 3], 10);
    // The material gives 1025 experience, and 850 of it pays for two stars. Neither a relaunch nor
    // a new placement follows, so the star-up itself has to refresh the bonus from 10 to 22.
    starupHero(workshopHero, {addHero(5, 3)});  // star 3: M = 2.2
    EXPECT_EQ(player->gongfangBonus[9 - 3], 22);
}

TEST_F(HeroDevelopmentTest, ALineupHeroTakingAPostSendsThePartyHome) {
    unlockFightPositions({1});
    const int seq = addHero(1, 1);
    player->heroPlaceInFightPos(seq, 1);
    player->setItemCount(itemtype::kSoldiersMarching, 2, 30);
    // Taking a post removes the hero from the lineup, so the 30 marching soldiers have to go home
    // in the same call.
    EXPECT_TRUE(assignAssistant(6, seq));
    EXPECT_EQ(player->getHero(seq).staypos, 6);
    EXPECT_EQ(player->getItemCount(itemtype::kSoldiersHome, 2), 30);
    EXPECT_EQ(player->getItemCount(itemtype::kSoldiersMarching, 2), 0);
}

}  // namespace
}  // namespace heroes_test
