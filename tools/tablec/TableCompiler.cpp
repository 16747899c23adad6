/*
 * Turns table sources in CSV form into binary table files and back again. On the way in, each CSV
 * is parsed, its header matched against the table's schema, and its rows encoded, checked for key
 * problems and collected in a CompiledTable; writing then puts a header before the row bytes. The
 * way back checks a binary file, splits it into rows and prints them as CSV. Problems go to a
 * shared Diagnostics object, and a table with faults is still returned, so callers have to look
 * there before using or writing the result.
 */
#include "tablec/TableCompiler.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "data/TableFileHeader.h"
#include "tablec/Csv.h"
#include "tablec/FieldCodec.h"

namespace {

// The field whose column a duplicate or out-of-range key is reported at.
const char* keyFieldName(const TableSchema& schema) {
    // Building levels have a key made of two fields and the building id is not at the start of the
    // row, so it is named here; the other tables report at their first field.
    return schema.key == TableKey::BuildingLevel ? "buildingId" : schema.fields[0].name;
}

// Keys that the game forms by wrapping or that run into the next story's range.
std::string keyRangeProblem(const TableSchema& schema, const uint8_t* row) {
    // Reads the encoded row, not the CSV text, so the offsets must match the schema's layout: a
    // 16-bit value at byte 2 and, for building levels, the level at byte 4. memcpy is used because
    // a byte buffer gives no promise of alignment.
    uint16_t first;
    std::memcpy(&first, row, 2);
    uint16_t second;
    std::memcpy(&second, row + 2, 2);
    if (schema.key == TableKey::BuildingLevel) {
        // Computed in 32 bits so that the overflow can be seen. Building 65 reaches at most 65 *
        // 1000 + 255 = 65255, as the level is one byte; building 66 starts at 66000, above 65535.
        const uint32_t key = uint32_t{second} * 1000 + row[4];
        if (key > 0xFFFF) {
            return "key buildingId * 1000 + level = " + std::to_string(key) +
                   " does not fit 16 bits (building ids stay below 66)";
        }
    }
    if (schema.key == TableKey::StoryLine && second > 999) {
        return "line " + std::to_string(second) + " would share its key with the next story (lines stay below 1000)";
    }
    return {};
}

// Sets ok by whether the file could be opened, so an empty file can be told from a missing one
// though both give an empty string. Binary mode hands line ends to the parser unchanged.
std::string readFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace

// Header faults end the work before any row is read, whereas a faulty row is left out and the rest
// go on. The table keeps a pointer to the schema, which therefore has to outlive it.
CompiledTable compileTableCsv(const TableSchema& schema, std::string_view csv, const std::string& fileName,
                              Diagnostics& diagnostics) {
    CompiledTable table;
    table.schema = &schema;
    table.sourceFile = fileName;
    // Some editors put a UTF-8 byte order mark first; left in place it would become part of the
    // first column's name and make that column unknown.
    if (csv.substr(0, 3) == "\xEF\xBB\xBF") {
        csv.remove_prefix(3);
    }
    // Diagnostics may already hold entries from other tables, so the number is noted before
    // parsing and compared after the header checks.
    const size_t errorsBefore = diagnostics.entries().size();
    std::vector<CsvRecord> records = parseCsv(csv, fileName, diagnostics);
    if (records.empty()) {
        diagnostics.error({fileName, 1, 0}, "no header row");
        return table;
    }

    // Header: every column a field of the table, every field but the raw gaps present once.
    const CsvRecord& header = records.front();
    // One entry per header cell, in CSV order, so the cells of a row can be matched by position.
    // An unknown column is stored as a null pointer to keep the positions aligned.
    std::vector<const TableField*> columnFields;
    for (const CsvCell& cell : header.cells) {
        const TableField* field = schema.findField(cell.text);
        if (!field) {
            diagnostics.error({fileName, cell.line, cell.column},
                              "unknown column '" + cell.text + "' for table " + schema.name);
        } else {
            for (const TableField* seen : columnFields) {
                if (seen == field) {
                    diagnostics.error({fileName, cell.line, cell.column}, "column '" + cell.text + "' appears twice");
                }
            }
        }
        columnFields.push_back(field);
        table.columns.push_back(cell.text);
    }
    for (const TableField& field : schema.fields) {
        bool present = false;
        for (const TableField* column : columnFields) {
            present = present || column == &field;
        }
        if (!present && field.type != FieldType::Raw) {
            diagnostics.error({fileName, header.line, 0},
                              std::string("missing column '") + field.name + "' (" + fieldTypeName(field.type) + ")");
        }
    }
    // Also catches errors from the parser. Returning here keeps the null entries of unknown
    // columns from being dereferenced in the row loop; the table comes back without rows.
    if (diagnostics.entries().size() != errorsBefore) {
        return table;
    }

    const TableField* keyField = schema.findField(keyFieldName(schema));
    // Counts from 1, as columns do in reports; 0 would mean that no column is known.
    int keyColumn = 0;
    for (size_t c = 0; c < columnFields.size(); ++c) {
        if (columnFields[c] == keyField) {
            keyColumn = static_cast<int>(c) + 1;
        }
    }
    std::map<uint32_t, int> keyLines;
    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        // Must precede the cell loop, which uses the cell's position as an index into
        // columnFields.
        if (record.cells.size() != columnFields.size()) {
            diagnostics.error({fileName, record.line, 0}, "row has " + std::to_string(record.cells.size()) +
                                                              " fields, the header has " +
                                                              std::to_string(columnFields.size()));
            continue;
        }
        // Filled with zeros, so raw gaps that the header may leave out end up as zero bytes.
        std::vector<uint8_t> row(schema.rowSize, 0);
        bool valid = true;
        for (size_t c = 0; c < record.cells.size(); ++c) {
            const CsvCell& cell = record.cells[c];
            const std::string problem = encodeField(*columnFields[c], cell.text, row.data());
            if (!problem.empty()) {
                diagnostics.error({fileName, cell.line, cell.column}, problem);
                // The loop goes on after a bad cell so that all problems of the row are reported,
                // and the row is dropped afterwards.
                valid = false;
            }
        }
        if (!valid) {
            continue;
        }
        const SourceLocation keyLocation{fileName, record.line, keyColumn};
        // Comes before the duplicate test: a key that left its range could match another row's key
        // and be reported as a misleading duplicate.
        const std::string rangeProblem = keyRangeProblem(schema, row.data());
        if (!rangeProblem.empty()) {
            diagnostics.error(keyLocation, rangeProblem);
            continue;
        }
        const uint32_t key = tableRowKey(schema, row.data());
        // emplace leaves an existing entry alone, so a third row with the same key is also told
        // the line of the first. Rows dropped earlier did not register a key.
        const auto [first, added] = keyLines.emplace(key, record.line);
        if (!added) {
            diagnostics.error(keyLocation, "duplicate key " + std::to_string(key) + " (first at line " +
                                               std::to_string(first->second) + ")");
            continue;
        }
        table.rows.push_back(std::move(row));
        // rowLines runs parallel to rows; both grow together so that a later check can trace row i
        // to its source line.
        table.rowLines.push_back(record.line);
    }
    return table;
}

