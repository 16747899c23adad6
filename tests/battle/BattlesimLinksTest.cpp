// battlesim runs the battle core alone: its link map names no object of the scene graph, the
// battle screen or the save (the only callers of SQLCipher).
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace {

const std::string kLinkMap = std::string(BRENMARCH_BINARY_DIR) + "/tools/battlesim/battlesim.map";

// The archive members the link pulled in, as "library(member)".
std::set<std::string> linkedMembers() {
    std::ifstream map(kLinkMap);
    std::set<std::string> members;
    const std::regex member(R"(lib([A-Za-z0-9_]+)\.a\(([^)]+)\))");
    for (std::string line; std::getline(map, line);) {
        for (std::sregex_iterator it(line.begin(), line.end(), member), end; it != end; ++it) {
            members.insert((*it)[1].str() + "(" + (*it)[2].str() + ")");
        }
    }
    return members;
}

TEST(BattlesimLinks, NoSceneScreenOrSaveObjectIsLinked) {
    const std::set<std::string> members = linkedMembers();
    ASSERT_TRUE(members.count("game(BattleCore.cpp.o)")) << "no link map at " << kLinkMap;
    const std::regex forbidden(
        R"(engine\((Node|Scene|Director|Sprite|Layer|Scheduler|ActionManager|Renderer|Texture2D)\.cpp\.o\))"
        R"(|game\((Fight[A-Za-z]*|FirstFight|StackView|PlayData[A-Za-z]*|DBUtil|SaveHooks)\.cpp\.o\))");
    for (const std::string& name : members) {
        EXPECT_FALSE(std::regex_search(name, forbidden)) << name;
    }
}

}  // namespace
