// Stock checks and their messages, the cost line, badges, widget lookup, animations, the click
// sound, and the title bar with its refreshes.
#include <string>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "save/SaveIds.h"
#include "ui/Animations.h"
#include "ui/Badges.h"
#include "ui/CostLine.h"
#include "ui/GameSound.h"
#include "ui/LayoutLoader.h"
#include "ui/Notices.h"
#include "ui/StockCheck.h"
#include "ui/TitleLayer.h"
#include "ui/UiTags.h"
#include "ui/WidgetLookup.h"
#include "UiTestSupport.h"

namespace {

using ui_test::addFrame;
using ui_test::UiTest;

// Checks the helpers that screens share: stock checks, cost lines, badges, widget lookup,
// animations, sounds and the title bar. A typical test sets stocks through data(), calls a helper,
// and reads the result from the node tree, the driver's log or its audio calls. Shortage messages
// are read through notices(), which filters that log. Pages the helpers open or refresh are
// reached through page_hooks, so a test that needs a gem page installs a counting one first, and
// one test leaves it out on purpose.
constexpr int kWood = 3;
constexpr int kStone = 4;

class HelpersTest : public UiTest {
protected:
    // Counts the gem pages opened; each is a plain node on its own pushed scene.
    void installGemPage() {
        // The first hook makes the page and the second refreshes it. Both lambdas hold a pointer
        // to this fixture, so they may only be called while the test is running.
        page_hooks::setGemPage(
            [this] {
                ++gemPagesOpened;
                return engine::Node::create();
            },
            [this](engine::Node*) { ++gemPagesRefreshed; });
    }

    // Returns the notices in the order they were logged. The log is not cleared here, so a later
    // call also returns the earlier ones; tests compare the running total, not only the newest
    // message.
    std::vector<std::string> notices() const {
        std::vector<std::string> found;
        for (const std::string& line : driver_->logLines()) {
            // rfind with position 0 matches only at the start of the line. The prefix is 9
            // characters long, so "[notice] L163 木材 15" yields "L163 木材 15".
            if (line.rfind("[notice] ", 0) == 0) found.push_back(line.substr(9));
        }
        return found;
    }

    int gemPagesOpened = 0;
    int gemPagesRefreshed = 0;
};

TEST_F(HelpersTest, StockCheckPassesWhenEnoughIsHeld) {
    data()->setItemCount(itemtype::kGoods, kWood, 30);
    // Holding exactly the needed amount is enough.
    EXPECT_TRUE(itemCountCheck(kWood, 30));
    EXPECT_TRUE(itemCountCheck(1, kWood, 30));
    // The three-argument form reports a shortage by its result alone, which is why the notices are
    // still empty on the next line.
    EXPECT_FALSE(itemCountCheck(1, kWood, 31));
    EXPECT_TRUE(notices().empty());

    EXPECT_FALSE(itemCountCheck(kWood, 45));
    // The message gives the missing amount, 45 - 30 = 15, not the needed one.
    EXPECT_EQ(notices(), std::vector<std::string>{"L163 木材 15"});
}

TEST_F(HelpersTest, EveryFifthGemShortageOpensTheGemPage) {
    installGemPage();
    data()->setItemCount(itemtype::kGoods, goods::kGems, 3);
    std::vector<int> openedAt;
    for (int shortage = 0; shortage < 11; ++shortage) {
        // Comparing the counter around the call records which shortages opened a page; the total
        // alone would not show the spacing.
        const int before = gemPagesOpened;
        EXPECT_FALSE(itemCountCheck(goods::kGems, 10));
        if (gemPagesOpened > before) openedAt.push_back(shortage);
    }
    // The first shortage opens the page at once, then every fifth after it. The message still
    // appears all 11 times, each missing 10 - 3 = 7 gems.
    EXPECT_EQ(openedAt, (std::vector<int>{0, 5, 10}));
    EXPECT_EQ(data()->getMacrosCount(counter::kLackedGems), 11);
    EXPECT_EQ(notices().size(), 11u);
    EXPECT_EQ(notices().front(), "L163 钻石 7");
}

TEST_F(HelpersTest, GemShortageMessageGoesOnThePushedGemPageScene) {
    installGemPage();
    data()->setItemCount(itemtype::kGoods, goods::kGems, 3);
    EXPECT_FALSE(itemCountCheck(goods::kGems, 10));
    engine::Director* director = engine::Director::getInstance();
    EXPECT_EQ(director->getSceneStackSize(), 2u);
    // No frame has been stepped since the push, so the new scene is still the director's next one.
    // The message has to go there; on the old scene it would be covered by the page.
    engine::Scene* pushed = director->getNextScene();
    ASSERT_NE(pushed, nullptr);
    EXPECT_NE(pushed->getChildByTag(kGemPageTag), nullptr);
    EXPECT_EQ(pushed->getChildrenCount(), 2u);  // the page and the toast
}

TEST_F(HelpersTest, GemShortageWithoutAGemPageStillShowsTheMessage) {
    data()->setItemCount(itemtype::kGoods, goods::kGems, 3);
    // The expected error is announced before the call that logs it. The failed opening must
    // neither push a scene nor swallow the message.
    strictLog_.expectError("gem page (GemLayer) is not installed");
    EXPECT_FALSE(itemCountCheck(goods::kGems, 10));
    EXPECT_EQ(notices().size(), 1u);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 1u);
}

