// Scripts that drive the game on the desktop host (--script FILE), one command a line:
//
//   # a comment; blank lines are skipped
//   wait SECONDS          let SECONDS of game time pass (frames of 1/60 s)
//   tap X Y               a finger down and up at a design point (origin bottom-left, y up)
//   tap NODE              the same at the centre of a shown node
//   drag X1 Y1 X2 Y2      a finger down at one design point, drawn to the other in equal
//                         moves over 0.2 s, and up (scrolls a list)
//   type TEXT             TEXT (the rest of the line) into the focused text field
//   back                  the back key
//   background            the game goes to the background (frames stop, the clock goes on)
//   foreground            and comes back
//   screenshot FILE       a PNG of the screen now
//   expect NODE TEXT      the node shows exactly TEXT (the rest of the line)
//   tap-map X Y           a tap on the world map's pixel (X, Y), wherever the camera stands
//   wait-idle [SECONDS]   until the party stands still and no battle, story or pop-up runs
//                         (at most SECONDS, default 60; then the script fails); in the
//                         opening's first battle, until its story waits for a tap; while a
//                         tutorial guide shows a step, idle; while it waits for a screen, busy
//   follow-guide          a tap that does what the tutorial guide's step asks (on its
//                         highlighted control, or through its story line); fails when no
//                         guide shows a step
//   expect-item TYPE ID N the save holds N of the stock (TYPE, ID); "+N": N more than at the
//                         previous expect-item of that stock (or the script's start)
//   expect-counter ID N   the same for the counter ID
//
// NODE is a name, "#tag", or several of them joined by "/", each looked up depth first below
// the previous one, in the scene shown (the incoming one during a fade); among several matches
// the one drawn on top wins, and hidden nodes (or nodes under a hidden parent) are never
// matched (engine::findTopmostShown). Taps go through the touch dispatcher like a finger's, so a pop-up on top takes them.
// Every error names the script line.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct ScriptCommand {
    enum class Kind {
        Wait,
        TapPoint,
        TapNode,
        Drag,
        TapMap,
        WaitIdle,
        Type,
        Back,
        Background,
        Foreground,
        Screenshot,
        Expect,
        FollowGuide,
        ExpectItem,
        ExpectCounter
    };
    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0;
    float x = 0;
    float y = 0;
    float toX = 0;  // a drag's end
    float toY = 0;
    std::string node;
    std::string text;  // typed text, expected text or screenshot file
    // expect-item, expect-counter: the stock (itemType, itemId) or the counter itemId, and the
    // count expected (or its growth, when `growth`).
    int itemType = 0;
    int itemId = 0;
    long long count = 0;
    bool growth = false;
};

struct Script {
    std::string name;  // the file, for messages
    std::vector<ScriptCommand> commands;
};

// Parses script text; on the first bad line returns nullopt and sets `error` ("NAME:LINE: why").
std::optional<Script> parseScript(const std::string& text, const std::string& name, std::string& error);
// Reads and parses a script file.
std::optional<Script> loadScript(const std::string& path, std::string& error);
// A run without rendering cannot take screenshots: false with "NAME:LINE: why" for the first
// command that needs them.
bool checkRunsHeadless(const Script& script, std::string& error);

// Runs a script between the frames of a fixed-step run: call beforeFrame() before every frame;
// it runs the commands due and answers false when the script has ended (or failed).
class ScriptRunner {
public:
    struct Host {
        std::function<void()> backKey;
        std::function<void()> background;
        std::function<void()> foreground;
        // The screen point of a world-map pixel; false when no world map is shown.
        std::function<bool(float mapX, float mapY, float& screenX, float& screenY)> mapPointToScreen;
        // Nothing walks, fights, tells a story or waits for an answer.
        std::function<bool()> idle;
        // Where the running tutorial guide's step wants a tap; false when no guide shows one.
        std::function<bool(float& screenX, float& screenY)> guidePoint;
        // What the save holds of a stock and of a counter.
        std::function<long long(int type, int id)> savedItem;
        std::function<long long(int id)> savedCounter;
    };

    static constexpr double kDefaultIdleSeconds = 60;

    ScriptRunner(Script script, Host host);

    bool beforeFrame();

    bool finished() const {
        return next_ >= script_.commands.size() && waitFrames_ == 0 && !releasePending_ && idleWait_ == nullptr &&
               drag_ == nullptr;
    }
    bool failed() const { return !error_.empty(); }
    // "NAME:LINE: why" of the command that failed.
    const std::string& error() const { return error_; }

    static constexpr double kFrameSeconds = 1.0 / 60;
    // A drag's moves, one a frame.
    static constexpr int kDragFrames = 12;

private:
    // Runs one command; true when the frame should run now (the command takes frames).
    bool run(const ScriptCommand& command);
    void fail(const ScriptCommand& command, const std::string& why);
    void tapAt(float x, float y);
    // One frame of a running drag: its next move, and the finger up after the last.
    void dragOn();
    // One frame of a running wait-idle; true when the frame should run now.
    bool waitForIdle();
    // What the save holds of the stock or counter a save check names; false (failed) when the
    // host cannot read the save.
    bool readSaved(const ScriptCommand& command, long long& count);
    void expectSaved(const ScriptCommand& command);

    Script script_;
    Host host_;
    size_t next_ = 0;
    int64_t waitFrames_ = 0;
    bool releasePending_ = false;
    float releaseX_ = 0;
    float releaseY_ = 0;
    const ScriptCommand* idleWait_ = nullptr;  // the wait-idle running
    const ScriptCommand* drag_ = nullptr;      // the drag running
    int dragMoves_ = 0;                        // its moves so far
    int64_t idleFramesLeft_ = 0;
    int idleSettleFrames_ = 0;
    std::string error_;
    // The last count read of each stock or counter the script checks, keyed by (type, id); a
    // counter's type is -1.
    std::map<std::pair<int, int>, long long> lastSaved_;
    bool savedAtStartRead_ = false;
};
