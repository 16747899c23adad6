// Plays a story line by line in the scene's dialogue panel, one panel per line. The first line
// of each story stands on the left; each next line keeps the side of the line before when its
// portrait is the same and takes the other side otherwise. The side carries over from story to
// story. A story ends at its first missing line.
#pragma once

#include <functional>

#include "engine/base/Ref.h"

class StoryPlayer : public engine::Ref {
public:
    static StoryPlayer* create();

    // Shows line 1 of `story`; `finished` runs once its last line (or line `lastLine` when it is
    // not 0) is dismissed (at once, with a log line, when the story has no line 1).
    void play(int story, std::function<void()> finished, int lastLine = 0);

    bool isPlaying() const { return story_ != 0; }
    int getStory() const { return story_; }
    int getLine() const { return line_; }
    bool isLeft() const { return left_; }

private:
    void showLine();
    void lineDismissed();
    void finish();

    std::function<void()> finished_;
    int story_ = 0;
    int line_ = 0;
    int lastLine_ = 0;
    bool left_ = true;
};
