/*
 * Builds the game's surroundings for a fuzz target once and hands back the same directory on every
 * later call. Tables are copied and both paths set before the tables load and the save opens.
 */
#include "PrepareGame.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzTarget.h"
#include "data/DataConfigMgr.h"
#include "engine/io/FileService.h"
#include "net/ServerConfig.h"
#include "save/PlayData.h"
#include "support/TempDir.h"

namespace fuzz {

std::string prepareGame() {
    // Declared before `root`, whose initialiser reads its path.
    static const test_support::TempDir temporary("brenmarch-fuzz");  // removed when the process ends
    static const std::string root = [] {
        prepareEngine();
        const std::string dir = temporary.path();
        std::filesystem::create_directories(dir + "assets/data");
        // Without options, copy takes the files directly inside the directory and does not descend
        // into subdirectories.
        std::filesystem::copy(BRENMARCH_BINARY_DIR "/tests/fixtures/data/bin", dir + "assets/data/bin");
        engine::FileService& files = engine::FileService::instance();
        files.setWritablePath(dir + "save/");
        std::filesystem::create_directories(dir + "save");
        files.setSearchPaths({dir + "assets/"});
        // Offline: replies never lead to requests.
        ServerConfig::instance().gameServer.clear();
        ServerConfig::instance().walletServer.clear();
        // A broken fixture stops the process here and cannot pass for a finding about the input.
        if (DataConfigMgr::GetInstance()->ReLoad() != 1 || !PlayData::data()->saveOpenError().empty()) {
            std::abort();
        }
        return dir;
    }();
    return root;
}

}  // namespace fuzz
