// Counters and item stocks: write-through caches, limits, bundles and the gem rules.
#include "PlayDataTestSupport.h"
#include "save/SaveIds.h"

namespace playdata_test {
namespace {

// Every change is checked twice: straight from the tables while the player is live, then through a
// new launch that has to load it again. A change held only in memory would pass neither check.
TEST_F(PlayDataTest, ChangesAreStoredAtOnceAndReloadedOnTheNextLaunch) {
    PlayData* player = launch();
    player->setMacros(500, 42);
    // Counter 501 has not been set, so the add starts from 0 and stores 7.
    player->addMacros(501, 7);
    player->setItemCount(itemtype::kSoldiersHome, 5003, 250);
    player->addItem(itemtype::kGoods, goods::kLastWorkshopGood, 33);
    player->addItem(itemtype::kGoods, goods::kLastWorkshopGood, -3);

    // Stored before the calls returned, by the same statements another process would see.
    EXPECT_EQ(storedCounters().at(500), 42);
    // at() needs a row to be there, so a counter created by addMacros has to be inserted, not only
    // updated.
    EXPECT_EQ(storedCounters().at(501), 7);
    EXPECT_EQ(storedItems().at({10, 5003}), 250);
    // Stock keys are {type, id}. Goods are type 1 and the last workshop good is id 9, so this row
    // holds 33 - 3 = 30.
    EXPECT_EQ(storedItems().at({1, 9}), 30);

    // The pointer is taken again because the reads below must go through the player of the new
    // launch.
    player = relaunch();
    EXPECT_EQ(player->getMacrosCount(500), 42);
    EXPECT_EQ(player->getMacrosCount(501), 7);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kSoldiersHome, 5003), 250);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kLastWorkshopGood), 30);
    // An id without a row reads as 0, for counters and stocks alike, so callers need no check for
    // existence first.
    EXPECT_EQ(player->getMacrosCount(999), 0);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kSoldiersHome, 5009), 0);
}

// The sum is held between 0 and the largest int: 3 - 5 gives 0, and 2000000000 + 2000000000 gives
// 2147483647 instead of wrapping to a negative number. Counters thus have another upper limit than
// stocks, which stop at 2000000000.
TEST_F(PlayDataTest, AddMacrosNeverGoesBelowZero) {
    struct Case {
        // When false, no counter is written before the add, and `stored` serves only the failure
        // message.
        bool exists;
        int stored;
        int delta;
        int expected;
    };
    const Case cases[] = {
        {true, 3, -5, 0},
        {false, 0, -5, 0},
        {true, 3, 4, 7},
        {false, 0, 6, 6},
        {true, 2000000000, 2000000000, 2147483647},
    };
    PlayData* player = launch();
    // Each case gets its own counter, 600 to 604, so no result feeds the next case and the cases
    // without a row really start without one.
    int id = 600;
    for (const Case& c : cases) {
        if (c.exists) {
            player->setMacros(id, c.stored);
        }
        player->addMacros(id, c.delta);
        EXPECT_EQ(player->getMacrosCount(id), c.expected) << "stored " << c.stored << " + " << c.delta;
        // This also asks for a row when an absent counter is lowered: the case 0 - 5 has to store
        // a 0, not skip the write.
        EXPECT_EQ(storedCounters().at(id), c.expected);
        ++id;
    }
}

