// Creating the player state: a new game on an empty directory, later launches, an unreadable
// save, and the one-time filling of the field tavern.
#include <array>
#include <csignal>
#include <cstdio>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

#include <rapidjson/document.h>

#include "PlayDataTestSupport.h"
#include "save/SaveIds.h"
#include "support/ToolRun.h"

namespace playdata_test {
namespace {

using Items = std::map<std::pair<int, int>, int>;

// Template ids the field tavern may draw in review mode. The set is used both ways: in review mode
// every filled slot must be in it, and outside that mode at least one drawn id must not be.
const std::set<int> kReviewHeroIds = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 14, 15, 17, 18, 20,
                                      21, 22, 23, 24, 25, 26, 29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 40,
                                      41, 43, 44, 45, 46, 47, 48, 50, 51, 52, 53, 56, 57, 58, 59, 60};

// The six field-tavern slots as stored.
std::array<int, 6> tavernSlots(const Items& items) {
    std::array<int, 6> slots{};
    for (int slot = 1; slot <= 6; ++slot) {
        // The slots are items of type 25 with ids 1 to 6; slot n lands at index n - 1.
        auto found = items.find({25, slot});
        // A missing row becomes -1, to tell it from a stored 0. An empty slot has to be stored as
        // 0, so -1 fails expectFilledTavern().
        slots[slot - 1] = found == items.end() ? -1 : found->second;
    }
    return slots;
}

// Items of a fresh save apart from the field tavern.
Items withoutTavern(Items items) {
    for (int slot = 1; slot <= 6; ++slot) {
        // The heroes in these slots are drawn at random and would defeat an exact comparison with
        // kFreshItems.
        items.erase({25, slot});
    }
    return items;
}

// Maps (type, id) to the count. It is compared for equality, so whatever else the new game gives,
// or gives twice, fails the tests that use it.
const Items kFreshItems = {
    {{1, 1}, 10000}, {{1, 2}, 100}, {{1, 3}, 500}, {{1, 4}, 500}, {{1, 5}, 500},
    {{4, 1}, 1},     {{5, 1}, 1},   {{4, 3}, 1},  // building 1 names the altar as the building it unlocks
    {{16, 1}, 1},    {{12, 1}, 1},  {{12, 26}, 1}, {{8, 1}, 1},
};

// Maps counter id to count after exactly one launch. Counter 14 is the launch count, which is why
// it stands at 1.
const std::map<int, int> kFreshCounters = {
    {14, 1}, {17, 1}, {21, 1}, {31, 1}, {32, 100}, {33, 400}, {408, 1},
};

// Filled slots must form an unbroken run from slot 1, at least three long, with 0 in the rest. For
// example 7, 21, 40, 0, 0, 0 passes, while 7, 0, 21, 0, 0, 0 stops counting at 1 and fails.
void expectFilledTavern(const std::array<int, 6>& slots) {
    int filled = 0;
    // The bound is tested first, so index 6 is not read when all six slots are filled.
    while (filled < 6 && slots[filled] > 0) {
        ++filled;
    }
    EXPECT_GE(filled, 3);
    for (int slot = 0; slot < 6; ++slot) {
        if (slot < filled) {
            // No system parameters yet: review mode, so the reduced template list.
            EXPECT_TRUE(kReviewHeroIds.count(slots[slot])) << "slot " << slot + 1 << " holds " << slots[slot];
        } else {
            EXPECT_EQ(slots[slot], 0) << "slot " << slot + 1;
        }
    }
}

TEST_F(PlayDataTest, FirstLaunchStoresExactlyTheNewGame) {
    PlayData* player = launch();
    ASSERT_EQ(player->saveOpenError(), "");

    for (const std::string& table : saveTables()) {
        EXPECT_TRUE(DBUtil::getInstance()->isExistTableByName(table)) << table;
    }
    EXPECT_EQ(storedCounters(), kFreshCounters);
    const Items items = storedItems();
    EXPECT_EQ(withoutTavern(items), kFreshItems);
    expectFilledTavern(tavernSlots(items));

    const Snapshot save = snapshot();
    // Rows hold text, and snapshot() sorts them, so id "1" comes before "3" whatever order they
    // were stored in.
    EXPECT_EQ(save.at("newnotice"), (DbRows{{{"id", "1"}, {"type", "1"}}, {{"id", "3"}, {"type", "1"}}}));
    // These thirteen tables, together with macros, item and newnotice checked above, make up all
    // sixteen of saveTables().
    for (const char* table : {"judian", "mapfog", "gift", "hero", "jiuguanhero", "ziyuandian", "equip", "systemconfig",
                              "gamelog", "chargelog", "heroname", "payorder", "jieriactivity"}) {
        EXPECT_TRUE(save.at(table).empty()) << table;
    }

    // The caches hold what was stored.
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kGold), 10000);
    EXPECT_TRUE(player->isBuildingBuilt(1));
    EXPECT_TRUE(player->isMapOpen(1));
    EXPECT_EQ(player->getMacrosCount(counter::kLaunchCount), 1);
}

