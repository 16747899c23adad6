// The 136-byte header before a table file's rows, as tablec writes it: the magic "BRENTABL", a
// format version (u32 at 8), the table name (text 32 at 12), the row size (u32 at 44) and the row
// count (u32 at 48); the rest is zero. Little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/TableSchema.h"

// The header of `schema` holding `rowCount` rows, into the first kTableHeaderSize bytes.
void writeTableFileHeader(uint8_t* header, const TableSchema& schema, uint32_t rowCount);

// The table name the header gives ("" when there is none). `size` is at least kTableHeaderSize.
std::string tableFileName(const uint8_t* bytes);

// Why `size` bytes do not start with a header of this format; "" when they do.
std::string tableHeaderProblem(const uint8_t* bytes, size_t size);

// Why `size` bytes cannot be a table file of `rowSize`-byte rows; "" when they are one: a header
// of this format with that row size, followed by exactly the rows it counts.
std::string tableFileProblem(const uint8_t* bytes, size_t size, uint32_t rowSize);
