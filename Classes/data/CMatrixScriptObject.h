// One table file in memory: a 136-byte header (data/TableFileHeader.h) followed by fixed-size rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CMatrixScriptObject {
public:
    // Reads the whole file through the engine's file service (so signed assets are decrypted).
    // Returns non-zero on success. A file that cannot be read, has no table header, whose header
    // gives another row size or whose length is not the header plus the rows it counts (truncated
    // or padded), or a row size below 1, is a failure with no rows; lastError() says why.
    int Load(const char* path, int rowSize);
    static bool IsError(int loadResult) { return loadResult == 0; }

    // Row `row` (0 <= row < GetRowCount()); not bounds-checked.
    const uint8_t* GetData(int row) const;
    int GetRowCount() const { return rowCount; }
    int GetRowSize() const { return rowSize; }
    const std::string& lastError() const { return error; }

    // Frees the file content.
    void UnLoad();
    // Frees the file content and zeroes every field.
    void Release();

private:
    std::vector<uint8_t> buffer;
    uint32_t fileSize = 0;
    int rowSize = 0;
    int rowCount = 0;
    std::string error;
};
