// Shared fixture of the trade tests: the city-screen fixture (fixture tables, placeholder art and
// layouts, a trusted clock, offline) with helpers for stocks and the save's commits.
#pragma once

#include <string>

#include "city_screens/CityScreenTest.h"
#include "save/PlayDataRow.h"
#include "save/SaveIds.h"
#include "support/LogCommits.h"

namespace trade_test {

class TradeTest : public city_test::CityScreenTest {
protected:
    int goods(int id) const { return player_->getItemCountOnly(itemtype::kGoods, id); }
    void setGoods(int id, int count) { player_->setItemCount(itemtype::kGoods, id, count); }
    int gold() const { return goods(goods::kGold); }
    int gems() const { return goods(goods::kGems); }

    // Commits of the save since the last call (or the start of the test).
    int newCommits() {
        const int now = test_support::logCommits(dir_ + DBUtil::kFileName);
        const int fresh = now - commits_;
        commits_ = now;
        return fresh;
    }

    int equipCount() const { return static_cast<int>(DBUtil::getInstance()->searchData("select seq from equip").size()); }

private:
    int commits_ = 0;
};

}  // namespace trade_test
