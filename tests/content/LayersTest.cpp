// What may include what, as a list of what each layer may use: the engine only itself, the tables
// only the engine, the save layer the tables and a few record headers of the subsystems, the network
// layer the save layer too, and the game library nothing of the hosts or the tools. Anything else
// (a screen, the screen framework, the application, a new subsystem header) fails here; the lower
// layers announce through hooks instead (save/SaveHooks, net/NetHooks).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ContentFixture.h"

namespace {

namespace fs = std::filesystem;

// The rule and record headers of the subsystems that PlayData's members in save/ and net/ read.
const std::vector<std::string> kSubsystemRecords = {"heroes/HeroData.h", "heroes/RandomHero.h", "city/DailyReset.h",
                                                    "events/RewardDraws.h"};

struct Layer {
    std::string folder;
    std::vector<std::string> allowed;  // folder prefixes ("save/") and files ("heroes/HeroData.h")
};

std::vector<std::string> plus(std::vector<std::string> list, const std::vector<std::string>& more) {
    list.insert(list.end(), more.begin(), more.end());
    return list;
}

// Every folder of the game library, as an include prefix.
std::vector<std::string> gameFolders() {
    std::vector<std::string> folders;
    for (const auto& entry : fs::directory_iterator(content_test::sourceDir() + "/Classes")) {
        if (entry.is_directory()) folders.push_back(entry.path().filename().string() + "/");
    }
    return folders;
}

bool allowed(const std::string& target, const fs::path& includer, const std::vector<std::string>& list) {
    // A file beside the includer ("ExampleArt.h") or the build's generated settings.
    if (target.find('/') == std::string::npos) {
        return target == "BuildSettings.h" || fs::exists(includer.parent_path() / target);
    }
    for (const std::string& entry : list) {
        const bool folder = entry.back() == '/';
        if (folder ? target.rfind(entry, 0) == 0 : target == entry) return true;
    }
    return false;
}

TEST(Layers, NoFolderIncludesALayerAboveIt) {
    const std::vector<std::string> data = {"engine/", "data/"};
    const std::vector<std::string> save = plus(plus(data, {"save/"}), kSubsystemRecords);
    const Layer layers[] = {
        {"engine", {"engine/"}},
        {"Classes/data", data},
        {"Classes/save", save},
        {"Classes/net", plus(save, {"net/"})},
        {"Classes", plus(gameFolders(), {"engine/"})},
    };
    for (const Layer& layer : layers) {
        int includes = 0;
        for (const auto& entry : fs::recursive_directory_iterator(content_test::sourceDir() + "/" + layer.folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (line.rfind("#include \"", 0) != 0) continue;
                ++includes;
                const std::string target = line.substr(10, line.find('"', 10) - 10);
                EXPECT_TRUE(allowed(target, entry.path(), layer.allowed))
                    << entry.path().string() << ":" << number << ": " << layer.folder << " may not include " << target;
            }
        }
        EXPECT_GT(includes, 0) << "no include seen below " << layer.folder;
    }
}

// The check itself: a screen, the application and a host header are refused where they do not belong.
TEST(Layers, RefusesWhatALayerMayNotUse) {
    const fs::path includer = content_test::sourceDir() + "/Classes/save/PlayData.cpp";
    const std::vector<std::string> save = plus({"engine/", "data/", "save/"}, kSubsystemRecords);
    EXPECT_TRUE(allowed("heroes/HeroData.h", includer, save));
    EXPECT_TRUE(allowed("save/DBUtil.h", includer, save));
    EXPECT_TRUE(allowed("BuildSettings.h", includer, save));
    for (const char* target : {"heroes/HeroDataLayer.h", "ui/Notices.h", "net/HttpHandler.h", "app/HostBridge.h",
                               "DesktopHostBridge.h", "heroes/"}) {
        EXPECT_FALSE(allowed(target, includer, save)) << target;
    }
}

}  // namespace