// Covers the upper limit of a stock, the lack of a lower one, and which of the two count methods
// includes the bag.
TEST_F(PlayDataTest, StockLimitsAndTheExpeditionBag) {
    PlayData* player = launch();
    // One above the limit is cut to 2000000000, and the cut value is what reaches the table, so
    // cache and save do not differ after a reload.
    player->setItemCount(itemtype::kGoods, goods::kGold, 2000000001);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kGold), 2000000000);
    EXPECT_EQ(storedItems().at({1, 1}), 2000000000);
    // The plain int sum would be 4000000000, which does not fit, so the limit has to be applied
    // without first overflowing.
    player->addItem(itemtype::kGoods, goods::kGold, 2000000000);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kGold), 2000000000);

    // Unlike counters, stocks may go below zero: -40 is stored as given.
    player->setItemCount(itemtype::kGoods, goods::kFirstWorkshopGood + 3, -40);
    EXPECT_EQ(storedItems().at({1, 6}), -40);
    player->addItem(itemtype::kGoods, goods::kFirstWorkshopGood + 4, -15);  // callers check stocks; addItem does not
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kFirstWorkshopGood + 4), -15);

    player->setItemCount(itemtype::kGoods, goods::kFirstWorkshopGood + 2, 10);
    // Bag id 5 is the same good as goods id 5 (first workshop good 3, plus 2). getItemCount on
    // goods adds the two, 10 + 4 = 14, while getItemCountOnly reads the one type, 10. Asked for
    // the bag itself, getItemCount adds nothing.
    player->setItemCount(itemtype::kBag, 5, 4);
    EXPECT_EQ(player->getItemCount(itemtype::kGoods, goods::kFirstWorkshopGood + 2), 14);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kFirstWorkshopGood + 2), 10);
    EXPECT_EQ(player->getItemCount(itemtype::kBag, 5), 4);
}

TEST_F(PlayDataTest, ListsSumsAndClearing) {
    PlayData* player = launch();
    player->setItemCount(itemtype::kSoldiersMarching, 5001, 30);
    player->setItemCount(itemtype::kSoldiersMarching, 5002, 12);
    // A stock at 0 counts as not there: it adds nothing to the sum of 30 + 12, and both the total
    // and the list leave it out, giving 2 and not 3.
    player->setItemCount(itemtype::kSoldiersMarching, 5003, 0);
    EXPECT_EQ(player->getSumCount(itemtype::kSoldiersMarching), 42);
    EXPECT_EQ(player->getTotalCount(itemtype::kSoldiersMarching), 2);
    EXPECT_EQ(player->getItemVector(itemtype::kSoldiersMarching).size(), 2u);
    // A type with no stocks gives 0 for both methods.
    EXPECT_EQ(player->getSumCount(itemtype::kEnhanceLevel), 0);
    EXPECT_EQ(player->getTotalCount(itemtype::kEnhanceLevel), 0);

    // Clearing sets the counts to 0 in the cache and in the table, so the list is empty although
    // its rows can still be read from the save.
    player->clearItems(itemtype::kSoldiersMarching);

    EXPECT_TRUE(player->getItemVector(itemtype::kSoldiersMarching).empty());
    EXPECT_EQ(player->getItemCountOnly(itemtype::kSoldiersMarching, 5001), 0);
    EXPECT_EQ(storedItems().at({11, 5001}), 0);  // the rows stay, at 0
    EXPECT_EQ(storedItems().at({11, 5002}), 0);
}

// The two arrays are read in pairs, ids[i] with amounts[i], for the given length. Ids of 0 and
// below mark unused places: with the pairs 6:5, 0:100, 7:8 and -1:100, only goods 6 and 7 change.
TEST_F(PlayDataTest, AddItemsSkipsEmptyIds) {
    PlayData* player = launch();
    const int ids[] = {6, 0, 7, -1};
    const int amounts[] = {5, 100, 8, 100};
    player->addItems(itemtype::kGoods, ids, amounts, 4);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kFirstWorkshopGood + 3), 5);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kFirstWorkshopGood + 4), 8);
    // Would read 100 if the pair with id 0 had been added.
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, 0), 0);
    // Taking the same lists away has to skip the same places, which brings both goods back to 0: 5
    // - 5 and 8 - 8.
    player->subItems(itemtype::kGoods, ids, amounts, 4);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kFirstWorkshopGood + 3), 0);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kFirstWorkshopGood + 4), 0);
}

