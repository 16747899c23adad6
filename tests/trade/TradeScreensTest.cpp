// The trade screens as a person uses them: the city's buttons open them, their buttons do what
// they say; and their pictures with the shipped texts (tests/trade/*.png in the build tree).
#include <gtest/gtest.h>

#include <filesystem>

#include "TradeTest.h"
#include "city/CastleLoop.h"
#include "engine/ui/Slider.h"
#include "map/MapToolbarHooks.h"
#include "trade/BagLayer.h"
#include "trade/CangkuLayer.h"
#include "trade/CangkuList.h"
#include "trade/HongbaoLayer.h"
#include "trade/ItemInfo.h"
#include "trade/RandomEventOffer.h"
#include "trade/RandomLayer.h"
#include "trade/ShichangLayer.h"
#include "trade/ShichangList.h"
#include "trade/TradeScreens.h"
#include "trade/XuyuanLayer.h"
#include "trade/YIjianSellLayer.h"
#include "ui/BaseItem.h"
#include "ui/RowList.h"
#include "ui/TipLayer.h"

namespace trade_test {
namespace {

// Plays the trade screens through their widgets and checks the stocks, lists and counters that
// result. A test fills the stocks, shows the city, opens a screen and lets driver_ advance the
// frames between taps. Market, warehouse and wishing pool are found as children of the city, while
// item details, bag, red envelopes and random events are found on the running scene.
// TradeScreenshotTest builds on the same helpers, with the content tables and a renderer, to save
// pictures of the screens.
class TradeScreensTest : public TradeTest {
protected:
    // Looks among the direct children of the running scene and gives null when the tag is absent
    // or belongs to another type, so a test can also use it to check that a pop-up has gone.
    template <typename T>
    T* onScene(int tag) const {
        return dynamic_cast<T*>(engine::Director::getInstance()->getRunningScene()->getChildByTag(tag));
    }

