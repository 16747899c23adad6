// The objects of a running map: positions per map, stronghold entry costs, a lost stronghold,
// monster camps and their stored groups, exploration reaching 100 %, the strongholds that grant
// heroes, a chest whose opening cannot be saved.
#include "MapSceneTest.h"
#include "support/FullDisk.h"
#include "data/LocalLanguage.h"
#include "engine/io/Settings.h"
#include "heroes/BHeroInfoLayer.h"
#include "save/PlayDataRow.h"
#include "story/Dialogue.h"
#include "ui/PageHooks.h"

namespace map_test {
namespace {

// Object kinds double as the tile gid: writeMap puts the kind into the file's gid attribute, so
// these numbers decide what the game reads back.
constexpr int kPortal = worldmap::objectkind::kPortal;
constexpr int kCamp = worldmap::objectkind::kCamp;
constexpr int kChest = worldmap::objectkind::kResChest;
constexpr int kEntrance = worldmap::objectkind::kEntrance;
// Two tiles east of the portal, on the party's row.
constexpr int kEastX = 1664;
// 11 × 128, so the portal at x 1408 and the object at x 1664 (13 × 128) sit exactly on tile
// corners, with one empty tile between them.
constexpr int kRowY = 1408;

// Tests write a small map, open it and walk the party onto an object, then check the save. The
// judian status of a map position tells how far it got: 0 before an entrance is paid, 1 once it is
// paid but not won, 2 when the object is done.
class ObjectSceneTest : public MapSceneTest {
protected:
    void SetUp() override {
        MapSceneTest::SetUp();
        player_->setMacros(counter::kEncounterFactor, 1);       // no random encounter on the way
        engine::Settings::instance().setInt("showjuqing1", 1);  // nor map 1's first-entry story
    }

    // A 24 × 30 map with the portal at (1408, 1408) and `east` two tiles east of it.
    MapLayer* openWith(int id, Placed east, std::vector<Placed> more = {}) {
        // The list is taken by value, so adding to it leaves the caller's objects alone. The
        // portal is what puts the party on this row.
        more.push_back({kPortal, 1408, kRowY, ""});
        more.push_back(east);
        // Must come before openMap, which reads the file. Opening the same id again rewrites the
        // file with the objects given, so anything missing on a second visit is missing because of
        // the save, not the file.
        writeMap(id, 24, 30, more);
        return openMap(id);
    }

    // Walks the party onto the object two tiles east and lets what it starts run for a while.
    void walkEast(MapLayer* map, double afterwards = 0.1) {
        // Aiming at the party's own y keeps the walk horizontal; 60 units past the object's corner
        // lands well inside its 128-unit tile.
        tapMap(map, engine::Vec2(kEastX + 60, map->getSelfSprite()->getPositionY()));
        walkUntilStill(map);
        // A battle needs time to come up after the party stops, so tests that expect one pass 1.5
        // seconds instead of the default.
        driver_->advance(afterwards);
    }