// Adding a bundle id to the goods adds its contents instead. The size and even the sign of the
// delta make no difference: 108 gives 5000 of each good for 1 and for 2, and 113 still gives
// 300000 gold for -1.
TEST_F(PlayDataTest, BundlesAreOpenedNotStored) {
    struct Case {
        int bundle;
        int delta;
        std::vector<int> goods;
        int amount;
    };
    const Case cases[] = {
        {108, 1, {3, 4, 5, 6}, 5000}, {108, 2, {3, 4, 5, 6}, 5000}, {109, 1, {7, 8, 9}, 6000},
        {110, 1, {10, 11, 12}, 1000}, {111, 1, {13, 14}, 1000},     {112, 1, {1}, 5000},
        {113, -1, {1}, 300000},
    };
    PlayData* player = launch();
    for (const Case& c : cases) {
        // Amounts are compared with the stocks just before each bundle, since a new game has goods
        // of its own and the cases build on each other: the two 108 rows both add to goods 3 to 6.
        std::map<int, int> before;
        for (int id = 1; id <= 14; ++id) {
            before[id] = player->getItemCountOnly(itemtype::kGoods, id);
        }
        // Leaves only this bundle's tips to be counted below.
        lines_.clear();

        player->addItem(itemtype::kGoods, c.bundle, c.delta, nullptr);

        for (int id = 1; id <= 14; ++id) {
            // All 14 goods are checked, so a bundle that also changed a good outside its list
            // would be noticed.
            const bool inBundle = std::find(c.goods.begin(), c.goods.end(), id) != c.goods.end();
            EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, id), before[id] + (inBundle ? c.amount : 0))
                << "bundle " << c.bundle << ", goods " << id;
        }
        EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, c.bundle), 0);
        // No row at all, not even one at 0: the bundle id must not reach the item table.
        EXPECT_EQ(storedItems().count({1, c.bundle}), 0u);
        // One tip for each good in the bundle, so 108 shows four and 112 shows one.
        EXPECT_EQ(linesStartingWith("[tip] ").size(), c.goods.size()) << "bundle " << c.bundle;
    }
    lines_.clear();
    player->addItem(itemtype::kGoods, goods::kFirstBundle, 1, nullptr);
    EXPECT_EQ(linesStartingWith("[tip] 木材+5000").size(), 1u);
}

TEST_F(PlayDataTest, GemsGainedAreCountedWhileASceneRuns) {
    PlayData* player = launch();
    // The gain itself is kept, as the last sum shows; only the counter of gems gained leaves it
    // out.
    player->addItem(itemtype::kGoods, goods::kGems, 150, "x");
    EXPECT_EQ(player->getMacrosCount(counter::kGemsGained), 0);  // no scene yet (start-up)

    runScene();
    player->addItem(itemtype::kGoods, goods::kGems, 150, "x");
    // Spending does not lower the counter: it stays at 150, since it adds up gains and is not a
    // balance.
    player->addItem(itemtype::kGoods, goods::kGems, -20, "x");
    EXPECT_EQ(player->getMacrosCount(counter::kGemsGained), 150);
    // The leading 100 is the gem stock of a new game; the gain made before the scene is part of
    // the sum.
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kGems), 100 + 150 + 150 - 20);
}

// The limit is on the size of the change, in both directions, and 100 itself is still below it:
// 101 and -101 are reported, 100 and -100 are not.
TEST_F(PlayDataTest, GemChangesAboveOneHundredAreReported) {
    PlayData* player = launch();
    // A server that refuses the connection, and an account id: reports are sent (and lost).
    ServerConfig::instance().gameServer = "http://127.0.0.1:9";
    player->setMacros(counter::kAccountId, 12345);
    struct Case {
        int delta;
        bool reported;
    };
    const Case cases[] = {{150, true}, {100, false}, {-100, false}, {101, true}, {-101, true}, {5, false}};
    for (const Case& c : cases) {
        // Read again for each case, because reported changes move the number on.
        const int sequence = player->getMacrosCount(counter::kMessageSeq);
        player->addItem(itemtype::kGoods, goods::kGems, c.delta, "每日会员奖励");
        // Every report takes the next message number.
        EXPECT_EQ(player->getMacrosCount(counter::kMessageSeq), sequence + (c.reported ? 1 : 0))
            << "gem change " << c.delta;
    }
    // Other stocks are never reported.
    const int sequence = player->getMacrosCount(counter::kMessageSeq);
    player->addItem(itemtype::kGoods, goods::kGold, 5000, "x");
    // Bag id 2 has the same id as the gems, goods 2, so this also shows that the type is part of
    // the test and not the id alone.
    player->addItem(itemtype::kBag, 2, 5000, "x");
    EXPECT_EQ(player->getMacrosCount(counter::kMessageSeq), sequence);
}