    // Taps the confirm button of the newest confirm dialog under `parent`.
    void confirm(engine::Node* parent) {
        TipLayer* tip = nullptr;
        for (engine::Node* child : parent->getChildren()) {
            // No break here: a later child overwrites an earlier one, so the last dialog in the
            // list of children is tapped if several are open.
            if (auto* found = dynamic_cast<TipLayer*>(child)) tip = found;
        }
        ASSERT_NE(tip, nullptr);
        tapWidget(tip->getLayout()->getWidgetByName("Button_2"));
        driver_->advance(0.2);
    }
};

TEST_F(TradeScreensTest, TheMarketButtonOpensTheLotsAndABuyButtonBuysOne) {
    player_->buildBuilding(5);
    player_->refreshShichang(true);
    setGoods(goods::kGold, 100000);
    setGoods(goods::kGems, 1000);
    showCity();
    driver_->advance(1);
    tapWidget(button(5));
    driver_->advance(0.5);
    auto* market = dynamic_cast<ShichangLayer*>(city()->getChildByTag(MainCityLayer::kMarketTag));
    ASSERT_NE(market, nullptr);
    EXPECT_EQ(market->getList()->getIds().size(), 6u);
    EXPECT_EQ(market->getRefreshPanel()->getWidgetByName("Label_3") != nullptr, true);

    engine::TableViewCell* row = market->getList()->getTableView()->cellAtIndex(0);
    ASSERT_NE(row, nullptr);
    auto* lot = dynamic_cast<BaseItem*>(row->getChildByTag(RowList::kItemTag));
    ASSERT_NE(lot, nullptr);
    engine::Node* buy = lot->getLayout()->getWidgetByName("Button_buy");
    ASSERT_NE(buy, nullptr);
    tapWidget(buy);
    driver_->advance(0.5);
    EXPECT_EQ(market->getList()->getIds().size(), 5u);
    EXPECT_EQ(player_->getMacrosCount(counter::kMarketPurchases), 1);

    // Read after the purchase, so that the difference below is the 1000 of the refresh alone.
    const int goldBefore = gold();
    tapWidget(market->getRefreshPanel()->getWidgetByName("Button_1"));
    driver_->advance(0.5);
    EXPECT_EQ(goldBefore - gold(), 1000);
    EXPECT_EQ(market->getList()->getIds().size(), 6u);
}

TEST_F(TradeScreensTest, TheWarehouseSellsAGoodAfterConfirmingAndSellsPiecesInBulk) {
    // Emptied because the warehouse list is compared exactly below: a stock left from the new game
    // would add its id.
    for (int id : {3, 4, 5}) setGoods(id, 0);
    setGoods(117, 10);
    setGoods(goods::kGold, 0);
    const int piece = player_->addEquip(player_->createRandomEquip(16, 1), true);
    showCity();
    driver_->advance(1);
    tapWidget(button(10));
    driver_->advance(0.5);
    auto* warehouse = dynamic_cast<CangkuLayer*>(city()->getChildByTag(MainCityLayer::kWarehouseTag));
    ASSERT_NE(warehouse, nullptr);
    // Pieces appear under their negated id, ahead of the goods, so one list of ints holds both
    // kinds without a clash.
    EXPECT_EQ(warehouse->getList()->getIds(), (std::vector<int>{-piece, 117}));

    // The good's details: half of the stock chosen, sold after the confirmation.
    ItemInfo* details = ItemInfo::create();
    details->initItem(false, 117);
    city()->getParent()->addChild(details, ItemInfo::kDepth, ItemInfo::kTag);
    auto* slider = dynamic_cast<engine::ui::Slider*>(details->getLayout()->getWidgetByName("Slider_1"));
    ASSERT_NE(slider, nullptr);
    slider->setPercent(50);
    // The callback is called directly to pass on the new position: 50 percent of the 10 held is 5.
    details->slideCallback(slider);
    EXPECT_EQ(details->getQuantity(), 5);
    driver_->advance(0.2);
    tapWidget(details->getLayout()->getWidgetByName("Button_sell"));
    driver_->advance(0.2);
    EXPECT_EQ(goods(117), 10);  // not before the confirmation
    // The details are on the scene and so is their dialog; the dialog of the bulk sale further
    // down is a child of the warehouse.
    confirm(city()->getParent());
    EXPECT_EQ(goods(117), 5);
    EXPECT_EQ(gold(), 50);
    EXPECT_EQ(onScene<ItemInfo>(ItemInfo::kTag), nullptr);

    warehouse->touchYijianSell();
    driver_->advance(0.2);
    YIjianSellLayer* bulk = nullptr;
    for (engine::Node* child : warehouse->getChildren()) {
        if (auto* found = dynamic_cast<YIjianSellLayer*>(child)) bulk = found;
    }
    ASSERT_NE(bulk, nullptr);
    // Two boxes are tapped in turn to check that the later choice replaces the earlier one: the
    // rule must end as kUnenhanced, which CheckBox_1 stands for.
    tapWidget(bulk->getLayout()->getWidgetByName("CheckBox_4"));
    tapWidget(bulk->getLayout()->getWidgetByName("CheckBox_1"));
    driver_->advance(0.2);
    EXPECT_EQ(bulk->getRule(), BulkSellRule::kUnenhanced);
    EXPECT_EQ(bulk->getSellGold(), player_->getEquipData(piece).gold / 4);
    tapWidget(bulk->getLayout()->getWidgetByName("Button_1"));
    driver_->advance(0.2);
    confirm(warehouse);
    EXPECT_EQ(player_->getEquipData(piece).seq, 0);
    EXPECT_EQ(warehouse->getList()->getIds(), (std::vector<int>{117}));
}

TEST_F(TradeScreensTest, TheWishingPoolWishesForTheChosenKind) {
    player_->buildBuilding(31);
    setGoods(goods::kGold, 100000);
    showCity();
    driver_->advance(1);
    tapWidget(button(15));
    driver_->advance(0.5);
    auto* pool = dynamic_cast<XuyuanLayer*>(city()->getChildByTag(MainCityLayer::kWishingTag));
    ASSERT_NE(pool, nullptr);
    tapWidget(pool->getLayout()->getWidgetByName("ImageView_6"));
    EXPECT_EQ(pool->getKind(), 2);
    for (int wish = 1; wish <= 2; ++wish) {
        tapWidget(pool->getLayout()->getWidgetByName("Button_1"));
        driver_->advance(0.2);
        EXPECT_EQ(player_->getMacrosCount(counter::kWishesToday), wish);
    }
    // Two wishes on one day cost 5000 and then 10000, since the price doubles with each wish.
    EXPECT_EQ(gold(), 100000 - 15000);
    // A wish for gems gives 10, 20 or 30, so two of them give at least 20.
    EXPECT_GE(gems(), 20);
}

TEST_F(TradeScreensTest, TheRedEnvelopeButtonAndTheToolbarsBagOpenTheirPopUps) {
    // This function is set on the class and outlives the city shown here, so it is put back to
    // null further down; otherwise later tests in the same run would still use it.
    MainCityLayer::setHongbaoTest([] { return true; });
    setGoods(goods::kRedEnvelope, 6);
    setGoods(goods::kGold, 0);
    showCity();
    driver_->advance(1);
    city()->onTouchHongbao();
    driver_->advance(0.2);
    auto* envelopes = onScene<HongbaoLayer>(HongbaoLayer::kTag);
    ASSERT_NE(envelopes, nullptr);
    tapWidget(envelopes->getLayout()->getWidgetByName("Button_3"));
    driver_->advance(0.2);
    // Button_3 opens five at once: 6 - 5 leaves 1.
    EXPECT_EQ(goods(goods::kRedEnvelope), 1);
    EXPECT_EQ(gold(), 18888);
    MainCityLayer::setHongbaoTest(nullptr);

    installTradeScreens();
    player_->setItemCount(itemtype::kBag, 3, 40);
    ASSERT_TRUE(mapToolbarHooks().openBag);
    mapToolbarHooks().openBag();
    auto* bag = onScene<BagLayer>(BagLayer::kTag);
    ASSERT_NE(bag, nullptr);
    // The bag has an item type of its own, so the envelope left in the goods stock does not show
    // up in its list.
    EXPECT_EQ(bag->getList()->getIds(), (std::vector<int>{3}));
}

// The content tables replace the fixture's here, so ids and prices need not match those in the
// other tests.
class TradeScreenshotTest : public TradeScreensTest {
protected:
    bool useContentTables() const override { return true; }
    bool render() const override { return true; }

