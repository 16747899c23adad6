// Tables compiled from CSV, as the content checks see them: the rows as bytes, each with the
// line it came from, readable as the game's record structs.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/TableSchema.h"
#include "tablec/Diagnostics.h"

struct CompiledTable {
    const TableSchema* schema = nullptr;
    std::string sourceFile;                  // the CSV (or .bin) it was read from
    std::vector<std::vector<uint8_t>> rows;  // schema->rowSize bytes each, in file order
    std::vector<int> rowLines;               // line of each row in sourceFile (0 for a .bin)
    std::vector<std::string> columns;        // CSV header, field names in file order

    size_t rowCount() const { return rows.size(); }

    // Row i as its record struct, e.g. table.record<tagTItemCfg>(i).
    template <typename Record>
    Record record(size_t i) const {
        static_assert(std::is_trivially_copyable_v<Record>);
        Record value{};
        std::memcpy(&value, rows[i].data(), sizeof(Record) < rows[i].size() ? sizeof(Record) : rows[i].size());
        return value;
    }

    // Where field `fieldName` of row i was written (column 0 when the field has no column).
    SourceLocation location(size_t i, std::string_view fieldName) const;
};

struct CompiledTables {
    std::vector<CompiledTable> tables;  // in loading order

    const CompiledTable* find(std::string_view name) const;
};