// The claim adds gems while the outer addItem is still at work. If the gain wrote a total worked
// out before the claim, the 30 would be lost and the stock would end at 1101 instead of 1131. The
// table is checked as well as the cache, since either could keep the older total.
TEST_F(PlayDataTest, GemsPaidByAnAchievementDuringAGainAreKept) {
    PlayData* player = launch();
    // Needed for the claim: gems gained are counted only while a scene runs.
    runScene();
    // Achievement 14 (11 points) is claimed once more than 1000 gems were gained; its claim pays
    // the first points reward, 30 gems, in the middle of the gain.
    player->addItem(itemtype::kGoods, goods::kGems, 1001, "充值");

    EXPECT_GE(player->getItemCountOnly(itemtype::kAchievement, 14), 1);
    EXPECT_EQ(player->getMacrosCount(counter::kAchievePointsStep), 1);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kGems), 100 + 1001 + 30);
    EXPECT_EQ(storedItems().at({1, 2}), 100 + 1001 + 30);
}

// Moves the bag into the stocks at home and leaves the bag empty. Goods are added to what is
// there: the 40 in the bag bring goods 5 to 540.
TEST_F(PlayDataTest, ExpeditionBagGoesHome) {
    PlayData* player = launch();
    DBUtil::getInstance()->insertData(
        "insert into equip (seq,id,mingzhong,shanbi,hp,resis,damage,heal,speed,tongshuai,luck,baoji,isown,gold,gem,level)"
        " values(4, 30, 0,0,0,0,0,0,0,0,0,0, 0, 0,0, 1)");
    player->setItemCount(itemtype::kBag, 5, 40);
    // A negative bag id is a piece of equipment, named by its seq: -4 is the row with seq 4
    // inserted above. It comes home by having isown set to 1, not by a change of goods.
    player->setItemCount(itemtype::kBag, -4, 1);
    // A bag stock at 0 brings nothing home.
    player->setItemCount(itemtype::kBag, 12, 0);

    player->giveItemToCangku();

    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kFirstWorkshopGood + 2), 540);
    EXPECT_EQ(player->getItemCountOnly(itemtype::kGoods, goods::kFirstMaterial + 2), 0);
    EXPECT_TRUE(player->getItemVector(itemtype::kBag).empty());
    EXPECT_EQ(DBUtil::getInstance()->searchData("select isown from equip where seq = 4").front().at("isown"), "1");
}

TEST_F(PlayDataTest, PredicatesReadTheStocks) {
    PlayData* player = launch();
    EXPECT_TRUE(player->isMapOpenWithPre(1));
    EXPECT_FALSE(player->isMapOpenWithPre(2));
    // Opens every map up to 20 but the two exceptions, so the next check fails if either 17 or 19
    // is asked for.
    for (int map = 2; map <= 20; ++map) {
        if (map != 17 && map != 19) {
            player->setItemCount(itemtype::kMapOpen, map, 1);
        }
    }
    EXPECT_TRUE(player->isMapOpenWithPre(20));  // maps 17 and 19 are not required
    // The maps before it are open, but map 21 is not, and that alone refuses it.
    EXPECT_FALSE(player->isMapOpenWithPre(21));
    player->setItemCount(itemtype::kMapOpen, 21, -1);
    EXPECT_TRUE(player->isMapOpen(21));  // any non-zero count

    EXPECT_FALSE(player->isLeadFinish(8));
    player->finishLead(8);
    EXPECT_TRUE(player->isLeadFinish(8));
    // A finished lead is kept as an item stock of type 17 with count 1, so it is saved and loaded
    // like other stocks.
    EXPECT_EQ(storedItems().at({17, 8}), 1);

    player->addWorkerToBuilding(11, 3);
    EXPECT_EQ(player->getWorkerCount(11), 3);
    EXPECT_FLOAT_EQ(player->getRmbGemBili(), 10.0f);  // product 10: 100 gems for 10 yuan
}

}  // namespace
}  // namespace playdata_test