    bool battleStarted() const { return shownBattle() != nullptr; }
};

// The expected y values are written out as numbers, so a wrong shift in the rules fails here
// instead of cancelling itself out through the helper that writes the map.
TEST_F(ObjectSceneTest, ObjectsOnTheMapsDrawnOneTileLowerAreReadOneTileLower) {
    // Unshifted maps keep y = 500; the others add one tile, 500 + 128 = 628.
    const struct {
        int map;
        int gameY;
    } cases[] = {{7, 500}, {8, 628}, {10, 628}, {16, 628}, {17, 500}, {18, 628}, {23, 628}};
    for (const auto& c : cases) {
        // For each of these maps the written file y is the same, 30 × 128 - 500 - 128 = 3212,
        // because writeMap takes off the shift added here. The difference in the result therefore
        // comes from the game's reading.
        SCOPED_TRACE("map " + std::to_string(c.map));
        // The file places the chest where the reader reads y = 500.
        MapLayer* map = openWith(c.map, {kChest, 300, 500 + worldmap::objectYShift(c.map), ""});
        ASSERT_NE(map, nullptr);
        const auto found = map->getObjects().find({300, c.gameY});
        ASSERT_NE(found, map->getObjects().end());
        EXPECT_EQ(found->second.sprite->getPosition(), engine::Vec2(300, static_cast<float>(c.gameY)));
        leaveMap();
    }
}

// Both sides of the limit are covered: exactly the price passes, one item less fails. With 99 gold
// and 5 wood the wood would be enough, yet neither may be taken.
TEST_F(ObjectSceneTest, AStrongholdCostIsPaidOnlyWhenEveryItemIsHeldInFull) {
    const struct {
        const char* stronghold;  // 2 costs 10 × item 3; 4 costs 100 gold and 5 × item 3
        int gold, wood;
        bool paid;
    } cases[] = {
        {"2", 0, 10, true}, {"2", 0, 9, false}, {"4", 100, 5, true}, {"4", 100, 4, false}, {"4", 99, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("stronghold ") + c.stronghold + " gold " + std::to_string(c.gold) + " wood " +
                     std::to_string(c.wood));
        // The cases share one map position. Without this, the status 1 left by a paid case would
        // let the next one enter without paying.
        player_->clearJudian(1);
        player_->setItemCount(itemtype::kGoods, goods::kGold, c.gold);
        player_->setItemCount(itemtype::kGoods, goods::kFirstWorkshopGood, c.wood);
        driver_->clearLog();
        MapLayer* map = openWith(1, {kEntrance, kEastX, kRowY, c.stronghold});
        ASSERT_NE(map, nullptr);
        walkEast(map, 1.5);
        EXPECT_EQ(player_->getJudianStatus(1, kEastX, kRowY), c.paid ? 1 : 0);
        EXPECT_EQ(battleStarted(), c.paid);
        if (c.paid) {
            // Zero is right for the paid cases because each holds exactly the price. Before :: the
            // compiler looks up goods as a namespace and otherwise finds the fixture's method, so
            // both can stand in one expression.
            EXPECT_EQ(goods(goods::kGold), 0);
            EXPECT_EQ(goods(3), 0);
        } else {
            EXPECT_EQ(goods(goods::kGold), c.gold);
            EXPECT_EQ(goods(3), c.wood);
        }
        leaveMap();
    }
}

TEST_F(ObjectSceneTest, EveryFifthGemShortageAtAStrongholdOpensTheGemShop) {
    MapLayer* map = openWith(1, {kChest, kEastX, kRowY, ""});
    ASSERT_NE(map, nullptr);
    int shopsOpened = 0;
    // The hook replaces the shop page with a counter and returns no node. It captures a local by
    // reference, so it has to be reset before the test ends.
    page_hooks::setGemPage(
        [&]() -> engine::Node* {
            ++shopsOpened;
            return nullptr;
        },
        nullptr);
    player_->setItemCount(itemtype::kGoods, goods::kGems, 30);
    std::vector<int> openedAt;
    for (int shortage = 1; shortage <= 11; ++shortage) {
        const int before = shopsOpened;
        EXPECT_FALSE(map->judianItemCountCheck(goods::kGems, 50));
        if (shopsOpened > before) openedAt.push_back(shortage);
    }
    // The shop opens on the first shortage and then after five more each time, that is when 0, 5
    // or 10 shortages came before.
    EXPECT_EQ(openedAt, (std::vector<int>{1, 6, 11}));
    EXPECT_EQ(player_->getMacrosCount(counter::kLackedGems), 11);
    // Holding exactly the amount asked for is enough.
    EXPECT_TRUE(map->judianItemCountCheck(goods::kGems, 30));
    // Other goods never open the shop.
    player_->setItemCount(itemtype::kGoods, 3, 0);
    EXPECT_FALSE(map->judianItemCountCheck(3, 1));
    EXPECT_EQ(shopsOpened, 3);
    page_hooks::reset();
}

TEST_F(ObjectSceneTest, ALostStrongholdGoesStraightToItsBattleWithoutPayingAgain) {
    // More than the price of 10, so a second payment would show as 15 left instead of failing for
    // lack of wood.
    player_->setItemCount(itemtype::kGoods, goods::kFirstWorkshopGood, 25);
    player_->setJudianStatus(1, kEastX, kRowY, 1);  // paid, battle lost
    MapLayer* map = openWith(1, {kEntrance, kEastX, kRowY, "2"});
    ASSERT_NE(map, nullptr);
    walkEast(map, 1.5);
    EXPECT_EQ(goods(3), 25);
    EXPECT_TRUE(battleStarted());
    // Starting the battle again leaves the stronghold paid but not won, so another defeat would
    // still cost nothing.
    EXPECT_EQ(player_->getJudianStatus(1, kEastX, kRowY), 1);
}

TEST_F(ObjectSceneTest, AMapOpeningThatCannotBeSavedAnnouncesNothing) {
    // The strict log has to be told of this error in advance, since the first unlock is meant to
    // fail.
    strictLog_.expectError("提交事务记录失败");
    const std::string academyOpen = std::string("[notice] ") + localLanguage(155);
    {
        test_support::FullDisk full;
        player_->unlockMap(2);
    }
    EXPECT_FALSE(player_->isMapOpen(2));
    // Checked before the second unlock, whose notice would otherwise satisfy the search.
    EXPECT_FALSE(logged(academyOpen)) << "the academy was announced though its opening was not saved";
    player_->unlockMap(2);
    EXPECT_TRUE(player_->isMapOpen(2));
    EXPECT_TRUE(logged(academyOpen));
}

TEST_F(ObjectSceneTest, AWonStrongholdIsGoneAndOpensWhatItUnlocks) {
    player_->setItemCount(itemtype::kGoods, goods::kFirstWorkshopGood, 10);
    MapLayer* map = openWith(1, {kEntrance, kEastX, kRowY, "2"});
    ASSERT_NE(map, nullptr);
    walkEast(map, 1.5);
    ASSERT_TRUE(battleStarted());
    // Read before the win, to show below that the finished count reaches the total as it stood
    // with the entrance still on the map.
    const int total = map->getExploreTotal();
    // What the victory screen does for a stronghold battle.
    map->finishJudian();
    map->removeTiled();
    EXPECT_TRUE(player_->isMapOpen(3));
    EXPECT_EQ(player_->getJudianStatus(1, kEastX, kRowY), 2);
    EXPECT_EQ(map->getExploreDone(), total);
    EXPECT_EQ(map->getObjects().count({kEastX, kRowY}), 0u);
    leaveMap();
    map = openWith(1, {kEntrance, kEastX, kRowY, "2"});
    // The file still holds the entrance; the stored status 2 keeps it off the map.
    EXPECT_EQ(map->getObjects().count({kEastX, kRowY}), 0u);
    EXPECT_EQ(map->getExploreDone(), map->getExploreTotal());
}

// The total is 2 although three objects besides the portal are placed: entrance 127 is left out of
// both counts.
TEST_F(ObjectSceneTest, ExplorationReaches100PercentExactlyWhenEveryChestCampAndStrongholdIsDone) {
    // Two chests, and a field camp that never counts.
    MapLayer* map =
        openWith(1, {kChest, kEastX, kRowY, ""}, {{kChest, kEastX + 256, kRowY, ""}, {kEntrance, 384, 384, "127"}});
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getExploreTotal(), 2);
    EXPECT_EQ(map->getExploreDone(), 0);
    walkEast(map);
    EXPECT_EQ(map->getExploreDone(), 1);
    // One chest of two is not enough to record the map as explored; the record appears with the
    // second.
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kMapExplored, 1), 0);
    EXPECT_GT(player_->getSumCount(itemtype::kBag), 0);
    tapMap(map, engine::Vec2(kEastX + 256 + 60, map->getSelfSprite()->getPositionY()));
    walkUntilStill(map);
    EXPECT_EQ(map->getExploreDone(), 2);
    EXPECT_EQ(player_->getItemCountOnly(itemtype::kMapExplored, 1), 1);

    leaveMap();
    map = openWith(1, {kChest, kEastX, kRowY, ""}, {{kChest, kEastX + 256, kRowY, ""}, {kEntrance, 384, 384, "127"}});
    EXPECT_EQ(map->getExploreDone(), 2);
    // The total still includes the opened chests even though they are no longer placed, so the
    // result stays 2 of 2 instead of dropping to 0 of 0.
    EXPECT_EQ(map->getExploreTotal(), 2);
    EXPECT_EQ(map->getObjects().count({kEastX, kRowY}), 0u);
}

