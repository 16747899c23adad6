// Text getters, item names and the monster selections.
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "data/DataConfigMgr.h"
#include "data/TableTexts.h"

namespace {

// Runs each test on the fixture tables. DataConfigMgr is one shared instance, so TearDown selects
// the fixtures again in case a test has loaded tables of its own; otherwise the next test would
// inherit them.
class TableLookup : public ::testing::Test {
protected:
    // 1 is the success value, as for ReLoad further down. A fatal failure in SetUp keeps the test
    // body from running on missing rows.
    void SetUp() override { ASSERT_EQ(fixtures::useFixtureTables(), 1); }
    void TearDown() override { fixtures::useFixtureTables(); }
    DataConfigMgr* tables = DataConfigMgr::GetInstance();
};

// Offset of a returned text inside its record.
template <typename Record>
ptrdiff_t offsetIn(const Record* record, const char* text) {
    // The difference only has a meaning when the text points into the record itself, which is what
    // the callers want to prove: a getter that returned a copy would miss the expected offset.
    return text - reinterpret_cast<const char*>(record);
}

TEST_F(TableLookup, TextGettersPointIntoTheRecord) {
    struct Case {
        const char* getter;
        ptrdiff_t nameOffset;
        ptrdiff_t descriptionOffset;
        ptrdiff_t actualName;
        ptrdiff_t actualDescription;
    };
    // These ids have to exist in the fixture tables, because the records go straight into the
    // getters below.
    const auto* achieve = tables->getAchieveCfg(1);
    const auto* troop = tables->getBingzhongCfg(5001);
    const auto* item = tables->getItemCfg(117);
    const auto* map = tables->getMapCfg(1);
    const auto* building = tables->getBuildingCfg(1);
    const auto* gem = tables->getGemCfg(10);
    const auto* shop = tables->getShopCfg(1);
    const auto* hero = tables->getHeroCfg(1);
    const auto* res = tables->getResCfg(1);
    const auto* skill = tables->getHeroSkillCfg(1);
    const auto* keji = tables->getKejiCfg(1);
    const auto* line = tables->getJuqing(4, 1);
    // Building the array already calls the getters; the loop afterwards only compares. Names start
    // at byte 2 except in juqing, where two 2-byte key parts come first and push the name to byte
    // 4. In item, the 61-byte name fills bytes 2 to 62 and the description starts at 64.
    const Case cases[] = {
        {"achieve", 2, 42, offsetIn(achieve, getAchieveLocal(achieve, DATA_CONFIG_TYPE_NAME)),
         offsetIn(achieve, getAchieveLocal(achieve, DATA_CONFIG_TYPE_DES))},
        {"bingzhong", 2, 85, offsetIn(troop, getBingzhongLocal(troop, DATA_CONFIG_TYPE_NAME)),
         offsetIn(troop, getBingzhongLocal(troop, DATA_CONFIG_TYPE_DES))},
        {"item", 2, 64, offsetIn(item, getItemLocal(item, DATA_CONFIG_TYPE_NAME)),
         offsetIn(item, getItemLocal(item, DATA_CONFIG_TYPE_DES))},
        {"map", 2, 78, offsetIn(map, getMapLocal(map, DATA_CONFIG_TYPE_NAME)),
         offsetIn(map, getMapLocal(map, DATA_CONFIG_TYPE_DES))},
        {"building", 2, 42, offsetIn(building, getBuildingLocal(building, DATA_CONFIG_TYPE_NAME)),
         offsetIn(building, getBuildingLocal(building, DATA_CONFIG_TYPE_DES))},
        {"gem", 2, 80, offsetIn(gem, getGemLocal(gem, DATA_CONFIG_TYPE_NAME)),
         offsetIn(gem, getGemLocal(gem, DATA_CONFIG_TYPE_DES))},
        {"shop", 2, 130, offsetIn(shop, getShopLocal(shop, DATA_CONFIG_TYPE_NAME)),
         offsetIn(shop, getShopLocal(shop, DATA_CONFIG_TYPE_DES))},
        {"hero", 2, 62, offsetIn(hero, getHeroLocal(hero, DATA_CONFIG_TYPE_NAME)),
         offsetIn(hero, getHeroLocal(hero, DATA_CONFIG_TYPE_DES))},
        {"res", 2, 62, offsetIn(res, getResLocal(res, DATA_CONFIG_TYPE_NAME)),
         offsetIn(res, getResLocal(res, DATA_CONFIG_TYPE_DES))},
        {"heroskill", 2, 64, offsetIn(skill, getHeroSkillLocal(skill, DATA_CONFIG_TYPE_NAME)),
         offsetIn(skill, getHeroSkillLocal(skill, DATA_CONFIG_TYPE_DES))},
        {"keji", 2, 62, offsetIn(keji, getKejiLocal(keji, DATA_CONFIG_TYPE_NAME)),
         offsetIn(keji, getKejiLocal(keji, DATA_CONFIG_TYPE_DES))},
        {"juqing", 4, 152, offsetIn(line, getJuqingLocal(line, DATA_CONFIG_TYPE_NAME)),
         offsetIn(line, getJuqingLocal(line, DATA_CONFIG_TYPE_DES))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actualName, c.nameOffset) << c.getter;
        EXPECT_EQ(c.actualDescription, c.descriptionOffset) << c.getter;
    }

    const auto* stronghold = tables->getMapFactorCfg(1);
    const auto* set = tables->getTaozhuangCfg(1);
    const auto* event = tables->getRandomCfg(2);
    const auto* step = tables->getLeadCfg(2);
    EXPECT_EQ(offsetIn(stronghold, getMapFactorNameLocal(stronghold)), 2);
    EXPECT_EQ(offsetIn(set, getTaozhuangNameLocal(set)), 2);
    EXPECT_EQ(offsetIn(event, getRandomDesLocal(event)), 14);
    EXPECT_EQ(offsetIn(step, getLeadDesLocal(step)), 4);
    // A third text of the building row, beside the name at 2 and the description at 42.
    EXPECT_EQ(offsetIn(building, getBuildingProfitDesLocal(building)), 298);

    // Correct offsets do not prove correct contents, so a few texts are compared as well.
    EXPECT_STREQ(getItemLocal(item, DATA_CONFIG_TYPE_NAME), "强化石");
    EXPECT_STREQ(getJuqingLocal(line, DATA_CONFIG_TYPE_NAME), "巨龙");
    // The placeholder comes back as stored; the getter does no formatting.
    EXPECT_STREQ(getRandomDesLocal(event), "商人出售%s");
    EXPECT_EQ(getGemPriceLocal(gem), 10);
}

TEST_F(TableLookup, ItemNames) {
    EXPECT_STREQ(tables->getItemName(1), "金币");
    EXPECT_STREQ(tables->getItemName(346), "龙之图腾");
    // An id with no row gives an empty name instead of a null dereference.
    EXPECT_STREQ(tables->getItemName(9999), "");
    // Cut to 16 bits, 65537 becomes 1 and would find 金币, so the lookup must not narrow the id
    // before it searches.
    EXPECT_STREQ(tables->getItemName(65536 + 1), "");  // not item 1
}

// Fixture monsters (id: map, power = attack * speed / 100): 1:1,5  2:1,6  3:1,8  4:2,10  5:2,12
// 6:1,3  7:1,4  8:3,20  9:3,27.5  10:4,30  11:5,35  12:6,40  13:0,1; 14 has leadership 1 and map 2.
TEST_F(TableLookup, MonstersOfAMap) {
    EXPECT_EQ(tables->getRandMonster(1), (std::vector<int>{1, 2, 3, 6, 7}));
    EXPECT_EQ(tables->getRandMonster(2), (std::vector<int>{4, 5}));  // not the troop type 14
    EXPECT_EQ(tables->getRandMonster(0), (std::vector<int>{13}));    // 56 and 999 lie beyond the row count
    EXPECT_TRUE(tables->getRandMonster(9).empty());
}

// The limit is inclusive and the result is ordered by id, not by power: for 27, monster 7 with
// power 4 comes before monster 5 with power 12. For 4, only 7 (power 4) and 6 (power 3) qualify,
// since 13 has no map.
TEST_F(TableLookup, MonstersByPower) {
    struct Case {
        int power;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {0, {}},  // 13 has power 1 but no map
        {4, {7, 6}},
        {27, {9, 8, 7, 6, 5, 4, 3}},  // 27.5 truncates to 27; at most 7, highest first
        {26, {8, 7, 6, 5, 4, 3, 2}},
        {1000, {12, 11, 10, 9, 8, 7, 6}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tables->getRandMonsterWithPower(c.power), c.expected) << c.power;
    }
}

TEST_F(TableLookup, PowerScanSkipsIdZeroAndHugeStats) {
    // Must outlive the ReLoad below, as its destructor points the search path back to the
    // fixtures. That happens before TearDown runs.
    tabletest::TableDirectory directory("power");
    tagTBingzhongCfg idZero{};  // power 0, but a row with id 0 is never a monster of the scan
    idZero.mapNumber = 1;
    tagTBingzhongCfg huge{};
    huge.id = 1;
    huge.mapNumber = 1;
    // The true product is 1.2e14, a power of 1.2e12 and far above the limit. Wrapped to 32 bits it
    // is -1386250240, a power of -13862502, which a plain "at most" test would accept.
    huge.attack = 2000000000;  // attack * speed wraps to a negative 32-bit product
    huge.speed = 60000;
    directory.write("bingzhong.bin",
                    tabletest::tableFile("bingzhong", {tabletest::rowOf(idZero), tabletest::rowOf(huge)}));
    ASSERT_EQ(tables->ReLoad(), 1);
    EXPECT_TRUE(tables->getRandMonsterWithPower(1000000).empty());
    // Shows that the two new rows really were loaded, so the empty result above comes from the
    // scan. Selection by map ignores power and does accept id 0.
    EXPECT_EQ(tables->getRandMonster(1), (std::vector<int>{0, 1}));
}

}  // namespace
