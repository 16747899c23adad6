/*
 * Writes and checks the fixed header in front of a table file's rows. The writer and the readers
 * share the offsets below, so both sides move together when one changes. Checking has two stages:
 * tableHeaderProblem looks at length, magic and version, and tableFileProblem runs it first, then
 * compares the row size and the total length.
 */
#include "data/TableFileHeader.h"

#include <cstring>

namespace {

// Eight characters without a closing zero, so sizeof is exactly the magic's length and ends where
// the version begins.
constexpr char kMagic[8] = {'B', 'R', 'E', 'N', 'T', 'A', 'B', 'L'};
constexpr uint32_t kFormatVersion = 1;
constexpr uint32_t kVersionOffset = 8;
constexpr uint32_t kNameOffset = 12;
constexpr uint32_t kNameWidth = 32;
constexpr uint32_t kRowSizeOffset = 44;
constexpr uint32_t kRowCountOffset = 48;

uint32_t readU32(const uint8_t* bytes) {
    uint32_t value;
    std::memcpy(&value, bytes, 4);
    return value;
}

void writeU32(uint8_t* bytes, uint32_t value) {
    std::memcpy(bytes, &value, 4);
}

}  // namespace

void writeTableFileHeader(uint8_t* header, const TableSchema& schema, uint32_t rowCount) {
    std::memset(header, 0, kTableHeaderSize);
    std::memcpy(header, kMagic, sizeof kMagic);
    writeU32(header + kVersionOffset, kFormatVersion);
    // Copies at most 31 characters; the memset above leaves the 32nd byte zero, so a longer name
    // is cut but still terminated.
    std::strncpy(reinterpret_cast<char*>(header + kNameOffset), schema.name, kNameWidth - 1);
    writeU32(header + kRowSizeOffset, schema.rowSize);
    writeU32(header + kRowCountOffset, rowCount);
}

std::string tableFileName(const uint8_t* bytes) {
    const char* name = reinterpret_cast<const char*>(bytes + kNameOffset);
    // The bounded length keeps the read inside the field even if all 32 bytes are non-zero.
    return std::string(name, strnlen(name, kNameWidth));
}

std::string tableHeaderProblem(const uint8_t* bytes, size_t size) {
    if (size < kTableHeaderSize) {
        return "file of " + std::to_string(size) + " bytes is shorter than the " + std::to_string(kTableHeaderSize) +
               "-byte header";
    }
    if (std::memcmp(bytes, kMagic, sizeof kMagic) != 0) {
        return "not a table file written by tablec (no BRENTABL header)";
    }
    const uint32_t version = readU32(bytes + kVersionOffset);
    if (version != kFormatVersion) {
        return "unknown table file version " + std::to_string(version);
    }
    return "";
}

std::string tableFileProblem(const uint8_t* bytes, size_t size, uint32_t rowSize) {
    if (std::string problem = tableHeaderProblem(bytes, size); !problem.empty()) {
        return problem;
    }
    // Reading this far is valid only because tableHeaderProblem has already established that 136
    // bytes are present.
    const uint32_t headerRowSize = readU32(bytes + kRowSizeOffset);
    if (headerRowSize != rowSize) {
        return "row size " + std::to_string(headerRowSize) + " in the header, the table has " + std::to_string(rowSize);
    }
    const uint32_t rowCount = readU32(bytes + kRowCountOffset);
    // The product is formed in 64 bits so that a huge row count cannot wrap round to a matching
    // size. Two rows of 309 bytes need 136 + 618 = 754 bytes.
    if (size != kTableHeaderSize + uint64_t{rowCount} * rowSize) {
        return "file of " + std::to_string(size) + " bytes does not hold the " + std::to_string(rowCount) +
               " rows its header counts";
    }
    return "";
}