TEST_F(ObjectSceneTest, ACampKeepsItsGroupExceptOnMap17WhereEveryCampComesBack) {
    MapLayer* map = openWith(1, {kCamp, kEastX, kRowY, ""});
    ASSERT_NE(map, nullptr);
    // Opening the map is what draws the group and stores it in the position's row; no one has
    // walked to the camp yet.
    DbRows rows = player_->getJudianVector(1, kEastX, kRowY);
    ASSERT_EQ(rows.size(), 1u);
    const int troop = rowInt(rows.front(), "mid");
    const int count = rowInt(rows.front(), "mcount");
    EXPECT_NE(troop, 0);
    EXPECT_GE(count, 2);  // map 1 holds 2 .. 4
    EXPECT_LE(count, 4);
    // The camp's sprite carries the troop id as its tag, which links what is shown to the stored
    // row.
    EXPECT_EQ(map->getObjects().at({kEastX, kRowY}).sprite->getTag(), troop);
    leaveMap();
    map = openWith(1, {kCamp, kEastX, kRowY, ""});
    rows = player_->getJudianVector(1, kEastX, kRowY);
    EXPECT_EQ(rowInt(rows.front(), "mid"), troop);
    EXPECT_EQ(rowInt(rows.front(), "mcount"), count);
    leaveMap();

    // A row without a group gets one and keeps it.
    player_->setJudianStatus(2, kEastX, kRowY, 0);
    // The row set above has a status but no troop, so opening the map must fill it in instead of
    // taking the row's existence as proof of a group.
    map = openWith(2, {kCamp, kEastX, kRowY, ""});
    rows = player_->getJudianVector(2, kEastX, kRowY);
    EXPECT_NE(rowInt(rows.front(), "mid"), 0);
    leaveMap();

    // Map 17: a beaten camp is back on the next visit.
    player_->setMacros(counter::kMaxTeamPower, 5000);  // its pool follows the party's power
    map = openWith(17, {kCamp, kEastX, kRowY, ""});
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getObjects().count({kEastX, kRowY}), 1u);
    // Status 2 is what removes a won stronghold for good; on map 17 a camp with the same mark is
    // placed again.
    player_->setJudianStatus(17, kEastX, kRowY, 2);
    leaveMap();
    map = openWith(17, {kCamp, kEastX, kRowY, ""});
    EXPECT_EQ(map->getObjects().count({kEastX, kRowY}), 1u);
}

