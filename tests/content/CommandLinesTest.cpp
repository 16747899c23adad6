// The host and every tool read their command line the same way: --help prints the usage and exits
// 0, a usage error prints "NAME: what is wrong" and a pointer to --help and exits 2.
#include <gtest/gtest.h>

#include <string>

#include "support/ToolRun.h"

namespace {

TEST(CommandLines, EveryProgramAnswersHelpAndUsageErrorsAlike) {
    const char* const programs[] = {"tools/tablec/tablec",   "tools/savetool/savetool",   "tools/devserver/devserver",
                                    "tools/mapgen/mapgen",   "tools/battlesim/battlesim", "tools/artgen/artgen",
                                    "host/desktop/brenmarch"};
    for (const std::string program : programs) {
        SCOPED_TRACE(program);
        const std::string path = BRENMARCH_BINARY_DIR "/" + program;
        const std::string name = program.substr(program.rfind('/') + 1);

        const test_support::ToolRun help = test_support::runTool(path + " --help 2>&1");
        EXPECT_EQ(help.status, 0) << help.out;
        EXPECT_NE(help.out.find("Usage: " + name + " "), std::string::npos) << help.out;

        const test_support::ToolRun wrong = test_support::runTool(path + " --no-such-option 2>&1 >/dev/null");
        EXPECT_EQ(wrong.status, 2) << wrong.out;
        EXPECT_EQ(wrong.out.rfind(name + ": ", 0), 0u) << wrong.out;
        EXPECT_NE(wrong.out.find("\nRun with --help for more information.\n"), std::string::npos) << wrong.out;
    }
}

}  // namespace
