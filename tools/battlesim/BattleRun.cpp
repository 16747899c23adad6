/*
 * Runs one battle through the real fight layer on a save made for it alone. start() creates the
 * driver, lets prepareSave() build a temporary directory with a fresh save, then seeds the random
 * generator, fills the FightLayer and pushes its scene. After that step() delivers due touches and
 * advances one frame, and runToEnd() repeats it up to a frame limit. The file paths, settings,
 * tables, player data, log sink and random generator are process-wide, so two battles must not
 * overlap. The destructor undoes the setup, also after a start() that failed halfway.
 */
#include "BattleRun.h"

#include "AssetRoots.h"
#include "SetupPlan.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "app/AppDelegate.h"
#include "battle/BattleLog.h"
#include "battle/CreatureInfo.h"
#include "battle/FightLayer.h"
#include "challenge/ShilianWaves.h"
#include "data/DataConfigMgr.h"
#include "data/TableRecords.h"
#include "engine/base/Random.h"
#include "engine/io/FileService.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Driver.h"
#include "save/DBUtil.h"
#include "save/PlayData.h"
#include "save/SaveIds.h"

namespace {

// "x'<64 hex digits>'": a random key SQLCipher uses as it is (engine::Random stays the battle's).
std::string throwAwayKey() {
    static const char kDigits[] = "0123456789ABCDEF";
    std::random_device device;
    std::string key = "x'";
    for (int i = 0; i < 64; ++i) {
        key += kDigits[device() % 16];
    }
    return key + "'";
}

}  // namespace

BattleSim::BattleSim(BattleSetup setup, SimOptions options) : setup_(std::move(setup)), options_(std::move(options)) {}

