// One battle of a setup on the battle core alone: no scene, no save. Fixed 1/60 s frames, the
// touches delivered on their frames, the potions and the battle speed held here.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BattleSetup.h"
#include "battle/BattleCore.h"

struct CoreOptions {
    int speed = 0;                                         // 1, 2 or 4 before the battle; 0 keeps 1
    std::function<void(const std::string& line)> logSink;  // the battle log; empty = off
    int maxFrames = 60 * 60 * 30;                          // a battle still running after this is reported
    // Asset roots (the tables and the troops' sheets).
    std::vector<std::string> searchPaths;
};

class CoreBattle : private BattleView {
public:
    CoreBattle(BattleSetup setup, CoreOptions options);
    ~CoreBattle() override;
    CoreBattle(const CoreBattle&) = delete;
    CoreBattle& operator=(const CoreBattle&) = delete;

    // Loads the tables, checks the setup and starts the battle. False with `error` for a setup the
    // game cannot fight (unknown troops, skills or items) or tables that cannot be read.
    bool start(std::string& error);
    // One frame, after the touches that fall on it. False once the battle is over.
    bool step();
    // Steps until the end; false with `error` when it does not end within maxFrames.
    bool runToEnd(std::string& error);

    long long frames() const { return frames_; }
    const BattleCore& core() const { return core_; }

private:
    void touchPotion();
    void touchSpeed();
    // Whether the troop's sheet holds its projectile picture.
    bool hasProjectile(const CreatureInfo& stack) override;

    BattleSetup setup_;
    CoreOptions options_;
    BattleCore core_{this};
    std::map<int, bool> projectiles_;  // image id -> its sheet holds a projectile
    int speed_ = 1;
    int potions_ = 0;
    size_t nextTouch_ = 0;
    long long frames_ = 0;
};
