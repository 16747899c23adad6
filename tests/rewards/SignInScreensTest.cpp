// The two sign-in pop-ups over the city: opened by the sign-in button, one after the other, the
// days marked and the thirty-day grid laid out and scrolled to the last day signed.
#include <algorithm>
#include <filesystem>

#include "RewardsTest.h"
#include "engine/audio/NullAudio.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "rewards/DayRewardLayer.h"
#include "rewards/MonthRewardLayer.h"

namespace rewards_test {
namespace {

// Opens the pop-ups over a running city, or creates them directly where the way in does not
// matter, and reads the result from their widgets. Creating a pop-up already signs the player in
// if the day is due, so the counters and the clock have to be set before it is created. The
// helpers find an open pop-up by its tag and give null once it has closed.
class SignInScreensTest : public RewardsTest {
protected:
    // The base must run first, since it sets the time zone and the tables the city is then built
    // on.
    void SetUp() override {
        RewardsTest::SetUp();
        showCity();
        driver_->advance(0.1);
    }

    void tapSignIn() {
        engine::Node* menu = city()->getChildByTag(MainCityLayer::kQiandaoTag);
        ASSERT_NE(menu, nullptr) << "no sign-in button";
        // The button is the first child of the tagged menu node.
        tapWidget(menu->getChildren().front());
    }
    DayRewardLayer* week() const {
        return dynamic_cast<DayRewardLayer*>(city()->getChildByTag(MainCityLayer::kDayRewardTag));
    }
    MonthRewardLayer* month() const {
        return dynamic_cast<MonthRewardLayer*>(city()->getChildByTag(MonthRewardLayer::kTag));
    }
    // A missing widget counts as not shown, so the callers need no null check of their own.
    static bool shown(engine::ui::Widget* widget) { return widget != nullptr && widget->isVisible(); }
    // A signed day shows two pictures that must agree. The expectation reports a day with just one
    // of them, and the tick decides the answer.
    static bool weekMarked(DayRewardLayer* popup, int day) {
        const std::string n = std::to_string(day);
        const bool check = shown(popup->getLayout()->getWidgetByName("ImageView_gou" + n));
        EXPECT_EQ(check, shown(popup->getLayout()->getWidgetByName("ImageView_d" + n))) << "day " << day;
        return check;
    }
    // The same check for the month, except that the widget names repeat in each day's item, so the
    // search starts from the item and not from the layout.
    static bool monthMarked(MonthRewardLayer* popup, int day) {
        engine::ui::Widget* item = popup->getDayItem(day);
        const bool check = shown(item->findWidgetByName("ImageView_8"));
        EXPECT_EQ(check, shown(item->findWidgetByName("ImageView_7"))) << "day " << day;
        return check;
    }
    // Looks through the calls recorded since the audio was last cleared.
    bool played(const std::string& effect) const {
        const auto calls = driver_->audioCalls();
        return std::count(calls.begin(), calls.end(), "playEffect " + effect) > 0;
    }
};

TEST_F(SignInScreensTest, TheSignInButtonPaysTheWeekThenClosingItOpensTheMonth) {
    player_->setMacros(counter::kSignInDay, 2);
    player_->setMacros(counter::kNextSignIn, now() - 60);
    // Read before the tap, because the pop-up pays as it opens.
    const int gems = stock(goods::kGems);
    tapSignIn();
    DayRewardLayer* popup = week();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), MainCityLayer::kPanelDepth);
    EXPECT_EQ(stock(goods::kGems), gems + 30);  // day 3
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(weekMarked(popup, day), day <= 3) << "day " << day;
    }
    // The day just paid lands like a stamp.
    engine::ui::Widget* stamp = popup->getLayout()->getWidgetByName("ImageView_gou3");
    // The tick starts at four times its size and has shrunk to normal 0.3 seconds later.
    EXPECT_FLOAT_EQ(stamp->getScale(), 4);
    driver_->advance(0.3);
    EXPECT_FLOAT_EQ(stamp->getScale(), 1);
    // The button has gone until the next day.
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kQiandaoTag), nullptr);

    // This one tap closes the week and opens the month, which pays day 1 at once: two return
    // scrolls.
    tapWidget(popup->getLayout()->getWidgetByName("Button_1"));
    EXPECT_EQ(week(), nullptr);
    EXPECT_TRUE(played("ms/anniubukeyong.mp3"));
    MonthRewardLayer* tally = month();
    ASSERT_NE(tally, nullptr);
    EXPECT_EQ(tally->getLocalZOrder(), MonthRewardLayer::kDepth);
    EXPECT_EQ(tally->getSignIn().day, 1);
    EXPECT_EQ(stock(goods::kReturnScroll), 2);
    EXPECT_TRUE(monthMarked(tally, 1));
    EXPECT_FALSE(monthMarked(tally, 2));

    // Both pop-ups close with the same sound, so the week's must be forgotten or it would satisfy
    // the check for the month's.
    driver_->audio().clear();
    tapWidget(tally->getLayout()->getWidgetByName("Button_15"));
    EXPECT_EQ(month(), nullptr);
    EXPECT_TRUE(played("ms/anniubukeyong.mp3"));
}

