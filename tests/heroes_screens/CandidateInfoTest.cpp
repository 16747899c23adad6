// The tavern candidate's page: portrait, grade and name, the attribute lines in two columns and
// one skill card per skill.
#include <map>

#include "HeroScreenTest.h"
#include "engine/scene/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetLayer.h"
#include "heroes/JiuguanHeroInfo.h"
#include "heroes/SkillDes.h"

namespace heroes_screens_test {
namespace {

using CandidateInfoTest = HeroScreenTest;

// Fills a candidate page with fixed data and checks its texts, stars, attribute lines and skill
// cards. The page gets its data before it joins the scene, and one step runs before anything is
// read. Positions are measured from the introduction label, so moving the whole block together
// does not break the test.
TEST_F(CandidateInfoTest, ShownLinesCloseUpInTwoColumnsBelowLeadership) {
    showCity();
    JiuguanHeroData candidate;
    candidate.id = 7;
    candidate.level = 4;
    candidate.tongshuai = 34;
    candidate.hp = 5;
    candidate.damage = 7;
    candidate.baoji = 3;
    // Two of the five slots are filled, hence two skill cards; zero is an empty slot.
    candidate.skill = {1, 29, 0, 0, 0};
    JiuguanHeroInfo* page = JiuguanHeroInfo::create();
    page->showCandidate(candidate);
    engine::Director::getInstance()->getRunningScene()->addChild(page, 99);
    driver_->step();

    EXPECT_EQ(text(page->getLayout(), "Label_1"), "L215-英雄7");
    EXPECT_EQ(text(page->getLayout(), "Label_2"), "英雄7的介绍");
    EXPECT_TRUE(page->getLayout()->getWidgetByName("ImageView_star1")->isVisible());
    EXPECT_FALSE(page->getLayout()->getWidgetByName("ImageView_star2")->isVisible());

    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(page->getLayout()->getWidgetByName("ScrollView_1"));
    ASSERT_NE(scroll, nullptr);
    const engine::Vec2 origin = page->getLayout()->getWidgetByName("Label_2")->getPosition();
    std::map<std::string, engine::Vec2> lines;
    int cards = 0;
    for (engine::Node* child : scroll->getInnerContainer()->getChildren()) {
        // A child with a label under tag 555 is an attribute line, and tag 556 holds its value.
        // Other children are skipped here.
        if (auto* name = dynamic_cast<engine::Label*>(child->getChildByTag(555))) {
            auto* value = dynamic_cast<engine::Label*>(child->getChildByTag(556));
            lines[name->getString() + (value != nullptr ? value->getString() : "")] = child->getPosition() - origin;
        }
        cards += dynamic_cast<SkillDes*>(child) != nullptr ? 1 : 0;
    }
    // Leadership first, then health, damage and critical: dodge, resistance, luck and speed are 0.
    const std::map<std::string, engine::Vec2> expected = {
        {"L188:34", {-250, -99}}, {"L184:5", {-250, -129}}, {"L186:7", {30, -129}}, {"L190:3", {-250, -159}}};
    // Equal sizes plus a lookup of each expected line rule out extra lines. Health and damage
    // share the row at -129, so critical wraps to the left column 30 lower, at -159.
    EXPECT_EQ(lines.size(), expected.size());
    for (const auto& [line, at] : expected) {
        ASSERT_EQ(lines.count(line), 1u) << line;
        EXPECT_FLOAT_EQ(lines[line].x, at.x) << line;
        EXPECT_FLOAT_EQ(lines[line].y, at.y) << line;
    }
    EXPECT_EQ(cards, 2);
    // The scrolled area must be at least as tall as its view, even with little content.
    EXPECT_GE(scroll->getInnerContainerSize().height, scroll->getContentSize().height);
}

}  // namespace
}  // namespace heroes_screens_test
