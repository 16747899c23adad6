// tablec's CSV compiler: the first byte picks the table, the rest is its CSV source. A source it
// accepts must give a table file that reads back as the same rows.
#include <cstdlib>
#include <string_view>

#include "FuzzTarget.h"
#include "tablec/Diagnostics.h"
#include "tablec/TableCompiler.h"

FUZZ_TARGET(csv) {
    fuzz::prepareEngine();
    if (size == 0) {
        return 0;
    }
    const auto schemas = tableSchemas();
    const TableSchema& schema = schemas[data[0] % schemas.size()];
    const std::string_view csv(reinterpret_cast<const char*>(data + 1), size - 1);
    Diagnostics diagnostics;
    const CompiledTable table = compileTableCsv(schema, csv, "fuzz.csv", diagnostics);
    if (diagnostics.hasErrors()) {
        return 0;
    }
    Diagnostics decoding;
    const auto decoded = decodeTableFile(encodeTableFile(table), "fuzz.bin", decoding);
    if (!decoded || decoded->rows != table.rows) {
        std::abort();
    }
    return 0;
}
