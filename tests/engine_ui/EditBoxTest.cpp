/*
 * Follows text from its sources to an EditBox: direct TextInput calls, SDL events and the driver's
 * typing. TextInput is a single shared object that passes input to the focused box, and a tap on a
 * box gives it the focus. The fixture records the box's events so that their order can be
 * compared. Because the focus outlives a test, it is cleared before the scene goes away.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/platform/SdlInput.h"
#include "engine/testing/Driver.h"
#include "engine/ui/EditBox.h"

namespace {

using engine::ui::EditBox;
using engine::ui::TextInput;
using Event = EditBox::EventType;

// SceneTest supplies the scene, tap() and frame(). The box is 500 x 40 around (375, 687), so taps
// hit it for x from 125 to 625 and y from 667 to 707.
class EditBoxTest : public engine_ui_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        box_ = EditBox::create({500, 40}, engine::PictureSource::file("tex/bggrid.png"));
        box_->setPosition(375, 687);
        box_->setTouchPriority(-99999);
        box_->setEventListener([this](EditBox*, Event e) { events_.push_back(e); });
        scene_->addChild(box_);
    }
    void TearDown() override {
        // The focus is dropped while the box still exists, before the base class takes down the
        // scene.
        TextInput::instance().clearFocus();
        SceneTest::TearDown();
    }

    EditBox* box_ = nullptr;
    std::vector<Event> events_;
};

TEST_F(EditBoxTest, TapFocusesAndTypedTextArrivesThroughTextInput) {
    TextInput::instance().insertText("ignored");  // nothing focused yet
    EXPECT_EQ(box_->getText(), "");

    tap(200, 690);  // inside the 500 x 40 box centred at (375, 687)
    EXPECT_TRUE(box_->hasFocus());
    TextInput::instance().insertText("王");
    // One insertion is one TextChanged event, however many characters it holds.
    TextInput::instance().insertText("a1");
    EXPECT_EQ(box_->getText(), "王a1");
    // Each call removes one character, not one byte: two calls take away "1" and "a", and a third
    // takes the three UTF-8 bytes of the remaining one.
    TextInput::instance().deleteBackward();
    TextInput::instance().deleteBackward();
    EXPECT_EQ(box_->getText(), "王");
    TextInput::instance().deleteBackward();
    TextInput::instance().deleteBackward();  // nothing left: no event
    EXPECT_EQ(box_->getText(), "");
    TextInput::instance().returnPressed();
    EXPECT_FALSE(box_->hasFocus());
    // Five TextChanged events stand for two insertions and three deletions that had something to
    // delete. Returned comes before EditingEnded.
    EXPECT_EQ(events_,
              (std::vector<Event>{Event::EditingBegan, Event::TextChanged, Event::TextChanged, Event::TextChanged,
                                  Event::TextChanged, Event::TextChanged, Event::Returned, Event::EditingEnded}));

    tap(100, 100);  // outside: not claimed, no focus
    EXPECT_FALSE(box_->hasFocus());
}

TEST_F(EditBoxTest, DesktopKeyboardEventsReachOnlyAFocusedBox) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // SDL holds the text in a fixed array inside the event; three bytes and the terminator fit.
    std::strcpy(typed.text.text, "名");
    SDL_Event backspace{};
    backspace.type = SDL_KEYDOWN;
    backspace.key.keysym.sym = SDLK_BACKSPACE;
    // The copies keep the key-down type, so only the key symbol has to change.
    SDL_Event enter = backspace;
    enter.key.keysym.sym = SDLK_RETURN;
    SDL_Event escape = backspace;
    escape.key.keysym.sym = SDLK_ESCAPE;

    EXPECT_FALSE(TextInput::instance().handleEvent(typed)) << "no box has the focus";
    tap(375, 687);
    EXPECT_TRUE(TextInput::instance().handleEvent(typed));
    EXPECT_TRUE(TextInput::instance().handleEvent(typed));
    EXPECT_TRUE(TextInput::instance().handleEvent(backspace));
    // The return value tells the caller whether the event was consumed; false leaves it to other
    // handlers even though a box has the focus.
    EXPECT_FALSE(TextInput::instance().handleEvent(escape)) << "the back key is not the box's";
    EXPECT_EQ(box_->getText(), "名");
    EXPECT_TRUE(TextInput::instance().handleEvent(enter));
    EXPECT_FALSE(box_->hasFocus());
}

TEST_F(EditBoxTest, MaxLengthCountsCharactersNotBytes) {
    box_->setMaxLength(3);
    // Four characters are cut to three, which is 9 of 12 bytes; a limit in bytes would leave only
    // the first.
    box_->setText("一二三四");
    EXPECT_EQ(box_->getText(), "一二三");
    tap(375, 687);
    // The box is already at its limit, so the insertion leaves the text as it was.
    TextInput::instance().insertText("五");
    EXPECT_EQ(box_->getText(), "一二三");
}

TEST_F(EditBoxTest, LeavingTheSceneDropsTheFocus) {
    tap(375, 687);
    ASSERT_TRUE(box_->hasFocus());
    box_->removeFromParent();
    // The box may be gone after this frame, so the checks below go through TextInput and not
    // through box_.
    frame();
    EXPECT_EQ(TextInput::instance().focused(), nullptr);
    TextInput::instance().insertText("x");  // must not reach a dead box
}

// The desktop event loop and the test driver type into the box the player tapped.
TEST(EditBoxTyping, WindowKeyboardAndDriverReachTheFocusedBoxOnly) {
    engine::testing::Driver driver;
    engine::Scene* scene = engine::Scene::create();
    EditBox* box = EditBox::create({500, 40}, engine::PictureSource::file("tex/bggrid.png"));
    box->setPosition(375, 687);
    box->setTouchPriority(-99999);
    scene->addChild(box);
    driver.runScene(scene);
    int backKeys = 0;
    // Only the back key callback is given. It counts the presses that the text input did not
    // consume.
    engine::SdlInput window({[&] { ++backKeys; }, nullptr, nullptr, nullptr, nullptr});
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::strcpy(typed.text.text, "名");
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_Event backspace = escape;
    backspace.key.keysym.sym = SDLK_BACKSPACE;

    EXPECT_FALSE(driver.typeText("x")) << "no box has the focus";
    window.handle(typed);
    EXPECT_EQ(box->getText(), "");

    driver.tap({375, 687});
    ASSERT_TRUE(box->hasFocus());
    // Two insertions and one deletion leave a single character, and the driver's text is appended
    // to it, so both sources feed the same box.
    window.handle(typed);
    window.handle(typed);
    window.handle(backspace);
    EXPECT_TRUE(driver.typeText("王a1"));
    EXPECT_EQ(box->getText(), "名王a1");
    window.handle(escape);
    EXPECT_EQ(backKeys, 1) << "the back key still reaches the game while a box has the focus";
    // This test has no fixture to clear the shared focus, so it does so before the driver and the
    // scene go away.
    TextInput::instance().clearFocus();
}

}  // namespace
