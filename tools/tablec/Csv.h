// CSV as RFC 4180 describes it: comma-separated fields, double-quoted fields may hold commas,
// quotes (doubled) and line breaks. Lines end with LF or CRLF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tablec/Diagnostics.h"

struct CsvCell {
    std::string text;
    int line = 0;    // where the cell starts
    int column = 0;  // field number, from 1
};

struct CsvRecord {
    int line = 0;
    std::vector<CsvCell> cells;
};

// Empty lines are skipped. Malformed quoting is reported and the record is dropped.
std::vector<CsvRecord> parseCsv(std::string_view text, const std::string& fileName, Diagnostics& diagnostics);

// The field as written in CSV: quoted when it holds a comma, a quote, a line break or
// starts or ends with a space.
std::string csvField(std::string_view text);
