// Pages and pop-ups: the open-panel count, the back button and previous page, who gets touches.
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/ui/WidgetLayer.h"
#include "ui/BLayer.h"
#include "ui/BNoticeLayer.h"
#include "ui/GameSound.h"
#include "ui/LayerBg.h"
#include "ui/Tip2Layer.h"
#include "ui/WidgetLookup.h"
#include "UiTestSupport.h"

namespace {

using ui_test::TouchCounter;
using ui_test::UiTest;

// A page or pop-up that records which of its buttons were touched.
template <typename Frame>
class Recording : public Frame {
public:
    // The two binds run even when the layout did not load, and the missing-layout test relies on
    // that path. The frame is handed to the autorelease pool, so a test has to add it to the scene
    // through show before using it further.
    static Recording* create(const char* layout) {
        auto* frame = new Recording();
        frame->init();
        frame->initWithUI(layout);
        frame->bindTouch("Button_1");
        frame->bindTouch("Button_2");
        frame->autorelease();
        return frame;
    }
    void touchTarget(engine::ui::Widget* sender) override { touched.push_back(sender->getName()); }
    // Names are kept in the order of the touches. Comparing the whole vector therefore catches a
    // wrong button as well as a touch delivered twice.
    std::vector<std::string> touched;
};
using RecordingPage = Recording<BLayer>;
using RecordingPopup = Recording<BNoticeLayer>;

// Four kinds of panel are opened, then closed along four different paths: close on a pop-up and on
// a tip, removeSelf, and touchNo. The count must go from 4 to 2 to 0, so a path that forgets to
// count down shows up here. The frame step before each check gives the closing time to finish.
TEST_F(UiTest, EveryPageAndPopupCountsItselfOpenWhileItLives) {
    EXPECT_EQ(data()->openLayerCount, 0);
    LayerBg* page = show(LayerBg::create());
    BLayer* layoutPage = show(RecordingPage::create("data/qelvo_tip.ExportJson"));
    BNoticeLayer* popup = show(RecordingPopup::create("data/qelvo_tip.ExportJson"));
    Tip2Layer* tip2 = show(Tip2Layer::create(false, 3, "t", "x", {}));
    EXPECT_EQ(data()->openLayerCount, 4);

    popup->close();
    tip2->close();
    driver().step();
    EXPECT_EQ(data()->openLayerCount, 2);
    page->removeSelf();
    layoutPage->touchNo();
    driver().step();
    EXPECT_EQ(data()->openLayerCount, 0);
}

TEST_F(UiTest, TitlesShowOnlyTheTextsGivenWithTheirStrips) {
    LayerBg* page = show(LayerBg::create());
    EXPECT_FALSE(page->getMainTitle()->isVisible());
    page->setTitle("英雄", nullptr, "左");
    EXPECT_TRUE(page->getMainTitle()->isVisible());
    EXPECT_EQ(page->getMainTitle()->getString(), "英雄");
    // A null text leaves its label hidden, while the texts that were given turn theirs visible.
    EXPECT_FALSE(page->getRightTitle()->isVisible());
    EXPECT_TRUE(page->getLeftTitle()->isVisible());
    const float y = page->getMainTitle()->getPositionY();
    // The main title sits 105 below the top of a 1334 high page, at 1229. setTitlePosition then
    // raises it by 40, to 1269.
    EXPECT_FLOAT_EQ(y, 1334 - 105);
    page->setTitlePosition();
    EXPECT_FLOAT_EQ(page->getMainTitle()->getPositionY(), y + 40);
}

TEST_F(UiTest, ALongLeftSubtitleStartsAfterTheMainTitle) {
    LayerBg* page = show(LayerBg::create());
    // The left subtitle's position is taken as its right edge, so its start is the position minus
    // the width: at 280 with a width of 60 it starts at 220.
    auto leftStart = [page] {
        engine::Label* left = page->getLeftTitle();
        return left->getPositionX() - left->getContentSize().width;
    };
    // The main title is measured the other way round: its position is its left edge, and adding
    // the width gives its end.
    auto mainEnd = [page] {
        engine::Label* main = page->getMainTitle();
        return main->getPositionX() + main->getContentSize().width;
    };
    page->setTitle("资源点", nullptr, "左");
    EXPECT_FLOAT_EQ(page->getLeftTitle()->getPositionX(), 280);  // room enough: at its place
    page->setTitle(nullptr, nullptr, "距离刷新：23:59:59");
    EXPECT_GT(leftStart(), mainEnd());
    EXPECT_LT(page->getLeftTitle()->getPositionX(), 570);  // clear of a right subtitle
    // A short text after the long one must bring the subtitle back to 280, so the shift may not
    // stay behind from an earlier call.
    page->setTitle(nullptr, nullptr, "左");
    EXPECT_FLOAT_EQ(page->getLeftTitle()->getPositionX(), 280);
}

// Hiding a page only moves it to x -2000 and makes it invisible; it stays in the scene and stays
// counted. The back button must undo both changes on the previous page and remove its own, which
// leaves a count of 1.
TEST_F(UiTest, BackButtonShowsThePreviousPageAndClosesThisOne) {
    LayerBg* first = show(LayerBg::create());
    LayerBg* second = show(LayerBg::create(), 1);
    second->setPrevLayer(first);
    first->hideSelf();
    EXPECT_FALSE(first->isVisible());
    EXPECT_FLOAT_EQ(first->getPositionX(), -2000);

    // Without this reference the page could be destroyed during the step, and getParent would then
    // read freed memory. The matching release comes after the last look at it.
    second->retain();  // kept alive past its closing to look at it
    second->getBackItem()->activate();
    driver().step();
    EXPECT_EQ(second->getParent(), nullptr);
    second->release();
    EXPECT_TRUE(first->isVisible());
    EXPECT_FLOAT_EQ(first->getPositionX(), 0);
    EXPECT_EQ(data()->openLayerCount, 1);
}

// Unlike the back button, this call closes the previous page too instead of showing it again, so
// the count ends at 0. Only the first page is retained because only that one is examined
// afterwards.
TEST_F(UiTest, RemoveSelfAndPreLayerClosesBothPages) {
    LayerBg* first = show(LayerBg::create());
    LayerBg* second = show(LayerBg::create(), 1);
    second->setPrevLayer(first);
    first->retain();  // kept alive past its closing to look at it
    second->removeSelfAndPreLayer();
    driver().step();
    EXPECT_EQ(first->getParent(), nullptr);
    first->release();
    EXPECT_EQ(data()->openLayerCount, 0);
}

// The counter lies under the page and takes each touch that gets through. It must still read 0
// after a tap on a button and a tap at (10, 10), then 1 once the page is gone, which shows that
// the swallowing ends with the page.
TEST_F(UiTest, LayoutPageTakesItsButtonsAndSwallowsEverythingElse) {
    TouchCounter* below = show(TouchCounter::create());
    RecordingPage* page = show(RecordingPage::create("data/qelvo_tip.ExportJson"), 1);

    tapWidget(seekWidgetByName(page, "Button_2"));
    EXPECT_EQ(page->touched, std::vector<std::string>{"Button_2"});
    driver().tap({10, 10});
    EXPECT_EQ(below->touches, 0);

    page->touchNo();
    driver().step();
    driver().tap({10, 10});
    EXPECT_EQ(below->touches, 1);
}

// A lower number hears a touch earlier. The layout's widgets are kept one step in front of their
// pop-up, -2001 against -2000 and -3002 against -3001, since otherwise the pop-up's own handler
// would take the touch before its buttons.
TEST_F(UiTest, PopupPrioritiesKeepTheNewestOnTop) {
    RecordingPopup* lower = show(RecordingPopup::create("data/qelvo_tip.ExportJson"));
    EXPECT_EQ(lower->getTouchPriority(), -2000);
    EXPECT_EQ(lower->getLayout()->getTouchPriority(), -2001);

    RecordingPopup* upper = show(RecordingPopup::create("data/qelvo_tip.ExportJson"), 1);
    upper->setPriority(-3001);
    EXPECT_EQ(upper->getTouchPriority(), -3001);
    EXPECT_EQ(upper->getLayout()->getTouchPriority(), -3002);
    driver().step();

    // Both layouts put Button_1 at the same place: only the top pop-up hears it.
    tapWidget(seekWidgetByName(lower, "Button_1"));
    EXPECT_TRUE(lower->touched.empty());
    EXPECT_EQ(upper->touched, std::vector<std::string>{"Button_1"});

    // Back to the default keeps the widgets in front of the pop-up's own handler.
    upper->setPriority(0);
    // A priority of 0 is not used as a number but selects the default of -2000.
    EXPECT_EQ(upper->getTouchPriority(), -2000);
    EXPECT_EQ(upper->getLayout()->getTouchPriority(), -2001);
}

// Button_2 runs the action and leaves the pop-up open; Button_1 closes it. The action receives the
// pop-up itself as sender, not the button that was tapped.
TEST_F(UiTest, ItemPurchasePopupClosesWithItsOwnSoundAndHandsItselfToTheAction) {
    engine::Director::getInstance()->setClickSoundHook(playGameSound);
    std::vector<engine::Ref*> senders;
    Tip2Layer* tip =
        show(Tip2Layer::create(false, 3, "购买木材", "木材的说明",
                               TargetAction(nullptr, [&](engine::Ref* sender) { senders.push_back(sender); })),
             99);
    tapWidget(seekWidgetByName(tip, "Button_2"));
    EXPECT_EQ(senders, std::vector<engine::Ref*>{tip});
    EXPECT_NE(tip->getParent(), nullptr);

    tip->retain();  // kept alive past its closing to look at it
    tapWidget(seekWidgetByName(tip, "Button_1"));
    driver().step();
    EXPECT_EQ(tip->getParent(), nullptr);
    tip->release();
    // One sound is expected for each tap, in tap order: Button_2 first, then the closing Button_1
    // with a different effect.
    EXPECT_EQ(driver().audioCalls(),
              (std::vector<std::string>{"playEffect ms/anniu.mp3", "playEffect ms/anniubukeyong.mp3"}));
}

TEST_F(UiTest, MissingLayoutGivesAnEmptyPopupInsteadOfACrash) {
    // The expected error is announced before the create call that provokes it.
    strictLog_.expectError("data/qelvo_missing.ExportJson");
    RecordingPopup* popup = show(RecordingPopup::create("data/qelvo_missing.ExportJson"));
    EXPECT_EQ(seekWidgetByName(popup, "Button_1"), nullptr);
    EXPECT_TRUE(driver().logContains("data/qelvo_missing.ExportJson"));
    driver().tap({375, 667});
    EXPECT_TRUE(popup->touched.empty());
}

}  // namespace
