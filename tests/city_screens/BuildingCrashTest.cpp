// A build killed at any point of its saving: the new level and its price are saved both or
// neither.
#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "CityScreenTest.h"
#include "city/BuildingRules.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"

namespace {

// Armed in a child: the process kills itself at this sync (counting from 1); 0 never.
int syncsUntilKill = 0;
int syncsSeen = 0;

}  // namespace

// Every commit of the save ends with this call: counted, and the kill point of the test.
extern "C" int fdatasync(int fd) {
    using Sync = int (*)(int);
    static const Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fdatasync"));
    ++syncsSeen;
    if (syncsUntilKill > 0 && syncsSeen == syncsUntilKill) {
        raise(SIGKILL);
    }
    return real(fd);
}

namespace city_test {
namespace {

constexpr int kHall = 1;

struct SavedBuild {
    int level = 0;
    int gold = 0;
    int wood = 0;
    bool operator==(const SavedBuild& other) const {
        return level == other.level && gold == other.gold && wood == other.wood;
    }
};

std::ostream& operator<<(std::ostream& out, const SavedBuild& saved) {
    return out << "level " << saved.level << ", gold " << saved.gold << ", item 4 " << saved.wood;
}

int storedItem(int type, int id) {
    const DbRows rows =
        DBUtil::getInstance()->searchData("select count from item where type = ? and id = ?", {type, id});
    return rows.empty() ? 0 : rowInt(rows.front(), "count");
}

SavedBuild storedBuild() {
    return {storedItem(itemtype::kBuildingLevel, kHall), storedItem(itemtype::kGoods, goods::kGold),
            storedItem(itemtype::kGoods, goods::kFirstWorkshopGood + 1)};
}

class BuildingCrashTest : public CityScreenTest {
protected:
    // Builds the hall's next level in a child killed at its `killAt`-th sync (0: not killed);
    // the child's syncs when it was not killed.
    int buildInChild(int killAt) {
        DBUtil::getInstance()->closeDB();  // a connection must not cross fork()
        const pid_t child = fork();
        if (child == 0) {
            syncsSeen = 0;
            syncsUntilKill = killAt;
            buildNextLevel(kHall);
            DBUtil::getInstance()->closeDB();
            _exit(std::min(syncsSeen, 255));
        }
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        if (killAt > 0) {
            EXPECT_TRUE(WIFSIGNALED(status)) << "sync " << killAt << " never came";
            return 0;
        }
        EXPECT_TRUE(WIFEXITED(status));
        return WEXITSTATUS(status);
    }

    void restoreSave(const std::string& copy) {
        DBUtil::getInstance()->closeDB();
        const std::string save = DBUtil::getInstance()->path();
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::remove(save + suffix);
        }
        std::filesystem::copy_file(copy, save, std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(BuildingCrashTest, AKillAtEverySyncLeavesTheLevelAndItsPriceBothOrNeither) {
    const SavedBuild before = storedBuild();
    const BuildingCost cost = buildingCostOfLevel(kHall, before.level + 1);
    ASSERT_EQ(cost.items[0], goods::kGold);
    ASSERT_EQ(cost.items[1], 4);
    const SavedBuild after{before.level + 1, before.gold - cost.amounts[0], before.wood - cost.amounts[1]};

    DBUtil::getInstance()->closeDB();
    const std::string copy = DBUtil::getInstance()->path() + ".before";
    std::filesystem::copy_file(DBUtil::getInstance()->path(), copy);

    const int syncs = buildInChild(0);
    ASSERT_GT(syncs, 0);
    EXPECT_EQ(storedBuild(), after);

    for (int killAt = 1; killAt <= syncs; ++killAt) {
        restoreSave(copy);
        buildInChild(killAt);
        const SavedBuild saved = storedBuild();
        EXPECT_TRUE(saved == before || saved == after)
            << "killed at sync " << killAt << " of " << syncs << ": " << saved;
    }
}

}  // namespace
}  // namespace city_test
