// Shared fixture of the battle tests: whole battles on the real FightLayer through BattleSim
// (fixed frames, a fresh save, touches on their frames) on the fixture tables, with the battle
// log captured and small readers for its lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BattleRun.h"
#include "battle/FightLayer.h"
#include "fixtures/FixtureTables.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"
#include "support/GameTest.h"

namespace battle_test {

inline std::string builtResources() {
    return std::string(BRENMARCH_BINARY_DIR) + "/Resources/";
}
inline std::string sourceResources() {
    return std::string(BRENMARCH_SOURCE_DIR) + "/Resources/";
}

// The integer after "key": in a log line (0 when absent).
inline int field(const std::string& line, const std::string& key) {
    size_t at = line.find("\"" + key + "\":");
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + key.size() + 3);
}

inline bool flag(const std::string& line, const std::string& key) {
    return line.find("\"" + key + "\":true") != std::string::npos;
}

inline std::vector<EnemyInfo> groups(std::initializer_list<std::pair<int, int>> list) {
    std::vector<EnemyInfo> out;
    for (const auto& [troop, count] : list) {
        out.push_back(EnemyInfo{troop, count, 1});
    }
    return out;
}

class BattleTest : public test_support::GameTest {
protected:
    BattleTest() : GameTest("brenmarch-battle", 7) {}

    void TearDown() override {
        if (HasFailure()) {
            for (const std::string& line : log_) {
                std::fprintf(stderr, "%s\n", line.c_str());
            }
        }
        sim_.reset();
        GameTest::TearDown();
    }

    // Starts the battle of `setup`; `beforeStart` runs on the prepared save.
    void start(const BattleSetup& setup, std::function<void()> beforeStart = {}, bool draw = false) {
        SimOptions options;
        options.draw = draw;
        options.searchPaths = {fixtures::fixtureRoot(), builtResources(), sourceResources()};
        options.logSink = [this](const std::string& line) { log_.push_back(line); };
        options.beforeStart = std::move(beforeStart);
        sim_ = std::make_unique<BattleSim>(setup, options);
        std::string error;
        ASSERT_TRUE(sim_->start(error)) << error;
    }

    void runToEnd() {
        std::string error;
        ASSERT_TRUE(sim_->runToEnd(error)) << error;
    }

    // Steps until `done` holds (at most `frames` frames); whether it did.
    template <typename Done>
    bool stepUntil(Done done, int frames = 60 * 120) {
        for (int i = 0; i < frames && !done(); ++i) {
            if (!sim_->step()) {
                return done();
            }
        }
        return done();
    }

    FightLayer* fight() const { return sim_->fight(); }
    PlayData* player() const { return PlayData::data(); }

    std::vector<std::string> events(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& line : log_) {
            if (line.find("\"event\":\"" + name + "\"") != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }
    bool hasEvent(const std::string& name) const { return !events(name).empty(); }

    std::unique_ptr<BattleSim> sim_;
    std::vector<std::string> log_;
};

// A setup of party stacks against waves (troop, count) of the fixture tables.
inline BattleSetup setupOf(std::initializer_list<std::pair<int, int>> soldiers,
                           std::initializer_list<std::initializer_list<std::pair<int, int>>> waves) {
    BattleSetup setup;
    setup.soldiers = groups(soldiers);
    for (const auto& wave : waves) {
        setup.waves.push_back(groups(wave));
    }
    return setup;
}

// A battle that lasts: the party hits the wall while one tough enemy stack wears it down.
inline BattleSetup lastingSetup() {
    BattleSetup setup = setupOf({{5013, 1000}}, {{{12, 200}}});
    setup.wall = true;
    return setup;
}

inline SetupHero heroAt(int position, int grade, int star, std::array<int, 5> skills) {
    SetupHero hero;
    hero.position = position;
    hero.templateId = 1;
    hero.grade = grade;
    hero.star = star;
    hero.skills = skills;
    return hero;
}

}  // namespace battle_test