TEST_F(PlayDataTest, SecondLaunchOnlyCountsTheLaunch) {
    launch();
    trustClock();  // start-up validates the clock right after creating the player state
    Snapshot before = snapshot();

    PlayData* player = relaunch();

    Snapshot after = snapshot();
    EXPECT_EQ(player->getMacrosCount(counter::kLaunchCount), 2);
    EXPECT_EQ(storedCounters().at(14), 2);
    // Writes the one permitted change, counter 14 going from 1 to 2, into the old snapshot. The
    // two can then be compared whole, and a change in some other row fails.
    for (DbRow& row : before.at("macros")) {
        if (row.at("id") == "14") {
            row["count"] = std::string("2");
        }
    }
    // The edited count can move its row to another place in the sorted order, so the rows are
    // sorted again as snapshot() does.
    std::sort(before["macros"].begin(), before["macros"].end());
    EXPECT_EQ(after, before);
}

// A clock whose first reading kills the process: the first launch reads the game time only
// after the new game has been given, just before the launch is counted.
class KillingClock : public engine::ManualClock {
public:
    using engine::ManualClock::ManualClock;
    int64_t deviceSeconds() const override {
        // SIGKILL can't be caught, so no destructor or exit handler gets to tidy up the half-done
        // launch. The return below only satisfies the signature.
        raise(SIGKILL);
        return engine::ManualClock::deviceSeconds();
    }
};

TEST_F(PlayDataTest, FirstLaunchKilledHalfWayGivesTheNewGameOnce) {
    // The launch that dies runs in a child process, so the test itself survives. The fork comes
    // before this test's own launch(), which then finds the directory as the child left it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KillingClock clock(kStartTime);
        engine::Clock::install(&clock);
        PlayData::data();
        // Reached only if the launch never read the clock. It leaves without running the parent's
        // test teardown in the child, and the normal exit then fails the signal check below.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    launch();

    // Counter 14 must be 1, so the killed launch doesn't count, and the goods must match a single
    // grant: 10000 gold, not 20000.
    EXPECT_EQ(storedCounters(), kFreshCounters);
    EXPECT_EQ(withoutTavern(storedItems()), kFreshItems);
}

TEST_F(PlayDataTest, SaveToolDumpShowsTheNewGame) {
    launch();
    // Lets go of the player state and then the database, so that the tool, a separate process,
    // reads a save this one no longer holds open.
    PlayData::destroyInstance();
    DBUtil::getInstance()->closeDB();

    const test_support::ToolRun dumped =
        test_support::runTool(std::string(BRENMARCH_SAVETOOL) + " dump --writable-dir " + dir_);
    ASSERT_EQ(dumped.status, 0) << dumped.out;
    const std::string& output = dumped.out;

    rapidjson::Document dump;
    dump.Parse(output.c_str());
    ASSERT_TRUE(dump.IsObject()) << output;
    std::map<int, int> counters;
    // JSON member names are strings, so the ids are turned back into numbers. Counters are one
    // level deep, while items are nested as type, then id, then count.
    for (const auto& member : dump["macros"].GetObject()) {
        counters[std::stoi(member.name.GetString())] = member.value.GetInt();
    }
    Items items;
    for (const auto& type : dump["items"].GetObject()) {
        for (const auto& stock : type.value.GetObject()) {
            items[{std::stoi(type.name.GetString()), std::stoi(stock.name.GetString())}] = stock.value.GetInt();
        }
    }
    EXPECT_EQ(counters, kFreshCounters);
    EXPECT_EQ(withoutTavern(items), kFreshItems);
    expectFilledTavern(tavernSlots(items));
}

