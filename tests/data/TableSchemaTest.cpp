// The table schema: the tables, where fields sit, and the keys of two-part tables.
#include <gtest/gtest.h>

#include <string>

#include "data/TableSchema.h"

namespace {

// Joining the names into one string checks the order and the number of tables in a single
// comparison. Each name is followed by a space, hence the space at the end of the expected text.
TEST(TableSchema, NineteenTablesInLoadingOrder) {
    std::string order;
    for (const TableSchema& table : tableSchemas()) {
        order += std::string(table.name) + " ";
        EXPECT_EQ(std::string(table.name) + ".bin", table.fileName);
    }
    EXPECT_EQ(order,
              "achieve bingzhong item map mapfactor random building gem shop lead hero heroskill buildinglevel res "
              "keji juqing taozhuang language gem_android ");
}

// The field lists define the structs and the schema alike (their agreement and row coverage are
// compile-time checks); these offsets pin them to the file format.
TEST(TableSchema, FieldsSitWhereTheFileFormatPutsThem) {
    const struct {
        const char* table;
        const char* field;
        uint32_t offset;
        FieldType type;
        uint32_t width;
    } cases[] = {
        {"bingzhong", "imageId", 285, FieldType::U16, 2},        {"bingzhong", "anchorX", 290, FieldType::U16, 2},
        {"bingzhong", "headHeight", 296, FieldType::U16, 2},     {"bingzhong", "costAmount3", 334, FieldType::I32, 4},
        {"mapfactor", "waves", 62, FieldType::U16, 2},           {"mapfactor", "cost", 96, FieldType::PairList, 30},
        {"mapfactor", "unlockTroop", 132, FieldType::U16, 2},    {"keji", "prerequisites", 441, FieldType::IdList, 20},
        {"heroskill", "anchorX", 435, FieldType::I16, 2},        {"taozhuang", "bonusValue5", 112, FieldType::U16, 2},
        {"gem_android", "cardDailyGold", 74, FieldType::I32, 4}, {"random", "amount", 4, FieldType::F32, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.field);
        const TableSchema* table = findTableSchema(c.table);
        ASSERT_NE(table, nullptr);
        const TableField* field = table->findField(c.field);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->offset, c.offset);
        EXPECT_EQ(field->type, c.type);
        EXPECT_EQ(field->width, c.width);
    }
}

TEST(TableSchema, KeysOfTwoPartTables) {
    uint8_t level[29] = {};
    level[2] = 2;  // building 2
    level[4] = 5;  // level 5
    EXPECT_EQ(tableRowKey(*findTableSchema("buildinglevel"), level), 2005u);
    level[2] = 66;  // 66 * 1000 + 5 wraps at 16 bits
    EXPECT_EQ(tableRowKey(*findTableSchema("buildinglevel"), level), (66u * 1000 + 5) & 0xFFFF);

    uint8_t line[1176] = {};
    line[0] = 0xE8;  // story 1000
    line[1] = 0x03;
    line[2] = 7;  // line 7
    EXPECT_EQ(tableRowKey(*findTableSchema("juqing"), line), 1000007u);
}

}  // namespace
