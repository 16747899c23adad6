// The command line of the host and every tool: one CLI11 setup, so every program answers --help
// the same way (exit 0) and reports a usage error the same way (one line, exit 2).
#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace cli {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// A program's parser with the shared help layout. `footer` follows the option list in --help.
std::unique_ptr<CLI::App> makeApp(const std::string& name, const std::string& description,
                                  const std::string& footer = "");

// Refuses an empty value ("--script ''").
extern const CLI::Validator kNonEmpty;
// Numbers: 0 or more / 1 or more.
extern const CLI::Validator kNotNegative;
extern const CLI::Validator kPositive;

// Parses `args` (argv without the program name). Returns nullopt when the program goes on, or the
// exit status it ends with: kExitOk after printing --help to `out`, kExitUsage after printing
// "NAME: what is wrong" and a pointer to --help to `err`.
std::optional<int> parse(CLI::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The same for main()'s arguments, printing to stdout and stderr.
std::optional<int> parse(CLI::App& app, int argc, const char* const* argv);

// Reports a usage error found after parsing (options that exclude each other ...) as parse does.
int usageError(const CLI::App& app, const std::string& message, std::ostream& err);

}  // namespace cli
