// The transactions a save committed since its write-ahead log was last emptied (a checkpoint),
// read from the log's frame headers, which the cipher leaves in the clear: a frame that carries the
// database size ends a commit. Frames of an older generation (another salt) are not counted.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace test_support {

inline int logCommits(const std::string& savePath) {
    std::ifstream in(savePath + "-wal", std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto word = [&log](size_t at) {
        const auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(log[at + i])); };
        return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    };
    constexpr size_t kHeader = 32;
    constexpr size_t kFrameHeader = 24;
    if (log.size() < kHeader) return 0;
    const size_t frame = kFrameHeader + word(8);
    int commits = 0;
    for (size_t at = kHeader; at + frame <= log.size(); at += frame) {
        if (word(at + 8) != word(16) || word(at + 12) != word(20)) break;
        commits += word(at + 4) != 0;
    }
    return commits;
}

}  // namespace test_support
