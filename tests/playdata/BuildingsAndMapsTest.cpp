// Building side effects, the feature unlocks of map openings and the resource-point offer.
#include <set>

#include "PlayDataTestSupport.h"
#include "save/SaveIds.h"

namespace playdata_test {
namespace {

// Reads the stored markers as (type, id) pairs, so that a test can subtract the set taken before
// an action from the one taken after it. A set folds equal rows together, so it can't show that a
// marker was stored twice.
std::set<std::pair<int, int>> markers() {
    std::set<std::pair<int, int>> found;
    for (const DbRow& row : DBUtil::getInstance()->searchData("select * from newnotice")) {
        found.insert({rowInt(row, "type"), rowInt(row, "id")});
    }
    return found;
}

// Building 10 is built twice. The first build unlocks workshops 11 to 17 and marks each under type
// 1; both builds add four idle workers, giving 4 and then 8.
TEST_F(PlayDataTest, HousesUnlockTheWorkshopsOnceAndAddWorkersEveryLevel) {
    PlayData* player = launch();
    player->buildBuilding(10);
    for (int workshop = 11; workshop <= 17; ++workshop) {
        EXPECT_EQ(player->getItemCountOnly(itemtype::kBuildingUnlocked, workshop), 1) << workshop;
        EXPECT_TRUE(player->hasNewNotice(1, workshop)) << workshop;
    }
    EXPECT_EQ(player->getMacrosCount(counter::kIdleWorkers), 4);
    EXPECT_FALSE(player->hasNewNotice(10, 0));  // the houses have no badge

    player->buildBuilding(10);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kBuildingLevel, 10), 2);
    EXPECT_EQ(player->getMacrosCount(counter::kIdleWorkers), 8);
    // The unlock is stored as a count, so a second grant at level 2 would turn this 1 into a 2.
    EXPECT_EQ(player->getItemCountOnly(itemtype::kBuildingUnlocked, 11), 1);
}

TEST_F(PlayDataTest, FirstWorkshopBringsTheWorkshopHall) {
    PlayData* player = launch();
    player->buildBuilding(11);
    EXPECT_TRUE(player->isBuildingUnlock(6));
    EXPECT_EQ(player->getItemCountOnly(itemtype::kBuildingLevel, 6), 1);
    EXPECT_FALSE(player->hasNewNotice(1, 6));  // the hall is never listed as new
    // A workshop's badge is filed under type 6 with the workshop's own id. Asking for id 0, as the
    // next line does, matches a marker of that type whatever its id.
    EXPECT_TRUE(player->hasNewNotice(6, 11));
    EXPECT_TRUE(player->hasNewNotice(6, 0));

    // Upgrading the workshop leaves the hall (maximum level 1) as it is.
    player->buildBuilding(11);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kBuildingLevel, 11), 2);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kBuildingLevel, 6), 1);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kBuildingUnlocked, 6), 1);
}

TEST_F(PlayDataTest, EachBarracksLevelUnlocksTheNextTroopType) {
    PlayData* player = launch();
    // Level n must unlock troop 5000 + n: the first build gives 5001 and the third 5003, so 5004
    // still has to be at 0 after the loop.
    for (int level = 1; level <= 3; ++level) {
        player->buildBuilding(4);
        EXPECT_EQ(player->getItemCountOnly(itemtype::kTroopUnlocked, 5000 + level), 1) << level;
        EXPECT_TRUE(player->hasNewNotice(4, 5000 + level)) << level;
    }
    EXPECT_EQ(player->getItemCountOnly(itemtype::kTroopUnlocked, 5004), 0);
    EXPECT_TRUE(player->hasNewNotice(4, 0));
    EXPECT_TRUE(player->isBuildingUnlock(10));  // the barracks' unlock field
}

