// What may include what: the engine nothing of the game, the save layer nothing of the network,
// the screens or the application, the network layer nothing of the screens or the application.
// The lower layers announce through hooks instead (save/SaveHooks, net/NetHooks).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ContentFixture.h"

namespace {

namespace fs = std::filesystem;

struct Layer {
    const char* folder;
    std::vector<std::string> forbidden;  // include prefixes it must not use
};

TEST(Layers, NoFolderIncludesALayerAboveIt) {
    const std::vector<std::string> game = {"app/", "battle/", "challenge/", "city/", "data/", "events/",
                                           "guide/", "heroes/", "map/", "net/", "save/", "ui/"};
    const Layer layers[] = {
        {"engine", game},
        {"Classes/save", {"net/", "ui/", "app/"}},
        {"Classes/net", {"ui/", "app/"}},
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
                const std::string target = line.substr(10);
                for (const std::string& prefix : layer.forbidden) {
                    EXPECT_NE(target.rfind(prefix, 0), 0u)
                        << entry.path().string() << ":" << number << ": " << layer.folder << " includes " << line;
                }
            }
        }
        EXPECT_GT(includes, 0) << "no include seen below " << layer.folder;
    }
}

}  // namespace
