// CSV sources to table files and back.
//
// A table file is a 136-byte header (data/TableFileHeader.h) followed by the rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tablec/CompiledTables.h"
#include "tablec/Diagnostics.h"

// Compiles one table's CSV (a header row of field names, then one row per record). Every
// problem is reported with file:line:column; rows with errors are left out.
CompiledTable compileTableCsv(const TableSchema& schema, std::string_view csv, const std::string& fileName,
                              Diagnostics& diagnostics);

// Every <table>.csv of `directory`, in loading order. A missing source is an error.
CompiledTables compileTableDirectory(const std::string& directory, Diagnostics& diagnostics);

std::vector<uint8_t> encodeTableFile(const CompiledTable& table);

// A file written by encodeTableFile; anything else is reported.
std::optional<CompiledTable> decodeTableFile(const std::vector<uint8_t>& bytes, const std::string& fileName,
                                             Diagnostics& diagnostics);

// CSV that compiles back to the same rows, byte for byte. Fields whose bytes have no such CSV
// form (a text without its terminating zero, say) are reported.
std::string tableToCsv(const CompiledTable& table, Diagnostics& diagnostics);

// Writes <directory>/<file name> for every table, creating the directory.
bool writeTableDirectory(const CompiledTables& tables, const std::string& directory, Diagnostics& diagnostics);