TEST_F(PlayDataTest, UnreadableSaveStartsNoGameAndIsLeftAlone) {
    // Both messages have to be announced before launch(), which is where they are logged.
    strictLog_.expectError("打开数据库失败");
    strictLog_.expectError("The save cannot be read, no game is started");
    const std::string garbage(8192, 'x');
    {
        std::FILE* file = std::fopen(savePath().c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(garbage.data(), 1, garbage.size(), file);
        std::fclose(file);
    }

    PlayData* player = launch();

    EXPECT_NE(player->saveOpenError(), "");
    // A new game would show 1 launch and 10000 gold; zeros mean that none was started in memory
    // either.
    EXPECT_EQ(player->getMacrosCount(counter::kLaunchCount), 0);
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kGold), 0);
    // The read below takes only as many bytes as were written, so the size is checked separately
    // to notice anything appended to the file.
    EXPECT_EQ(std::filesystem::file_size(savePath()), garbage.size());
    std::FILE* file = std::fopen(savePath().c_str(), "rb");
    std::string content(garbage.size(), '\0');
    ASSERT_EQ(std::fread(content.data(), 1, content.size(), file), garbage.size());
    std::fclose(file);
    EXPECT_EQ(content, garbage);
}

TEST_F(PlayDataTest, FieldTavernIsFilledOnceAndFollowsTheSeed) {
    std::set<int> filledCounts;
    std::array<int, 6> firstRun{};
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        // The tavern is drawn during the launch, so the seed has to be set before it.
        engine::Random::seed(seed);
        launchOnNewSave();
        const std::array<int, 6> slots = tavernSlots(storedItems());
        expectFilledTavern(slots);
        filledCounts.insert(static_cast<int>(std::count_if(slots.begin(), slots.end(), [](int id) { return id > 0; })));
        if (seed == 1) {
            firstRun = slots;
        }
    }
    // Sixteen seeds together must produce every fill count from 3 to 6 and no other.
    EXPECT_EQ(filledCounts, (std::set<int>{3, 4, 5, 6}));

    // The same seed gives the same tavern; a later launch leaves it as it is.
    engine::Random::seed(1);
    launchOnNewSave();
    EXPECT_EQ(tavernSlots(storedItems()), firstRun);
    // Another seed makes a refill on the second launch visible, as it would be expected to draw
    // different heroes.
    engine::Random::seed(99);
    relaunch();
    EXPECT_EQ(tavernSlots(storedItems()), firstRun);
}

TEST_F(PlayDataTest, FieldTavernOutsideReviewModeDrawsEveryTemplate) {
    PlayData* player = launch();
    player->setSystemConfig(2, "banhaoReviewing&no");
    // Clears the mark that the tavern has been filled, so the next launch draws again. The loop
    // repeats this after each launch, since otherwise the first tavern would simply stay.
    player->setMacros(counter::kFieldTavernSeeded, 0);

    std::set<int> drawn;
    for (int launchCount = 0; launchCount < 30; ++launchCount) {
        player = relaunch();
        for (int id : tavernSlots(storedItems())) {
            if (id > 0) {
                EXPECT_LE(id, 75);
                drawn.insert(id);
            }
        }
        player->setMacros(counter::kFieldTavernSeeded, 0);
    }
    // Templates outside the review list turn up.
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](int id) { return kReviewHeroIds.count(id) == 0; }));
}

TEST_F(PlayDataTest, MusicAndSoundFlagsFollowTheSettings) {
    // Only "mt" is written, before the launch reads it. "st" is left alone, so the sound flag must
    // come out as on by default.
    engine::Settings::instance().setInt("mt", 0);
    engine::Settings::instance().flush();
    PlayData* player = launch();
    EXPECT_FALSE(player->getMusicTag());
    EXPECT_TRUE(player->getSoundTag());

    player->setMusicTag(true);
    player->setSoundTag(false);
    // Reads the settings afresh, which shows that the setters stored their values and didn't just
    // change them in memory. The fallback of -1 tells a missing key from a stored 0.
    engine::Settings::instance().reload();
    EXPECT_EQ(engine::Settings::instance().getInt("mt", -1), 1);
    EXPECT_EQ(engine::Settings::instance().getInt("st", -1), 0);

    player = relaunch();
    EXPECT_TRUE(player->getMusicTag());
    EXPECT_FALSE(player->getSoundTag());
}

}  // namespace
}  // namespace playdata_test
