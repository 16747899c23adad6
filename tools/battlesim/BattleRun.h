// One battle of a setup on the battle's screen (the real FightLayer) for the battle tests and the
// benchmark: a fresh temporary save set up from a BattleSetup, fixed 1/60 s frames on the virtual
// clock, touches delivered on their frames. battlesim itself runs the core alone (CoreRun.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleSetup.h"

class FightLayer;
namespace engine::testing {
class Driver;
}

struct SimOptions {
    bool draw = false;                                     // render every frame offscreen
    int speed = 0;                                         // 1, 2 or 4 overrides the saved battle speed; 0 keeps it
    std::function<void(const std::string& line)> logSink;  // the battle log; empty = off
    int maxFrames = 60 * 60 * 30;                          // a battle still running after this is reported
    // Asset roots (tables, art, layouts); empty: the build's and the source tree's Resources.
    std::vector<std::string> searchPaths;
    // Where the temporary save directory is made; empty: the system's temporary directory.
    std::string saveRoot;
    // Runs on the prepared save, just before the battle is built.
    std::function<void()> beforeStart;
};

class BattleSim {
public:
    BattleSim(BattleSetup setup, SimOptions options);
    ~BattleSim();
    BattleSim(const BattleSim&) = delete;
    BattleSim& operator=(const BattleSim&) = delete;

    // Builds the save and the battle and starts it. False with `error` for a setup the game
    // cannot fight (unknown troops, skills or items).
    bool start(std::string& error);
    // One frame, after the touches that fall on it while the battle runs. False once it has ended.
    bool step();
    // Steps until the end; false with `error` when it does not end within maxFrames.
    bool runToEnd(std::string& error);

    // A PNG of the running scene (needs `draw`).
    bool screenshot(const std::string& path);

    bool ended() const { return ended_; }
    long long frames() const { return frames_; }
    FightLayer* fight() const { return fight_; }

private:
    bool prepareSave(std::string& error);

    BattleSetup setup_;
    SimOptions options_;
    std::unique_ptr<engine::testing::Driver> driver_;
    std::string directory_;
    FightLayer* fight_ = nullptr;
    size_t nextTouch_ = 0;
    long long frames_ = 0;
    bool ended_ = false;
};

// Applies the setup's heroes to the save: each hero owned, on its fight position, with its
// attributes, star, skills and equipment. False with `error` naming the first bad one.
bool applySetupHeroes(const BattleSetup& setup, std::string& error);
