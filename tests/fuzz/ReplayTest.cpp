// Every seed and every kept crasher of each fuzz target goes through its parser again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "targets/FuzzTarget.h"

namespace {

namespace fs = std::filesystem;

// A directory that does not exist gives an empty list, so a target that has no crashers directory
// needs no special case.
std::vector<fs::path> filesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    if (fs::is_directory(dir)) {
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.is_regular_file()) files.push_back(entry.path());
        }
    }
    // Directory iteration has no defined order; sorting keeps the replay order the same on every
    // machine.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(FuzzReplay, EverySeedAndCrasherParsesWithoutHarm) {
    const fs::path root = BRENMARCH_SOURCE_DIR "/tests/fuzz";
    // Targets register themselves from static objects, so one left out of the link would go
    // unnoticed without this exact count. Adding a target means raising it.
    ASSERT_EQ(fuzz::registry().size(), 7u);
    for (const auto& [name, entry] : fuzz::registry()) {
        const auto seeds = filesIn(root / "corpus" / name);
        EXPECT_FALSE(seeds.empty()) << "no seeds for " << name;
        auto inputs = seeds;
        const auto crashers = filesIn(root / "crashers" / name);
        inputs.insert(inputs.end(), crashers.begin(), crashers.end());
        for (const fs::path& file : inputs) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            SCOPED_TRACE(file.string());
            // A target returns 0 for input it rejects too; harm shows as a crash or an abort that
            // ends the run.
            EXPECT_EQ(entry(bytes.data(), bytes.size()), 0);
        }
    }
}

}  // namespace
