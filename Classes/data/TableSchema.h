// Every game-data table as tablec and the loader see it: file, row size, key and the fields of a
// row. The fields expand from the same field lists as the record structs (TableRecords.h), so the
// two cannot differ. tablec compiles and decompiles table files with it; field names are the CSV
// column names of content/tables.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

enum class FieldType : uint8_t {
    U8,
    U16,
    U32,
    I16,
    I32,
    F32,
    Text,      // zero-terminated UTF-8 inside the width
    IdList,    // text: ids joined by "#"
    PairList,  // text: id#count pairs joined by ":"
    Raw,       // bytes no rule reads, kept as they are
};

struct TableField {
    const char* name;
    uint32_t offset;
    FieldType type;
    uint32_t width;  // bytes
};

enum class TableKey : uint8_t {
    IdAt0,          // u16 at 0
    BuildingLevel,  // (u16 at 2 * 1000 + u8 at 4) truncated to 16 bits
    StoryLine,      // u16 at 0 * 1000 + u16 at 2
};

struct TableSchema {
    const char* name;      // "item"; also the CSV file stem
    const char* fileName;  // "item.bin"
    uint32_t rowSize;
    TableKey key;
    std::span<const TableField> fields;  // ascending offsets, covering the row without gaps

    const TableField* findField(std::string_view fieldName) const;
};

// Size of a table file's header; rows start right after it.
constexpr uint32_t kTableHeaderSize = 136;

// The nineteen tables in loading order.
std::span<const TableSchema> tableSchemas();
const TableSchema* findTableSchema(std::string_view name);

// The key a row is stored under.
uint32_t tableRowKey(const TableSchema& table, const uint8_t* row);

// Text, IdList and PairList are texts.
bool isTextField(FieldType type);
const char* fieldTypeName(FieldType type);
