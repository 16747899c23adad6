#include "PrepareGame.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzTarget.h"
#include "data/DataConfigMgr.h"
#include "engine/io/FileService.h"
#include "net/ServerConfig.h"
#include "save/PlayData.h"

namespace fuzz {
namespace {

// Removed when the process ends.
struct TemporaryRoot {
    std::string path;
    ~TemporaryRoot() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

}  // namespace

std::string prepareGame() {
    static TemporaryRoot temporary;
    static const std::string root = [] {
        prepareEngine();
        std::string pattern = (std::filesystem::temp_directory_path() / "brenmarch-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        const std::string dir = pattern + "/";
        temporary.path = dir;
        std::filesystem::create_directories(dir + "assets/data");
        std::filesystem::copy(BRENMARCH_BINARY_DIR "/tests/fixtures/data/bin", dir + "assets/data/bin");
        engine::FileService& files = engine::FileService::instance();
        files.setWritablePath(dir + "save/");
        std::filesystem::create_directories(dir + "save");
        files.setSearchPaths({dir + "assets/"});
        // Offline: replies never lead to requests.
        ServerConfig::instance().gameServer.clear();
        ServerConfig::instance().walletServer.clear();
        if (DataConfigMgr::GetInstance()->ReLoad() != 1 || !PlayData::data()->saveOpenError().empty()) {
            std::abort();
        }
        return dir;
    }();
    return root;
}

}  // namespace fuzz
