/*
 * Turns a row index and field name into a source position, with 0 for an unknown line or column,
 * and finds tables by schema name, giving null without a match.
 */
#include "tablec/CompiledTables.h"

SourceLocation CompiledTable::location(size_t i, std::string_view fieldName) const {
    SourceLocation where{sourceFile, i < rowLines.size() ? rowLines[i] : 0, 0};
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c] == fieldName) {
            where.column = static_cast<int>(c) + 1;
        }
    }
    return where;
}

const CompiledTable* CompiledTables::find(std::string_view name) const {
    for (const CompiledTable& table : tables) {
        if (table.schema && name == table.schema->name) {
            return &table;
        }
    }
    return nullptr;
}
