// The arithmetic of heroes and pieces: star multiplier, experience, enhancement, attribute
// numbering and the count and rank names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "equipment/AttributeTexts.h"
#include "equipment/EquipValues.h"
#include "fixtures/FixtureTables.h"
#include "save/HeroAttributes.h"
#include "save/HeroData.h"

namespace {

// The product is cut, not rounded. At star 6 a value of 10 gives 85, so 3 comes to at least 25.5,
// and the expected result is 25.
TEST(HeroRulesTest, StarMultiplierScalesAndTruncates) {
    struct Case {
        int star;
        int value;
        int scaled;
    };
    for (const Case& c : std::vector<Case>{
             {1, 17, 17}, {2, 10, 13}, {2, 7, 9}, {3, 10, 22}, {4, 10, 37}, {5, 10, 58}, {6, 10, 85}, {6, 3, 25}}) {
        EXPECT_EQ(starScaled(c.value, c.star), c.scaled) << "star " << c.star << " value " << c.value;
    }
    // Star 1 must leave base values exactly as stored, hence a factor of exactly 1.
    EXPECT_DOUBLE_EQ(starMultiplier(1), 1.0);
}

// getStarupExp gives the price of the single step into star + stars, not the sum of the steps on
// the way: from star 1 at grade 1, two stars ahead costs 550, without the 300 for star 2. Beyond
// star 6 it returns 999999, a price that stands for no further star.
TEST(HeroRulesTest, StarupExperienceByTargetStarAndGrade) {
    struct Case {
        int star;
        int grade;
        int stars;
        int cost;
    };
    for (const Case& c : std::vector<Case>{{1, 3, 1, 500},
                                           {1, 1, 2, 550},
                                           {2, 2, 1, 650},
                                           {3, 4, 1, 2400},
                                           {4, 5, 1, 5500},
                                           {5, 2, 1, 6800},
                                           {6, 5, 1, 999999},
                                           {1, 5, 5, 8000}}) {
        HeroData hero;
        hero.star = c.star;
        // HeroData keeps the grade in level; the star is a separate field.
        hero.level = c.grade;
        EXPECT_EQ(hero.getStarupExp(c.stars), c.cost) << "star " << c.star << " grade " << c.grade << " +" << c.stars;
    }
}

// Each star up to the current one adds its own share, so grade 1 goes from 8 at star 1 to 8 + 17 =
// 25 at star 2.
TEST(HeroRulesTest, TurnedExperienceSumsEveryStar) {
    struct Case {
        int star;
        int grade;
        int exp;
    };
    // grade 1 star 2: (3+5) + (12+5); grade 5 star 3: 250 + 325 + 450; grade 7 star 1: 80 + 350.
    for (const Case& c :
         std::vector<Case>{{1, 1, 8}, {2, 1, 25}, {1, 2, 35}, {2, 3, 254}, {1, 4, 178}, {3, 5, 1025}, {1, 7, 430}}) {
        HeroData hero;
        hero.star = c.star;
        hero.level = c.grade;
        EXPECT_EQ(hero.getTurnedExp(), c.exp) << "star " << c.star << " grade " << c.grade;
    }
}

// Large values grow by a factor, 100 to 340 at level 6. Small ones gain at least 2 per level, so 4
// becomes 4 + 12 = 16 where the factor would give 13. Level 0 changes nothing, and zero or
// negative values give 0, so enhancing can't create an attribute the piece lacks.
TEST(HeroRulesTest, EquipValueByEnhanceLevel) {
    struct Case {
        int value;
        int enhance;
        int result;
    };
    for (const Case& c : std::vector<Case>{{10, 6, 34},
                                           {3, 1, 5},
                                           {0, 5, 0},
                                           {-4, 3, 0},
                                           {7, 0, 7},
                                           {20, 1, 24},
                                           {20, 5, 40},
                                           {4, 6, 16},
                                           {11, 3, 17},
                                           {100, 6, 340}}) {
        EXPECT_EQ(getEquipValue(c.value, c.enhance), c.result) << c.value << " at level " << c.enhance;
    }
}

// The first function prices the single step into level n, the second sums the steps up to it: 2 +
// 6 + 10 = 18 at level 3. Levels 0 and 7 have no step and cost 9999, yet the sum stays at 198 past
// level 6 and at 0 below level 1.
TEST(HeroRulesTest, EnhancementStoneCosts) {
    const std::vector<int> perLevel = {9999, 2, 6, 10, 20, 40, 120, 9999};
    const std::vector<int> upTo = {0, 2, 8, 18, 38, 78, 198, 198};
    for (int n = 0; n <= 7; ++n) {
        EXPECT_EQ(getStarUpQianghuashiCount(n), perLevel[n]) << n;
        EXPECT_EQ(getUsedQianghuashiCount(n), upTo[n]) << n;
    }
    EXPECT_EQ(getUsedQianghuashiCount(-2), 0);
}

class HeroNamesTest : public ::testing::Test {
protected:
    // A failed assertion in SetUp keeps the test body from running, so no name is looked up
    // without the tables.
    void SetUp() override { ASSERT_EQ(fixtures::useFixtureTables(), 1); }
};

// Types 10 and 16 share index 6. Types without an index of their own, such as 14 and 0, fall back
// to 0, which is also the index of type 1, so the result can't reveal an unknown type.
TEST_F(HeroNamesTest, AttributeTypesMapOntoDisplayIndexes) {
    const std::vector<std::pair<int, int>> cases = {{1, 0},  {4, 1},  {5, 2},  {6, 3},  {7, 4},  {8, 5}, {9, 9},
                                                    {10, 6}, {16, 6}, {11, 7}, {12, 8}, {14, 0}, {0, 0}};
    for (const auto& [type, index] : cases) {
        EXPECT_EQ(attrTypeTransfer(type), index) << "type " << type;
    }
}

TEST_F(HeroNamesTest, NamesComeFromFixedLanguageOffsets) {
    EXPECT_STREQ(getAttrName(1), "L166");
    EXPECT_STREQ(getHeroAttrName(9), "L191");
    EXPECT_STREQ(getEquipAttrName(0), "L182");
    EXPECT_STREQ(getEquipPlaceName(1), "L192");
    EXPECT_STREQ(getHeroLevelDes(3), "L214");
    EXPECT_STREQ(getSkillEffectName(1, 0), "L216");
    // The pairs sit on both sides of the band edges, such as 5 and 6 or 99 and 100. Zero matches
    // no band and gets the same text as 1000.
    const std::vector<std::pair<int, std::string>> counts = {
        {1, "L202"},   {5, "L203"},   {6, "L204"},   {19, "L205"},   {20, "L206"}, {99, "L207"},
        {100, "L208"}, {499, "L209"}, {999, "L210"}, {1000, "L211"}, {0, "L211"}};
    for (const auto& [n, text] : counts) {
        // Only the leading key is compared, which leaves the rest of the text open.
        EXPECT_EQ(std::string(getCountDes(n)).substr(0, 4), text) << n;
    }
    const std::vector<std::pair<int, std::string>> ranks = {{1, "中级"},    {6, "高级"},    {20, "专家级"},
                                                            {21, "大师级"}, {70, "宗师级"}, {99, "史诗"},
                                                            {100, "传说"},  {0, "传说"}};
    for (const auto& [n, text] : ranks) {
        EXPECT_EQ(getLevelDes(n), text) << n;
    }
}

// Attributes that are zero or negative are left out, so speed -1 does not appear. At level 6 the 3
// becomes 3 + 12 = 15 and the 10 becomes 34. Every entry ends in a space, the last one too.
TEST_F(HeroNamesTest, PieceTextsListShownAttributesAtTheEnhanceLevel) {
    EquipData piece;
    piece.shanbi = 3;
    piece.damage = 10;
    piece.heal = 2;
    piece.speed = -1;
    EXPECT_EQ(getEquipAttrCombine(&piece, 0), "L183+3 L186+10 L187+200% ");
    EXPECT_EQ(getEquipAttrCombine(&piece, 6), "L183+15 L186+34 L187+200% ") << "heal is never enhanced";
    EXPECT_EQ(getTaozhuangAttrCombine(DataConfigMgr::GetInstance()->getTaozhuangCfg(6)), "L190+6 L188+9 ");
    EXPECT_EQ(getBingzhongAttrCombine(DataConfigMgr::GetInstance()->getBingzhongCfg(5001)),
              "L179: 6 L171: 1 L170: 30 L174: 101 ");
}

}  // namespace