// Tables come out in schema order. A missing source is reported and leaves no entry, so the result
// can be shorter than the list of schemas, and positions in the two need not agree.
CompiledTables compileTableDirectory(const std::string& directory, Diagnostics& diagnostics) {
    CompiledTables tables;
    for (const TableSchema& schema : tableSchemas()) {
        const std::string path = (std::filesystem::path(directory) / (std::string(schema.name) + ".csv")).string();
        bool ok = false;
        const std::string csv = readFile(path, ok);
        if (!ok) {
            diagnostics.error({path, 0, 0}, "missing table source (every one of the nineteen tables needs one)");
            continue;
        }
        tables.tables.push_back(compileTableCsv(schema, csv, path, diagnostics));
    }
    return tables;
}

// Rows are appended as they are, so each must have exactly the schema's row size, which both ways
// of building a CompiledTable here provide.
std::vector<uint8_t> encodeTableFile(const CompiledTable& table) {
    const TableSchema& schema = *table.schema;
    std::vector<uint8_t> bytes(kTableHeaderSize, 0);
    writeTableFileHeader(bytes.data(), schema, static_cast<uint32_t>(table.rows.size()));
    for (const std::vector<uint8_t>& row : table.rows) {
        bytes.insert(bytes.end(), row.begin(), row.end());
    }
    return bytes;
}

