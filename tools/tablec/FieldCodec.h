// One field of a row, between its bytes and its CSV text.
//   numbers: decimal (empty = 0); f32 also as "0x" + 8 hex digits of its bits
//   texts:   UTF-8 without the terminating zero, which must fit inside the width
//   lists:   ids joined by "#" (IdList) or id#count pairs joined by ":" (PairList), or empty
//   raw:     2 hex digits per byte, or empty for all zeros
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/TableSchema.h"

// Writes `cell` into the field's bytes of `row`. Returns "" or what is wrong with the cell.
std::string encodeField(const TableField& field, std::string_view cell, uint8_t* row);

// The CSV text of the field's bytes. Returns "" or why the bytes cannot be written as a cell
// that encodes back to the same bytes.
std::string decodeField(const TableField& field, const uint8_t* row, std::string& cell);
