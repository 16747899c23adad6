/*
 * Turns the field lists of TableRecords.h into constant schemas and answers lookups on them. The
 * table list is expanded twice: first into a checked field array per table, then into the kTables
 * entries that refer to those arrays. Everything handed out points into this constant data, so
 * callers neither own nor free it. tableRowKey is the one function that reads row bytes, following
 * the key rule its table names.
 */
#include "data/TableSchema.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "data/TableRecords.h"

namespace {

// The tables in loading order: name (the CSV stem; the file is name.bin), record, its field list
// (TableRecords.h) and how a row's key is formed.
#define BRENMARCH_TABLES(TABLE)                                                               \
    TABLE(achieve, tagTAchieveCfg, BRENMARCH_FIELDS_ACHIEVE, IdAt0)                           \
    TABLE(bingzhong, tagTBingzhongCfg, BRENMARCH_FIELDS_BINGZHONG, IdAt0)                     \
    TABLE(item, tagTItemCfg, BRENMARCH_FIELDS_ITEM, IdAt0)                                    \
    TABLE(map, tagTMapCfg, BRENMARCH_FIELDS_MAP, IdAt0)                                       \
    TABLE(mapfactor, tagTMapfactorCfg, BRENMARCH_FIELDS_MAPFACTOR, IdAt0)                     \
    TABLE(random, tagTRandomCfg, BRENMARCH_FIELDS_RANDOM, IdAt0)                              \
    TABLE(building, tagTBuildingCfg, BRENMARCH_FIELDS_BUILDING, IdAt0)                        \
    TABLE(gem, tagTGemCfg, BRENMARCH_FIELDS_GEM, IdAt0)                                       \
    TABLE(shop, tagTShopCfg, BRENMARCH_FIELDS_SHOP, IdAt0)                                    \
    TABLE(lead, tagTLeadCfg, BRENMARCH_FIELDS_LEAD, IdAt0)                                    \
    TABLE(hero, tagTHeroCfg, BRENMARCH_FIELDS_HERO, IdAt0)                                    \
    TABLE(heroskill, tagTHeroSkillCfg, BRENMARCH_FIELDS_HEROSKILL, IdAt0)                     \
    TABLE(buildinglevel, tagTBuildingLevelCfg, BRENMARCH_FIELDS_BUILDINGLEVEL, BuildingLevel) \
    TABLE(res, tagTResCfg, BRENMARCH_FIELDS_RES, IdAt0)                                       \
    TABLE(keji, tagTKejiCfg, BRENMARCH_FIELDS_KEJI, IdAt0)                                    \
    TABLE(juqing, tagTJuqingCfg, BRENMARCH_FIELDS_JUQING, StoryLine)                          \
    TABLE(taozhuang, tagTTaozhuangCfg, BRENMARCH_FIELDS_TAOZHUANG, IdAt0)                     \
    TABLE(language, tagTLanguageCfg, BRENMARCH_FIELDS_LANGUAGE, IdAt0)                        \
    TABLE(gem_android, tagTGemCfg, BRENMARCH_FIELDS_GEM, IdAt0)

template <typename T>
constexpr FieldType numberType() {
    if constexpr (std::is_same_v<T, uint8_t>) return FieldType::U8;
    else if constexpr (std::is_same_v<T, uint16_t>) return FieldType::U16;
    else if constexpr (std::is_same_v<T, uint32_t>) return FieldType::U32;
    else if constexpr (std::is_same_v<T, int16_t>) return FieldType::I16;
    else if constexpr (std::is_same_v<T, int32_t>) return FieldType::I32;
    else {
        // The condition depends on T, so it is evaluated only when this branch is instantiated: a
        // field list with an unsupported number type, such as a 64-bit one, stops the build here.
        static_assert(std::is_same_v<T, float>, "table numbers are 8..32-bit integers or floats");
        return FieldType::F32;
    }
}

// One schema field per field-list entry (array elements numbered from 1), for the record `R` in
// scope.
#define BRENMARCH_NUMBER_FIELD(type, member) TableField{#member, offsetof(R, member), numberType<type>(), sizeof(type)},
// Names and offsets count differently: names start at 1, offsets at element 0. In buildinglevel,
// costItemId begins at byte 11, so costItemId3 lies at 11 + 2 * 2 = 15.
#define BRENMARCH_ELEMENT_FIELD(type, member, n) \
    TableField{#member #n, offsetof(R, member) + (n - 1) * sizeof(type), numberType<type>(), sizeof(type)},
// The array counts in use; another count needs its BRENMARCH_ELEMENTS_n.
#define BRENMARCH_ELEMENTS_3(type, member)   \
    BRENMARCH_ELEMENT_FIELD(type, member, 1) \
    BRENMARCH_ELEMENT_FIELD(type, member, 2) BRENMARCH_ELEMENT_FIELD(type, member, 3)
// Extends the three-element list, which keeps the elements in the ascending order coversRow
// demands.
#define BRENMARCH_ELEMENTS_5(type, member) \
    BRENMARCH_ELEMENTS_3(type, member) BRENMARCH_ELEMENT_FIELD(type, member, 4) BRENMARCH_ELEMENT_FIELD(type, member, 5)
#define BRENMARCH_ELEMENTS_6(type, member) BRENMARCH_ELEMENTS_5(type, member) BRENMARCH_ELEMENT_FIELD(type, member, 6)
// The count is pasted into a macro name, so field lists must give it as a plain digit; a constant
// or an expression would not expand.
#define BRENMARCH_ARRAY_FIELDS(type, member, count) BRENMARCH_ELEMENTS_##count(type, member)
#define BRENMARCH_TEXT_FIELD(member, width, kind) TableField{#member, offsetof(R, member), FieldType::kind, width},
// Raw bytes get a field too, since coversRow would otherwise see a gap.
#define BRENMARCH_RAW_FIELD(member, width) TableField{#member, offsetof(R, member), FieldType::Raw, width},

// Every byte of the row belongs to exactly one field, in ascending order.
constexpr bool coversRow(std::span<const TableField> fields, size_t rowSize) {
    // First byte not yet claimed by a field.
    uint32_t next = 0;
    for (const TableField& field : fields) {
        // An offset above next is a gap, one below it an overlap or a wrong order. For lead the
        // fields end at 2, 4 and 132, and 132 is the row size.
        if (field.offset != next || field.width == 0) return false;
        next = field.offset + field.width;
    }
    return next == rowSize;
}

// The namespace is named after the table, not the record, because gem and gem_android share
// tagTGemCfg and would otherwise define kFields twice. The alias R is what the field macros pass
// to offsetof.
#define BRENMARCH_TABLE_FIELDS(name, Record, FIELDS, key)                                                       \
    namespace name##_schema {                                                                                   \
        using R = Record;                                                                                       \
        constexpr TableField kFields[] = {                                                                      \
            FIELDS(BRENMARCH_NUMBER_FIELD, BRENMARCH_ARRAY_FIELDS, BRENMARCH_TEXT_FIELD, BRENMARCH_RAW_FIELD)}; \
        static_assert(coversRow(kFields, sizeof(R)), #name ": the fields do not cover the row");                \
    }
BRENMARCH_TABLES(BRENMARCH_TABLE_FIELDS)

#define BRENMARCH_TABLE_SCHEMA(name, Record, FIELDS, key) \
    {#name, #name ".bin", sizeof(Record), TableKey::key, name##_schema::kFields},
const TableSchema kTables[] = {BRENMARCH_TABLES(BRENMARCH_TABLE_SCHEMA)};

// Copies the bytes because a row, and a field within it, may start at an odd address.
uint16_t readU16(const uint8_t* bytes) {
    uint16_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace

// Exact, case-sensitive search that returns null when nothing matches. Array members are found
// only by their numbered names: "costItemId2" matches, "costItemId" does not.
const TableField* TableSchema::findField(std::string_view fieldName) const {
    for (const TableField& field : fields) {
        if (fieldName == field.name) {
            return &field;
        }
    }
    return nullptr;
}

std::span<const TableSchema> tableSchemas() {
    return kTables;
}

// Expects the bare table name: "item" is found, "item.bin" gives null.
const TableSchema* findTableSchema(std::string_view name) {
    for (const TableSchema& table : kTables) {
        if (name == table.name) {
            return &table;
        }
    }
    return nullptr;
}

uint32_t tableRowKey(const TableSchema& table, const uint8_t* row) {
    switch (table.key) {
        case TableKey::IdAt0: return readU16(row);
        // Building 12 at level 3 gives 12003. Ids below 66 fit, as 65 * 1000 + 255 = 65255; id 66
        // would wrap, with 66000 becoming 464, and could meet another building's key.
        case TableKey::BuildingLevel: return static_cast<uint16_t>(readU16(row + 2) * 1000 + row[4]);
        case TableKey::StoryLine: return static_cast<uint32_t>(readU16(row)) * 1000 + readU16(row + 2);
    }
    // Reached only if the key holds a value outside the enumerators; a new TableKey needs its own
    // case above.
    return 0;
}

// A new text-like FieldType has to be added here as well, or it will be treated as non-text.
bool isTextField(FieldType type) {
    return type == FieldType::Text || type == FieldType::IdList || type == FieldType::PairList;
}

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
