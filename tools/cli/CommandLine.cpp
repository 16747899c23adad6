#include "cli/CommandLine.h"

#include <iostream>

namespace cli {
namespace {

// Lists an option as its names and the name of its value only; the option's description says
// the rest (defaults, ranges, what it excludes).
class PlainFormatter : public CLI::Formatter {
public:
    std::string make_option_opts(const CLI::Option* option) const override {
        if (option->get_type_size() == 0 || !option->nonpositional()) return {};
        const std::string type = option->get_type_name();  // "N:validator descriptions"
        return " " + type.substr(0, type.find(':'));
    }
};

// A number of at least `low`; the option's own type refuses what is not a number.
CLI::Validator atLeast(double low, const std::string& message) {
    return CLI::Validator(
        [low, message](const std::string& value) {
            double number = 0;
            return CLI::detail::lexical_cast(value, number) && number < low ? message : std::string();
        },
        "");
}

}  // namespace

const CLI::Validator kNotNegative = atLeast(0, "must be 0 or more");
const CLI::Validator kPositive = atLeast(1, "must be 1 or more");

const CLI::Validator kNonEmpty(
    [](const std::string& value) { return value.empty() ? std::string("needs a value") : std::string(); }, "");

std::unique_ptr<CLI::App> makeApp(const std::string& name, const std::string& description, const std::string& footer) {
    auto app = std::make_unique<CLI::App>(description, name);
    auto formatter = std::make_shared<PlainFormatter>();
    formatter->column_width(28);
    app->formatter(formatter);
    app->set_help_flag("-h,--help", "print this text and exit");
    if (!footer.empty()) {
        app->footer(footer);
    }
    return app;
}

std::optional<int> parse(CLI::App& app, const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // The program's help shows every subcommand with its arguments; a subcommand's, its own.
        out << app.help("", app.get_subcommands().empty() ? CLI::AppFormatMode::All : CLI::AppFormatMode::Normal);
        return kExitOk;
    } catch (const CLI::ParseError& error) {
        return usageError(app, error.what(), err);
    }
    return std::nullopt;
}

std::optional<int> parse(CLI::App& app, int argc, const char* const* argv) {
    return parse(app, std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

int usageError(const CLI::App& app, const std::string& message, std::ostream& err) {
    err << app.get_name() << ": " << message << "\nRun with --help for more information.\n";
    return kExitUsage;
}

}  // namespace cli
