// Loading the nineteen table files: the fixture set, damaged files and the keys.
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "data/CMatrixScriptObject.h"
#include "data/DataConfigMgr.h"

namespace {

using tabletest::LogCapture;
using tabletest::TableDirectory;

class TableLoading : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(fixtures::useFixtureTables(), 1); }
    // The manager is shared through GetInstance, so tables a test has damaged would stay loaded
    // after it. The test's own locals, such as its TableDirectory, are already destroyed when this
    // runs.
    void TearDown() override { fixtures::useFixtureTables(); }
    DataConfigMgr* tables = DataConfigMgr::GetInstance();
};

TEST_F(TableLoading, FixtureRowsReadBackWithTheirValues) {
    const tagTItemCfg* stone = tables->getItemCfg(117);
    ASSERT_NE(stone, nullptr);
    EXPECT_STREQ(stone->name, "强化石");
    // The unary plus hands EXPECT_EQ a promoted copy. The macro binds its arguments to references,
    // and in records with alignment 1 a field may sit at an address that a plain reference to its
    // type must not have.
    EXPECT_EQ(+stone->market, 1);
    EXPECT_EQ(+stone->gemPrice, 10);
    EXPECT_EQ(+stone->lotQuantity, 5);

    const tagTBingzhongCfg* minotaur = tables->getBingzhongCfg(5017);
    ASSERT_NE(minotaur, nullptr);
    EXPECT_STREQ(minotaur->name, "牛头人");
    EXPECT_EQ(+minotaur->mapNumber, 12);
    EXPECT_EQ(+minotaur->special, 1);
    EXPECT_EQ(+minotaur->costItemId[0], 1);
    EXPECT_EQ(+minotaur->costAmount[0], 170);
    EXPECT_EQ(+minotaur->costAmount[1], 17);

    const tagTHeroSkillCfg* skill = tables->getHeroSkillCfg(2);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(+skill->anchorX, -10);
    EXPECT_FLOAT_EQ(+skill->frequency, 2.0f);
    EXPECT_EQ(+skill->reserved337[0], 0x5A);

    ASSERT_NE(tables->getKejiCfg(19), nullptr);
    EXPECT_FLOAT_EQ(+tables->getKejiCfg(19)->effectValue, 1600.0f);
    EXPECT_STREQ(tables->getKejiCfg(19)->prerequisites, "18");

    ASSERT_NE(tables->getGemCfg(10), nullptr);
    EXPECT_EQ(+tables->getGemCfg(10)->gems, 100);
    EXPECT_EQ(+tables->getGemCfg(1)->cardLevel, 3);
    EXPECT_EQ(+tables->getGemCfg(1)->cardDailyGold, 10000);
    EXPECT_NE(tables->getHeroCfg(75), nullptr);
    EXPECT_EQ(tables->getHeroCfg(76), nullptr);
    EXPECT_EQ(+tables->getShopCfg(14)->subject, 24);
}

// Reads the file a second time as raw rows and compares each with the loaded record byte for byte,
// so bytes that no named field covers are checked as well.
TEST_F(TableLoading, RowsAreCopiedWholeIncludingUnreadBytes) {
    CMatrixScriptObject file;
    ASSERT_FALSE(CMatrixScriptObject::IsError(file.Load("data/bin/bingzhong.bin", sizeof(tagTBingzhongCfg))));
    ASSERT_GT(file.GetRowCount(), 30);
    for (int row = 0; row < file.GetRowCount(); ++row) {
        uint16_t id;
        // The id is the first two bytes of a row, copied out because a row need not start at an
        // aligned address.
        std::memcpy(&id, file.GetData(row), sizeof id);
        const tagTBingzhongCfg* troop = tables->getBingzhongCfg(id);
        ASSERT_NE(troop, nullptr) << id;
        EXPECT_EQ(std::memcmp(troop, file.GetData(row), sizeof *troop), 0) << id;
    }
    EXPECT_EQ(+tables->getBingzhongCfg(1)->reserved63[0], 0x01);
    EXPECT_EQ(+tables->getBingzhongCfg(1)->reserved63[20], 0xFF);
}

TEST_F(TableLoading, AHeaderWithNoRowsIsAnEmptyTable) {
    TableDirectory directory("empty");
    directory.write("taozhuang.bin", tabletest::tableFile("taozhuang", {}));
    // A table without rows is a successful load: its lookups return null and the other tables are
    // still filled.
    EXPECT_EQ(tables->ReLoad(), 1);
    EXPECT_EQ(tables->getTaozhuangCfg(1), nullptr);
    EXPECT_NE(tables->getLanguage(1), nullptr);
}

