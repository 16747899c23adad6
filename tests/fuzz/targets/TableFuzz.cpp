// Table files as the game loads them: the first byte picks one of the nineteen tables, the rest
// replaces its file; then every table is loaded again.
#include <cstdlib>
#include <fstream>
#include <string>

#include "FuzzTarget.h"
#include "PrepareGame.h"
#include "data/DataConfigMgr.h"
#include "data/TableSchema.h"

FUZZ_TARGET(table) {
    const std::string root = fuzz::prepareGame();
    if (size == 0) {
        return 0;
    }
    const auto schemas = tableSchemas();
    const TableSchema& schema = schemas[data[0] % schemas.size()];
    const std::string path = root + "assets/data/bin/" + schema.fileName;
    std::string original;
    {
        std::ifstream in(path, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    DataConfigMgr::GetInstance()->ReLoad();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(original.data(), static_cast<std::streamsize>(original.size()));
    }
    return 0;
}
