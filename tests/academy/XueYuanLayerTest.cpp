// The academy page on the fixture tables: what a technology shows for each state, the refusals of
// a locked technology and of a row the academy does not reach yet, the tabs, and the pop-up of a
// technology being studied.
#include <gtest/gtest.h>

#include "AcademyTestSupport.h"
#include "academy/KejiDetail.h"
#include "academy/KejiStudy.h"
#include "academy/XueYuanLayer.h"
#include "data/LocalLanguage.h"
#include "save/TextFormat.h"
#include "engine/actions/ActionManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/ZhushouHeroLayer.h"
#include "support/Toasts.h"

namespace academy_test {
namespace {

// The page and its pop-up are both children of parent_, and the pop-up is looked up there by tag.
// Call openAcademy() before detail(), since parent_ is null until then.
class XueYuanLayerTest : public AcademyTest {
protected:
    // The academy on its own parent, as the city holds it.
    XueYuanLayer* openAcademy() {
        parent_ = engine::Layer::create();
        engine::Director::getInstance()->getRunningScene()->addChild(parent_);
        auto* academy = XueYuanLayer::create();
        parent_->addChild(academy, 0, XueYuanLayer::kTag);
        driver_->step();
        return academy;
    }

    // Null means that no pop-up is open, which the tests use to prove a refusal.
    KejiDetail* detail() const { return dynamic_cast<KejiDetail*>(parent_->getChildByTag(XueYuanLayer::kDetailTag)); }

    // Whether the image shows the atlas frame `name`.
    static bool shows(engine::ui::ImageView* image, const std::string& name) {
        // Frames are compared by identity, not by name. A picture that cannot be found counts as
        // not shown, even if the widget has no frame either.
        engine::SpriteFrame* frame = engine::findPicture(engine::PictureSource::frame(name));
        return frame != nullptr && image->getSpriteFrame() == frame;
    }

    static std::string text(engine::ui::WidgetLayer* layout, const char* name) {
        // A missing or differently typed widget yields a text that no test expects, so the
        // comparison fails with a readable message instead of a null access.
        auto* label = dynamic_cast<engine::ui::Text*>(layout->getWidgetByName(name));
        return label != nullptr ? label->getString() : "<none>";
    }

    engine::Layer* parent_ = nullptr;
};

TEST_F(XueYuanLayerTest, EachStateShowsItsPictureTintAndBlink) {
    player_->finishStudyKeji(1);
    // Finishing 1 has opened 2, which is then set to studying by hand with 90 seconds left.
    // Technology 3 stays locked because 2 is not researched.
    player_->setItemCount(itemtype::kTechState, 2, keji::kStudying);
    player_->setItemCount(itemtype::kTechEnd, 2, now() + 90);
    XueYuanLayer* academy = openAcademy();
    const struct {
        int id;
        const char* picture;
        engine::Color3B tint;
        bool blinks;
    } cases[] = {
        {1, "ui/kejiicon/1.png", {255, 255, 255}, false},    // researched
        {2, "ui/kejiicon/2.png", {255, 255, 255}, true},     // being studied
        {3, "ui/kuangti/suo1.png", {255, 255, 255}, false},  // locked
    };
    for (const auto& c : cases) {
        engine::ui::ImageView* cell = academy->kejiWidget(c.id);
        ASSERT_NE(cell, nullptr) << c.id;
        EXPECT_TRUE(shows(cell, c.picture)) << c.id;
        EXPECT_EQ(cell->getColor(), c.tint) << c.id;
        // Blinking is recognised by a running action on the cell; the researched and locked cells
        // must have none.
        EXPECT_EQ(engine::Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(cell) > 0,
                  c.blinks)
            << c.id;
    }
    player_->setItemCount(itemtype::kTechState, 4, keji::kAvailable);
    // The state was changed behind the open page, so the page has to be told to read it again.
    academy->refresh();
    EXPECT_EQ(academy->kejiWidget(4)->getColor(), (engine::Color3B{100, 100, 100})) << "available: grey";

    EXPECT_EQ(text(academy->getLayout(), "Label_studying"), formatText(localLanguage(85), "科技2"));
    // The 90 seconds set above appear as 00:01:30, with hours shown even when they are zero.
    EXPECT_EQ(academy->getPage()->getRightTitle()->getString(), formatText(localLanguage(86), "00:01:30"));
}

TEST_F(XueYuanLayerTest, LockedAndOutOfReachTechnologiesOpenNothing) {
    XueYuanLayer* academy = openAcademy();
    // Technology 1 is not researched yet, so 2 is still locked.
    academy->touchKeji(2);
    EXPECT_EQ(detail(), nullptr);
    player_->setItemCount(itemtype::kTechState, 6, keji::kAvailable);
    academy->touchKeji(6);  // row 2 asks for level 2
    EXPECT_EQ(detail(), nullptr);
    // The toasts come in the order of the touches: text 83 for the locked technology, then 84 for
    // the academy's level. This tells the two refusals apart, as neither opens a pop-up.
    EXPECT_EQ(test_support::shownToasts(), (std::vector<std::string>{localLanguage(83), localLanguage(84)}));
    academy->touchKeji(1);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->getId(), 1);
}

TEST_F(XueYuanLayerTest, TheTabsSwitchTrees) {
    XueYuanLayer* academy = openAcademy();
    // Only the tree on show has widgets, so a lookup in the other tree gives null. Because
    // initUI() changes which widgets exist, the tests look them up again after each switch.
    EXPECT_EQ(academy->kejiWidget(26), nullptr);
    academy->initUI(false);
    EXPECT_FALSE(academy->isProductionShown());
    EXPECT_EQ(academy->kejiWidget(1), nullptr);
    ASSERT_NE(academy->kejiWidget(26), nullptr);
    EXPECT_EQ(academy->kejiWidget(26)->getColor(), (engine::Color3B{100, 100, 100})) << "a new game's first battle one";
    academy->initUI(true);
    EXPECT_TRUE(academy->isProductionShown());
    ASSERT_NE(academy->kejiWidget(1), nullptr);
}

TEST_F(XueYuanLayerTest, ThePopUpOfAStudyCountsDownWithoutTheCostArea) {
    ASSERT_EQ(keji::startStudy(1), keji::StudyResult::Started);
    XueYuanLayer* academy = openAcademy();
    academy->touchKeji(1);
    ASSERT_NE(detail(), nullptr);
    engine::ui::WidgetLayer* layout = detail()->getLayout();
    EXPECT_EQ(text(layout, "Label_state"), formatText(localLanguage(94), "00:10:00"));
    EXPECT_FALSE(layout->getWidgetByName("Widget_cost")->isVisible());
    EXPECT_FLOAT_EQ(layout->getWidgetByName("ImageView_11111")->getContentSize().height, KejiDetail::kShortFrameHeight);
    // The study lasts 600 seconds, so this brings the pop-up to its end. The game loop was never
    // started in this test, hence no economy tick runs and the state must stay studying although
    // the text has changed.
    driver_->advance(600);
    EXPECT_EQ(text(layout, "Label_state"), localLanguage(95));
    EXPECT_EQ(keji::stateOf(1), keji::kStudying) << "the economy tick ends a study, not the pop-up";
}

}  // namespace
}  // namespace academy_test
