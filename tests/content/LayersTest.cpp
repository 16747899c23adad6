// The floors of the game library: every folder below Classes/ sits on one floor and includes only
// the engine and folders on lower floors; folders on one floor do not include each other; the
// engine includes only itself; nothing includes the hosts or the tools. A lower floor that must
// tell a higher one announces through a hook the higher one installs (save/SaveHooks,
// net/NetHooks, ui/ShellHooks, battle/BattleHooks).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Bottom to top. A folder named here that does not exist yet keeps its place for when it comes.
// clang-format off
const std::vector<std::vector<std::string>> kFloors = {
    {"data"},
    {"save"},  // and the records the save holds (HeroData, JieriData)
    {"net"},   // and the host's device facts and payments (HostBridge)
    {"ui"},
    {"story"},
    {"rewards"},
    {"equipment"},
    {"heroes"},
    {"troops"},
    {"academy"},
    {"battle"},
    {"map"},
    {"challenge", "resources", "trade"},
    {"events"},
    {"city"},
    {"guide"},
    {"app"},
};
// clang-format on

std::map<std::string, int> floorOf() {
    std::map<std::string, int> floors;
    for (size_t floor = 0; floor < kFloors.size(); ++floor) {
        for (const std::string& folder : kFloors[floor]) floors[folder] = static_cast<int>(floor);
    }
    return floors;
}

// What `target`, included by a file of `folder` ("engine" or a folder below Classes/), breaks, or
// "" when it may. `besideIncluder` tells whether a file of that name lies beside the includer.
std::string includeFault(const std::string& folder, const std::string& target, bool besideIncluder) {
    const size_t slash = target.find('/');
    if (slash == std::string::npos) {
        if (besideIncluder || target == "BuildSettings.h") return "";
        return "includes " + target + ", which is neither beside it nor the build's settings";
    }
    const std::string top = target.substr(0, slash);
    if (top == "engine") return "";
    if (folder == "engine") return "is the engine and includes " + target + ", which is not the engine";
    const std::map<std::string, int> floors = floorOf();
    const auto own = floors.find(folder);
    if (own == floors.end()) return "is in Classes/" + folder + "/, which has no floor";
    if (top == folder) return "";
    const auto other = floors.find(top);
    if (other == floors.end()) return "includes " + target + ", which is no folder of the game library";
    if (other->second == own->second) return "includes " + target + ", a folder on its own floor";
    if (other->second > own->second) return "includes " + target + ", a folder on a higher floor";
    return "";
}

// Every fault of the sources below `root` (its engine/ and Classes/), as "file:line: ...".
std::vector<std::string> layerFaults(const fs::path& root) {
    std::vector<std::string> faults;
    for (const fs::path& tree : {root / "engine", root / "Classes"}) {
        if (!fs::exists(tree)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(tree)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const fs::path inside = fs::relative(entry.path(), tree);
            if (tree.filename() == "Classes" && inside.begin() == std::prev(inside.end())) {
                faults.push_back(entry.path().string() + ": lies in Classes/ itself, outside every folder");
                continue;
            }
            const std::string folder = tree.filename() == "engine" ? "engine" : inside.begin()->string();
            if (folder != "engine" && floorOf().count(folder) == 0) {
                faults.push_back(entry.path().string() + ": is in Classes/" + folder +
                                 "/, which has no floor: add it to the order in tests/content/LayersTest.cpp");
                continue;
            }
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                if (line.rfind("#include \"", 0) != 0) continue;
                const std::string target = line.substr(10, line.find('"', 10) - 10);
                const std::string fault = includeFault(folder, target, fs::exists(entry.path().parent_path() / target));
                if (!fault.empty()) {
                    faults.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + fault);
                }
            }
        }
    }
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Layers, NoFolderIncludesALayerAboveIt) {
    const std::vector<std::string> faults = layerFaults(content_test::sourceDir());
    EXPECT_TRUE(faults.empty()) << joined(faults);
    // The check saw the game library.
    EXPECT_TRUE(fs::exists(fs::path(content_test::sourceDir()) / "Classes" / "save" / "PlayData.h"));
}

// The checker itself, on single includes: what each floor may and may not include.
TEST(Layers, RefusesWhatALayerMayNotUse) {
    struct Case {
        const char* folder;
        const char* target;
        bool allowed;
    };
    const Case cases[] = {
        {"save", "save/HeroData.h", true},
        {"save", "data/DataConfigMgr.h", true},
        {"save", "engine/base/Log.h", true},
        {"save", "BuildSettings.h", true},
        {"save", "net/HttpHandler.h", false},
        {"save", "heroes/StarupRules.h", false},
        {"ui", "save/PlayData.h", true},
        {"ui", "heroes/HeroPickList.h", false},
        {"equipment", "heroes/HeroList.h", false},
        {"troops", "heroes/HeroList.h", true},
        {"heroes", "troops/BingyingLayer.h", false},
        {"battle", "city/MainScene.h", false},
        {"battle", "app/Kaichang.h", false},
        {"map", "battle/FightLayer.h", true},
        {"trade", "resources/Kuangchang.h", false},  // one floor
        {"challenge", "map/MapLayer.h", true},
        {"city", "guide/Guide.h", false},
        {"app", "guide/Guide.h", true},
        {"app", "host/desktop/DesktopHostBridge.h", false},
        {"app", "DesktopHostBridge.h", false},
        {"app", "tablec/ContentChecks.h", false},
        {"engine", "engine/scene/Node.h", true},
        {"engine", "save/PlayData.h", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(includeFault(c.folder, c.target, false).empty(), c.allowed) << c.folder << " -> " << c.target;
    }
    EXPECT_TRUE(includeFault("heroes", "ExampleArt.h", true).empty());
}

// A small tree with a planted upward include, an include across one floor and a folder the order
// does not know: each is reported where it is.
TEST(Layers, FindsPlantedFaultsInATree) {
    test_support::TempDir root("layers");
    const auto write = [&](const std::string& file, const std::string& text) {
        const fs::path path = fs::path(root.path()) / file;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    };
    write("engine/base/Log.h", "#pragma once\n#include \"engine/base/Ref.h\"\n");
    write("Classes/save/PlayData.h", "#pragma once\n#include \"engine/base/Log.h\"\n");
    write("Classes/heroes/HeroList.cpp", "#include \"save/PlayData.h\"\n#include \"troops/BingyingLayer.h\"\n");
    write("Classes/trade/Cangku.cpp", "#include \"map/MapLayer.h\"\n#include \"challenge/Shilian.h\"\n");
    write("Classes/tavern/Jiuguan.cpp", "#include \"engine/base/Log.h\"\n");

    const std::string faults = joined(layerFaults(root.path()));
    EXPECT_NE(faults.find("heroes/HeroList.cpp:2: includes troops/BingyingLayer.h, a folder on a higher floor"),
              std::string::npos)
        << faults;
    EXPECT_NE(faults.find("trade/Cangku.cpp:2: includes challenge/Shilian.h, a folder on its own floor"),
              std::string::npos)
        << faults;
    EXPECT_NE(faults.find("tavern/Jiuguan.cpp: is in Classes/tavern/, which has no floor: add it to the order"),
              std::string::npos)
        << faults;
    EXPECT_EQ(faults.find("HeroList.cpp:1"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("Cangku.cpp:1"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("PlayData.h"), std::string::npos) << faults;
}

}  // namespace