    void shoot(const char* name) {
        // A failed ASSERT returns without a value, so this helper must stay void. The check for
        // more than 10000 bytes also rejects a file that was written but holds next to nothing.
        const std::filesystem::path dir = std::filesystem::path(BRENMARCH_BINARY_DIR) / "tests" / "trade";
        std::filesystem::create_directories(dir);
        const std::string file = (dir / name).string();
        ASSERT_TRUE(driver_->screenshot(file)) << name;
        EXPECT_GT(std::filesystem::file_size(file), 10000u) << name;
    }
};

TEST_F(TradeScreenshotTest, MarketWarehouseBagRandomEventsWishingPoolAndRedEnvelopes) {
    // Without a renderer the test fails at once instead of being skipped.
    ASSERT_NE(driver_->renderer(), nullptr) << "no offscreen renderer";
    for (int id : {5, 31}) player_->buildBuilding(id);
    player_->refreshShichang(true);
    setGoods(goods::kGold, 50000);
    for (int id = 3; id <= 14; ++id) setGoods(id, 400 * id);
    setGoods(117, 12);
    setGoods(goods::kRedEnvelope, 12);
    const int piece = player_->addEquip(player_->createRandomEquip(player_->getRandomEquipId(true), 4), true);
    showCity();
    driver_->advance(1);

    tapWidget(button(5));
    driver_->advance(1);
    shoot("market.png");
    // Each city screen is removed before the next one opens, so it cannot get into the next
    // picture.
    city()->removeChildByTag(MainCityLayer::kMarketTag);

    tapWidget(button(10));
    driver_->advance(1);
    shoot("warehouse.png");
    ItemInfo* details = ItemInfo::create();
    details->initItem(true, piece);
    city()->getParent()->addChild(details, ItemInfo::kDepth, ItemInfo::kTag);
    driver_->advance(0.5);
    shoot("warehouse_details.png");
    details->close();
    city()->removeChildByTag(MainCityLayer::kWarehouseTag);

    player_->setItemCount(itemtype::kBag, 3, 120);
    player_->setItemCount(itemtype::kBag, 115, 8);
    BagLayer::show();
    driver_->advance(0.5);
    shoot("bag.png");
    onScene<BagLayer>(BagLayer::kTag)->close();

    // Event 16 is a gift (one price), event 5 a purchase of goods for gold (two prices).
    for (const auto& [event, name] : {std::pair{16, "random_one_price.png"}, std::pair{5, "random_two_prices.png"}}) {
        // Events are numbered by the content tables: 5 buys goods here, whereas in the fixture's
        // tables it buys soldiers.
        ASSERT_NE(RandomLayer::show(city()->getParent(), event), nullptr);
        driver_->advance(0.5);
        shoot(name);
        onScene<RandomLayer>(kRandomEventTag)->close();
    }

    tapWidget(button(15));
    driver_->advance(1);
    shoot("wishing_pool.png");
    city()->removeChildByTag(MainCityLayer::kWishingTag);

    HongbaoLayer::show();
    driver_->advance(0.5);
    shoot("red_envelopes.png");
}

}  // namespace
}  // namespace trade_test
