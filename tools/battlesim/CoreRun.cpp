/*
 * Runs one battle on the battle core, with no scene and no save. start() loads the tables, checks
 * the setup, seeds the random generator and fills the core's plan before starting it. step() then
 * delivers due touches and advances the core by a fixed slice of time, and runToEnd() repeats that
 * up to a frame limit. Potions and speed are kept in this object, while the core calls back
 * through hasProjectile(). The search paths, tables, log sink and random generator are
 * process-wide, so battles must run one after another.
 */
#include "CoreRun.h"

#include "SetupPlan.h"
#include "battle/BattleLog.h"
#include "challenge/ShilianWaves.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "engine/base/Random.h"
#include "engine/base/StringFormat.h"
#include "engine/io/FileService.h"
#include "engine/scene/PlistReader.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr int kSecondSpeedMap = 4;
constexpr int kFastSpeedMap = 18;

}  // namespace

CoreBattle::CoreBattle(BattleSetup setup, CoreOptions options)
    : setup_(std::move(setup)), options_(std::move(options)) {}

CoreBattle::~CoreBattle() {
    battle_log::install(nullptr);
}

bool CoreBattle::start(std::string& error) {
    engine::FileService::instance().setSearchPaths(options_.searchPaths);
    // The first use loads the tables from these roots; a run after another reloads them.
    DataConfigMgr* tables = DataConfigMgr::GetInstance();
    if (!tables->isLoadedFrom(options_.searchPaths) && tables->ReLoad() != 1) {
        error = "the game-data tables could not be loaded";
        return false;
    }
    // Both checks come after the tables are loaded and before the seed and the plan, so a refused
    // setup starts no battle.
    if (!checkSetupTroops(setup_, error) || !checkSetupHeroes(setup_, error)) {
        return false;
    }
    potions_ = setup_.potions;
    // Any value other than 2 or 4 becomes 1, so a speed of 3 runs at normal pace.
    speed_ = options_.speed == 2 || options_.speed == 4 ? options_.speed : 1;

    battle_log::install(options_.logSink);
    engine::Random::seed(setup_.seed);
    // The battle's draws begin with its tune (in the core's constructor); the rolled waves follow.
    core_.drawTune();
    BattlePlan& plan = core_.plan();
    if (setup_.eternalFloor > 0) {
        planEternalTrial(plan, setup_.eternalFloor);
    } else if (setup_.trialGround >= 0) {
        plan.waves[0] = shilian::rollEnemies(setup_.trialGround);
    } else {
        plan.waveCount = int(setup_.waves.size());
        // The second bound keeps the index inside plan.waves, whatever the setup holds.
        for (size_t w = 0; w < setup_.waves.size() && w < size_t(BattlePlan::kMaxWaves); ++w) {
            plan.waves[w] = setup_.waves[w];
        }
    }
    if (setup_.enemyHeroes) {
        plan.enemyHeroes = true;
    }
    if (setup_.wall) {
        plan.wallHealth = wallHealthOf(wallStronghold());
    }
    plan.bossHealth = setup_.bossHealth;
    for (const EnemyInfo& stack : setup_.soldiers) {
        plan.roster.emplace_back(stack.troop, stack.count);
    }
    planSetupHeroes(setup_, plan);
    // Comes last because the plan has to be complete when the core starts.
    core_.start();
    return true;
}

bool CoreBattle::step() {
    while (!core_.isOver() && nextTouch_ < setup_.touches.size() && setup_.touches[nextTouch_].frame <= frames_) {
        if (setup_.touches[nextTouch_].button == SetupTouch::kPotion) {
            touchPotion();
        } else {
            touchSpeed();
        }
        ++nextTouch_;
    }
    // The first frame shows the battle's scene; its time runs from the second.
    if (frames_ > 0) {
        // Speed lengthens the slice, not the frame count: at speed 4 a frame advances the battle
        // by 4/60 s. Touches stay tied to frames, so the same touch frame falls later in battle
        // time at a higher speed.
        core_.advance(kFrameSeconds * float(speed_));
    }
    ++frames_;
    return !core_.isOver();
}

bool CoreBattle::runToEnd(std::string& error) {
    while (step()) {
        // Reached only while the battle still runs, so ending exactly on frame maxFrames is a
        // success.
        if (frames_ >= options_.maxFrames) {
            error = "the battle did not end within " + std::to_string(options_.maxFrames) + " frames";
            return false;
        }
    }
    return true;
}

void CoreBattle::touchPotion() {
    // A touch that comes too early, or with no potions left, is dropped and costs nothing.
    if (!core_.potionReady() || potions_ < 1) {
        return;
    }
    --potions_;
    core_.usePotion();
}

void CoreBattle::touchSpeed() {
    // The two flags depend on the setup's map: map 3 passes neither, map 4 the first, map 18 both.
    // A result of 0 leaves the speed as it is and logs nothing.
    const int next = nextBattleSpeed(speed_, setup_.map >= kSecondSpeedMap, setup_.map >= kFastSpeedMap);
    if (next == 0) {
        return;
    }
    speed_ = next;
    core_.logSpeed(next);
}

// Answers are cached by image id, so troops that share a picture read its sheet once. A sheet that
// cannot be read or parsed counts as having no projectile, and that answer is cached too.
bool CoreBattle::hasProjectile(const CreatureInfo& stack) {
    const tagTBingzhongCfg* cfg = DataConfigMgr::GetInstance()->getBingzhongCfg(stack.troop);
    const int image = cfg != nullptr ? int(cfg->imageId) : 0;
    auto known = projectiles_.find(image);
    if (known != projectiles_.end()) {
        return known->second;
    }
    bool found = false;
    if (auto text = engine::FileService::instance().readText(engine::formatString("data/guaiwu/%d.plist", image))) {
        std::string error;
        if (auto plist = engine::parsePlist(*text, error)) {
            const engine::PlistValue* frames = plist->find("frames");
            found = frames != nullptr && frames->find(engine::formatString("guaiwu/%d/zidan.png", image)) != nullptr;
        }
    }
    projectiles_[image] = found;
    return found;
}