// The order matters: the log sink goes first so that teardown writes nothing to it, and the player
// data and database are closed before their directory is deleted. The release matches the retain
// in start(). After a failed start() fight_ may be null and directory_ empty, and both are tested.
BattleSim::~BattleSim() {
    battle_log::install(nullptr);
    if (fight_ != nullptr) {
        fight_->release();
    }
    PlayData::destroyInstance();
    DBUtil::getInstance()->closeDB();
    driver_.reset();
    if (!directory_.empty()) {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
}

bool BattleSim::prepareSave(std::string& error) {
    std::filesystem::path root =
        options_.saveRoot.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(options_.saveRoot);
    std::string pattern = (root / "battlesim-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and pattern
    // holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a temporary directory for the save";
        return false;
    }
    // Set only once mkdtemp has succeeded, so the destructor removes no directory that this object
    // did not make.
    directory_ = pattern + "/";
    engine::FileService& files = engine::FileService::instance();
    if (options_.searchPaths.empty()) {
        files.setSearchPaths({builtResources(), sourceResources()});
    } else {
        files.setSearchPaths(options_.searchPaths);
    }
    // The writable path is switched before the settings are reloaded and the key is stored, so
    // both steps run against the new directory. The key must be in place before PlayData::data()
    // below opens the save.
    files.setWritablePath(directory_);
    engine::Settings::instance().reload();
    // The save goes with its directory: a fresh raw key spares the key derivation.
    engine::Settings::instance().setString(DBUtil::kKeySetting, throwAwayKey());
    if (DataConfigMgr::GetInstance()->ReLoad() != 1) {
        error = "the game-data tables could not be loaded";
        return false;
    }
    // Player data and a database left by an earlier battle in this process are dropped first, so
    // that data() starts afresh on the new directory.
    PlayData::destroyInstance();
    DBUtil::getInstance()->closeDB();
    PlayData* player = PlayData::data();
    if (!player->saveOpenError().empty()) {
        error = player->saveOpenError();
        return false;
    }

    if (!checkSetupTroops(setup_, error)) {
        return false;
    }
    player->setMacros(counter::kLastMap, setup_.map);
    // Opens the maps up to the chosen one and shuts the rest: with map 3, maps 1 to 3 get 1 and
    // maps 4 to 25 get 0.
    for (int m = 1; m <= 25; ++m) {
        player->setItemCount(itemtype::kMapOpen, m, m <= setup_.map ? 1 : 0);
    }
    player->clearItems(itemtype::kSoldiersMarching);
    for (const EnemyInfo& stack : setup_.soldiers) {
        player->addItem(itemtype::kSoldiersMarching, stack.troop, stack.count);
    }
    player->setItemCount(itemtype::kGoods, goods::kPotion, setup_.potions);
    player->setMacros(counter::kEternalFloor, setup_.eternalFloor);
    player->setMacros(counter::kBossHealth, setup_.bossHealth);
    // Zero is a valid difficulty and -1 means no trial ground, hence the test against zero.
    if (setup_.trialGround >= 0) {
        player->setMacros(counter::kRewardLevel2, shilian::mapOfDifficulty(setup_.trialGround));
    }
    if (options_.speed != 0) {
        player->setMacros(counter::kBattleSpeed, options_.speed);
    }
    return applySetupHeroes(setup_, error);
}

bool BattleSim::start(std::string& error) {
    engine::testing::DriverOptions driverOptions;
    driverOptions.render = options_.draw;
    driverOptions.visualWork = options_.draw;  // a battle that is not drawn skips its animations
    driver_ = std::make_unique<engine::testing::Driver>(driverOptions);
    engine::Director* director = engine::Director::getInstance();
    director->setDesignResolutionSize(750, 1334, engine::ResolutionPolicy::NoBorder);
    director->setDrawEveryFrame(options_.draw);
    if (!prepareSave(error)) {
        return false;
    }
    // Loaded after prepareSave(), which sets the search paths that the atlases are found through.
    for (const char* atlas : AppDelegate::launchAtlases()) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
    }
    // An empty scene runs underneath, and the fight scene is pushed on top of it below.
    driver_->runScene(engine::Scene::create());
    if (options_.beforeStart) {
        options_.beforeStart();
    }

    battle_log::install(options_.logSink);
    // Seeded after beforeStart and right before the layer is created, so random draws made by the
    // hook do not shift those of the battle.
    engine::Random::seed(setup_.seed);
    FightLayer* fight = FightLayer::create();
    // An eternal floor takes precedence over a trial ground, and both take precedence over listed
    // waves. CoreBattle::start() chooses in the same order.
    if (setup_.eternalFloor > 0) {
        fight->enableYonghengshilian();
    } else if (setup_.trialGround >= 0) {
        fight->setFightLevel(1, false);
        fight->setEnemyInfo(shilian::rollEnemies(setup_.trialGround), 0);
    } else {
        fight->setFightLevel(int(setup_.waves.size()), false);
        for (size_t w = 0; w < setup_.waves.size(); ++w) {
            fight->setEnemyInfo(setup_.waves[w], int(w));
        }
    }
    if (setup_.enemyHeroes) {
        fight->enableEnemyHero();
    }
    if (setup_.wall) {
        fight->setJudian(wallStronghold());
        fight->setWall(true);
    }
    FightLayer::pushFightScene(fight);
    fight->startFight();
    // Kept alive for step() after the result screens pop its scene.
    fight->retain();
    fight_ = fight;
    return true;
}

// A touch is due once frames_ has reached its frame: frame 0 comes before the first driver step,
// frame 10 after ten steps. The single index relies on touches sorted by frame, as the parser
// leaves them. After the end no touch is delivered, but the driver still steps, so a caller can go
// on into the result screens.
bool BattleSim::step() {
    while (!ended_ && nextTouch_ < setup_.touches.size() && setup_.touches[nextTouch_].frame <= frames_) {
        if (setup_.touches[nextTouch_].button == SetupTouch::kPotion) {
            fight_->touchPotion();
        } else {
            fight_->touchSpeed();
        }
        ++nextTouch_;
    }
    driver_->step(1);
    ++frames_;
    ended_ = fight_->isOver();
    return !ended_;
}

bool BattleSim::runToEnd(std::string& error) {
    while (step()) {
        // Tested only while the battle is still running, so one that ends exactly on frame
        // maxFrames counts as finished. The default of 60 * 60 * 30 is 108000 frames, or 30
        // minutes at 60 frames a second.
        if (frames_ >= options_.maxFrames) {
            error = "the battle did not end within " + std::to_string(options_.maxFrames) + " frames";
            return false;
        }
    }
    return true;
}

bool BattleSim::screenshot(const std::string& path) {
    return driver_ != nullptr && driver_->screenshot(path);
}
