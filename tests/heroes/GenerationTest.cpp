// Random candidates and pieces: what each grade or quality may roll, and the tavern's rebuilds.
#include <algorithm>
#include <set>
#include <vector>

#include "HeroTestSupport.h"
#include "save/HeroAttributes.h"

namespace heroes_test {
namespace {

// Random generation is checked by drawing many times and testing two things: each single draw
// stays inside the limits of its grade or quality, and over all draws both ends of the value range
// turn up. The second check is why the sample must be large, since a few draws could miss an end
// by chance. The candidate and equipment tests share rolledValues(), whose result size is the
// number of rolled attributes and enters the expected prices. The other tests cover how the
// tavern's list is rebuilt, the two special heroes and the pools that equipment is drawn from.
constexpr int kDraws = 300;

// The rolled attributes (dodge, health, resistance, damage, luck, critical, speed) above 0.
std::vector<int> rolledValues(const HeroAttrValues& values) {
    std::vector<int> rolled;
    for (int index : {heroattr::kDodge, heroattr::kHealth, heroattr::kResistance, heroattr::kDamage, heroattr::kLuck,
                      heroattr::kCritical, heroattr::kSpeed}) {
        if (values[index] > 0) rolled.push_back(values[index]);
    }
    return rolled;
}

using GenerationTest = HeroTest;

TEST_F(GenerationTest, CandidatesRollByGrade) {
    struct Grade {
        int grade;
        int minCount;
        int maxCount;
        int lo;
        int hi;
    };
    // The count limits apply to attributes and skills alike, while lo and hi bound the attribute
    // values. A grade 5 candidate has 3 to 5 attributes of 17 to 25 and 3 to 5 skills.
    for (const Grade& g :
         std::vector<Grade>{{1, 1, 1, 1, 2}, {2, 1, 2, 5, 7}, {3, 1, 3, 9, 13}, {4, 1, 4, 13, 19}, {5, 3, 5, 17, 25}}) {
        std::set<int> valuesSeen;
        for (int i = 0; i < kDraws; ++i) {
            JiuguanHeroData hero;
            player->createJiuguanHero(9, g.grade, &hero);
            const std::vector<int> rolled = rolledValues(jiuguanAttrValues(hero));
            const int a = static_cast<int>(rolled.size());
            std::vector<int> skills;
            for (int skill : hero.skill)
                if (skill != 0) skills.push_back(skill);
            const int s = static_cast<int>(skills.size());

            ASSERT_EQ(hero.id, 9);
            ASSERT_EQ(hero.level, g.grade);
            ASSERT_GE(a, g.minCount) << "grade " << g.grade;
            ASSERT_LE(a, g.maxCount) << "grade " << g.grade;
            ASSERT_GE(s, g.minCount) << "grade " << g.grade;
            ASSERT_LE(s, g.maxCount) << "grade " << g.grade;
            for (int value : rolled) {
                ASSERT_GE(value, g.lo) << "grade " << g.grade;
                ASSERT_LE(value, g.hi) << "grade " << g.grade;
                valuesSeen.insert(value);
            }
            ASSERT_EQ(std::set<int>(skills.begin(), skills.end()).size(), skills.size()) << "distinct skills";
            ASSERT_TRUE(std::all_of(skills.begin(), skills.end(), [](int skill) { return skill >= 1 && skill <= 69; }));
            // s counts the filled slots, so no zero among the first s means there is no gap
            // between skills.
            ASSERT_EQ(std::count(hero.skill.begin(), hero.skill.begin() + s, 0), 0)
                << "skills fill slots from the first";
            ASSERT_EQ(hero.mingzhong, 0);
            ASSERT_EQ(hero.heal, 0);
            ASSERT_EQ(hero.tongshuai, 8 * g.grade + 2);

            // Indexed by grade, with index 0 unused. Grades 1 to 3 cost gold and grades 4 and 5
            // gems, the other price being 0. With a = 2 and s = 3, grade 3 costs 5 x 300 + 5000 =
            // 6500 gold; with a = s = 3, grade 5 costs 150 + 72 + 45 = 267 gems.
            const int gold[] = {0, (a + s) * 100 + 300, (a + s) * 100 + 1600, (a + s) * 300 + 5000, 0, 0};
            const int gem[] = {0, 0, 0, 0, 50 + 8 * s * s + 5 * a * a, 150 + 8 * s * s + 5 * a * a};
            ASSERT_EQ(hero.gold, gold[g.grade]) << "grade " << g.grade << " a " << a << " s " << s;
            ASSERT_EQ(hero.gem, gem[g.grade]) << "grade " << g.grade << " a " << a << " s " << s;
        }
        // Each draw rolls at least one attribute, so there are at least 300 values per grade. A
        // range narrower than the table says would pass the checks in the loop and fail here.
        EXPECT_EQ(*valuesSeen.begin(), g.lo) << "grade " << g.grade;
        EXPECT_EQ(*valuesSeen.rbegin(), g.hi) << "grade " << g.grade;
    }
}

TEST_F(GenerationTest, TheFirstRebuildFixesTheFirstCandidate) {
    player->refreshJiuguanHero(6, true);
    const std::vector<int> seqs = player->getAllJiuguanHero();
    ASSERT_EQ(seqs.size(), 6u);
    const JiuguanHeroData first = player->getJiuguanHero(seqs.front());
    EXPECT_EQ(first.id, 2);
    EXPECT_EQ(first.level, 3);
    // A price that the grade formulas cannot give: the lowest, grade 1 with one attribute and one
    // skill, is 500. This marks the candidate as fixed rather than rolled.
    EXPECT_EQ(first.gold, 300);
    EXPECT_EQ(first.gem, 0);
    EXPECT_EQ(first.skill, (std::array<int, 5>{55, 1, 0, 0, 0}));

    player->refreshJiuguanHero(6, true);
    const std::vector<int> again = player->getAllJiuguanHero();
    ASSERT_EQ(again.size(), 6u);
    const JiuguanHeroData next = player->getJiuguanHero(again.front());
    // A rolled candidate may happen to have id 2, so the id alone would not prove anything; price
    // and first skill are compared with it.
    EXPECT_FALSE(next.id == 2 && next.gold == 300 && next.skill[0] == 55) << "only the very first rebuild fixes it";
}

TEST_F(GenerationTest, TheCheapRebuildNeverOffersGradesFourAndFive) {
    // Uses up the one rebuild with the fixed candidate, so the grades collected below come from
    // ordinary ones.
    player->refreshJiuguanHero(6, true);
    std::set<int> cheap;
    std::set<int> dear;
    // Sixty rounds of six give 360 candidates of each kind, enough for the rarer grades to be
    // expected among the dear ones. True asks for the cheap rebuild.
    for (int round = 0; round < 60; ++round) {
        player->refreshJiuguanHero(6, true);
        for (int seq : player->getAllJiuguanHero()) cheap.insert(player->getJiuguanHero(seq).level);
        player->refreshJiuguanHero(6, false);
        for (int seq : player->getAllJiuguanHero()) dear.insert(player->getJiuguanHero(seq).level);
    }
    EXPECT_EQ(cheap, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(dear, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(GenerationTest, OneReplacementIsAddedAfterTheOthers) {
    player->refreshJiuguanHero(6, false);
    std::vector<int> seqs = player->getAllJiuguanHero();
    player->removeJiuguanHero(seqs[0]);
    const int added = player->refreshJiuguanHero(1, true);
    // The new candidate is numbered after the highest seq and does not take the freed one, which
    // keeps it last in the list. Asking for one candidate also leaves the five others in place.
    EXPECT_EQ(added, seqs.back() + 1);
    std::vector<int> expected(seqs.begin() + 1, seqs.end());
    expected.push_back(added);
    EXPECT_EQ(player->getAllJiuguanHero(), expected);
    EXPECT_EQ(player->getJiuguanHero(seqs[0]).id, 0);
}

TEST_F(GenerationTest, SpecialHeroesGetTheirBonusesAndSkills) {
    const int seq = player->ownSpecialHero65();
    const HeroData hero = player->getHero(seq);
    EXPECT_EQ(hero.id, 73);
    EXPECT_EQ(hero.level, 5);
    EXPECT_EQ(hero.skill, (std::array<int, 5>{29, 30, 31, 32, 71}));
    for (int value : {hero.shanbi, hero.hp, hero.resis, hero.damage, hero.luck, hero.baoji, hero.speed}) {
        // The values fit a bonus of 10 on a grade 5 roll: an attribute that was not rolled shows
        // 10, and a rolled one 17 + 10 = 27 to 25 + 10 = 35.
        EXPECT_TRUE(value == 10 || (value >= 27 && value <= 35)) << value;
    }
    const HeroData other = player->getHero(player->ownSpecialHero54());
    EXPECT_EQ(other.id, 50);
    EXPECT_EQ(other.skill, (std::array<int, 5>{20, 23, 25, 27, 66}));
    // The same 8 x 5 + 2 that a grade 5 candidate has, so no bonus is added here.
    EXPECT_EQ(other.tongshuai, 42);
}

TEST_F(GenerationTest, PiecesRollByQualityAndSetPiecesAtLeastFour) {
    struct Quality {
        int item;
        int asked;
        int quality;
        int minCount;
        int maxCount;
        int lo;
        int hi;
    };
    // The quality asked for and the one received differ in one row: item 200 belongs to a set, so
    // 2 is raised to 4. Set pieces also roll at least 4 attributes, where plain ones may roll a
    // single one.
    for (const Quality& q : std::vector<Quality>{{16, 1, 1, 1, 1, 1, 2},
                                                 {17, 2, 2, 1, 2, 4, 6},
                                                 {18, 3, 3, 1, 3, 7, 10},
                                                 {19, 4, 4, 1, 4, 10, 15},
                                                 {20, 5, 5, 1, 5, 13, 19},
                                                 {200, 2, 4, 4, 5, 10, 15},
                                                 {206, 5, 5, 4, 5, 13, 19}}) {
        std::set<int> valuesSeen;
        for (int i = 0; i < kDraws; ++i) {
            const EquipData piece = player->createRandomEquip(q.item, q.asked);
            const std::vector<int> rolled = rolledValues(equipAttrValues(piece));
            const int c = static_cast<int>(rolled.size());
            ASSERT_EQ(piece.seq, 0);
            ASSERT_EQ(piece.id, q.item);
            ASSERT_EQ(piece.level, q.quality) << "item " << q.item;
            ASSERT_GE(c, q.minCount) << "item " << q.item;
            ASSERT_LE(c, q.maxCount) << "item " << q.item;
            for (int value : rolled) {
                ASSERT_GE(value, q.lo);
                ASSERT_LE(value, q.hi);
                valuesSeen.insert(value);
            }
            ASSERT_EQ(piece.mingzhong + piece.tongshuai + piece.heal, 0);
            // Matters only from quality 3 up, where the price is in gems: quality 4 with 4
            // attributes costs 30 + 64 = 94. Below that it is gold: quality 2 with 2 attributes
            // costs 160 + 240 = 400.
            const int base = q.quality == 3 ? 12 : (q.quality == 4 ? 30 : 80);
            ASSERT_EQ(piece.gold, q.quality <= 2 ? 80 * q.quality + 120 * c : 0);
            ASSERT_EQ(piece.gem, q.quality >= 3 ? base + 4 * c * c : 0);
        }
        EXPECT_EQ(*valuesSeen.begin(), q.lo) << "item " << q.item;
        EXPECT_EQ(*valuesSeen.rbegin(), q.hi) << "item " << q.item;
    }
    // Quality 1 rolls exactly one attribute, so its price is fixed at 80 + 120.
    EXPECT_EQ(player->createRandomEquip(16, 1).gold, 200);
}

TEST_F(GenerationTest, AQualityOutsideOneToFiveIsLoggedAndRolledAsTheNearest) {
    // Both calls below log this error, and logged() then confirms that it was reported.
    strictLog_.expectError("function:createRandomEquip");
    EXPECT_EQ(player->createRandomEquip(16, 0).level, 1);
    EXPECT_EQ(player->createRandomEquip(16, 9).level, 5);
    EXPECT_TRUE(logged("function:createRandomEquip"));
}

TEST_F(GenerationTest, EquipmentDrawsKeepToTheirPools) {
    const DataConfigMgr* tables = DataConfigMgr::GetInstance();
    std::set<int> plainDraws;
    std::set<int> mixedDraws;
    int setDraws = 0;
    for (int i = 0; i < 2000; ++i) {
        plainDraws.insert(player->getRandomEquipId(false));
        const int mixed = player->getRandomEquipId(true);
        mixedDraws.insert(mixed);
        if (tables->getItemCfg(static_cast<unsigned short>(mixed))->setId != 0) ++setDraws;
    }
    for (int id : plainDraws) {
        // Plain draws must be wearable items, with a slot, that belong to no set.
        EXPECT_EQ(tables->getItemCfg(static_cast<unsigned short>(id))->setId, 0) << id;
        EXPECT_NE(tables->getItemCfg(static_cast<unsigned short>(id))->slot, 0) << id;
    }
    EXPECT_EQ(plainDraws.size(), 12u);
    for (int id = 70; id <= 75; ++id) EXPECT_EQ(mixedDraws.count(id), 0u) << id;
    // The 12 plain items and 36 set pieces must all have come up. About 440 set draws over 36 ids
    // is some 12 for each, so a missing id points to the pool rather than to chance.
    EXPECT_EQ(mixedDraws.size(), 12u + 36u);
    // The expected number is 440 and the deviation of such a count is about 19, so a margin of 80
    // leaves little room for a chance failure.
    EXPECT_NEAR(setDraws, 2000 * 0.22, 80);
}

}  // namespace
}  // namespace heroes_test
