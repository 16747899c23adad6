// main() of every test executable: the environment every test may rely on, then GoogleTest.
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    // No display or sound device is needed; a developer's save key never leaks into a test.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    unsetenv("BRENMARCH_DB_KEY");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