TEST_F(HelpersTest, CheckingSeveralCostsReportsAllShortagesInOneMessage) {
    data()->setItemCount(itemtype::kGoods, goods::kGold, 500);
    data()->setItemCount(itemtype::kGoods, kWood, 5);
    data()->setItemCount(itemtype::kGoods, kStone, 0);
    // Id 0 marks an unused slot: its need of 99 is ignored. Gold is covered with 500 against 400,
    // leaving wood short by 20 - 5 = 15 and stone by 3 - 0 = 3.
    const int items[] = {goods::kGold, kWood, 0, kStone};
    const int needs[] = {400, 20, 99, 3};
    EXPECT_FALSE(itemCountCheckMore(items, needs, 4));
    EXPECT_EQ(notices(), std::vector<std::string>{"L164 木材 15，L164 石料 3"});

    data()->setItemCount(itemtype::kGoods, kWood, 20);
    data()->setItemCount(itemtype::kGoods, kStone, 3);
    EXPECT_TRUE(itemCountCheckMore(items, needs, 4));
    // Still the one notice from the failed check above, so the passing check added none.
    EXPECT_EQ(notices().size(), 1u);
}

TEST_F(HelpersTest, CostLineColoursEachCostByTheStockAndChainsTheLabels) {
    data()->setItemCount(itemtype::kGoods, goods::kGold, 100);
    data()->setItemCount(itemtype::kGoods, kWood, 4);
    const int items[] = {goods::kGold, kWood, 0, kStone};
    const int counts[] = {100, 5, 7, 0};
    engine::Node* line = getColorLabel(items, counts, 4, false, false);
    // Only two of four entries make a label: the third has id 0 and the fourth a count of 0.
    ASSERT_EQ(line->getChildrenCount(), 2u);
    auto* gold = dynamic_cast<engine::Label*>(line->getChildren()[0]);
    auto* wood = dynamic_cast<engine::Label*>(line->getChildren()[1]);
    EXPECT_EQ(gold->getString(), "金币*100 ");
    // Green because the 100 held cover the 100 needed; wood turns grey with 4 held against 5.
    EXPECT_EQ(gold->getColor(), engine::Color3B(0, 255, 0));
    EXPECT_EQ(wood->getColor(), engine::Color3B(166, 166, 166));
    EXPECT_FLOAT_EQ(gold->getSystemFontSize(), 20);
    // Each label starts where the one before it ends, so the line depends on the measured width of
    // the text.
    EXPECT_FLOAT_EQ(wood->getPositionX(), gold->getContentSize().width);

    // With both flags set the line uses the smaller font, ends with an extra label, and runs
    // leftwards: labels are anchored at their right edge, so the second sits at minus the first
    // one's width.
    engine::Node* small = getColorLabel(items, counts, 4, true, true);
    ASSERT_EQ(small->getChildrenCount(), 3u);
    auto* last = dynamic_cast<engine::Label*>(small->getChildren()[2]);
    EXPECT_EQ(last->getString(), "L290");
    auto* first = dynamic_cast<engine::Label*>(small->getChildren()[0]);
    auto* second = dynamic_cast<engine::Label*>(small->getChildren()[1]);
    EXPECT_FLOAT_EQ(first->getSystemFontSize(), 14);
    EXPECT_FLOAT_EQ(first->getAnchorPoint().x, 1);
    EXPECT_FLOAT_EQ(second->getPositionX(), -first->getContentSize().width);
}

