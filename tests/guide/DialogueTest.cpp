// The dialogue panel and line-by-line story playback: sides, the raised narrator portrait, taps
// that dismiss and chain, stories that end at their first missing line.
#include <string>
#include <vector>

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "story/Dialogue.h"
#include "story/StoryPlayer.h"
#include "ui/UiTestSupport.h"

namespace {

using ui_test::TouchCounter;
using ui_test::UiTest;

class DialogueTest : public UiTest {
protected:
    // Null when no panel is open, which the tests use as the sign that a line was dismissed. Look
    // it up again after each tap, since the next line may bring another panel.
    Dialogue* panel() const { return dynamic_cast<Dialogue*>(scene()->getChildByTag(Dialogue::kSceneTag)); }

    // Counts by type and not by tag, so a second panel would be found even if panel() returned
    // only the first.
    int panelCount() const {
        int count = 0;
        for (engine::Node* child : scene()->getChildren()) {
            count += dynamic_cast<Dialogue*>(child) != nullptr ? 1 : 0;
        }
        return count;
    }

    // A tap in the top corner, far outside the panel's box and portrait.
    void tapOutside() {
        driver().tap({20, 1300});
        driver().step();
    }
};

TEST_F(DialogueTest, PortraitSideFollowsTheLineNumberUnlessSetLeftOverridesIt) {
    struct Case {
        int line;
        int arguments;  // 2: showDialogue(story, line); 3: with `left`
        bool left;
        float x;
        float scaleX;
    };
    const Case cases[] = {
        {1, 2, false, Dialogue::kLeftPortraitX, 1}, {2, 2, false, Dialogue::kRightPortraitX, -1},
        {3, 2, false, Dialogue::kLeftPortraitX, 1}, {1, 3, false, Dialogue::kRightPortraitX, -1},
        {2, 3, true, Dialogue::kLeftPortraitX, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line) + " arguments " + std::to_string(c.arguments));
        if (c.arguments == 2) {
            showDialogue(4, c.line);
        } else {
            Dialogue* returned = showDialogue(4, c.line, c.left);
            EXPECT_EQ(returned, panel());
        }
        ASSERT_NE(panel(), nullptr);
        EXPECT_FLOAT_EQ(panel()->getPortrait()->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(panel()->getPortrait()->getScaleX(), c.scaleX);
        // An open panel is reused by the next show, so it is removed to make each case start from
        // a new one.
        panel()->removeFromParent();
    }
}

TEST_F(DialogueTest, ShowsSpeakerAndTextAndRaisesTheNarratorPortrait) {
    showDialogue(11, 1);  // portrait NPC01
    ASSERT_NE(panel(), nullptr);
    // The height of an ordinary portrait is measured here and not written as a number, so the
    // raised one below is checked relative to it.
    const float ordinaryY = panel()->getPortrait()->getPositionY();
    EXPECT_EQ(panel()->getNameLabel()->getString(), "守卫");
    EXPECT_EQ(panel()->getTextLabel()->getString(), "站住");
    EXPECT_EQ(panel()->getStory(), 11);
    EXPECT_EQ(panel()->getLine(), 1);
    panel()->removeFromParent();

    showDialogue(1, 1);  // portrait NPC00, text with '#' line breaks
    ASSERT_NE(panel(), nullptr);
    EXPECT_FLOAT_EQ(panel()->getPortrait()->getPositionY(), ordinaryY + Dialogue::kRaisedPortraitLift);
    // Each '#' in the table's text has become a line break, giving three lines.
    EXPECT_EQ(panel()->getTextLabel()->getString(), "开场1第一行\n开场1第二行\n开场1第三行");
    EXPECT_EQ(panel()->getParent(), scene());
    EXPECT_EQ(panel()->getLocalZOrder(), Dialogue::kSceneDepth);
}

TEST_F(DialogueTest, ATapAnywhereDismissesTheLineAndNothingBeneathReacts) {
    TouchCounter* beneath = show(TouchCounter::create());
    // Even a counter asking for touches at -1000 must get none while the panel is open.
    beneath->setTouchPriority(-1000);
    int calls = 0;
    Dialogue* shown = showDialogue(11, 1, true);
    // The callback is attached after the panel is already on show; it runs when the line is
    // dismissed.
    shown->setCallback(TargetAction(nullptr, [&](engine::Ref*) { ++calls; }));
    driver().step();

    tapOutside();
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(beneath->touches, 0);

    tapOutside();  // with the panel gone the screen beneath has the touches again
    EXPECT_EQ(beneath->touches, 1);
}

TEST_F(DialogueTest, AShowWhileAPanelIsOpenReusesItAndKeepsItsCallback) {
    int calls = 0;
    showDialogue(11, 1, true)->setCallback(TargetAction(nullptr, [&](engine::Ref*) { ++calls; }));
    showDialogue(11, 2);
    EXPECT_EQ(panelCount(), 1);
    EXPECT_EQ(panel()->getLine(), 2);
    driver().step();
    tapOutside();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(panelCount(), 0);
}

TEST_F(DialogueTest, PlaybackShowsOnePanelPerLineAndSwitchesSidesWithTheSpeaker) {
    StoryPlayer* player = StoryPlayer::create();
    // Retained because the test runs many frames and an autoreleased player would not outlast the
    // pool; the release at the end balances it.
    player->retain();
    int finished = 0;
    // Story 14: guard, guard, hero. Played twice: the second run starts on the left again.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        player->play(14, [&] { ++finished; });
        const std::vector<bool> sides = {true, true, false};
        for (size_t line = 0; line < sides.size(); ++line) {
            driver().step();
            ASSERT_EQ(panelCount(), 1) << "line " << line + 1;
            EXPECT_EQ(panel()->getLine(), static_cast<int>(line) + 1);
            EXPECT_FLOAT_EQ(panel()->getPortrait()->getScaleX(), sides[line] ? 1 : -1) << "line " << line + 1;
            // The tap dismisses this line and brings up the next; after the third there is none,
            // and the finish callback runs.
            tapOutside();
        }
        EXPECT_EQ(panelCount(), 0);
        EXPECT_EQ(finished, run + 1);
        EXPECT_FALSE(player->isPlaying());
    }
    player->release();
}

TEST_F(DialogueTest, AStoryEndsAtItsFirstMissingLine) {
    EXPECT_NE(DataConfigMgr::GetInstance()->getJuqing(13, 4), nullptr);
    StoryPlayer* player = StoryPlayer::create();
    player->retain();
    std::vector<int> shownLines;
    bool finished = false;
    player->play(13, [&] { finished = true; });
    while (panel() != nullptr) {
        shownLines.push_back(panel()->getLine());
        driver().step();
        tapOutside();
    }
    EXPECT_EQ(shownLines, (std::vector<int>{1, 2}));
    EXPECT_TRUE(finished);

    finished = false;
    // The callback runs inside play() itself, as no frame is stepped before the check. A caller
    // must be ready for that.
    player->play(97, [&] { finished = true; });  // no such story
    EXPECT_TRUE(finished);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(logged("story 97 has no line 1"));
    player->release();
}

}  // namespace
