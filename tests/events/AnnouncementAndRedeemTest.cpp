// The announcement pages and their daily showing; the redeem-code pop-up's refusals.
#include "city_screens/CityScreenTest.h"
#include "engine/io/Settings.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "events/DuihuanLayer.h"
#include "events/GonggaoLayer.h"

namespace events_test {
namespace {

// "#" separates the pages and the first part of a page up to "&" is its title. The third page has
// no "&" and so no body.
constexpr const char* kThreePages = "第一页标题&第一页的正文内容#第二页标题&第二页的正文#只有标题的第三页";

// Gives the player a three-page announcement before any city is shown. Tests then open the city,
// or call GonggaoLayer::check() directly, and look for the pop-up in the running scene.
class AnnouncementTest : public city_test::CityScreenTest {
protected:
    void SetUp() override {
        CityScreenTest::SetUp();
        player_->gonggaoText = kThreePages;
    }

    // Looks only at direct children of the running scene and returns null if there is no scene or
    // no such pop-up. The pointer is borrowed: it is good only while the scene keeps the pop-up.
    GonggaoLayer* shownAnnouncement() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (scene == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : scene->getChildren()) {
            if (auto* popup = dynamic_cast<GonggaoLayer*>(child)) {
                return popup;
            }
        }
        return nullptr;
    }
    // The cast is unchecked, so the name must belong to an existing Text widget of the layout.
    static std::string text(GonggaoLayer* popup, const char* name) {
        return static_cast<engine::ui::Text*>(popup->getLayout()->getWidgetByName(name))->getString();
    }
    // Presses the page button and lets a moment pass. On the last page this closes the pop-up, so
    // a caller that still needs the pointer afterwards must retain it first.
    void next(GonggaoLayer* popup) {
        tapWidget(popup->getLayout()->getWidgetByName("Button_1"));
        driver_->advance(0.05);
    }
};

TEST_F(AnnouncementTest, TheCityShowsItOnceAndThePagesFollowTheButton) {
    showCity();
    driver_->advance(0.1);
    GonggaoLayer* popup = shownAnnouncement();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), GonggaoLayer::kDepth);
    EXPECT_EQ(text(popup, "Label_1"), "第一页标题");
    EXPECT_EQ(text(popup, "Label_2"), "第一页的正文内容");
    next(popup);
    EXPECT_EQ(text(popup, "Label_1"), "第二页标题");
    next(popup);
    // A page without "&" is all title.
    EXPECT_EQ(text(popup, "Label_1"), "只有标题的第三页");
    EXPECT_EQ(text(popup, "Label_2"), "");
    // Closing takes the pop-up out of the scene, which may drop the last reference; holding one
    // keeps the getParent() check valid. The release below balances it.
    popup->retain();
    next(popup);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
    EXPECT_EQ(shownAnnouncement(), nullptr);

    // The button shows it again at any time.
    tapWidget(city()->getChildByTag(MainCityLayer::kGonggaoTag)->getChildren().front());
    ASSERT_NE(shownAnnouncement(), nullptr);
    EXPECT_EQ(text(shownAnnouncement(), "Label_1"), "第一页标题");
}

TEST_F(AnnouncementTest, TheAutomaticShowingWaitsForTheNextDay) {
    GonggaoLayer::check();  // no scene yet: nothing, and the day is not used up
    // 0 is also the value read when nothing has been stored, so a check without a scene must not
    // write the setting.
    EXPECT_EQ(engine::Settings::instance().getInt(GonggaoLayer::kNextShowSetting), 0);
    showCity();
    driver_->advance(0.1);
    ASSERT_NE(shownAnnouncement(), nullptr);
    const int nextShow = engine::Settings::instance().getInt(GonggaoLayer::kNextShowSetting);
    // The next showing is stored as a time in seconds, later than now and at most one day (86400
    // s) ahead.
    EXPECT_GT(nextShow, static_cast<int>(kStartTime));
    EXPECT_LE(nextShow, static_cast<int>(kStartTime) + 86400);
    shownAnnouncement()->close();

    // Once per run.
    GonggaoLayer::check();
    EXPECT_EQ(shownAnnouncement(), nullptr);
    // A new run on the same day: nothing.
    player_->gonggaoShown = false;
    GonggaoLayer::check();
    EXPECT_EQ(shownAnnouncement(), nullptr);
    // The next day: shown again.
    driver_->clock().advance(nextShow - static_cast<int>(kStartTime) + 1);
    GonggaoLayer::check();
    EXPECT_NE(shownAnnouncement(), nullptr);
}

TEST_F(AnnouncementTest, AShortTextIsNoAnnouncement) {
    // Four Chinese characters of 3 bytes each plus "&" make 13 bytes. A text this short brings up
    // no pop-up, adds no button to the city and leaves the stored day alone.
    player_->gonggaoText = "标题&正文";  // 13 bytes
    showCity();
    driver_->advance(0.1);
    EXPECT_EQ(shownAnnouncement(), nullptr);
    EXPECT_EQ(city()->getChildByTag(MainCityLayer::kGonggaoTag), nullptr);
    EXPECT_EQ(engine::Settings::instance().getInt(GonggaoLayer::kNextShowSetting), 0);
}

using RedeemTest = city_test::CityScreenTest;

TEST_F(RedeemTest, CodesRedeemedOnThisDeviceAreRefusedWithoutAsking) {
    // Used codes are kept in one string joined by "#". They must match as a whole and in the same
    // case: "SPRING" is only the start of a stored code and "welcome" differs in case, so both
    // count as unused.
    engine::Settings::instance().setString("duihuanma", "WELCOME#SPRING2026");
    const struct {
        const char* code;
        bool used;
    } cases[] = {{"WELCOME", true}, {"SPRING2026", true}, {"SPRING", false}, {"welcome", false}, {"NEW", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(DuihuanLayer::isDuihuanmaUsed(c.code), c.used) << c.code;
    }

    showCity();
    driver_->advance(0.1);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    DuihuanLayer* popup = DuihuanLayer::create();
    scene->addChild(popup, 9);
    // An empty field does nothing.
    tapWidget(popup->getLayout()->getWidgetByName("Button_2"));
    EXPECT_EQ(popup->getParent(), scene);

    popup->getField()->setText("WELCOME");
    tapWidget(popup->getLayout()->getWidgetByName("Button_2"));
    // The refusal shows up as a notice in the log.
    EXPECT_TRUE(logged("[notice] L256"));
    EXPECT_EQ(popup->getParent(), scene);  // refused here: nothing sent, the pop-up stays

    // An accepted code closes the pop-up, so a reference is held to keep it valid for the
    // getParent() check.
    popup->retain();
    popup->getField()->setText("NEW");
    tapWidget(popup->getLayout()->getWidgetByName("Button_2"));
    EXPECT_EQ(popup->getParent(), nullptr);  // sent to the server, closed
    popup->release();
}

}  // namespace
}  // namespace events_test