std::optional<CompiledTable> decodeTableFile(const std::vector<uint8_t>& bytes, const std::string& fileName,
                                             Diagnostics& diagnostics) {
    // The checks build on one another: the header is examined before the table name is read from
    // it, the name selects the schema, and the schema's row size is needed to test the whole file.
    std::string problem = tableHeaderProblem(bytes.data(), bytes.size());
    const TableSchema* schema = problem.empty() ? findTableSchema(tableFileName(bytes.data())) : nullptr;
    if (problem.empty()) {
        problem = schema ? tableFileProblem(bytes.data(), bytes.size(), schema->rowSize)
                         : "unknown table '" + tableFileName(bytes.data()) + "' in the header";
    }
    if (!problem.empty()) {
        diagnostics.error({fileName, 0, 0}, problem);
        return std::nullopt;
    }
    // Derived from the length of the file: 120 bytes after the header with rows of 12 bytes make
    // 10 rows.
    const uint32_t rowCount = static_cast<uint32_t>((bytes.size() - kTableHeaderSize) / schema->rowSize);
    const uint32_t rowSize = schema->rowSize;
    CompiledTable table;
    table.schema = schema;
    table.sourceFile = fileName;
    for (uint32_t r = 0; r < rowCount; ++r) {
        const uint8_t* row = bytes.data() + kTableHeaderSize + size_t{r} * rowSize;
        table.rows.emplace_back(row, row + rowSize);
        // Binary files have no source lines, so 0 fills the place and rowLines stays as long as
        // rows.
        table.rowLines.push_back(0);
    }
    for (const TableField& field : schema->fields) {
        table.columns.emplace_back(field.name);
    }
    return table;
}

// Columns follow the schema's field order, not table.columns, and include the raw gaps. A table
// compiled from a CSV with another column order is thus written in the standard one.
std::string tableToCsv(const CompiledTable& table, Diagnostics& diagnostics) {
    const TableSchema& schema = *table.schema;
    std::string csv;
    for (size_t i = 0; i < schema.fields.size(); ++i) {
        csv += (i ? "," : "") + std::string(schema.fields[i].name);
    }
    csv += '\n';
    for (size_t r = 0; r < table.rows.size(); ++r) {
        for (size_t i = 0; i < schema.fields.size(); ++i) {
            std::string cell;
            const std::string problem = decodeField(schema.fields[i], table.rows[r].data(), cell);
            if (!problem.empty()) {
                diagnostics.error({table.sourceFile, 0, 0}, "row " + std::to_string(r + 1) + ": " + problem);
            }
            // Written even when decoding failed, so the row keeps its number of columns and later
            // cells do not shift.
            csv += (i ? "," : "") + csvField(cell);
        }
        csv += '\n';
    }
    return csv;
}

bool writeTableDirectory(const CompiledTables& tables, const std::string& directory, Diagnostics& diagnostics) {
    std::error_code error;
    // An existing directory is no error. The error_code form reports failure through the variable
    // instead of throwing.
    std::filesystem::create_directories(directory, error);
    if (error) {
        diagnostics.error({directory, 0, 0}, "cannot create the directory: " + error.message());
        return false;
    }
    bool written = true;
    for (const CompiledTable& table : tables.tables) {
        const std::string path = (std::filesystem::path(directory) / table.schema->fileName).string();
        const std::vector<uint8_t> bytes = encodeTableFile(table);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes buffered bytes out before the state is tested, so a full disk shows up
        // here. A failed open is caught too, because the stream stays in its failed state through
        // write and flush.
        if (!out.flush()) {
            diagnostics.error({path, 0, 0}, "cannot write the table file");
            // The loop goes on with the other tables; files already written stay in place even
            // though the result is false.
            written = false;
        }
    }
    return written;
}