TEST_F(PlayDataTest, BuildingBadgesByKind) {
    PlayData* player = launch();
    // A new game already holds the markers (1, 1) and (1, 3), so the starting state is kept and
    // only the difference is judged.
    const auto before = markers();
    // Most of these kinds leave a badge of the form (building id, 0); workshop 12 is filed as (6,
    // 12) instead. Since the sets must be equal, a surplus marker fails the test just as a missing
    // one does.
    for (int id : {2, 3, 9, 12, 30, 33}) {
        player->buildBuilding(id);
    }
    std::set<std::pair<int, int>> added;
    for (const auto& marker : markers()) {
        if (!before.count(marker)) {
            added.insert(marker);
        }
    }
    // Building 3 unlocks the barracks (4), which is listed as new.
    EXPECT_EQ(added, (std::set<std::pair<int, int>>{{2, 0}, {3, 0}, {9, 0}, {6, 12}, {30, 0}, {33, 0}, {1, 4}}));
}

TEST_F(PlayDataTest, ResourcePointOfficeDrawsAnOfferUpToTheReferenceMap) {
    PlayData* player = launch();
    // The map has to be open before building 8 goes up, because the offer is drawn during that
    // build.
    player->setItemCount(itemtype::kMapOpen, 2, 1);
    player->buildBuilding(8);

    DbRows offer = DBUtil::getInstance()->searchData("select * from ziyuandian");
    // An empty offer would let the loop below pass without checking a single row, so the size is
    // asserted first.
    ASSERT_EQ(offer.size(), 6u);
    for (size_t i = 0; i < offer.size(); ++i) {
        // Row i must carry seq i + 1, that is 1 to 6. The query has no "order by", so this also
        // relies on the rows coming back in that order.
        EXPECT_EQ(rowInt(offer[i], "seq"), static_cast<int>(i) + 1);
        EXPECT_LE(rowInt(offer[i], "id"), 3);  // points of maps up to 3 (points 1..3 of the fixture)
        EXPECT_EQ(rowInt(offer[i], "isowning"), 0);
    }

    // A low-level redraw on map 13 replaces everything and keeps to levels 1 and 2.
    player->setItemCount(itemtype::kMapOpen, 13, 1);
    // The draw is random, and one offer could stay within the level limit by luck; ten rounds make
    // a wrong pool far more likely to show.
    for (int round = 0; round < 10; ++round) {
        player->refreshZiyuandian(true);
        offer = DBUtil::getInstance()->searchData("select * from ziyuandian");
        ASSERT_EQ(offer.size(), 6u);
        for (const DbRow& row : offer) {
            // The unary plus gives the macro a plain value instead of a reference to the
            // configuration field.
            EXPECT_LE(+DataConfigMgr::GetInstance()->getResCfg(rowInt(row, "id"))->level, 2);
        }
    }
    // Collects the ids of twenty full draws. The union must be exactly 1 to 5, so an id that never
    // appears fails as well as a foreign one. With six rows and five ids, an offer has to repeat
    // some point.
    std::set<int> drawn;
    for (int round = 0; round < 20; ++round) {
        player->refreshZiyuandian(false);
        for (const DbRow& row : DBUtil::getInstance()->searchData("select id from ziyuandian")) {
            drawn.insert(rowInt(row, "id"));
        }
    }
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(PlayDataTest, MapOpeningGrantsOnlyTheFirstPendingUnlock) {
    PlayData* player = launch();
    player->unlockMap(10);
    EXPECT_TRUE(player->isMapOpen(10));
    EXPECT_TRUE(player->isBuildingUnlock(7));
    // Building 8 is the next step of the same chain, and map 10 must not grant it together with
    // building 7.
    EXPECT_FALSE(player->isBuildingUnlock(8));
    EXPECT_EQ(linesStartingWith("[notice] L155").size(), 1u);
    EXPECT_FALSE(player->hasNewNotice(1, 7));  // unlocks by map add no new-building marker

    // Each further opening of a late map grants the next step of the chain.
    struct Step {
        // Start of the expected text after "[notice] "; it also names the step in failure
        // messages.
        const char* notice;
        // Tells whether the step has been granted. It is asked before and after the opening, and
        // the lambdas capture nothing, so they convert to this plain function pointer.
        bool (*granted)(PlayData*);
    };
    const Step chain[] = {
        {"L156", [](PlayData* p) { return p->isBuildingUnlock(8); }},
        {"L157", [](PlayData* p) { return p->isBuildingUnlock(9); }},
        {"L158", [](PlayData* p) { return p->isBuildingBuilt(30); }},
        {"L368", [](PlayData* p) { return p->isBuildingBuilt(31); }},
        {"L402", [](PlayData* p) { return p->isMapOpen(19); }},
        {"“修炼”已经解锁，去修炼更强的英雄技能吧！", [](PlayData* p) { return p->isBuildingBuilt(33); }},
        {"“龙穴”已经解锁，挑战最强的封印之龙吧！", [](PlayData* p) { return p->isBuildingBuilt(32); }},
    };
    // The table order is the order of the chain. Each step must still be ungranted when its turn
    // comes, so a step granted early or out of turn fails.
    for (const Step& step : chain) {
        EXPECT_FALSE(step.granted(player)) << step.notice;
        // Drops the lines of earlier openings so that the counts below cover just this one.
        lines_.clear();
        // Map 20 is opened again in every round: opening a map that is already open still moves
        // the chain on by one step.
        player->unlockMap(20);
        EXPECT_TRUE(step.granted(player)) << step.notice;
        EXPECT_EQ(linesStartingWith(std::string("[notice] ") + step.notice).size(), 1u) << step.notice;
        // Counts notices of whatever text, so a second step announced in the same opening would be
        // caught.
        EXPECT_EQ(linesStartingWith("[notice] ").size(), 1u) << step.notice;
    }
    // All seven steps are granted by now, so one more opening has nothing left to announce.
    lines_.clear();
    player->unlockMap(20);
    EXPECT_TRUE(linesStartingWith("[notice] ").empty());
}

TEST_F(PlayDataTest, MapUnlockStepsWaitForTheirMap) {
    struct Case {
        int map;
        bool (*granted)(PlayData*);
        const char* what;
    };
    const Case cases[] = {
        {5, [](PlayData* p) { return p->isBuildingUnlock(7) && !p->isBuildingBuilt(30); },
         "map 5 grants the academy only"},
        {17, [](PlayData* p) { return !p->isBuildingUnlock(7); }, "map 17 grants nothing"},
        {19, [](PlayData* p) { return !p->isBuildingUnlock(7); }, "map 19 grants nothing"},
        {24, [](PlayData* p) { return !p->isBuildingUnlock(7); }, "map 24 grants nothing"},
        {1, [](PlayData* p) { return !p->isBuildingUnlock(7); }, "map 1 grants nothing"},
    };
    // The cases can't share a save: building 7, once unlocked by map 5, would stay unlocked and
    // break the "grants nothing" cases after it.
    for (const Case& c : cases) {
        PlayData* player = launchOnNewSave();
        // A launch count of 1 proves that the save really is new; a launch on the old one would
        // have raised it.
        ASSERT_EQ(player->getMacrosCount(counter::kLaunchCount), 1);
        player->unlockMap(c.map);
        EXPECT_TRUE(player->isMapOpen(c.map)) << c.what;
        EXPECT_TRUE(c.granted(player)) << c.what;
    }
}

TEST_F(PlayDataTest, MapObjectStatus) {
    PlayData* player = launch();
    DBUtil::getInstance()->insertData(
        "insert into judian (mapid,x,y,status,mid,mlevel,mcount) values(3, 10, 20, 2, 0, 0, 0)");
    // The same spot and status as on map 3, stored under map 17. The 0 expected below therefore
    // comes from the map number and not from a missing row.
    DBUtil::getInstance()->insertData(
        "insert into judian (mapid,x,y,status,mid,mlevel,mcount) values(17, 10, 20, 2, 0, 0, 0)");
    EXPECT_EQ(player->getJudianStatus(3, 10, 20), 2);
    // A spot without a row answers 0.
    EXPECT_EQ(player->getJudianStatus(3, 10, 21), 0);
    EXPECT_EQ(player->getJudianStatus(17, 10, 20), 0);  // map 17 keeps nothing
}

}  // namespace
}  // namespace playdata_test
