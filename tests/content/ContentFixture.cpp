/*
 * Copies the shipped CSV tables into a scratch directory, edits single rows there and compiles the
 * result, so a test can break a table without touching the original. Each edit loads one whole
 * file, changes its records in memory and writes it back, so edits to a copy add up on disk until
 * check() compiles the directory. Maps and sounds are still read from the checkout.
 */
#include "ContentFixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tablec/Csv.h"
#include "tablec/TableCompiler.h"

namespace fs = std::filesystem;

namespace content_test {

namespace {

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct CsvFile {
    std::vector<CsvRecord> records;

    static CsvFile load(const std::string& path) {
        Diagnostics diagnostics;
        CsvFile file{parseCsv(readText(path), path, diagnostics)};
        if (diagnostics.hasErrors()) throw std::runtime_error(diagnostics.entries().front().format());
        return file;
    }
    void save(const std::string& path) const {
        std::ofstream out(path, std::ios::binary);
        for (const CsvRecord& record : records) {
            // The comma precedes each cell but the first, so a row keeps its number of cells when
            // it is loaded again.
            for (size_t i = 0; i < record.cells.size(); ++i) out << (i ? "," : "") << csvField(record.cells[i].text);
            out << '\n';
        }
    }
    size_t column(const std::string& name) const {
        for (size_t i = 0; i < records[0].cells.size(); ++i)
            if (records[0].cells[i].text == name) return i;
        throw std::runtime_error("no column " + name);
    }
};

}  // namespace

ContentSources shippedSources() {
    return contentSourcesAt(sourceDir());
}

TableCopy::TableCopy(const std::string& name) : dir_(std::string(BRENMARCH_BINARY_DIR) + "/tests/content/" + name) {
    // Edits stay on disk after a run, and copy_file fails on a file that exists, so the directory
    // is emptied first. Two live copies must not share a name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& entry : fs::directory_iterator(tablesDir()))
        if (entry.path().extension() == ".csv") fs::copy_file(entry.path(), fs::path(dir_) / entry.path().filename());
}

int TableCopy::set(const std::string& table, const std::string& key, const std::string& column,
                   const std::string& value) {
    const std::string path = dir_ + "/" + table + ".csv";
    CsvFile file = CsvFile::load(path);
    const size_t c = file.column(column);
    // Starts at 1 because record 0 holds the column names.
    for (size_t r = 1; r < file.records.size(); ++r)
        if (file.records[r].cells[0].text == key) {
            file.records[r].cells[c].text = value;
            file.save(path);
            return static_cast<int>(r) + 1;  // one record a line in the shipped files
        }
    throw std::runtime_error(table + ": no row " + key);
}

void TableCopy::remove(const std::string& table, const std::string& key, const std::string& key2) {
    const std::string path = dir_ + "/" + table + ".csv";
    CsvFile file = CsvFile::load(path);
    // With no key2 the first row matching key goes, even if others share that key.
    for (size_t r = 1; r < file.records.size(); ++r)
        if (file.records[r].cells[0].text == key && (key2.empty() || file.records[r].cells[1].text == key2)) {
            file.records.erase(file.records.begin() + static_cast<long>(r));
            file.save(path);
            return;
        }
    throw std::runtime_error(table + ": no row " + key);
}

Diagnostics TableCopy::check() const {
    Diagnostics diagnostics;
    const CompiledTables tables = compileTableDirectory(dir_, diagnostics);
    // The content checks need tables that compiled, so a compile error keeps their findings out of
    // the result.
    if (!diagnostics.hasErrors()) runContentChecks(tables, shippedSources(), diagnostics);
    return diagnostics;
}

}  // namespace content_test
