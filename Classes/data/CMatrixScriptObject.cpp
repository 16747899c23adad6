#include "data/CMatrixScriptObject.h"

#include "data/TableFileHeader.h"
#include "data/TableSchema.h"
#include "engine/io/FileService.h"

int CMatrixScriptObject::Load(const char* path, int rowBytes) {
    Release();
    rowSize = rowBytes;
    if (rowSize < 1) {
        error = "row size must be at least 1";
        return 0;
    }
    auto content = engine::FileService::instance().readAll(path);
    if (!content) {
        error = engine::FileService::instance().lastError();
        return 0;
    }
    // Rows are read only where the header says they are and the file holds them.
    error = tableFileProblem(content->data(), content->size(), static_cast<uint32_t>(rowSize));
    if (!error.empty()) {
        return 0;
    }
    buffer = std::move(*content);
    fileSize = static_cast<uint32_t>(buffer.size());
    rowCount = static_cast<int>((fileSize - kTableHeaderSize) / static_cast<uint32_t>(rowSize));
    return 1;
}

const uint8_t* CMatrixScriptObject::GetData(int row) const {
    return buffer.data() + kTableHeaderSize + static_cast<size_t>(row) * static_cast<size_t>(rowSize);
}

void CMatrixScriptObject::UnLoad() {
    buffer.clear();
    buffer.shrink_to_fit();
}

void CMatrixScriptObject::Release() {
    UnLoad();
    fileSize = 0;
    rowSize = 0;
    rowCount = 0;
    error.clear();
}
