// Errors found in table sources, each with the place it was found.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct SourceLocation {
    std::string file;
    int line = 0;    // 1-based; 0 = the file as a whole
    int column = 0;  // 1-based CSV column (field number); 0 = the whole line
};

struct Diagnostic {
    SourceLocation location;
    std::string message;

    // "file:line:column: error: message" (line and column left out when 0).
    std::string format() const;
};

class Diagnostics {
public:
    void error(SourceLocation location, std::string message);
    bool hasErrors() const { return !entries_.empty(); }
    const std::vector<Diagnostic>& entries() const { return entries_; }
    void print(std::ostream& out) const;

private:
    std::vector<Diagnostic> entries_;
};