// Files that cannot be the table they are loaded as: the file and the reason are logged, that
// table and every later one stay empty, nothing past the file's bytes is read.
TEST_F(TableLoading, UnreadableAndDamagedFilesStopLoading) {
    // The intact bytes that the damaged variants below are made from.
    const std::vector<uint8_t> lead = TableDirectory("original").read("lead.bin");
    const size_t rowSize = sizeof(tagTLeadCfg);
    // Guarantees a whole header and at least two rows, so the header patches and the arithmetic
    // back from the end stay inside the vector.
    ASSERT_GT(lead.size(), 136 + 2 * rowSize);
    // Returns a copy with one 32-bit header word replaced. Offset 44 holds the row size and 48 the
    // row count, so withHeaderWord(44, 133) claims rows one byte longer than the record's 132.
    auto withHeaderWord = [&](size_t offset, uint32_t value) {
        std::vector<uint8_t> bytes = lead;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    };
    struct Case {
        const char* label;
        std::vector<uint8_t> content;  // empty: the file is removed
        const char* reason;            // "": the file service's
    };
    // The cases also fix the order of the checks: 135 zero bytes are reported as too short, not as
    // lacking the header text. In the last case 4294967295 rows of 132 bytes go far beyond 32
    // bits, so a size computed in 32 bits would wrap round instead of being refused.
    const Case cases[] = {
        {"missing", {}, ""},
        {"shorter than the header", std::vector<uint8_t>(135, 0),
         "file of 135 bytes is shorter than the 136-byte header"},
        {"truncated mid-row", std::vector<uint8_t>(lead.begin(), lead.end() - 7), "rows its header counts"},
        {"a row too many",
         [&] {
             std::vector<uint8_t> bytes = lead;
             // Repeats the last row while the header keeps its old count. The range comes from
             // lead and not from bytes, because a vector may not insert a range of its own
             // elements.
             bytes.insert(bytes.end(), lead.end() - rowSize, lead.end());
             return bytes;
         }(),
         "rows its header counts"},
        {"garbage", std::vector<uint8_t>(lead.size(), 0xA5), "not a table file written by tablec (no BRENTABL header)"},
        {"another row size", withHeaderWord(44, static_cast<uint32_t>(rowSize + 1)),
         "row size 133 in the header, the table has 132"},
        {"a huge row count", withHeaderWord(48, 0xFFFFFFFFu), "does not hold the 4294967295 rows its header counts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TableDirectory directory("unreadable");
        if (c.content.empty()) {
            directory.remove("lead.bin");
        } else {
            directory.write("lead.bin", c.content);
        }
        // Starts capturing only after the file has been replaced, so the lines counted below come
        // from the reload.
        LogCapture log;
        EXPECT_EQ(tables->ReLoad(), 0);
        // One line for the file and one for the reason. The tables that are skipped afterwards log
        // nothing of their own.
        ASSERT_EQ(log.lines.size(), 2u);
        EXPECT_EQ(log.lines[0], "Load BinFile error: data/bin/lead.bin");
        EXPECT_NE(log.lines[1].find(c.reason), std::string::npos) << log.lines[1];
        EXPECT_NE(tables->getShopCfg(1), nullptr);  // loaded before lead
        EXPECT_EQ(tables->getLeadCfg(1), nullptr);
        EXPECT_EQ(tables->getHeroCfg(1), nullptr);  // after lead: not loaded
        EXPECT_EQ(tables->getGemCfg(10), nullptr);
    }
}

TEST_F(TableLoading, DuplicateKeyStopsThisAndEveryLaterTable) {
    TableDirectory directory("duplicate");
    std::vector<uint8_t> items = directory.read("item.bin");
    // Row n starts at byte 136 + (n - 1) * rowSize, behind the 136-byte header, so row 3 starts at
    // 136 + 2 * rowSize.
    const size_t rowSize = sizeof(tagTItemCfg);
    // Row 3 becomes a second item 1 (gold); rows 1 and 2 are items 1 and 2.
    std::copy(items.begin() + 136, items.begin() + 136 + rowSize, items.begin() + 136 + 2 * rowSize);
    directory.write("item.bin", items);

    LogCapture log;
    EXPECT_EQ(tables->ReLoad(), 0);
    // A duplicate logs a single line, unlike a damaged file; it names the file, the row counted
    // from 1 and the repeated key.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "重复索引,表格错误item.bin，第3行,索引1");
    EXPECT_NE(tables->getBingzhongCfg(5001), nullptr);
    // Rows go in one at a time and are not taken back, so a failed load leaves the table filled up
    // to the row before the duplicate.
    EXPECT_NE(tables->getItemCfg(2), nullptr);  // before the duplicate
    EXPECT_EQ(tables->getItemCfg(4), nullptr);  // after it
    EXPECT_EQ(tables->getMapCfg(1), nullptr);
    EXPECT_EQ(tables->getLanguage(1), nullptr);
    EXPECT_EQ(tables->getGemCfg(10), nullptr);
}

TEST_F(TableLoading, TwoPartKeys) {
    // Both parts make up one number, building * 1000 + level, so this row has the key 4005.
    const tagTBuildingLevelCfg* barracks = tables->getBuildingLevelCfg(4, 5);
    ASSERT_NE(barracks, nullptr);
    EXPECT_EQ(+barracks->buildingId, 4);
    EXPECT_EQ(+barracks->level, 5);
    EXPECT_EQ(tables->getBuildingLevelCfg(4, 6), nullptr);

    const tagTJuqingCfg* opening = tables->getJuqing(6, 1);
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(+opening->storyId, 6);
    EXPECT_EQ(+opening->line, 1);
    EXPECT_EQ(tables->getJuqing(6, 2), nullptr);
    EXPECT_STREQ(tables->getJuqing(11, 2)->text, "让开, \"朋友\"");

    // A building id of 66 wraps the 16-bit key the same way in the file and in the lookup.
    TableDirectory directory("wrap");
    tagTBuildingLevelCfg level{};
    // 66 * 1000 + 1 is 66001, which leaves 465 in 16 bits. The lookup has to cut its key in the
    // same way or it would miss the row; building 0 with level 465 therefore finds the same
    // record.
    level.buildingId = 66;
    level.level = 1;
    level.amount = 42;
    directory.write("buildinglevel.bin", tabletest::tableFile("buildinglevel", {tabletest::rowOf(level)}));
    ASSERT_EQ(tables->ReLoad(), 1);
    ASSERT_NE(tables->getBuildingLevelCfg(66, 1), nullptr);
    EXPECT_EQ(+tables->getBuildingLevelCfg(66, 1)->amount, 42);
    EXPECT_EQ(tables->getBuildingLevelCfg(0, (66 * 1000 + 1) & 0xFFFF), tables->getBuildingLevelCfg(66, 1));
}

TEST_F(TableLoading, TextWithoutTerminatorIsCutInsideItsField) {
    TableDirectory directory("terminator");
    tagTItemCfg item{};
    item.id = 500;
    // Fills the name to its last byte, leaving no terminator inside the field.
    std::memset(item.name, 'x', sizeof item.name);
    item.slot = 3;
    directory.write("item.bin", tabletest::tableFile("item", {tabletest::rowOf(item)}));

    LogCapture log;
    // The cut is reported but is not an error: the load still succeeds and the row is kept, unlike
    // with a duplicate key or a damaged file.
    ASSERT_EQ(tables->ReLoad(), 1);
    const tagTItemCfg* loaded = tables->getItemCfg(500);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(std::string(loaded->name), std::string(60, 'x'));
    // Shows that ending the name early left another field of the row alone.
    EXPECT_EQ(+loaded->slot, 3);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("item.bin, row 1, field name"), std::string::npos) << log.lines[0];
}

