/*
 * Turns a text script into a list of commands and plays it against the running game, frame by
 * frame. parseScript refuses the whole text at its first bad line; ScriptRunner::beforeFrame then
 * carries on whatever is under way (a finger to lift, a drag, a wait) and runs commands until one
 * needs a frame. Touches are posted to the main-thread queue, while text, keys and checks act at
 * once. The first failure sets error_, which nothing clears, so later beforeFrame calls answer
 * false. Running drags and waits are pointers into script_.commands, so that list must not change
 * during a run.
 */
#include "Script.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/TouchDispatcher.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodePath.h"
#include "engine/scene/Scene.h"
#include "engine/testing/ScreenCheck.h"
#include "engine/ui/EditBox.h"

namespace {

// The finger scripts touch with (the mouse's).
constexpr int kFinger = 0;
constexpr const char* kScreenshotNeedsRendering = "screenshot needs rendering (run without --headless)";

// The carriage return is cut as well: loadScript reads in binary mode, so a file with Windows line
// ends would otherwise leave one on the last word of each line.
std::string trimmed(const std::string& text) {
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return "";
    const size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// The first word of `text` and what follows it (without the separating blanks).
std::pair<std::string, std::string> firstWord(const std::string& text) {
    // Expects text without leading blanks, or the first word comes out empty. Blanks inside the
    // rest are kept, so typed and expected texts keep their spacing: "type a  b" gives "type" and
    // "a  b".
    const size_t end = text.find_first_of(" \t");
    if (end == std::string::npos) return {text, ""};
    const size_t rest = text.find_first_not_of(" \t", end);
    return {text.substr(0, end), rest == std::string::npos ? "" : text.substr(rest)};
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    std::string word;
    while (in >> word) found.push_back(word);
    return found;
}

// The whole text must be a finite number: "1.5s" stops after 3 of 4 characters and is refused, as
// are "inf" and "nan". Empty or out-of-range text makes stod throw. `out` may have changed even
// when the answer is false.
bool parseDouble(const std::string& text, double& out) {
    try {
        size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

bool parseInteger(const std::string& text, long long& out) {
    // stoll would also take leading blanks and a plus sign. Refusing them here means that "++5",
    // once parseExpectedCount has removed its first plus, is an error and not 5.
    if (text.empty() || (text[0] != '-' && !std::isdigit(static_cast<unsigned char>(text[0])))) return false;
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size();
    } catch (...) {
        return false;
    }
}

// "N" or "+N": the count expected, or its growth.
bool parseExpectedCount(const std::string& text, ScriptCommand& command) {
    // "+3" is a growth of 3 and "3" a count of 3. "+-2" is accepted as a growth of -2, a stock
    // that shrinks by two, while a lone "+" leaves nothing to parse and fails.
    command.growth = !text.empty() && text[0] == '+';
    return parseInteger(command.growth ? text.substr(1) : text, command.count);
}

bool parseId(const std::string& text, int& out) {
    long long value = 0;
    // The range is checked before the cast, so the value fits an int. Refusing negative ids also
    // keeps -1 free for kCounterKey; otherwise a stock could share a key with a counter.
    if (!parseInteger(text, value) || value < 0 || value > 1000000) return false;
    out = static_cast<int>(value);
    return true;
}

// Save checks of one stock or counter share their last count; a counter's type is -1.
constexpr int kCounterKey = -1;
// Counter 7 gets the key (-1, 7) and stock (2, 7) the key (2, 7), so the two never share a last
// count.
std::pair<int, int> savedKey(const ScriptCommand& command) {
    return {command.kind == ScriptCommand::Kind::ExpectCounter ? kCounterKey : command.itemType, command.itemId};
}

enum class TouchPhase { Down, Move, Up };

void postTouch(TouchPhase phase, float x, float y) {
    const engine::Vec2 point(x, y);
    // The task holds copies of the phase and the point, as it runs after this call has returned.
    // Touches posted in one frame keep the order in which they were posted.
    engine::MainThreadQueue::post([phase, point] {
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        switch (phase) {
            case TouchPhase::Down: touches->touchBegan(kFinger, point); break;
            case TouchPhase::Move: touches->touchMoved(kFinger, point); break;
            case TouchPhase::Up: touches->touchEnded(kFinger, point); break;
        }
    });
}

// Nodes are looked up in the scene the player sees: the incoming one while a fade plays.
engine::Node* shownScene() {
    engine::Director* director = engine::Director::getInstance();
    if (engine::Scene* next = director->getNextScene()) return next;
    return director->getRunningScene();
}

}  // namespace

// Works line by line: the first word picks the command, and each branch checks its own arguments
// before the command is stored. `error` is written only on failure. A text with no commands is a
// valid script, which ends at the first beforeFrame.
std::optional<Script> parseScript(const std::string& text, const std::string& name, std::string& error) {
    Script script;
    script.name = name;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
        const std::string line = trimmed(raw);
        // A "#" starts a comment only at the beginning of a line, so "tap #5" still names a node
        // by its tag.
        if (line.empty() || line[0] == '#') continue;
        const auto [word, rest] = firstWord(line);
        const std::vector<std::string> args = words(rest);
        // Returns nullopt, so a branch can set the message and leave parseScript in one statement.
        auto bad = [&](const std::string& why) {
            error = name + ":" + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        ScriptCommand command;
        command.line = lineNumber;
        if (word == "wait") {
            command.kind = ScriptCommand::Kind::Wait;
            if (args.size() != 1 || !parseDouble(args[0], command.seconds) || command.seconds < 0) {
                return bad("wait needs a number of seconds (0 or more)");
            }
        } else if (word == "tap") {
            double x = 0, y = 0;
            // The number of words decides before their content does: "tap 40 30" is a point, "tap
            // 40" a node named 40, and "tap 40 x" an error. A node path therefore cannot hold
            // blanks.
            if (args.size() == 2 && parseDouble(args[0], x) && parseDouble(args[1], y)) {
                command.kind = ScriptCommand::Kind::TapPoint;
                command.x = static_cast<float>(x);
                command.y = static_cast<float>(y);
            } else if (args.size() == 1) {
                command.kind = ScriptCommand::Kind::TapNode;
                command.node = args[0];
            } else {
                return bad("tap needs a point (X Y) or a node");
            }
        } else if (word == "drag") {
            double coordinates[4] = {};
            bool ok = args.size() == 4;
            // The loop stops at the first bad coordinate, and with a wrong number of words it does
            // not start, so args is not read past its end.
            for (size_t i = 0; ok && i < 4; ++i) ok = parseDouble(args[i], coordinates[i]);
            if (!ok) return bad("drag needs two design points (X1 Y1 X2 Y2)");
            command.kind = ScriptCommand::Kind::Drag;
            command.x = static_cast<float>(coordinates[0]);
            command.y = static_cast<float>(coordinates[1]);
            command.toX = static_cast<float>(coordinates[2]);
            command.toY = static_cast<float>(coordinates[3]);
        } else if (word == "tap-map") {
            double x = 0, y = 0;
            if (args.size() != 2 || !parseDouble(args[0], x) || !parseDouble(args[1], y)) {
                return bad("tap-map needs a map point (X Y, in map pixels)");
            }
            command.kind = ScriptCommand::Kind::TapMap;
            command.x = static_cast<float>(x);
            command.y = static_cast<float>(y);
        } else if (word == "wait-idle") {
            command.kind = ScriptCommand::Kind::WaitIdle;
            // The default is set first and overwritten only when a number is given. Zero is
            // refused here, unlike in "wait", because a limit of no time could not wait for
            // anything.
            command.seconds = ScriptRunner::kDefaultIdleSeconds;
            if (args.size() > 1 ||
                (args.size() == 1 && (!parseDouble(args[0], command.seconds) || command.seconds <= 0))) {
                return bad("wait-idle takes at most a number of seconds (above 0)");
            }
        } else if (word == "follow-guide") {
            if (!args.empty()) return bad("follow-guide takes nothing more");
            command.kind = ScriptCommand::Kind::FollowGuide;
        } else if (word == "type") {
            command.kind = ScriptCommand::Kind::Type;
            // Taken from the rest of the line and not from args, which would lose the spacing
            // between words.
            command.text = rest;
            if (rest.empty()) return bad("type needs a text");
        } else if (word == "back" || word == "background" || word == "foreground") {
            if (!args.empty()) return bad(word + " takes nothing more");
            command.kind = word == "back"         ? ScriptCommand::Kind::Back
                           : word == "background" ? ScriptCommand::Kind::Background
                                                  : ScriptCommand::Kind::Foreground;
        } else if (word == "screenshot") {
            command.kind = ScriptCommand::Kind::Screenshot;
            if (args.size() != 1) return bad("screenshot needs one file");
            command.text = args[0];
        } else if (word == "expect") {
            command.kind = ScriptCommand::Kind::Expect;
            // Only the node is required. With nothing after it the expected text is empty, and the
            // check then passes just when the node displays an empty text.
            const auto [node, expected] = firstWord(rest);
            if (node.empty()) return bad("expect needs a node and the text it shows");
            command.node = node;
            command.text = expected;
        } else if (word == "expect-item") {
            command.kind = ScriptCommand::Kind::ExpectItem;
            if (args.size() != 3 || !parseId(args[0], command.itemType) || !parseId(args[1], command.itemId) ||
                !parseExpectedCount(args[2], command)) {
                return bad("expect-item needs a stock (TYPE ID) and its count (N, or +N for its growth)");
            }
        } else if (word == "expect-counter") {
            command.kind = ScriptCommand::Kind::ExpectCounter;
            if (args.size() != 2 || !parseId(args[0], command.itemId) || !parseExpectedCount(args[1], command)) {
                return bad("expect-counter needs a counter ID and its count (N, or +N for its growth)");
            }
        } else {
            return bad("unknown command \"" + word + "\"");
        }
        script.commands.push_back(command);
    }
    return script;
}

std::optional<Script> loadScript(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The path serves as the script's name, so messages read "PATH:LINE: why".
    return parseScript(text.str(), path, error);
}

// Meant for before the run, so that a script with a screenshot near its end is refused at once and
// not after minutes of play. The same message serves run(), which checks for a renderer again.
bool checkRunsHeadless(const Script& script, std::string& error) {
    for (const ScriptCommand& command : script.commands) {
        if (command.kind == ScriptCommand::Kind::Screenshot) {
            error = script.name + ":" + std::to_string(command.line) + ": " + kScreenshotNeedsRendering;
            return false;
        }
    }
    return true;
}

ScriptRunner::ScriptRunner(Script script, Host host) : script_(std::move(script)), host_(std::move(host)) {}

// True means a frame should run now, false that the script has ended or failed; failed() tells
// which. Unfinished work comes before new commands, so a tap at the end of the script still gets
// its finger up before the answer turns false.
bool ScriptRunner::beforeFrame() {
    if (failed()) return false;
    if (!savedAtStartRead_) {
        // The growth a save check expects is counted from the script's start.
        savedAtStartRead_ = true;
        for (const ScriptCommand& command : script_.commands) {
            // Each stock or counter is read once, however many checks name it. Reading here,
            // before the first command, also makes a script with save checks fail at its start
            // when the host cannot read the save.
            if ((command.kind == ScriptCommand::Kind::ExpectItem ||
                 command.kind == ScriptCommand::Kind::ExpectCounter) &&
                lastSaved_.count(savedKey(command)) == 0) {
                long long count = 0;
                if (!readSaved(command, count)) return false;
                lastSaved_[savedKey(command)] = count;
            }
        }
    }
    // The finger goes up one frame after it went down, so the game runs a frame with the finger
    // held. The next command waits for the frame after that: a tap takes two frames in all.
    if (releasePending_) {
        releasePending_ = false;
        postTouch(TouchPhase::Up, releaseX_, releaseY_);
        return true;
    }
    if (drag_ != nullptr) {
        dragOn();
        return true;
    }
    // Commands that need no frame run one after another within this call. "wait" goes round once
    // more too: run() only sets waitFrames_, and the test above the next command then uses up the
    // first of those frames.
    while (true) {
        if (idleWait_ != nullptr) {
            return waitForIdle();
        }
        if (waitFrames_ > 0) {
            --waitFrames_;
            return true;
        }
        if (next_ >= script_.commands.size()) return false;
        // next_ moves on before the command runs, because a wait-idle that finishes calls
        // beforeFrame again and must find the following command.
        const ScriptCommand& command = script_.commands[next_++];
        if (run(command)) return true;
        if (failed()) return false;
    }
}

// A non-empty error_ is what failed() tests, so this also stops the script. Callers still have to
// return by themselves.
void ScriptRunner::fail(const ScriptCommand& command, const std::string& why) {
    error_ = script_.name + ":" + std::to_string(command.line) + ": " + why;
}

void ScriptRunner::tapAt(float x, float y) {
    postTouch(TouchPhase::Down, x, y);
    releasePending_ = true;
    releaseX_ = x;
    releaseY_ = y;
}

// One of kDragFrames equal steps, measured from the start point so that rounding does not add up.
// From x 100 to 220 the moves go to 110, 120 and so on up to 220. The last call posts the final
// move and the finger up together, at the same point.
void ScriptRunner::dragOn() {
    ++dragMoves_;
    const float done = static_cast<float>(dragMoves_) / kDragFrames;
    const float x = drag_->x + (drag_->toX - drag_->x) * done;
    const float y = drag_->y + (drag_->toY - drag_->y) * done;
    postTouch(TouchPhase::Move, x, y);
    if (dragMoves_ >= kDragFrames) {
        postTouch(TouchPhase::Up, x, y);
        drag_ = nullptr;
    }
}

// A tap or a scene change asked for just before takes a frame or two to start what it starts,
// so the first frames of a wait-idle always run.
constexpr int kIdleSettleFrames = 3;

// Checks in a fixed order: settle frames first, then idleness, then the time limit. The settle
// frames do not count against the limit, so "wait-idle 1" lets 3 + 60 frames run and fails at the
// check after them if the game is still busy.
bool ScriptRunner::waitForIdle() {
    if (idleSettleFrames_ > 0) {
        --idleSettleFrames_;
        return true;
    }
    // A host without an idle function never counts as idle, so the wait runs to its limit and
    // fails.
    if (host_.idle && host_.idle()) {
        // Cleared before beforeFrame is called, which would otherwise come straight back here.
        // That call lets the next command run in this same frame, with none lost to the end of the
        // wait.
        idleWait_ = nullptr;
        return beforeFrame();
    }
    if (idleFramesLeft_-- <= 0) {
        // The reference is taken before the pointer is cleared, as the message still needs the
        // command's line and seconds.
        const ScriptCommand& command = *idleWait_;
        idleWait_ = nullptr;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%g", command.seconds);
        fail(command, std::string("wait-idle: the game is still busy after ") + seconds + " s");
        return false;
    }
    return true;
}

bool ScriptRunner::readSaved(const ScriptCommand& command, long long& count) {
    const bool counter = command.kind == ScriptCommand::Kind::ExpectCounter;
    // An unset host function is a failure and not a count of zero, which could let a check pass
    // without reading anything. `count` is left alone in that case.
    if (counter ? !host_.savedCounter : !host_.savedItem) {
        fail(command, std::string(counter ? "expect-counter" : "expect-item") + ": this run cannot read the save");
        return false;
    }
    count = counter ? host_.savedCounter(command.itemId) : host_.savedItem(command.itemType, command.itemId);
    return true;
}

void ScriptRunner::expectSaved(const ScriptCommand& command) {
    long long count = 0;
    if (!readSaved(command, count)) return;
    // beforeFrame stored a count for every key the script checks, so this finds an entry and does
    // not create one at zero.
    long long& last = lastSaved_[savedKey(command)];
    // With a last count of 5, "+3" expects 8, while "3" expects 3 whatever was read before.
    const long long expected = command.growth ? last + command.count : command.count;
    const std::string what =
        command.kind == ScriptCommand::Kind::ExpectCounter
            ? "counter " + std::to_string(command.itemId)
            : "stock (" + std::to_string(command.itemType) + ", " + std::to_string(command.itemId) + ")";
    if (count != expected) {
        std::string why =
            "the save holds " + std::to_string(count) + " of " + what + ", expected " + std::to_string(expected);
        if (command.growth) why += " (" + std::to_string(last) + " +" + std::to_string(command.count) + ")";
        fail(command, why);
    }
    // A check without "+" moves the starting point as well: after one that found 7, "+1" expects
    // 8.
    last = count;
}

// True when the command needs a frame before the next one may run. False means either done at once
// or failed, so beforeFrame tests failed() afterwards.
bool ScriptRunner::run(const ScriptCommand& command) {
    engine::Director* director = engine::Director::getInstance();
    using Kind = ScriptCommand::Kind;
    switch (command.kind) {
        case Kind::Wait:
            // Rounds up to whole frames: 0.025 s is 1.5 frames and waits 2. The small subtraction
            // absorbs floating-point error, so a quotient a hair above 6 stays 6 frames and does
            // not become 7.
            waitFrames_ = static_cast<int64_t>(std::ceil(command.seconds / kFrameSeconds - 1e-6));
            return false;
        case Kind::TapPoint:
        case Kind::TapNode: {
            engine::Vec2 point(command.x, command.y);
            if (command.kind == Kind::TapNode) {
                // Looked up when the command runs, not when the script is parsed, so the node may
                // have been created by an earlier command.
                engine::Node* node = engine::findTopmostShown(shownScene(), command.node);
                if (node == nullptr) {
                    fail(command, "no shown node \"" + command.node + "\" to tap");
                    return false;
                }
                const engine::Size& size = node->getContentSize();
                // The centre is given in the node's own space, (40, 20) for a node of 80 by 40,
                // and then converted, so the position and scale of its parents are counted.
                point = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
            }
            tapAt(point.x, point.y);
            return true;
        }
        case Kind::Drag:
            postTouch(TouchPhase::Down, command.x, command.y);
            // Only the finger down happens in this frame; dragOn makes the moves from the next one
            // on. The pointer stays valid because it refers to an element of script_.commands.
            drag_ = &command;
            dragMoves_ = 0;
            return true;
        case Kind::TapMap: {
            float x = 0, y = 0;
            // A host without this function is treated like one that shows no map.
            if (!host_.mapPointToScreen || !host_.mapPointToScreen(command.x, command.y, x, y)) {
                fail(command, "tap-map: no world map is shown");
                return false;
            }
            tapAt(x, y);
            return true;
        }
        case Kind::FollowGuide: {
            float x = 0, y = 0;
            if (!host_.guidePoint || !host_.guidePoint(x, y)) {
                fail(command, "follow-guide: no tutorial guide shows a step");
                return false;
            }
            tapAt(x, y);
            return true;
        }
        case Kind::WaitIdle:
            idleWait_ = &command;
            idleSettleFrames_ = kIdleSettleFrames;
            idleFramesLeft_ = static_cast<int64_t>(std::ceil(command.seconds / kFrameSeconds - 1e-6));
            return waitForIdle();
        case Kind::Type:
            // Checked first so that a script whose tap missed the field fails at this line, and
            // not later at some "expect".
            if (engine::ui::TextInput::instance().focused() == nullptr) {
                fail(command, "no text field has the focus");
                return false;
            }
            engine::ui::TextInput::instance().insertText(command.text);
            return false;
        case Kind::Back:
            // Without a handler the key does nothing and the script goes on; background and
            // foreground behave alike.
            if (host_.backKey) host_.backKey();
            return false;
        case Kind::Background:
            if (host_.background) host_.background();
            return false;
        case Kind::Foreground:
            if (host_.foreground) host_.foreground();
            return false;
        case Kind::Screenshot:
            // The order matters: the picture is written before the screen is checked, so when the
            // check finds faults the file is there to look at. A screenshot thus also fails a
            // script whose screen has faults, even though the file was written.
            if (director->getRenderer() == nullptr) {
                fail(command, kScreenshotNeedsRendering);
            } else if (!director->saveScreenshot(command.text)) {
                fail(command, "cannot write the screenshot " + command.text);
            } else if (const std::string faults = engine::testing::describeFaults(engine::testing::checkScreen(
                           shownScene(), director->getWinSize(), *director->getTouchDispatcher()));
                       !faults.empty()) {
                fail(command, "the screen check failed on " + command.text + ":\n" + faults);
            }
            return false;
        case Kind::Expect: {
            engine::Node* node = engine::findTopmostShown(shownScene(), command.node);
            if (node == nullptr) {
                fail(command, "no shown node \"" + command.node + "\"");
                return false;
            }
            // No text at all and an empty text are different results: the first fails whatever is
            // expected, the second is compared like any other.
            const std::optional<std::string> shown = node->getDisplayedText();
            if (!shown) {
                fail(command, "\"" + command.node + "\" shows no text");
            } else if (*shown != command.text) {
                fail(command, "\"" + command.node + "\" shows \"" + *shown + "\", expected \"" + command.text + "\"");
            }
            return false;
        }
        case Kind::ExpectItem:
        case Kind::ExpectCounter: expectSaved(command); return false;
    }
    return false;
}
