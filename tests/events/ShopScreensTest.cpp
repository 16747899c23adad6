// The shop page, its two lists and what buying an offer does.
#include <filesystem>

#include "city_screens/CityScreenTest.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "events/EventScreens.h"
#include "events/Shangcheng.h"
#include "events/Shangchenglist.h"
#include "events/ShangchengMaplist.h"
#include "events/ShopItem.h"
#include "events/ShopMapItem.h"
#include "events/ShopOffers.h"
#include "save/SaveIds.h"
#include "ui/PageHooks.h"
#include "ui/Tip2Layer.h"
#include "ui/Tip3Layer.h"

namespace events_test {
namespace {

// Opens the shop from the city, picks offers from its goods and map lists and checks what a
// purchase changes. Each test starts with 10000 gems, so a price shows as the difference from that
// sum. Purchases go either through an offer's pop-up, which is a child of the running scene, or
// straight through a list cell's buy(). The helpers return nullptr when a step finds nothing, and
// the tests assert on that before going on.
class ShopScreensTest : public city_test::CityScreenTest {
protected:
    void SetUp() override {
        CityScreenTest::SetUp();
        installEventScreens();
        player_->setItemCount(itemtype::kGoods, goods::kGems, 10000);
        showCity();
        driver_->advance(0.1);
    }
    void TearDown() override {
        page_hooks::reset();
        CityScreenTest::TearDown();
    }

    // Taps city button 11 and returns the shop found among the city's direct children, or nullptr
    // when the tap opened none.
    Shangcheng* openShop() {
        tapWidget(button(11));
        for (engine::Node* child : city()->getChildren()) {
            if (auto* shop = dynamic_cast<Shangcheng*>(child)) {
                return shop;
            }
        }
        return nullptr;
    }
    // The shop opened and the goods offer's pop-up shown; nullptr when either is missing.
    Tip2Layer* openOffer(int id, Shangcheng*& shop) {
        // The shop goes out through the reference parameter, so the caller can still look at its
        // lists after the pop-up has closed.
        shop = openShop();
        if (shop == nullptr) return nullptr;
        // Frames have to run between opening the shop and asking its list for a cell.
        driver_->advance(0.1);
        auto* cell = dynamic_cast<ShopItem*>(shop->getGoodsList()->widgetForId(id));
        if (cell == nullptr) return nullptr;
        cell->touched();
        return onScene<Tip2Layer>();
    }
    template <typename T>
    T* onScene() {
        // Looks at direct children of the running scene only and returns the first match, so an
        // older pop-up of the same type hides a newer one.
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            if (auto* found = dynamic_cast<T*>(child)) {
                return found;
            }
        }
        return nullptr;
    }
    int gems() const { return player_->getItemCount(itemtype::kGoods, goods::kGems); }
};

TEST_F(ShopScreensTest, OnlyTheNextOfflineCapOfferIsListed) {
    struct Case {
        int cap;
        std::vector<int> offers;
    };
    // At most one cap offer is listed at a time: cap 1 lists 10, cap 2 lists 11 and cap 12 lists
    // 14. At 24 hours there is no further step, and the list goes from 9 straight to 26.
    const Case cases[] = {
        {1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 26}},
        {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 26}},
        {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 26}},
        {24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 26}},
    };
    for (const Case& c : cases) {
        player_->setMacros(counter::kOfflineCapHours, c.cap);
        EXPECT_EQ(shop::goodsOfferIds(), c.offers) << "cap " << c.cap;
    }
    // The map offers come from a list of their own and appear in none of the goods lists above.
    EXPECT_EQ(shop::mapOfferIds(), (std::vector<int>{15, 16}));
}

TEST_F(ShopScreensTest, BuyingAnOfflineCapOfferListsTheNextOneAndClosesTheOffer) {
    // Offer 10 is listed only while the cap stands at 1, so the cap is set before the shop opens.
    player_->setMacros(counter::kOfflineCapHours, 1);
    Shangcheng* shop = nullptr;
    Tip2Layer* offer = openOffer(10, shop);
    ASSERT_NE(offer, nullptr);
    auto* buy = dynamic_cast<engine::ui::Button*>(offer->getLayout()->getWidgetByName("Button_2"));
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->getTitleText(), "") << "the buy picture carries its word; a title would be drawn over it";
    tapWidget(buy);
    // The cap goes from 1 to 2 hours for 50 gems, and the tip is text 147 followed by the new cap.
    EXPECT_EQ(player_->getMacrosCount(counter::kOfflineCapHours), 2);
    EXPECT_EQ(gems(), 10000 - 50);
    EXPECT_TRUE(logged("[tip] L147 2"));
    // The pop-up is looked for only after further frames, once its closing has taken effect.
    driver_->advance(0.1);
    EXPECT_EQ(onScene<Tip2Layer>(), nullptr);
    // Read from the shop that stayed open: the purchase itself must have swapped offer 10 for 11,
    // without reopening the page.
    const std::vector<int>& ids = shop->getGoodsList()->getIds();
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 10), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 11), 1);
}

