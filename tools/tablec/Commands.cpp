/*
 * Turns a command line into one of three jobs: compiling a folder of CSV tables, printing one
 * table file back as CSV, or validating the CSV. Each job gathers its problems in a Diagnostics of
 * its own and ends in finish, which prints them and chooses the exit code. Results go to one
 * stream and problems to the other, and success is only announced while no error has been
 * recorded. Usage errors never reach a job, because parsing returns their status first.
 */
#include "tablec/Commands.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "cli/CommandLine.h"
#include "tablec/ContentChecks.h"
#include "tablec/TableCompiler.h"

namespace {

constexpr const char* kDescription =
    "tablec: compiles the game-data tables from CSV, prints them back and checks them.";

constexpr const char* kFooter =
    "CSV: UTF-8, a header row of field names, one row per record, RFC 4180 quoting.\n"
    "Errors are printed as file:line:column (column = field number).\n"
    "Exit status: 0 success, 1 errors in the tables, 2 wrong usage.";

// The shared last step of every job. Diagnostics are printed before the test, so they appear even
// when none of them is an error.
int finish(const Diagnostics& diagnostics, std::ostream& err) {
    diagnostics.print(err);
    if (diagnostics.hasErrors()) {
        err << diagnostics.entries().size() << " error(s)\n";
        return kTablecInputErrors;
    }
    return kTablecOk;
}

size_t totalRows(const CompiledTables& tables) {
    size_t rows = 0;
    for (const CompiledTable& table : tables.tables) {
        rows += table.rowCount();
    }
    return rows;
}

// The whole folder is compiled before the first file is written, so an error in one table keeps
// the others from being written too. Failures while writing land in the same diagnostics and turn
// the exit code to 1.
int build(const std::string& csvDirectory, const std::string& binDirectory, std::ostream& out, std::ostream& err) {
    Diagnostics diagnostics;
    const CompiledTables tables = compileTableDirectory(csvDirectory, diagnostics);
    if (!diagnostics.hasErrors() && writeTableDirectory(tables, binDirectory, diagnostics)) {
        out << "wrote " << tables.tables.size() << " tables, " << totalRows(tables) << " rows, to " << binDirectory
            << '\n';
    }
    return finish(diagnostics, err);
}

// Each place the content checks read must be there: a wrong root would otherwise skip rules.
bool contentRootUsable(const std::string& root, Diagnostics& diagnostics) {
    // Goes through all three places without stopping at the first gap, so one run names everything
    // that is missing.
    const ContentSources sources = contentSourcesAt(root);
    bool usable = true;
    for (const std::string& place : {sources.resourceDir, sources.soundList, sources.codeDir}) {
        if (!std::filesystem::exists(place)) {
            // Line and column 0 mean the problem concerns the path as a whole, not a position in
            // it.
            diagnostics.error({place, 0, 0}, "missing below the content root " + root);
            usable = false;
        }
    }
    return usable;
}

// contentRoot "" runs the field and key checks only.
int check(const std::string& csvDirectory, const std::string& contentRoot, std::ostream& out, std::ostream& err) {
    Diagnostics diagnostics;
    // Tested before compiling, so a mistyped root ends the run at once with exit code 1 instead of
    // after the table checks.
    if (!contentRoot.empty() && !contentRootUsable(contentRoot, diagnostics)) {
        return finish(diagnostics, err);
    }
    const CompiledTables tables = compileTableDirectory(csvDirectory, diagnostics);
    // Content checks follow ids from table to table, so they wait until the tables compile without
    // errors; otherwise one bad field could set off a string of misleading follow-up errors.
    if (!diagnostics.hasErrors() && !contentRoot.empty()) {
        runContentChecks(tables, contentSourcesAt(contentRoot), diagnostics);
    }
    // Asked again because the content checks may have added errors since the last test.
    if (!diagnostics.hasErrors()) {
        out << "ok: " << tables.tables.size() << " tables, " << totalRows(tables) << " rows"
            << (contentRoot.empty() ? " (no content root: content checks skipped)" : "") << '\n';
    }
    return finish(diagnostics, err);
}

int decompile(const std::string& binPath, std::ostream& out, std::ostream& err) {
    Diagnostics diagnostics;
    // Binary mode keeps the bytes as they are; text mode may translate line endings on some
    // platforms and so damage the table.
    std::ifstream in(binPath, std::ios::binary);
    if (!in) {
        diagnostics.error({binPath, 0, 0}, "cannot read the file");
        return finish(diagnostics, err);
    }
    // The extra parentheses around the first iterator are needed: without them the line could be
    // read as declaring a function.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::optional<CompiledTable> table = decodeTableFile(bytes, binPath, diagnostics);
    // An empty result falls through to finish, which prints what the decoder reported.
    if (table) {
        const std::string csv = tableToCsv(*table, diagnostics);
        // The CSV is held back until conversion is known to have succeeded, so a failed run leaves
        // no partial table on the output stream.
        if (!diagnostics.hasErrors()) {
            out << csv;
        }
    }
    return finish(diagnostics, err);
}

}  // namespace

int runTablec(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto parser = cli::makeApp("tablec", kDescription, kFooter);
    CLI::App& app = *parser;
    app.require_subcommand(1);
    // build and check share csvDirectory, which is harmless because only one subcommand can be
    // given per run.
    std::string csvDirectory, binDirectory, binFile, contentRoot;

    CLI::App* buildCommand = app.add_subcommand("build",
                                                "compile every <table>.csv of DIR_CSV into DIR_BIN/<table>.bin;\n"
                                                "nothing is written when a table has errors");
    buildCommand->add_option("DIR_CSV", csvDirectory, "the folder of the CSV tables")->required();
    buildCommand->add_option("DIR_BIN", binDirectory, "the folder the table files are written to")->required();

    CLI::App* csvCommand =
        app.add_subcommand("csv", "print a table file as CSV; compiling that CSV gives the\nsame file byte for byte");
    csvCommand->add_option("FILE.bin", binFile, "a table file")->required();

    CLI::App* checkCommand = app.add_subcommand("check", "validate every <table>.csv (fields and keys)");
    checkCommand->add_option("DIR_CSV", csvDirectory, "the folder of the CSV tables")->required();
    // Leaving the option out keeps contentRoot empty, which check takes as "skip the content
    // checks". An explicitly empty value, say from an unset shell variable, is refused so that it
    // can't switch them off unnoticed.
    checkCommand
        ->add_option("--content-root", contentRoot,
                     "also the content checks against the checkout at DIR (its Resources/ maps,\n"
                     "content/audio/sounds.txt and Classes/ sources)")
        ->type_name("DIR")
        ->check(cli::kNonEmpty);

    if (auto status = cli::parse(app, args, out, err)) {
        return *status;
    }
    if (buildCommand->parsed()) {
        return build(csvDirectory, binDirectory, out, err);
    }
    if (csvCommand->parsed()) {
        return decompile(binFile, out, err);
    }
    // One subcommand is required and the other two have returned, so this one is check.
    return check(csvDirectory, contentRoot, out, err);
}
