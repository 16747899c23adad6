// The built tables, loaded by the game's own table manager from the build's resource root.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ContentFixture.h"
#include "data/DataConfigMgr.h"
#include "data/LocalLanguage.h"
#include "engine/base/Log.h"
#include "engine/io/FileService.h"

namespace {

class ShippedTables : public testing::Test {
protected:
    // The order matters: the search path must point at the built resources before ReLoad() reads
    // them, and the sink must be in place by then or the messages of the load would be missed. The
    // table manager is one shared instance, so every test loads it afresh.
    void SetUp() override {
        engine::FileService::instance().setSearchPaths({content_test::builtResources()});
        sink_ = engine::Log::addSink([this](const std::string& line) { log_.push_back(line); });
        loaded_ = DataConfigMgr::GetInstance()->ReLoad();
    }
    // The sink's lambda holds this fixture's address, and gtest destroys the fixture after each
    // test, so the sink must go first.
    void TearDown() override { engine::Log::removeSink(sink_); }

    DataConfigMgr& tables() { return *DataConfigMgr::GetInstance(); }

    int sink_ = 0;
    int loaded_ = 0;
    std::vector<std::string> log_;
};

TEST_F(ShippedTables, AllNineteenLoadWithoutAMissingFileOrADuplicateKey) {
    EXPECT_EQ(loaded_, 1);
    // The return value alone would not say which table failed, so the captured lines are searched
    // too and the offending one is printed.
    for (const std::string& line : log_) {
        EXPECT_EQ(line.find("Load BinFile error"), std::string::npos) << line;
        EXPECT_EQ(line.find("重复索引"), std::string::npos) << line;
    }
    // The last table loaded is complete, so nothing stopped the chain.
    for (unsigned short product : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99})
        EXPECT_NE(tables().getGemCfg(product), nullptr) << product;
}

TEST_F(ShippedTables, TheIdsTheRulesNameAreThere) {
    // Both ends of each range count. EXPECT lets the loop go on after a miss, so one run lists
    // every absent id.
    for (unsigned short id = 1; id <= 75; ++id) EXPECT_NE(tables().getHeroCfg(id), nullptr) << id;
    for (unsigned short id = 1; id <= 84; ++id) EXPECT_NE(tables().getHeroSkillCfg(id), nullptr) << id;
    for (unsigned short id = 1; id <= 25; ++id) EXPECT_NE(tables().getMapCfg(id), nullptr) << id;
    for (unsigned short id = 1; id <= 50; ++id) EXPECT_NE(tables().getKejiCfg(id), nullptr) << id;
    for (unsigned short id = 5001; id <= 5017; ++id) EXPECT_NE(tables().getBingzhongCfg(id), nullptr) << id;
    EXPECT_NE(tables().getBingzhongCfg(999), nullptr);
    EXPECT_NE(tables().getBuildingLevelCfg(1, 20), nullptr);
    EXPECT_NE(tables().getBuildingLevelCfg(17, 10), nullptr);
    EXPECT_NE(tables().getJuqing(198, 6), nullptr);
    EXPECT_NE(tables().getJuqing(6, 1), nullptr);
    EXPECT_STREQ(tables().getItemName(15), "回城券");
}

TEST_F(ShippedTables, MonsterPoolsServeEveryMapAndTheWeakestTeam) {
    // Maps 17 and 24 are left out, so nothing is asked of their pools.
    for (int map = 1; map <= 25; ++map)
        if (map != 17 && map != 24) {
            EXPECT_FALSE(tables().getRandMonster(map).empty()) << map;
        }
    const std::vector<int> weakest = tables().getRandMonsterWithPower(6);
    ASSERT_FALSE(weakest.empty());
    const std::vector<int> strongest = tables().getRandMonsterWithPower(1000000);
    // ASSERT ends the test here on a wrong size, since front() and back() below are undefined on
    // an empty vector.
    ASSERT_EQ(strongest.size(), 7u);
    // Ids rise with power, so the scan from the top returns the strongest monsters.
    const auto* top = tables().getBingzhongCfg(static_cast<unsigned short>(strongest.front()));
    const auto* seventh = tables().getBingzhongCfg(static_cast<unsigned short>(strongest.back()));
    // Only the two ends of the list are compared, by attack times speed; the order between them is
    // not tested.
    EXPECT_GE(top->attack * top->speed, seventh->attack * seventh->speed);
}

TEST_F(ShippedTables, LanguageTextsFormatWithTheArgumentsTheGamePasses) {
    // The format strings come from the table, so their conversions must fit the arguments in type
    // and order: an int for 441, a string and then an int for 27, a double for 153. A percent sign
    // meant as text, as after 37, has to be doubled in the table.
    char line[512];
    std::snprintf(line, sizeof line, localLanguage(441), 37);
    EXPECT_STREQ(line, "探索度：37%");
    std::snprintf(line, sizeof line, localLanguage(27), "长矛兵", 5);
    EXPECT_STREQ(line, "成功招募长矛兵×5");
    std::snprintf(line, sizeof line, localLanguage(153), 2.5);
    EXPECT_STREQ(line, "主动技能，施放频率2.5");
}

}  // namespace