TEST(TableRecords, MultiByteFieldsReadAtAnyAddress) {
    // Alignment 1 is what allows the cast below to view a record at any byte address; an aligned
    // member would make those reads undefined.
    static_assert(alignof(tagTBingzhongCfg) == 1 && alignof(tagTHeroSkillCfg) == 1 && alignof(tagTGemCfg) == 1);
    tagTBingzhongCfg troop{};
    troop.imageId = 0xBEEF;  // offset 285
    troop.health = -123456;  // offset 298
    troop.costAmount[2] = 77;
    // The eight spare bytes leave room for a whole record at each shift from 0 to 7, and the
    // aligned start makes the shifts cover every position within an 8-byte word.
    alignas(8) uint8_t storage[sizeof troop + 8];
    for (size_t shift = 0; shift < 8; ++shift) {
        std::memcpy(storage + shift, &troop, sizeof troop);
        const auto* placed = reinterpret_cast<const tagTBingzhongCfg*>(storage + shift);
        EXPECT_EQ(+placed->imageId, 0xBEEF);
        EXPECT_EQ(+placed->health, -123456);
        EXPECT_EQ(+placed->costAmount[2], 77);
        // 0xBEEF is stored low byte first, as EF and then BE. Checking the raw bytes pins the
        // layout that the table files share with the struct, which reading through the field alone
        // would not.
        EXPECT_EQ(storage[shift + 285], 0xEF);  // little-endian, at the documented offset
        EXPECT_EQ(storage[shift + 286], 0xBE);
    }
}

}  // namespace
