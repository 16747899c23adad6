// The tablec command line, callable from tests.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Exit codes.
constexpr int kTablecOk = 0;
constexpr int kTablecInputErrors = 1;  // the tables have errors (all of them are printed)
constexpr int kTablecUsage = 2;        // unknown command or wrong arguments

// `args` without the program name. Results go to `out`, diagnostics to `err`.
int runTablec(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