TEST_F(ObjectSceneTest, StrongholdsThatGrantAHeroGiveItWhenWonAndPresentItAfterTheirStory) {
    // The hero shown on the information page over the map, 0 for none.
    const auto presented = [] {
        // Looks only at direct children of the running scene. The number returned is the hero's
        // own sequence number, not the template id, so getHero is needed to compare with the table
        // below.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* page = dynamic_cast<BHeroInfoLayer*>(child)) return page->getSeq();
        }
        return 0;
    };
    const struct {
        int map;
        const char* stronghold;
        int heroTemplate;
    } cases[] = {{5, "90", 50}, {18, "112", 59}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("stronghold ") + c.stronghold);
        MapLayer* map = openWith(c.map, {kEntrance, kEastX, kRowY, c.stronghold});
        ASSERT_NE(map, nullptr);
        walkEast(map, 1.5);
        ASSERT_TRUE(battleStarted());
        // Counted just before the win, so the test does not depend on how many heroes a new save
        // starts with.
        const size_t heroes = player_->getAllHeroVector(-1).size();
        // What the victory screen does when it opens and when it closes.
        map->finishJudian();
        EXPECT_EQ(player_->getAllHeroVector(-1).size(), heroes + 1);
        map->showEndJuqing();
        ASSERT_NE(engine::Director::getInstance()->getRunningScene()->getChildByTag(Dialogue::kSceneTag), nullptr);
        // The hero is already in the save here, but the page has to wait until the tap below
        // closes the story.
        EXPECT_EQ(presented(), 0);
        driver_->tap({375, 300});
        driver_->step(2);
        ASSERT_NE(presented(), 0);
        EXPECT_EQ(player_->getHero(presented()).id, c.heroTemplate);
        leaveMap();
    }
}

TEST_F(ObjectSceneTest, Map23GrantsItsHeroWhenItsLastStrongholdIsWon) {
    constexpr int kSecondX = kEastX + 384;
    // Both entrances carry the same stronghold id and differ only in position, x 1664 and 2048, so
    // winning one must not count as winning both.
    MapLayer* map = openWith(23, {kEntrance, kEastX, kRowY, "3"}, {{kEntrance, kSecondX, kRowY, "3"}});
    ASSERT_NE(map, nullptr);
    const size_t heroes = player_->getAllHeroVector(-1).size();
    for (const int x : {kEastX, kSecondX}) {
        SCOPED_TRACE("entrance at " + std::to_string(x));
        tapMap(map, engine::Vec2(static_cast<float>(x + 60), map->getSelfSprite()->getPositionY()));
        walkUntilStill(map);
        driver_->advance(1.5);
        ASSERT_TRUE(battleStarted());
        map->finishJudian();
        map->removeTiled();
        // The battle scene lies over the map. Unless it is popped, the next tap would not reach
        // the map and battleStarted would still find the old battle.
        engine::Director::getInstance()->popScene();  // back from the battle
        driver_->step(2);
        EXPECT_EQ(player_->getAllHeroVector(-1).size(), heroes + (x == kSecondX ? 1 : 0));
    }
    const DbRows all = player_->getAllHeroVector(-1);
    ASSERT_FALSE(all.empty());
    // Relies on the newest hero being the last row returned.
    EXPECT_EQ(player_->getHero(rowInt(all.back(), "seq")).id, 73);
}