TEST_F(HelpersTest, BadgesAreAddedOnceAndRemovedWhenOff) {
    for (int i = 1; i <= 16; ++i) addFrame("texiao/UI-11/" + std::to_string(i) + ".png", 40, 40);
    for (int i = 1; i <= 6; ++i) addFrame("texiao/UI-8/" + std::to_string(i) + ".png", 40, 40);
    engine::Node* button = show(engine::Node::create());
    button->setContentSize({200, 100});

    refreshNotice(button, true, false);
    refreshNotice(button, true, false);
    showAlert(button, true);
    showAlert(button, true);
    // One child for each kind of badge although both were switched on twice.
    EXPECT_EQ(button->getChildrenCount(), 2u);
    EXPECT_EQ(button->getChildByTag(kNewsBadgeTag)->getPosition(), engine::Vec2(70, 20));
    // A single running action shows that the repeated call did not start the animation again on
    // the same badge.
    EXPECT_EQ(button->getChildByTag(kNewsBadgeTag)->getNumberOfRunningActions(), 1u);
    refreshNotice(button, false, false);
    showAlert(button, false);
    EXPECT_EQ(button->getChildrenCount(), 0u);

    refreshNotice(button, true, true);
    EXPECT_EQ(button->getChildByTag(kNewsBadgeTag)->getPosition(), engine::Vec2(90, 50));
    // The building badge uses the same tag, so the old one has to go first; otherwise the lookup
    // below could find it instead.
    refreshNotice(button, false, true);
    refreshBuildingNotice(button, true, 8);
    EXPECT_EQ(button->getChildByTag(kNewsBadgeTag)->getPosition(), engine::Vec2(100 - 65, 50));
}

TEST_F(HelpersTest, WidgetLookupSearchesTheLayoutsHeldByChildren) {
    engine::Node* screen = engine::Node::create();
    // A child without a layout comes first, so the search has to pass over it and go on to the
    // next child.
    screen->addChild(engine::Node::create());
    screen->addChild(loadLayout("data/qelvo_title.ExportJson"));
    EXPECT_NE(seekWidgetByName(screen, "Label_8"), nullptr);
    EXPECT_EQ(seekWidgetByName(screen, "Label_404"), nullptr);
    EXPECT_EQ(seekWidgetByName(nullptr, "Label_8"), nullptr);

    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    setNodesVisible({a, b}, false);
    EXPECT_FALSE(a->isVisible());
    EXPECT_FALSE(b->isVisible());
}

TEST_F(HelpersTest, AnimationsCountDownOrUpAndCanEndOnTheFirstFrame) {
    for (int i = 1; i <= 6; ++i) addFrame("texiao/UI-8/" + std::to_string(i) + ".png", 40, 40);
    engine::Animate* up = getAnimateWithPlist("texiao/UI-8/%d.png", 1, 6, 1.2f, true);
    ASSERT_NE(up, nullptr);
    const auto& frames = up->getAnimation()->getFrames();
    // Six pictures plus the first one again at the end. The delay is still 1.2 / 6 = 0.2 s, so the
    // added frame makes the animation longer than the given time.
    ASSERT_EQ(frames.size(), 7u);
    EXPECT_EQ(frames.front(), frames.back());
    EXPECT_FLOAT_EQ(up->getAnimation()->getDelayPerUnit(), 0.2f);

    // A start above the end counts down, so the first frame here is picture 6, which is frames[5]
    // of the upward run.
    engine::Animate* down = getAnimateWithPlist("texiao/UI-8/%d.png", 6, 1, 1.2f, false);
    ASSERT_EQ(down->getAnimation()->getFrames().size(), 6u);
    EXPECT_EQ(down->getAnimation()->getFrames().front(), frames[5]);

    // Cleared so that the log line about picture 7 can only come from the next call. Pictures 5
    // and 6 exist, 7 and 8 do not, and the animation is built from the two found.
    driver().clearLog();
    engine::Animate* gaps = getAnimateWithPlist("texiao/UI-8/%d.png", 5, 8, 1.0f, false);
    EXPECT_EQ(gaps->getAnimation()->getFrames().size(), 2u);
    EXPECT_TRUE(driver().logContains("texiao/UI-8/7.png"));
}