// The return-scroll offer as a person sees it, with the shipped texts and art, written into the
// build tree (tests/events/shop_offer.png).
class ShopScreenshotTest : public ShopScreensTest {
protected:
    // Switches this fixture from the "L" texts to the shipped tables, and the next override turns
    // on the renderer that the picture needs.
    bool useContentTables() const override { return true; }
    bool render() const override { return true; }
};

TEST_F(ShopScreenshotTest, TheReturnScrollOffer) {
    ASSERT_NE(driver_->renderer(), nullptr) << "no offscreen renderer";
    Shangcheng* shop = nullptr;
    ASSERT_NE(openOffer(5, shop), nullptr);
    // Half a second of frames passes before the picture is taken, so the pop-up has been drawn.
    driver_->advance(0.5);
    const std::filesystem::path dir = std::filesystem::path(BRENMARCH_BINARY_DIR) / "tests" / "events";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(driver_->screenshot((dir / "shop_offer.png").string()));
}

TEST_F(ShopScreensTest, GoodsOffersAddOneOrTenAndRefuseWithoutGems) {
    Shangcheng* shop = openShop();
    ASSERT_NE(shop, nullptr);
    driver_->advance(0.1);
    // Buys straight from the cell, without the pop-up. A failed ASSERT in here leaves only the
    // lambda, and the test goes on with its next line.
    auto buy = [&](int offer) {
        auto* cell = dynamic_cast<ShopItem*>(shop->getGoodsList()->widgetForId(offer));
        ASSERT_NE(cell, nullptr) << offer;
        cell->buy(nullptr);
    };
    buy(1);  // goods 117 comes in tens
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kEnhanceMaterial), 10);
    buy(5);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kReturnScroll), 1);
    // Offer 6 pays out as goods 3, so that count is noted first; goods 108 must stay at 0 as proof
    // that the bundle itself was not stored.
    const int wood = player_->getItemCount(itemtype::kGoods, 3);
    buy(6);  // a bundle is opened, never stored
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, 3), wood + 5000);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, 108), 0);
    // The three purchases cost 70 gems together, which leaves 9930.
    EXPECT_EQ(gems(), 10000 - 10 - 10 - 50);

    // Five gems are too few for offer 2. The refusal must be complete: no goods handed over and no
    // gems taken.
    player_->setItemCount(itemtype::kGoods, goods::kGems, 5);
    buy(2);
    EXPECT_EQ(player_->getItemCount(itemtype::kGoods, goods::kSkillBook), 0);
    EXPECT_EQ(gems(), 5);
}

TEST_F(ShopScreensTest, AMapOfferIsBoughtOnceAndShowsItsOwnedMark) {
    Shangcheng* shop = openShop();
    ASSERT_NE(shop, nullptr);
    // Button_1 switches to the map list; the goods list still exists but is hidden.
    tapWidget(shop->getLayout()->getWidgetByName("Button_1"));
    driver_->advance(0.1);
    ASSERT_NE(shop->getMapList(), nullptr);
    EXPECT_TRUE(shop->getMapList()->isVisible());
    EXPECT_FALSE(shop->getGoodsList()->isVisible());
    EXPECT_TRUE(shop->getLayout()->getWidgetByName("Label_14")->isVisible());

    // Offer 15 is the one that opens map 20, for 500 gems.
    auto* cell = dynamic_cast<ShopMapItem*>(shop->getMapList()->widgetForId(15));
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->getLayout()->getWidgetByName("ImageView_select")->isVisible());
    cell->touched();
    Tip3Layer* offer = onScene<Tip3Layer>();
    ASSERT_NE(offer, nullptr);
    tapWidget(offer->getLayout()->getWidgetByName("Button_2"));
    EXPECT_TRUE(player_->isMapOpen(20));
    EXPECT_EQ(gems(), 10000 - 500);
    // The same cell object is read before and after the purchase, so its owned mark has to change
    // in place.
    EXPECT_TRUE(cell->getLayout()->getWidgetByName("ImageView_select")->isVisible());
    // The offer stays open without its buy button: a second tap charges nothing.
    EXPECT_FALSE(offer->getLayout()->getWidgetByName("Button_2")->isVisible());
    tapWidget(offer->getLayout()->getWidgetByName("Button_2"));
    EXPECT_EQ(gems(), 10000 - 500);
    // Closed first, because onScene() would otherwise return this pop-up again instead of the new
    // one.
    offer->close();

    // Opened again for an open map: no buy button.
    cell->touched();
    Tip3Layer* again = onScene<Tip3Layer>();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->getLayout()->getWidgetByName("Button_2")->isTouchEnabled());
    EXPECT_FALSE(again->getLayout()->getWidgetByName("Button_2")->isVisible());
}

}  // namespace
}  // namespace events_test