TEST_F(ObjectSceneTest, AChestWhoseDoneMarkCannotBeSavedGivesNothingAndIsThereOnTheNextVisit) {
    strictLog_.expectError("disk full");
    for (const int kind : {worldmap::objectkind::kResChest, worldmap::objectkind::kEquipChest}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        // Both chest kinds use the same position, so the done mark and loot of the first round are
        // cleared before the second.
        player_->clearJudian(1);
        player_->clearItems(itemtype::kBag);
        MapLayer* map = openWith(1, {kind, kEastX, kRowY, ""});
        ASSERT_NE(map, nullptr);
        // The chest's row cannot be written, as on a disk that fills up after the loot.
        DBUtil* db = DBUtil::getInstance();
        // Set up once the map is open, so it meets the walk to the chest. It fires on inserts
        // only, and raise(abort) undoes just the failing statement; loot written earlier in the
        // same transaction is not undone by it.
        ASSERT_TRUE(db->updateData(
            "create trigger judian_full before insert on judian begin select raise(abort, 'disk full'); end"));
        walkEast(map);
        EXPECT_EQ(player_->getSumCount(itemtype::kBag), 0);
        // The count above and the item table are checked separately, because loot could be gone
        // from one and remain in the other.
        EXPECT_TRUE(db->searchData("select * from item where type = ? and count != 0", {itemtype::kBag}).empty());
        // Dropped before the next visit, or the second opening would fail as well.
        ASSERT_TRUE(db->updateData("drop trigger judian_full"));

        leaveMap();
        map = openWith(1, {kind, kEastX, kRowY, ""});
        ASSERT_EQ(map->getObjects().count({kEastX, kRowY}), 1u);
        walkEast(map);
        EXPECT_EQ(map->getObjects().count({kEastX, kRowY}), 0u);
        EXPECT_GT(player_->getSumCount(itemtype::kBag), 0);
        EXPECT_EQ(player_->getJudianStatus(1, kEastX, kRowY), 2);
        leaveMap();
    }
}

TEST_F(ObjectSceneTest, AfterARevivalAChestOnAGeneralMapIsNotTakenForADailyMapChest) {
    // The chest right next to the portal: no step falls between them.
    constexpr int kNextX = 1536;
    MapLayer* map = openWith(1, {kChest, kNextX, kRowY, ""});
    ASSERT_NE(map, nullptr);
    player_->clearItems(itemtype::kBag);
    // The skip meant for the object under the party is still pending when it steps onto the
    // neighbouring tile, so it is this chest that does not fire.
    map->reviveOnMap();  // the object under the party does not fire at once
    tapMap(map, engine::Vec2(kNextX + 60, map->getSelfSprite()->getPositionY()));
    walkUntilStill(map);
    EXPECT_EQ(player_->getMacrosCount(counter::kActivityMapReset), 0);
    EXPECT_EQ(player_->getSumCount(itemtype::kBag), 0);
    EXPECT_EQ(map->getObjects().count({kNextX, kRowY}), 1u);
    // Off the chest and back across it: it opens as the resource chest it is.
    tapMap(map, map->getSelfSprite()->getPosition() + engine::Vec2(0, 200));
    walkUntilStill(map);
    tapMap(map, engine::Vec2(kNextX + 60, kRowY - 100));
    walkUntilStill(map);
    EXPECT_EQ(map->getObjects().count({kNextX, kRowY}), 0u);
    EXPECT_GT(player_->getSumCount(itemtype::kBag), 0);
    // Still zero after the chest has really opened, so neither contact was handled as a daily map
    // chest.
    EXPECT_EQ(player_->getMacrosCount(counter::kActivityMapReset), 0);
}

}  // namespace
}  // namespace map_test
