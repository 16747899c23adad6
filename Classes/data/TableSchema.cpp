/*
 * Holds the byte layout of every table as constant data and answers lookups on it. Small helpers
 * build the field arrays, and kTables ties each array to a file name, a row size and a key rule.
 * The lookups scan these arrays and hand out pointers or spans into them, which stay valid for the
 * whole process. tableRowKey works on raw row bytes instead and follows the key rule of the schema
 * it is given. Nothing is modified at run time, so calls may come in any order.
 */
#include "data/TableSchema.h"

#include <cstring>

namespace {

// The numeric helpers derive the width from the type, so a table line gives only name and offset;
// the text, list and raw helpers below take the width as well.
constexpr TableField u8(const char* name, uint32_t offset) { return {name, offset, FieldType::U8, 1}; }
constexpr TableField u16(const char* name, uint32_t offset) { return {name, offset, FieldType::U16, 2}; }
constexpr TableField u32(const char* name, uint32_t offset) { return {name, offset, FieldType::U32, 4}; }
constexpr TableField i16(const char* name, uint32_t offset) { return {name, offset, FieldType::I16, 2}; }
constexpr TableField i32(const char* name, uint32_t offset) { return {name, offset, FieldType::I32, 4}; }
constexpr TableField f32(const char* name, uint32_t offset) { return {name, offset, FieldType::F32, 4}; }
constexpr TableField text(const char* name, uint32_t offset, uint32_t width) {
    return {name, offset, FieldType::Text, width};
}
// Stored exactly like text; only the type tag tells a reader that the content has a list form.
constexpr TableField idList(const char* name, uint32_t offset, uint32_t width) {
    return {name, offset, FieldType::IdList, width};
}
constexpr TableField pairList(const char* name, uint32_t offset, uint32_t width) {
    return {name, offset, FieldType::PairList, width};
}
constexpr TableField raw(const char* name, uint32_t offset, uint32_t width) {
    return {name, offset, FieldType::Raw, width};
}

// Each offset is the previous offset plus the previous width: 2 + 40 = 42, then 42 + 256 = 298.
// Rows have no padding, so the one-byte points field puts type at the odd offset 299. Changing a
// width shifts every later offset, the row size in kTables and the record struct.
constexpr TableField kAchieve[] = {
    u16("id", 0), text("name", 2, 40), text("description", 42, 256), u8("points", 298),
    u16("type", 299), u32("target", 301), u16("param", 305), u16("icon", 307),
};

// Array members of the record become numbered columns here: costItemId[3] is costItemId1 to
// costItemId3 at 320, 322 and 324.
constexpr TableField kBingzhong[] = {
    u16("id", 0), text("name", 2, 60), u8("mapNumber", 62), raw("reserved63", 63, 22),
    text("description", 85, 200), u16("imageId", 285), u16("battleRank", 287), u8("ranged", 289),
    u16("anchorX", 290), u16("anchorY", 292), u16("bodyWidth", 294), u16("headHeight", 296),
    i32("health", 298), i32("attack", 302), u16("resistance", 306), u16("speed", 308),
    u16("hit", 310), u16("dodge", 312), u16("luck", 314), u16("critical", 316),
    u16("leadership", 318), u16("costItemId1", 320), u16("costItemId2", 322), u16("costItemId3", 324),
    i32("costAmount1", 326), i32("costAmount2", 330), i32("costAmount3", 334), u8("special", 338),
};

constexpr TableField kItem[] = {
    u16("id", 0), text("name", 2, 61), u8("slot", 63), text("description", 64, 256),
    u8("market", 320), i32("goldPrice", 321), u16("gemPrice", 325), i32("lotQuantity", 327),
    u8("setId", 331),
};

constexpr TableField kMap[] = {
    u16("id", 0), text("name", 2, 40), u16("minMonsters", 42), u16("maxMonsters", 44),
    u16("storyId", 46), text("background", 48, 30), text("description", 78, 600),
};

constexpr TableField kMapfactor[] = {
    u16("id", 0), text("name", 2, 60), u16("waves", 62), u16("bossId", 64),
    pairList("reward", 66, 30), pairList("cost", 96, 30), u16("storyBefore", 126),
    u16("storyAfter", 128), u16("unlockMap", 130), u16("unlockTroop", 132),
};

constexpr TableField kRandom[] = {
    u16("id", 0), u16("subject", 2), f32("amount", 4), u8("lowestMap", 8), u8("kind", 9),
    i32("gold", 10), text("description", 14, 200), text("buttonPicture", 214, 30),
};

constexpr TableField kBuilding[] = {
    u16("id", 0), text("name", 2, 40), text("description", 42, 256),
    text("profitDescription", 298, 128), u16("maxLevel", 426), u8("unlockBuilding", 428),
};

// Shared by the gem and gem_android entries, so a change here applies to both files.
constexpr TableField kGem[] = {
    u16("id", 0), text("name", 2, 60), u16("price", 62), raw("reserved64", 64, 2),
    u16("gems", 66), u16("randomGems", 68), u16("bonusGems", 70), u16("cardDailyGems", 72),
    i32("cardDailyGold", 74), u8("cardLevel", 78), u8("badge", 79), text("description", 80, 400),
};

constexpr TableField kShop[] = {
    u16("id", 0), text("name", 2, 128), text("description", 130, 256), u16("kind", 386),
    u16("subject", 388), u16("gemPrice", 390), text("picture", 392, 30),
};

constexpr TableField kLead[] = {
    u16("id", 0), u16("storyId", 2), text("text", 4, 128),
};

constexpr TableField kHero[] = {
    u16("id", 0), text("name", 2, 60), text("description", 62, 513),
};

// anchorX is the one signed 16-bit field in all the tables; its neighbour anchorY is unsigned.
constexpr TableField kHeroSkill[] = {
    u16("id", 0), text("name", 2, 60), u8("kind", 62), u8("place", 63),
    text("description", 64, 256), f32("frequency", 320), u8("target", 324), u8("valueKind", 325),
    u8("passive", 326), u16("effect", 327), i32("value", 329), f32("duration", 333),
    raw("reserved337", 337, 1), text("effectAtlas", 338, 30), f32("effectScale", 368),
    text("sound", 372, 30), text("buffIcon", 402, 30), u8("perStack", 432), u16("frameCount", 433),
    i16("anchorX", 435), u16("anchorY", 437),
};

// The key comes from buildingId at 2 and level at 4, not from row. tableRowKey has these offsets
// written in, so moving either field means changing it too.
constexpr TableField kBuildingLevel[] = {
    u16("row", 0), u16("buildingId", 2), u8("level", 4), u16("productId", 5), i32("amount", 7),
    u16("costItemId1", 11), u16("costItemId2", 13), u16("costItemId3", 15),
    i32("costAmount1", 17), i32("costAmount2", 21), i32("costAmount3", 25),
};

constexpr TableField kRes[] = {
    u16("id", 0), text("name", 2, 60), text("description", 62, 256), u8("kind", 318),
    u16("level", 319), u16("amount", 321), u16("hours", 323), raw("reserved325", 325, 2),
    u8("mapNumber", 327),
};

constexpr TableField kKeji[] = {
    u16("id", 0), text("name", 2, 60), text("description", 62, 360), u8("category", 422),
    u8("effectType", 423), f32("effectValue", 424), u16("icon", 428), u16("gemPrice", 430),
    i32("goldCost", 432), i32("minutes", 436), raw("reserved440", 440, 1),
    idList("prerequisites", 441, 20), idList("successors", 461, 20),
};

// storyId and line must stay at 0 and 2, where tableRowKey reads them.
constexpr TableField kJuqing[] = {
    u16("storyId", 0), u16("line", 2), text("speaker", 4, 128), text("portrait", 132, 20),
    text("text", 152, 1024),
};

constexpr TableField kTaozhuang[] = {
    u16("id", 0), text("name", 2, 80),
    u16("pieceItemId1", 82), u16("pieceItemId2", 84), u16("pieceItemId3", 86),
    u16("pieceItemId4", 88), u16("pieceItemId5", 90), u16("pieceItemId6", 92),
    u16("bonusType1", 94), u16("bonusType2", 96), u16("bonusType3", 98), u16("bonusType4", 100),
    u16("bonusType5", 102),
    u16("bonusValue1", 104), u16("bonusValue2", 106), u16("bonusValue3", 108), u16("bonusValue4", 110),
    u16("bonusValue5", 112),
    u16("combinedItemId", 114),
};

constexpr TableField kLanguage[] = {
    u16("id", 0), text("text", 2, 512),
};

// The row size equals the last field's offset plus its width, as in taozhuang: 114 + 2 = 116.
const TableSchema kTables[] = {
    {"achieve", "achieve.bin", 309, TableKey::IdAt0, kAchieve},
    {"bingzhong", "bingzhong.bin", 339, TableKey::IdAt0, kBingzhong},
    {"item", "item.bin", 332, TableKey::IdAt0, kItem},
    {"map", "map.bin", 678, TableKey::IdAt0, kMap},
    {"mapfactor", "mapfactor.bin", 134, TableKey::IdAt0, kMapfactor},
    {"random", "random.bin", 244, TableKey::IdAt0, kRandom},
    {"building", "building.bin", 429, TableKey::IdAt0, kBuilding},
    {"gem", "gem.bin", 480, TableKey::IdAt0, kGem},
    {"shop", "shop.bin", 422, TableKey::IdAt0, kShop},
    {"lead", "lead.bin", 132, TableKey::IdAt0, kLead},
    {"hero", "hero.bin", 575, TableKey::IdAt0, kHero},
    {"heroskill", "heroskill.bin", 439, TableKey::IdAt0, kHeroSkill},
    {"buildinglevel", "buildinglevel.bin", 29, TableKey::BuildingLevel, kBuildingLevel},
    {"res", "res.bin", 328, TableKey::IdAt0, kRes},
    {"keji", "keji.bin", 481, TableKey::IdAt0, kKeji},
    {"juqing", "juqing.bin", 1176, TableKey::StoryLine, kJuqing},
    {"taozhuang", "taozhuang.bin", 116, TableKey::IdAt0, kTaozhuang},
    {"language", "language.bin", 514, TableKey::IdAt0, kLanguage},
    {"gem_android", "gem_android.bin", 480, TableKey::IdAt0, kGem},
};

// Copies the bytes because a field may sit at an odd address, where a direct uint16_t read would
// be undefined. The value is taken in host byte order, which matches the little-endian files.
uint16_t readU16(const uint8_t* bytes) {
    uint16_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace

// Compares the characters, not the pointers, and is case-sensitive. The result points into the
// static field array, and an unknown name gives nullptr.
const TableField* TableSchema::findField(std::string_view fieldName) const {
    for (const TableField& field : fields) {
        if (fieldName == field.name) {
            return &field;
        }
    }
    return nullptr;
}

std::span<const TableSchema> tableSchemas() { return kTables; }

// Matches the short name, so "item" is found while "item.bin" gives nullptr.
const TableSchema* findTableSchema(std::string_view name) {
    for (const TableSchema& table : kTables) {
        if (name == table.name) {
            return &table;
        }
    }
    return nullptr;
}

// The row must start at its first byte, after any file header, and hold at least the bytes its
// rule reads: two for IdAt0, five for BuildingLevel, four for StoryLine.
uint32_t tableRowKey(const TableSchema& table, const uint8_t* row) {
    switch (table.key) {
        case TableKey::IdAt0:
            return readU16(row);
        case TableKey::BuildingLevel:
            // Building 12 at level 3 gives 12003. Ids up to 65 fit, since 65 * 1000 + 255 = 65255;
            // building 66 at level 1 makes 66001, which wraps to 465. The lookup has to truncate
            // the same way to find the row.
            return static_cast<uint16_t>(readU16(row + 2) * 1000 + row[4]);
        case TableKey::StoryLine:
            return static_cast<uint32_t>(readU16(row)) * 1000 + readU16(row + 2);
    }
    // Reached only with a value outside the enum. The switch has no default, so compilers can warn
    // when a new key rule is not handled.
    return 0;
}

// Raw is left out although its width varies too, because its bytes need not be readable or end in
// a zero.
bool isTextField(FieldType type) {
    return type == FieldType::Text || type == FieldType::IdList || type == FieldType::PairList;
}

// Returns string literals, so the caller never frees them; a value outside the enum gives "?".
const char* fieldTypeName(FieldType type) {
    switch (type) {
        case FieldType::U8: return "u8";
        case FieldType::U16: return "u16";
        case FieldType::U32: return "u32";
        case FieldType::I16: return "i16";
        case FieldType::I32: return "i32";
        case FieldType::F32: return "f32";
        case FieldType::Text: return "text";
        case FieldType::IdList: return "id list";
        case FieldType::PairList: return "pair list";
        case FieldType::Raw: return "raw";
    }
    return "?";
}