TEST_F(HelpersTest, ClickSoundFollowsTheSoundSetting) {
    playGameSound();
    data()->setSoundTag(false);
    playGameSound();
    playSoundEffect("ms/goumai.mp3");
    data()->setSoundTag(true);
    playSoundEffect("ms/goumai.mp3");
    // Four of the five sound requests are named here by their outcome: the click before switching
    // off and the effect after switching on play, the two made in between leave no trace.
    EXPECT_EQ(driver().audioCalls(), (std::vector<std::string>{"playEffect ms/anniu.mp3", "playEffect ms/goumai.mp3"}));
}

TEST_F(HelpersTest, TitleBarShowsTheStocksAndRefreshesOnRequest) {
    data()->setItemCount(itemtype::kGoods, goods::kGold, 1200);
    data()->setItemCount(itemtype::kGoods, goods::kGems, 35);
    TitleLayer* title = TitleLayer::create();
    scene()->addChild(title, 100, kTitleLayerTag);
    driver().step();
    auto text = [&](const char* name) {
        return dynamic_cast<engine::ui::Text*>(seekWidgetByName(title, name))->getString();
    };
    EXPECT_EQ(text("Label_8"), "1200");
    EXPECT_EQ(text("Label_7"), "35");
    // The bar's top edge meets the top of the 1334 high screen.
    EXPECT_FLOAT_EQ(title->getPositionY() + title->getLayout()->getRootWidget()->getContentSize().height, 1334);

    data()->setItemCount(itemtype::kGoods, goods::kGems, 40);
    // Changing the stock does not touch the labels by itself. refreshTitle is handed no title bar,
    // so it has to reach the one in the scene.
    refreshTitle(false);
    EXPECT_EQ(text("Label_7"), "40");
}

TEST_F(HelpersTest, MapToolbarIsRefreshedOnlyAwayFromTheCity) {
    int mapRefreshes = 0;
    page_hooks::setMapToolbarRefresh([&] { ++mapRefreshes; });
    // True stands for the city here: only the call with false reaches the map hook. After the
    // scene is tagged kMainSceneTag, refreshAllNoticeLayer leaves the map alone too.
    refreshTitle(true);
    refreshTitle(false);
    EXPECT_EQ(mapRefreshes, 1);
    scene()->setTag(kMainSceneTag);
    refreshAllNoticeLayer();
    EXPECT_EQ(mapRefreshes, 1);
}

TEST_F(HelpersTest, TitleButtonsOpenTheGemPageAndItsRefreshReachesIt) {
    installGemPage();
    TitleLayer* title = TitleLayer::create();
    scene()->addChild(title, 100, kTitleLayerTag);
    driver().step();
    tapWidget(seekWidgetByName(title, "Button_addgem"));
    EXPECT_EQ(gemPagesOpened, 1);
    // Lets the pushed scene become the running one before the refresh looks for the gem page.
    driver().step();
    refreshDiamondLayer();
    EXPECT_EQ(gemPagesRefreshed, 1);

    title->hideButton();
    EXPECT_FALSE(seekWidgetByName(title, "Button_addgold")->isVisible());
    EXPECT_FALSE(seekWidgetByName(title, "Button_addgem")->isTouchEnabled());
    title->disableMenu();
    EXPECT_FALSE(seekWidgetByName(title, "Button_addgem")->isVisible());
}

}  // namespace
