/*
 * Collects errors in the order they are reported and formats each as one line; nothing is thrown,
 * so callers learn of a failure from the entries.
 */
#include "tablec/Diagnostics.h"

std::string Diagnostic::format() const {
    std::string text = location.file;
    // A column is printed only together with a line.
    if (location.line > 0) {
        text += ":" + std::to_string(location.line);
        if (location.column > 0) {
            text += ":" + std::to_string(location.column);
        }
    }
    return text + ": error: " + message;
}

void Diagnostics::error(SourceLocation location, std::string message) {
    entries_.push_back({std::move(location), std::move(message)});
}

void Diagnostics::print(std::ostream& out) const {
    for (const Diagnostic& entry : entries_) {
        out << entry.format() << '\n';
    }
}
