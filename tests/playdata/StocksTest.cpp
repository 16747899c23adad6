// Counters and item stocks: write-through caches, limits, bundles and the gem rules.
#include "PlayDataTestSupport.h"

namespace playdata_test {
namespace {

// Each change is checked twice: in the tables right after the call, then through the getters after
// relaunch() has destroyed the player object, so that the second answer can only come from the
// save.
TEST_F(PlayDataTest, ChangesAreStoredAtOnceAndReloadedOnTheNextLaunch) {
    PlayData* player = launch();
    player->setMacros(500, 42);
    player->addMacros(501, 7);
    player->setItemCount(10, 5003, 250);
    player->addItem(1, 9, 33);
    // addItem accumulates on the stored count and takes negative amounts: 33 - 3 leaves 30 in a
    // single row.
    player->addItem(1, 9, -3);

    // Stored before the calls returned, by the same statements another process would see.
    EXPECT_EQ(storedCounters().at(500), 42);
    EXPECT_EQ(storedCounters().at(501), 7);
    EXPECT_EQ(storedItems().at({10, 5003}), 250);
    EXPECT_EQ(storedItems().at({1, 9}), 30);

    player = relaunch();
    EXPECT_EQ(player->getMacrosCount(500), 42);
    EXPECT_EQ(player->getMacrosCount(501), 7);
    EXPECT_EQ(player->getItemCountOnly(10, 5003), 250);
    EXPECT_EQ(player->getItemCountOnly(1, 9), 30);
    // An id that was never written reads as 0 and is not an error.
    EXPECT_EQ(player->getMacrosCount(999), 0);
    EXPECT_EQ(player->getItemCountOnly(10, 5009), 0);
}

TEST_F(PlayDataTest, AddMacrosNeverGoesBelowZero) {
    struct Case {
        bool exists;
        int stored;
        int delta;
        int expected;
    };
    // Results are held between 0 and the largest int: 3 - 5 gives 0, and 2000000000 + 2000000000
    // gives 2147483647 instead of wrapping round. Where exists is false no row is prepared, so
    // addMacros has to create it.
    const Case cases[] = {
        {true, 3, -5, 0}, {false, 0, -5, 0}, {true, 3, 4, 7}, {false, 0, 6, 6}, {true, 2000000000, 2000000000, 2147483647},
    };
    PlayData* player = launch();
    // A new id per case keeps the result of one case from becoming the starting count of the next.
    int id = 600;
    for (const Case& c : cases) {
        if (c.exists) {
            player->setMacros(id, c.stored);
        }
        player->addMacros(id, c.delta);
        EXPECT_EQ(player->getMacrosCount(id), c.expected) << "stored " << c.stored << " + " << c.delta;
        // at() throws for an absent id, so the case 0 - 5 also proves that a row holding 0 is
        // written.
        EXPECT_EQ(storedCounters().at(id), c.expected);
        ++id;
    }
}

TEST_F(PlayDataTest, StockLimitsAndTheExpeditionBag) {
    PlayData* player = launch();
    // Stocks stop at 2000000000, lower than the limit for counters, and the cut value is what gets
    // stored. Unlike counters they have no floor at 0, as the negative counts below show.
    player->setItemCount(1, 1, 2000000001);
    EXPECT_EQ(player->getItemCountOnly(1, 1), 2000000000);
    EXPECT_EQ(storedItems().at({1, 1}), 2000000000);
    // The plain sum, 4000000000, does not fit an int, so the limit must be applied without
    // overflowing first.
    player->addItem(1, 1, 2000000000);
    EXPECT_EQ(player->getItemCountOnly(1, 1), 2000000000);

    player->setItemCount(1, 6, -40);
    EXPECT_EQ(storedItems().at({1, 6}), -40);
    player->addItem(1, 7, -15);  // callers check stocks; addItem does not
    EXPECT_EQ(player->getItemCountOnly(1, 7), -15);

    player->setItemCount(1, 5, 10);
    player->setItemCount(3, 5, 4);
    // For type 1 getItemCount adds the expedition bag, type 3: 10 + 4 = 14. It does not work the
    // other way round, and getItemCountOnly leaves the bag out.
    EXPECT_EQ(player->getItemCount(1, 5), 14);
    EXPECT_EQ(player->getItemCountOnly(1, 5), 10);
    EXPECT_EQ(player->getItemCount(3, 5), 4);
}

TEST_F(PlayDataTest, ListsSumsAndClearing) {
    PlayData* player = launch();
    player->setItemCount(11, 5001, 30);
    player->setItemCount(11, 5002, 12);
    // An entry with count 0 is not listed: getTotalCount and getItemVector see two entries, and
    // the sum is 30 + 12 = 42.
    player->setItemCount(11, 5003, 0);
    EXPECT_EQ(player->getSumCount(11), 42);
    EXPECT_EQ(player->getTotalCount(11), 2);
    EXPECT_EQ(player->getItemVector(11).size(), 2u);
    EXPECT_EQ(player->getSumCount(21), 0);
    EXPECT_EQ(player->getTotalCount(21), 0);

    player->clearItems(11);

    EXPECT_TRUE(player->getItemVector(11).empty());
    EXPECT_EQ(player->getItemCountOnly(11, 5001), 0);
    EXPECT_EQ(storedItems().at({11, 5001}), 0);  // the rows stay, at 0
    EXPECT_EQ(storedItems().at({11, 5002}), 0);
}

TEST_F(PlayDataTest, AddItemsSkipsEmptyIds) {
    PlayData* player = launch();
    // Ids of 0 and below are unused slots. Their amounts of 100 must be passed over while ids and
    // amounts stay paired by position, so id 7 gets 8.
    const int ids[] = {6, 0, 7, -1};
    const int amounts[] = {5, 100, 8, 100};
    player->addItems(1, ids, amounts, 4);
    EXPECT_EQ(player->getItemCountOnly(1, 6), 5);
    EXPECT_EQ(player->getItemCountOnly(1, 7), 8);
    EXPECT_EQ(player->getItemCountOnly(1, 0), 0);
    player->subItems(1, ids, amounts, 4);
    EXPECT_EQ(player->getItemCountOnly(1, 6), 0);
    EXPECT_EQ(player->getItemCountOnly(1, 7), 0);
}

TEST_F(PlayDataTest, BundlesAreOpenedNotStored) {
    struct Case {
        int bundle;
        int delta;
        std::vector<int> goods;
        int amount;
    };
    // The size of delta does not multiply the contents: bundle 108 yields 5000 of each of its
    // goods for 1 and for 2, and bundle 113 pays out 300000 even for -1.
    const Case cases[] = {
        {108, 1, {3, 4, 5, 6}, 5000}, {108, 2, {3, 4, 5, 6}, 5000}, {109, 1, {7, 8, 9}, 6000},
        {110, 1, {10, 11, 12}, 1000}, {111, 1, {13, 14}, 1000},     {112, 1, {1}, 5000},
        {113, -1, {1}, 300000},
    };
    PlayData* player = launch();
    for (const Case& c : cases) {
        // A new game already owns some goods, and bundles 112 and 113 both pay goods 1, so each
        // case is measured against the stock just before it.
        std::map<int, int> before;
        for (int id = 1; id <= 14; ++id) {
            before[id] = player->getItemCountOnly(1, id);
        }
        // Emptied so that the tips counted below come from this bundle alone, one for each of its
        // goods.
        lines_.clear();

        player->addItem(1, c.bundle, c.delta, nullptr);

        for (int id = 1; id <= 14; ++id) {
            const bool inBundle = std::find(c.goods.begin(), c.goods.end(), id) != c.goods.end();
            EXPECT_EQ(player->getItemCountOnly(1, id), before[id] + (inBundle ? c.amount : 0))
                << "bundle " << c.bundle << ", goods " << id;
        }
        EXPECT_EQ(player->getItemCountOnly(1, c.bundle), 0);
        EXPECT_EQ(storedItems().count({1, c.bundle}), 0u);
        EXPECT_EQ(linesStartingWith("[tip] ").size(), c.goods.size()) << "bundle " << c.bundle;
    }
    lines_.clear();
    player->addItem(1, 108, 1, nullptr);
    EXPECT_EQ(linesStartingWith("[tip] 木材+5000").size(), 1u);
}

TEST_F(PlayDataTest, GemsGainedAreCountedWhileASceneRuns) {
    PlayData* player = launch();
    player->addItem(1, 2, 150, "x");
    EXPECT_EQ(player->getMacrosCount(46), 0);  // no scene yet (start-up)

    runScene();
    player->addItem(1, 2, 150, "x");
    // Spending does not lower counter 46: it stays at 150 while the stock drops by 20.
    player->addItem(1, 2, -20, "x");
    EXPECT_EQ(player->getMacrosCount(46), 150);
    // A new game starts with 100 gems. The first 150 reached the stock although they were not
    // counted.
    EXPECT_EQ(player->getItemCountOnly(1, 2), 100 + 150 + 150 - 20);
}

TEST_F(PlayDataTest, GemChangesAboveOneHundredAreReported) {
    PlayData* player = launch();
    // A server that refuses the connection, and an account id: reports are sent (and lost).
    ServerConfig::instance().gameServer = "http://127.0.0.1:9";
    player->setMacros(76, 12345);
    struct Case {
        int delta;
        bool reported;
    };
    // The size of the change must exceed 100 in either direction: 100 and -100 stay silent, 101
    // and -101 are reported.
    const Case cases[] = {{150, true}, {100, false}, {-100, false}, {101, true}, {-101, true}, {5, false}};
    for (const Case& c : cases) {
        const int sequence = player->getMacrosCount(77);
        player->addItem(1, 2, c.delta, "每日会员奖励");
        // Every report takes the next message number.
        EXPECT_EQ(player->getMacrosCount(77), sequence + (c.reported ? 1 : 0)) << "gem change " << c.delta;
    }
    // Other stocks are never reported.
    const int sequence = player->getMacrosCount(77);
    // Both type and id must match: (1, 1) is not gems, and (3, 2) has the gem id but lies in the
    // expedition bag.
    player->addItem(1, 1, 5000, "x");
    player->addItem(3, 2, 5000, "x");
    EXPECT_EQ(player->getMacrosCount(77), sequence);
}

TEST_F(PlayDataTest, GemsPaidByAnAchievementDuringAGainAreKept) {
    PlayData* player = launch();
    runScene();
    // Achievement 14 (11 points) is claimed once more than 1000 gems were gained; its claim pays
    // the first points reward, 30 gems, in the middle of the gain.
    player->addItem(1, 2, 1001, "充值");

    EXPECT_GE(player->getItemCountOnly(18, 14), 1);
    EXPECT_EQ(player->getMacrosCount(56), 1);
    EXPECT_EQ(player->getItemCountOnly(1, 2), 100 + 1001 + 30);
    EXPECT_EQ(storedItems().at({1, 2}), 100 + 1001 + 30);
}

TEST_F(PlayDataTest, ExpeditionBagGoesHome) {
    PlayData* player = launch();
    DBUtil::getInstance()->insertData(
        "insert into equip (seq,id,mingzhong,shanbi,hp,resis,damage,heal,speed,tongshuai,luck,baoji,isown,gold,gem,level)"
        " values(4, 30, 0,0,0,0,0,0,0,0,0,0, 0, 0,0, 1)");
    player->setItemCount(3, 5, 40);
    // A negative id in the bag stands for a piece of equipment: -4 is the equip row with seq 4.
    // Going home sets its isown to 1 and does not add to a stock.
    player->setItemCount(3, -4, 1);
    player->setItemCount(3, 12, 0);

    player->giveItemToCangku();

    // Bag goods are added to the home stock: the 500 of a new game plus 40.
    EXPECT_EQ(player->getItemCountOnly(1, 5), 540);
    EXPECT_EQ(player->getItemCountOnly(1, 12), 0);
    EXPECT_TRUE(player->getItemVector(3).empty());
    EXPECT_EQ(DBUtil::getInstance()->searchData("select isown from equip where seq = 4").front().at("isown"), "1");
}

TEST_F(PlayDataTest, PredicatesReadTheStocks) {
    PlayData* player = launch();
    EXPECT_TRUE(player->isMapOpenWithPre(1));
    EXPECT_FALSE(player->isMapOpenWithPre(2));
    for (int map = 2; map <= 20; ++map) {
        if (map != 17 && map != 19) {
            player->setItemCount(16, map, 1);
        }
    }
    EXPECT_TRUE(player->isMapOpenWithPre(20));  // maps 17 and 19 are not required
    // Map 21 itself has no entry yet, so open predecessors are not enough.
    EXPECT_FALSE(player->isMapOpenWithPre(21));
    player->setItemCount(16, 21, -1);
    EXPECT_TRUE(player->isMapOpen(21));  // any non-zero count

    EXPECT_FALSE(player->isLeadFinish(8));
    player->finishLead(8);
    EXPECT_TRUE(player->isLeadFinish(8));
    EXPECT_EQ(storedItems().at({17, 8}), 1);

    player->addWorkerToBuilding(11, 3);
    EXPECT_EQ(player->getWorkerCount(11), 3);
    EXPECT_FLOAT_EQ(player->getRmbGemBili(), 10.0f);  // product 10: 100 gems for 10 yuan
}

}  // namespace
}  // namespace playdata_test
