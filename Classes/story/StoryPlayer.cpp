/*
 * Plays a story line by line: showLine opens a panel, its dismissal calls lineDismissed, and that
 * either shows the next line or finishes. The side changes with the speaker's portrait rather than
 * with the line number.
 */
#include "story/StoryPlayer.h"

#include <cstring>
#include <utility>

#include "data/DataConfigMgr.h"
#include "engine/base/Log.h"
#include "story/Dialogue.h"

namespace {

const tagTJuqingCfg* storyLine(int story, int line) {
    return DataConfigMgr::GetInstance()->getJuqing(static_cast<unsigned short>(story),
                                                   static_cast<unsigned short>(line));
}

bool samePortrait(const tagTJuqingCfg& a, const tagTJuqingCfg& b) {
    // The comparison is bounded by the field's size, as a full field may have no terminator.
    return strncmp(a.portrait, b.portrait, sizeof(a.portrait)) == 0;
}

}  // namespace

StoryPlayer* StoryPlayer::create() {
    return engine::createAutoreleased<StoryPlayer>();
}

void StoryPlayer::play(int story, std::function<void()> finished, int lastLine) {
    finished_ = std::move(finished);
    story_ = story;
    line_ = 1;
    lastLine_ = lastLine;
    if (storyLine(story, 1) == nullptr) {
        engine::logWarning("StoryPlayer: story %d has no line 1; skipped", story);
        finish();
        return;
    }
    left_ = true;
    showLine();
}

void StoryPlayer::showLine() {
    if (Dialogue* panel = showDialogue(story_, line_, left_)) {
        panel->setCallback(this, &StoryPlayer::lineDismissed);
    } else {
        // Without a panel no tap can come, so the story ends here and the finished callback still
        // runs.
        finish();
    }
}

void StoryPlayer::lineDismissed() {
    const tagTJuqingCfg* current = storyLine(story_, line_);
    const tagTJuqingCfg* next = storyLine(story_, line_ + 1);
    // Lines start at 1, so a lastLine_ of 0 never matches and the story runs until the table has
    // no next line.
    if (current == nullptr || next == nullptr || line_ == lastLine_) {
        finish();
        return;
    }
    ++line_;
    // Portraits A, A, B, A appear left, left, right, left.
    if (!samePortrait(*current, *next)) {
        left_ = !left_;
    }
    showLine();
}

void StoryPlayer::finish() {
    story_ = 0;
    line_ = 0;
    // Moved out before the call, so the callback can start another story without its new finished_
    // being cleared.
    std::function<void()> finished = std::move(finished_);
    finished_ = nullptr;
    if (finished) {
        finished();
    }
}
