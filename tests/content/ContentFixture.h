// Helpers for the content tests: where the shipped content is, and copies of the tables with one
// cell changed.
#pragma once

#include <filesystem>
#include <string>

#include "tablec/CompiledTables.h"
#include "tablec/ContentChecks.h"
#include "tablec/Diagnostics.h"

namespace content_test {

inline std::string sourceDir() {
    return BRENMARCH_SOURCE_DIR;
}
inline std::string tablesDir() {
    return sourceDir() + "/content/tables";
}
inline std::string builtResources() {
    return std::string(BRENMARCH_BINARY_DIR) + "/Resources";
}

// The shipped maps, sounds and sources, as `tablec check --content-root <checkout>` reads them.
ContentSources shippedSources();

// A scratch copy of content/tables under the build tree, named after the test.
class TableCopy {
public:
    explicit TableCopy(const std::string& name);
    const std::string& dir() const { return dir_; }

    // Sets the cell of `column` in the row whose first cell is `key`; returns the row's line.
    int set(const std::string& table, const std::string& key, const std::string& column, const std::string& value);
    // Removes the row whose first cell is `key` (and, for two-key tables, whose second is `key2`).
    void remove(const std::string& table, const std::string& key, const std::string& key2 = "");

    // Compiles the copy and runs every content check against the shipped maps and sounds.
    Diagnostics check() const;

private:
    std::string dir_;
};

}  // namespace content_test
