// Shared fixture of the sign-in and achievement tests: a fresh game with the city's art and
// layouts (see CityScreenTest), the game clock trusted and in UTC, so that local midnight is a
// multiple of 86400. The tables are the fixtures with this area's achievements
// (tests/rewards/tables/achieve.csv: one small goal per type, and goals of 21 and 4 points),
// unless a test asks for the fixtures' own or the shipped ones.
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

#include "city_screens/CityScreenTest.h"
#include "save/SaveIds.h"

namespace rewards_test {

class RewardsTest : public city_test::CityScreenTest {
protected:
    static constexpr int kDay = 86400;

    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
        setenv("TZ", "UTC", 1);
        tzset();
        CityScreenTest::SetUp();
        if (!useContentTables() && useRewardTables()) {
            engine::FileService::instance().setSearchPaths({std::string(BRENMARCH_BINARY_DIR) + "/tests/rewards/",
                                                            city_test::builtResources(), city_test::sourceResources()});
            ASSERT_EQ(DataConfigMgr::GetInstance()->ReLoad(), 1);
        }
    }
    void TearDown() override {
        CityScreenTest::TearDown();
        if (savedZone_.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", savedZone_.c_str(), 1);
        }
        tzset();
    }

    virtual bool useRewardTables() const { return true; }

    int now() const { return NetTime::getIns()->getTime(); }
    // The next midnight (UTC) after the game clock's now.
    int nextMidnight() const { return (now() / kDay + 1) * kDay; }
    int stock(int id) const { return player_->getItemCount(itemtype::kGoods, id); }
    int heroes() const { return static_cast<int>(DBUtil::getInstance()->searchData("select seq from hero").size()); }
    // Time passes on the device and since boot: the game clock stays trusted.
    void wait(int seconds) { driver_->clock().advance(seconds); }

private:
    std::string savedZone_;
};

}  // namespace rewards_test
