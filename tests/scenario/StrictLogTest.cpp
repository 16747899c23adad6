// Whole-game runs fail on an error line they did not declare.
#include <gtest/gtest-spi.h>

#include "ScenarioSupport.h"

namespace scenario {
namespace {

// Each part pairs start() with check(), because check() stops listening and empties both lists.
TEST_F(ScenarioTest, AnErrorLineDuringARunFailsTheTestUnlessDeclared) {
    playFirstRunToCity();
    engine::logError("Load BinFile error: %s", "data/bin/planted.bin");
    EXPECT_NONFATAL_FAILURE(strictLog_.check(), "unexpected error line: Load BinFile error: data/bin/planted.bin");

    strictLog_.start();
    strictLog_.expectError("planted.bin");
    // Only lines of level Error are recorded, so this warning needs no declaration.
    engine::logWarning("server time: request failed (%s)", "offline");
    engine::logError("Load BinFile error: %s", "data/bin/planted.bin");
    strictLog_.check();

    strictLog_.start();
    strictLog_.expectError("never logged");
    EXPECT_NONFATAL_FAILURE(strictLog_.check(), "expected an error line with \"never logged\"");
    // Listening resumes with empty lists, so the planted lines cannot count again later.
    strictLog_.start();
}

}  // namespace
}  // namespace scenario
