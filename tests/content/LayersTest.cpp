// What may include what: the engine nothing of the game, the save layer nothing of the network,
// the screen framework or the application, the network layer nothing of the screen framework or
// the application, and neither of them a screen of a subsystem (a ...Layer.h or ...Scene.h).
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
    bool screensForbidden;
};

bool namesAScreen(const std::string& included) {
    const std::string file = included.substr(0, included.find('"'));
    for (const char* suffix : {"Layer.h", "Scene.h"}) {
        const std::string tail = suffix;
        if (file.size() >= tail.size() && file.compare(file.size() - tail.size(), tail.size(), tail) == 0) return true;
    }
    return false;
}

TEST(Layers, NoFolderIncludesALayerAboveIt) {
    const std::vector<std::string> game = {"app/", "battle/", "challenge/", "city/", "data/", "events/",
                                           "guide/", "heroes/", "map/", "net/", "save/", "ui/"};
    const Layer layers[] = {
        {"engine", game, false},
        {"Classes/save", {"net/", "ui/", "app/"}, true},
        {"Classes/net", {"ui/", "app/"}, true},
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
                if (layer.screensForbidden) {
                    EXPECT_FALSE(namesAScreen(target))
                        << entry.path().string() << ":" << number << ": " << layer.folder << " includes a screen: " << line;
                }
            }
        }
        EXPECT_GT(includes, 0) << "no include seen below " << layer.folder;
    }
}

}  // namespace