TEST_F(SignInScreensTest, ClosingTheWeekOpensTheMonthOnlyWhenItIsDue) {
    // A due time one minute ahead keeps the month from opening when the week closes.
    player_->setMacros(counter::kNextMonthlySignIn, now() + 60);
    tapSignIn();
    ASSERT_NE(week(), nullptr);
    tapWidget(week()->getLayout()->getWidgetByName("Button_1"));
    EXPECT_EQ(week(), nullptr);
    EXPECT_EQ(month(), nullptr);

    // Without a city on the running scene there is nowhere to open it.
    player_->setMacros(counter::kNextMonthlySignIn, 0);
    // With the due time at 0 the month is due, so the absent city is the one thing that holds it
    // back. The day counter staying at 0 shows that nothing was paid either.
    engine::Director::getInstance()->getRunningScene()->removeChildByTag(MainCityLayer::kTag);
    MonthRewardLayer::check();
    EXPECT_EQ(player_->getMacrosCount(counter::kMonthlySignInDay), 0);
}

TEST_F(SignInScreensTest, WithoutTrustedTimeThePopupsShowTheirRewardsAndNoMark) {
    player_->setMacros(counter::kSignInDay, 4);
    player_->setMacros(counter::kMonthlySignInDay, 4);
    NetTime::getIns()->valid = false;
    // The device clock jumps while its time is marked invalid, and the game clock then reads 0,
    // which stands for an unknown time.
    driver_->clock().setDeviceSeconds(kStartTime + 2 * kDay);
    ASSERT_EQ(now(), 0);
    DayRewardLayer* popup = DayRewardLayer::create();
    MonthRewardLayer* tally = MonthRewardLayer::create();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(tally, nullptr);
    for (int day = 1; day <= 7; ++day) {
        // The counters say four days are signed, yet no day is marked: without a known time the
        // sign-in gives day 0, and the marks follow that.
        EXPECT_FALSE(weekMarked(popup, day)) << "day " << day;
        EXPECT_TRUE(shown(popup->getLayout()->getWidgetByName("ImageView_gem" + std::to_string(day))));
    }
    for (int day = 1; day <= 30; ++day) {
        EXPECT_FALSE(monthMarked(tally, day)) << "day " << day;
    }
    EXPECT_EQ(player_->getMacrosCount(counter::kSignInDay), 4);
    EXPECT_EQ(player_->getMacrosCount(counter::kMonthlySignInDay), 4);
}

