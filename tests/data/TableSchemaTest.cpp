// The record structs and the schema describe the same bytes.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <type_traits>

#include "data/TableRecords.h"
#include "data/TableSchema.h"

namespace {

// Offset and size come from offsetof and sizeof, so the schema is compared with the layout the
// compiler really gives the structs, not with a second hand-written table of numbers.
struct MemberLayout {
    size_t offset;
    size_t size;
};

// Every member of every record; array members appear as name1, name2, ... like the schema.
using RecordLayout = std::map<std::string, MemberLayout>;

// The member's name, turned into a string, becomes the key, so it has to be spelled exactly like
// the schema's column for the later lookup to find it. The macro writes to a local variable that
// must be called layout.
#define MEMBER(Record, member) layout[#member] = {offsetof(Record, member), sizeof(Record::member)}
// Element i is entered under the name plus i + 1 and lies i element sizes past the start of the
// array. For costItemId, element 0 becomes costItemId1 at the array's own offset and element 1
// becomes costItemId2 one element further on.
#define ARRAY_MEMBER(Record, member)                                                                    \
    for (size_t i = 0; i < std::extent_v<decltype(Record::member)>; ++i) {                              \
        layout[#member + std::to_string(i + 1)] = {offsetof(Record, member) + i * sizeof(Record::member[0]), \
                                                   sizeof(Record::member[0])};                          \
    }

// The members are listed by hand. A member added to both a struct and the schema must be added
// here too, or the counts differ in FieldsMatchRecordMembers. A table name without a branch yields
// an empty map, which fails the same count check.
RecordLayout recordLayout(const std::string& table) {
    RecordLayout layout;
    if (table == "achieve") {
        using R = tagTAchieveCfg;
        MEMBER(R, id); MEMBER(R, name); MEMBER(R, description); MEMBER(R, points); MEMBER(R, type);
        MEMBER(R, target); MEMBER(R, param); MEMBER(R, icon);
    } else if (table == "bingzhong") {
        using R = tagTBingzhongCfg;
        // The reserved bytes are listed as well, since the fields have to cover the row without
        // gaps. They go through MEMBER as one block because the schema holds them as a single raw
        // field: reserved63 is one column of 44 hex digits, which is 22 bytes.
        MEMBER(R, id); MEMBER(R, name); MEMBER(R, mapNumber); MEMBER(R, reserved63); MEMBER(R, description);
        MEMBER(R, imageId); MEMBER(R, battleRank); MEMBER(R, ranged); MEMBER(R, anchorX); MEMBER(R, anchorY);
        MEMBER(R, bodyWidth); MEMBER(R, headHeight); MEMBER(R, health); MEMBER(R, attack); MEMBER(R, resistance);
        MEMBER(R, speed); MEMBER(R, hit); MEMBER(R, dodge); MEMBER(R, luck); MEMBER(R, critical);
        MEMBER(R, leadership); ARRAY_MEMBER(R, costItemId); ARRAY_MEMBER(R, costAmount); MEMBER(R, special);
    } else if (table == "item") {
        using R = tagTItemCfg;
        MEMBER(R, id); MEMBER(R, name); MEMBER(R, slot); MEMBER(R, description); MEMBER(R, market);
        MEMBER(R, goldPrice); MEMBER(R, gemPrice); MEMBER(R, lotQuantity); MEMBER(R, setId);
    } else if (table == "map") {
        using R = tagTMapCfg;
        MEMBER(R, id); MEMBER(R, name); MEMBER(R, minMonsters); MEMBER(R, maxMonsters); MEMBER(R, storyId);
        MEMBER(R, background); MEMBER(R, description);
    } else if (table == "mapfactor") {
        using R = tagTMapfactorCfg;
        MEMBER(R, id); MEMBER(R, name); MEMBER(R, waves); MEMBER(R, bossId); MEMBER(R, reward); MEMBER(R, cost);
        MEMBER(R, storyBefore); MEMBER(R, storyAfter); MEMBER(R, unlockMap); MEMBER(R, unlockTroop);
    } else if (table == "random") {
        using R = tagTRandomCfg;
        MEMBER(R, id); MEMBER(R, subject); MEMBER(R, amount); MEMBER(R, lowestMap); MEMBER(R, kind);
        MEMBER(R, gold); MEMBER(R, description); MEMBER(R, buttonPicture);
    } else if (table == "building") {
        using R = tagTBuildingCfg;
        MEMBER(R, id); MEMBER(R, name); MEMBER(R, description); MEMBER(R, profitDescription);
        MEMBER(R, maxLevel); MEMBER(R, unlockBuilding);
    } else if (table == "gem" || table == "gem_android") {
        using R = tagTGemCfg;
        // Both gem tables are measured against the same struct, so a change to tagTGemCfg has to
        // be followed in two schemas.
        MEMBER(R, id); MEMBER(R, name); MEMBER(R, price); MEMBER(R, reserved64); MEMBER(R, gems);
        MEMBER(R, randomGems); MEMBER(R, bonusGems); MEMBER(R, cardDailyGems); MEMBER(R, cardDailyGold);
        MEMBER(R, cardLevel); MEMBER(R, badge); MEMBER(R, description);
    } else if (table == "shop") {
        using R = tagTShopCfg;
        MEMBER(R, id); MEMBER(R, name); MEMBER(R, description); MEMBER(R, kind); MEMBER(R, subject);
        MEMBER(R, gemPrice); MEMBER(R, picture);
    } else if (table == "lead") {
        using R = tagTLeadCfg;
        MEMBER(R, id); MEMBER(R, storyId); MEMBER(R, text);
    } else if (table == "hero") {
        using R = tagTHeroCfg;
        MEMBER(R, id); MEMBER(R, name); MEMBER(R, description);
    } else if (table == "heroskill") {
        using R = tagTHeroSkillCfg;
        MEMBER(R, id); MEMBER(R, name); MEMBER(R, kind); MEMBER(R, place); MEMBER(R, description);
        MEMBER(R, frequency); MEMBER(R, target); MEMBER(R, valueKind); MEMBER(R, passive); MEMBER(R, effect);
        MEMBER(R, value); MEMBER(R, duration); MEMBER(R, reserved337); MEMBER(R, effectAtlas);
        MEMBER(R, effectScale); MEMBER(R, sound); MEMBER(R, buffIcon); MEMBER(R, perStack); MEMBER(R, frameCount);
        MEMBER(R, anchorX); MEMBER(R, anchorY);
    } else if (table == "buildinglevel") {
        using R = tagTBuildingLevelCfg;
        MEMBER(R, row); MEMBER(R, buildingId); MEMBER(R, level); MEMBER(R, productId); MEMBER(R, amount);
        ARRAY_MEMBER(R, costItemId); ARRAY_MEMBER(R, costAmount);
    } else if (table == "res") {
        using R = tagTResCfg;
        MEMBER(R, id); MEMBER(R, name); MEMBER(R, description); MEMBER(R, kind); MEMBER(R, level);
        MEMBER(R, amount); MEMBER(R, hours); MEMBER(R, reserved325); MEMBER(R, mapNumber);
    } else if (table == "keji") {
        using R = tagTKejiCfg;
        MEMBER(R, id); MEMBER(R, name); MEMBER(R, description); MEMBER(R, category); MEMBER(R, effectType);
        MEMBER(R, effectValue); MEMBER(R, icon); MEMBER(R, gemPrice); MEMBER(R, goldCost); MEMBER(R, minutes);
        MEMBER(R, reserved440); MEMBER(R, prerequisites); MEMBER(R, successors);
    } else if (table == "juqing") {
        using R = tagTJuqingCfg;
        MEMBER(R, storyId); MEMBER(R, line); MEMBER(R, speaker); MEMBER(R, portrait); MEMBER(R, text);
    } else if (table == "taozhuang") {
        using R = tagTTaozhuangCfg;
        MEMBER(R, id); MEMBER(R, name); ARRAY_MEMBER(R, pieceItemId); ARRAY_MEMBER(R, bonusType);
        ARRAY_MEMBER(R, bonusValue); MEMBER(R, combinedItemId);
    } else if (table == "language") {
        using R = tagTLanguageCfg;
        MEMBER(R, id); MEMBER(R, text);
    }
    return layout;
}

// sizeof counts padding too. If the compiler inserted some, the contiguous fields could no longer
// match both the member offsets and this size.
size_t recordSize(const std::string& table) {
    static const std::map<std::string, size_t> sizes = {
        {"achieve", sizeof(tagTAchieveCfg)},     {"bingzhong", sizeof(tagTBingzhongCfg)},
        {"item", sizeof(tagTItemCfg)},           {"map", sizeof(tagTMapCfg)},
        {"mapfactor", sizeof(tagTMapfactorCfg)}, {"random", sizeof(tagTRandomCfg)},
        {"building", sizeof(tagTBuildingCfg)},   {"gem", sizeof(tagTGemCfg)},
        {"shop", sizeof(tagTShopCfg)},           {"lead", sizeof(tagTLeadCfg)},
        {"hero", sizeof(tagTHeroCfg)},           {"heroskill", sizeof(tagTHeroSkillCfg)},
        {"buildinglevel", sizeof(tagTBuildingLevelCfg)}, {"res", sizeof(tagTResCfg)},
        {"keji", sizeof(tagTKejiCfg)},           {"juqing", sizeof(tagTJuqingCfg)},
        {"taozhuang", sizeof(tagTTaozhuangCfg)}, {"language", sizeof(tagTLanguageCfg)},
        {"gem_android", sizeof(tagTGemCfg)},
    };
    // at() throws for a name that is not in the map, so a table added to the schema but not here
    // fails the test instead of being compared with a size of zero.
    return sizes.at(table);
}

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

TEST(TableSchema, FieldsMatchRecordMembers) {
    for (const TableSchema& table : tableSchemas()) {
        SCOPED_TRACE(table.name);
        EXPECT_EQ(recordSize(table.name), table.rowSize);
        const RecordLayout layout = recordLayout(table.name);
        // Equal counts together with the lookup of each field below make the match one to one: a
        // struct member that has no column shows up here, a column that has no member shows up in
        // the lookup.
        EXPECT_EQ(layout.size(), table.fields.size());
        // Where the next field has to start, which is the end of the one before. A gap or an
        // overlap shows as a different offset, and after the last field the value must equal the
        // row size.
        uint32_t next = 0;
        for (const TableField& field : table.fields) {
            SCOPED_TRACE(field.name);
            // Contiguous: every byte of the row belongs to exactly one field.
            EXPECT_EQ(field.offset, next);
            next = field.offset + field.width;
            auto member = layout.find(field.name);
            // This has to stop the test, because the lines after it dereference the iterator.
            ASSERT_NE(member, layout.end());
            EXPECT_EQ(member->second.offset, field.offset);
            EXPECT_EQ(member->second.size, field.width);
        }
        EXPECT_EQ(next, table.rowSize);
    }
}

// The rows are built byte by byte, low byte first, so the test also fixes where the key parts lie:
// building at byte 2 and level at byte 4, story at byte 0 and line at byte 2.
TEST(TableSchema, KeysOfTwoPartTables) {
    uint8_t level[29] = {};
    level[2] = 2;   // building 2
    level[4] = 5;   // level 5
    EXPECT_EQ(tableRowKey(*findTableSchema("buildinglevel"), level), 2005u);
    level[2] = 66;  // 66 * 1000 + 5 wraps at 16 bits
    // 66 * 1000 + 5 is 66005, and keeping 16 bits leaves 66005 - 65536 = 469.
    EXPECT_EQ(tableRowKey(*findTableSchema("buildinglevel"), level), (66u * 1000 + 5) & 0xFFFF);

    uint8_t line[1176] = {};
    line[0] = 0xE8;  // story 1000
    line[1] = 0x03;
    line[2] = 7;     // line 7
    // 0x03E8 is 1000, so the key is 1000 * 1000 + 7. It is far above 65535 and stays whole: the
    // story key is not cut to 16 bits as the building key is.
    EXPECT_EQ(tableRowKey(*findTableSchema("juqing"), line), 1000007u);
}

}  // namespace