TEST_F(SignInScreensTest, TheThirtyDaysAreLaidOutFourARowWithTheirIconsAndLabels) {
    struct Case {
        int day;
        float x, y;
        const char* label;
        const char* icon;
        float scale;
        bool heroFrame;
    };
    // Items are 160 apart, starting from x 5 and y 1120, with y falling row by row. Day 30 has
    // index 29, which is row 7 and column 1 counted from 0: x = 5 + 160 = 165 and y = 1120 - 7 *
    // 160 = 0.
    const Case cases[] = {
        {1, 5, 1120, "回城券2", "data/icon/15.png", 0.8f, false},
        {3, 325, 1120, "钻石30", "data/icon/zuanshi/9.png", 0.75f, false},
        {4, 485, 1120, "精英英雄", "data/npc_tou/4.png", 0.8f, true},
        {5, 5, 960, "生命之泉1", "data/icon/106.png", 0.8f, false},
        {30, 165, 0, "传说英雄", "data/npc_tou/30.png", 0.8f, true},
    };
    player_->setMacros(counter::kNextMonthlySignIn, now() + 60);  // not due: nothing is paid
    MonthRewardLayer* tally = MonthRewardLayer::create();
    ASSERT_NE(tally, nullptr);
    EXPECT_FALSE(tally->getSignIn().paid);
    for (const Case& c : cases) {
        engine::ui::Widget* item = tally->getDayItem(c.day);
        ASSERT_NE(item, nullptr) << c.day;
        EXPECT_EQ(item->getPosition(), engine::Vec2(c.x, c.y)) << c.day;
        // The positions are relative to the scrolled container, so the items must be its direct
        // children.
        EXPECT_EQ(item->getParent(), tally->getScroller()->getInnerContainer()) << c.day;
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(item->findWidgetByName("Label_5"))->getString(), c.label);
        EXPECT_EQ(dynamic_cast<engine::ui::Text*>(item->findWidgetByName("Label_6"))->getString(),
                  "L451 " + std::to_string(c.day));
        auto* icon = dynamic_cast<engine::ui::ImageView*>(item->findWidgetByName("ImageView_4"));
        EXPECT_EQ(icon->getPicture().name, c.icon) << c.day;
        EXPECT_FLOAT_EQ(icon->getScale(), c.scale) << c.day;
        // The frame belongs to the days that pay a hero, here 4 and 30.
        EXPECT_EQ(shown(item->findWidgetByName("ImageView_3")), c.heroFrame) << c.day;
    }
}

TEST_F(SignInScreensTest, TheMonthScrollsToTheRowOfTheLastDaySigned) {
    struct Case {
        int signedDays;
        float percent;  // 0 the top, 100 the bottom
    };
    // Four days make a row, so days 1 to 12 fill the first three rows and the view stays at the
    // top. Day 13 opens the fourth row and moves it halfway, and day 17 opens the fifth and moves
    // it to the bottom, where it stays.
    const Case cases[] = {{0, 0}, {12, 0}, {13, 50}, {16, 50}, {17, 100}, {29, 100}};
    for (const Case& c : cases) {
        player_->setMacros(counter::kMonthlySignInDay, c.signedDays);
        // Not yet due, so creating the pop-up shows the stored day instead of signing the next
        // one.
        player_->setMacros(counter::kNextMonthlySignIn, now() + 60);
        MonthRewardLayer* tally = MonthRewardLayer::create();
        city()->addChild(tally, MonthRewardLayer::kDepth, MonthRewardLayer::kTag);
        engine::ui::ScrollView* scroller = tally->getScroller();
        const float range = scroller->getInnerContainerSize().height - scroller->getContentSize().height;
        // Without room to scroll, the expected offsets would all be 0 and the cases could not be
        // told apart.
        ASSERT_GT(range, 0);
        // The offset runs from -range at the top to 0 at the bottom. At 50 percent it is -range *
        // 0.5.
        EXPECT_FLOAT_EQ(scroller->getInnerOffset().y, -range * (1 - c.percent / 100)) << c.signedDays;
        for (int day = 1; day <= 30; ++day) {
            EXPECT_EQ(monthMarked(tally, day), day <= c.signedDays) << c.signedDays << " day " << day;
        }
        // Removed before the next round, so two pop-ups never share the tag.
        tally->removeFromParent();
    }
}

}  // namespace
}  // namespace rewards_test
